#include "pageTable.h"

#include "configure.h"

namespace {

template <class Page>
cfgPage* make(configure& dialog) {
    return new Page(dialog.pageArea());
}

constexpr VEXO_REMOTE_RIGHT kSettings = VEXO_REMOTE_RIGHT_SETTINGS;

}  // namespace

const std::vector<PageEntry>& pageTable() {
    static const std::vector<PageEntry> table = {
        // Device. No recorder gives positions 4 and 5 a state, so their buttons stay hidden.
        {kDeviceGroup, 5, QT_TRANSLATE_NOOP("configure", "QR Code"), kSettings, nullptr},

        // Channel

        // Network

        // Alarm

        // Account

        // System
    };
    return table;
}
