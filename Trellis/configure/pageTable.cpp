#include "pageTable.h"

#include "ch_coverAlarm.h"
#include "ch_motion.h"
#include "ch_recPlan.h"
#include "ch_record.h"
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
        {kDeviceGroup, 4, QT_TRANSLATE_NOOP("configure", "0 Channel Setting"), kSettings, make<CZeroChCfg>},
        {kDeviceGroup, 5, QT_TRANSLATE_NOOP("configure", "QR Code"), kSettings, nullptr},

        // Channel
        {kChannelGroup, 1, QT_TRANSLATE_NOOP("configure", "Video Parameters"), kSettings, make<CChRecord>},
        {kChannelGroup, 2, QT_TRANSLATE_NOOP("configure", "Scheduled Record"), kSettings, make<CChRecplan>},
        {kChannelGroup, 3, QT_TRANSLATE_NOOP("configure", "Motion"), kSettings, make<CChMotion>},
        {kChannelGroup, 4, QT_TRANSLATE_NOOP("configure", "Video Lost"), kSettings, make<CChVideoLose>},
        {kChannelGroup, 5, QT_TRANSLATE_NOOP("configure", "Tampering Alarm"), kSettings, make<CChCoverAlarm>},

        // Network

        // Alarm

        // Account

        // System
    };
    return table;
}
