// The user interface's diagnostic line. It goes to Qt's debug log and never reaches the operator.
#pragma once

#include <QtGlobal>

/// Writes where the call stands, then the printf-style message.
#define UI_LOG_ERROR(...)                                              \
    do {                                                               \
        qDebug("erro[%s %s　%d]\t", __FILE__, __FUNCTION__, __LINE__); \
        qDebug(__VA_ARGS__);                                           \
    } while (false)
