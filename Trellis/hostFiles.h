// The files that the host application ships beside its executable.
#pragma once

#include <QString>

/// The full path of a host file such as "/res/cfg_device.png".
QString hostFilePath(const char* path);

/// The text of the host's style sheet, read anew; empty when the file cannot be read.
QString hostStyleSheet();
