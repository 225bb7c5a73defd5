// The sessions' log lines, on standard output. They never hold a password or a document.
#pragma once

#include <cstdio>

#include "vexo_util.h"

/// `format` is the whole line. It begins with three fields for the file, the line and the function, filled in here.
#define SESSION_LOG(format, ...) std::printf(format, VEXO_HERE, __VA_ARGS__)
