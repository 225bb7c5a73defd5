#include "pageTable.h"

#include "ch_videoLose.h"
#include "configure.h"

namespace {

template <class Page>
cfgPage* make(configure& dialog) {
    return new Page(dialog.pageArea());
}

constexpr VEXO_REMOTE_RIGHT kSettings = VEXO_REMOTE_RIGHT_SETTINGS;

}  // namespace

const PageTable& pageTable() {
    static const PageTable table = {
        // Device. No recorder gives positions 4 and 5 a state, so their buttons stay hidden.
        {kDeviceGroup, 5, QT_TRANSLATE_NOOP("configure", "QR Code"), kSettings, nullptr},

        // Channel
        {kChannelGroup, 4, QT_TRANSLATE_NOOP("configure", "Video Lost"), kSettings, make<CChVideoLose>},

        // Network

        // Alarm

        // Account

        // System
    };
    return table;
}
