#include <exception>

#include "configure.h"
#include "trellis/dialog.h"
#include "uiLog.h"

void showConfigMain(long userId) {
    try {
        // The dialog stays when it closes, because a page's work, such as a log export, may still be running.
        configure::createFor(static_cast<int>(userId))->exec();
    } catch (const std::exception& error) {
        UI_LOG_ERROR("%s\n", error.what());
    }
}
