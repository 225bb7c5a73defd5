#include <exception>

#include "configure.h"
#include "trellis/dialog.h"
#include "uiLog.h"

void showConfigMain(long userId) {
    try {
        configure* dialog = configure::createFor(static_cast<int>(userId));  // It stays until the process ends.
        dialog->exec();
        dialog->finishPages();
    } catch (const std::exception& error) {
        UI_LOG_ERROR("%s\n", error.what());
    }
}
