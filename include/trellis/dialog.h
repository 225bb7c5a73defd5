/* The entry to the configuration dialog. */
#pragma once

#include "trellis/types.h"

/* Runs the dialog, modally, for the recorder that U7_NET_DVR_Login gave this user ID for, and returns when the operator
 * closes it. Call it on the GUI thread, with a QApplication in place.
 *
 * The dialog is not deleted when this returns: it stays, hidden, among the application's top-level widgets, as the
 * QWidget whose objectName() is "configure", and the host owns it. Delete it after this returns and before
 * U7_NET_DVR_Logout of its user ID, since what its pages still run on that login ends as they are destroyed (a log
 * export is waited for). A dialog that is never deleted keeps its pages and their records until the
 * process ends, and each call builds a new one beside it.
 *
 * The host ships "res/default_b.qss" and the navigation icons "res/cfg_*.png" beside its executable, and the window
 * icon as "Resources/windowIcon.ico" in the working directory; an install puts both folders, res and Resources, under
 * share/trellis. Whatever is missing is silently done without, and the dialog is then drawn plainly. */
TRELLIS_API void showConfigMain(long lUserID);
