/* The entry to the configuration dialog. */
#pragma once

#include "trellis/types.h"

/* Runs the dialog, modally, for the recorder that U7_NET_DVR_Login gave this user ID for, and returns when the operator
 * closes it. Call it on the GUI thread, with a QApplication in place. The dialog stays, hidden, among the application's
 * top-level widgets.
 *
 * The host ships "res/default_b.qss" and the navigation icons "res/cfg_*.png" beside its executable, and the window
 * icon as "Resources/windowIcon.ico" in the working directory. Whatever is missing is silently done without. */
TRELLIS_API void showConfigMain(long lUserID);
