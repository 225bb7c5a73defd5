#include "pageTable.h"

#include "alarm_exception.h"
#include "alarm_in.h"
#include "alarm_out.h"
#include "autoreboot.h"
#include "ch_cover.h"
#include "ch_coverAlarm.h"
#include "ch_motion.h"
#include "ch_recPlan.h"
#include "ch_record.h"
#include "ch_videoLose.h"
#include "ch_view.h"
#include "ch_zeroChCfg.h"
#include "channelbitrateinfo.h"
#include "configure.h"
#include "dev_485.h"
#include "dev_dst.h"
#include "dev_system.h"
#include "device.h"
#include "disk_info.h"
#include "dvrlog.h"
#include "email_svrdlg.h"
#include "net_ddns.h"
#include "net_info.h"
#include "net_ntp.h"
#include "sys_manage.h"
#include "sys_update.h"
#include "user_dlg_online.h"
#include "user_info.h"

namespace {

template <class Page>
cfgPage* make(configure& dialog) {
    return new Page(dialog.pageArea());
}

cfgPage* makeSystemInfo(configure& dialog) {
    return new CDevSystem(dialog.pageArea(), dialog.findChild<CDevice*>());
}

cfgPage* makeUpdate(configure& dialog) {
    return new SysUpdate(dialog.pageArea(), dialog);
}

constexpr VEXO_REMOTE_RIGHT kSettings = VEXO_REMOTE_RIGHT_SETTINGS;

}  // namespace

const PageTable& pageTable() {
    static const PageTable table = {
        // Device. No recorder gives positions 4 and 5 a state, so their buttons stay hidden.
        {kDeviceGroup, 0, QT_TRANSLATE_NOOP("configure", "Device Info"), kSettings, make<CDevice>},
        {kDeviceGroup, 1, QT_TRANSLATE_NOOP("configure", "System Info"), kSettings, makeSystemInfo},
        {kDeviceGroup, 2, QT_TRANSLATE_NOOP("configure", "PTZ Setting"), kSettings, make<CDev485>},
        {kDeviceGroup, 3, QT_TRANSLATE_NOOP("configure", "DST Setting"), kSettings, make<dev_DST>},
        {kDeviceGroup, 4, QT_TRANSLATE_NOOP("configure", "0 Channel Setting"), kSettings, make<CZeroChCfg>},
        {kDeviceGroup, 5, QT_TRANSLATE_NOOP("configure", "QR Code"), kSettings, nullptr},

        // Channel
        {kChannelGroup, 0, QT_TRANSLATE_NOOP("configure", "Display Setting"), kSettings, make<CChView>},
        {kChannelGroup, 1, QT_TRANSLATE_NOOP("configure", "Video Parameters"), kSettings, make<CChRecord>},
        {kChannelGroup, 2, QT_TRANSLATE_NOOP("configure", "Scheduled Record"), kSettings, make<CChRecplan>},
        {kChannelGroup, 3, QT_TRANSLATE_NOOP("configure", "Motion"), kSettings, make<CChMotion>},
        {kChannelGroup, 4, QT_TRANSLATE_NOOP("configure", "Video Lost"), kSettings, make<CChVideoLose>},
        {kChannelGroup, 5, QT_TRANSLATE_NOOP("configure", "Tampering Alarm"), kSettings, make<CChCoverAlarm>},
        {kChannelGroup, 6, QT_TRANSLATE_NOOP("configure", "Video Mask"), kSettings, make<CChCover>},

        // Network
        {kNetworkGroup, 0, QT_TRANSLATE_NOOP("configure", "Network Setting"), kSettings, make<CNetInfo>},
        {kNetworkGroup, 1, QT_TRANSLATE_NOOP("configure", "DDNS Setting"), kSettings, make<CNetDDNS>},
        {kNetworkGroup, 2, QT_TRANSLATE_NOOP("configure", "NTP Setting"), kSettings, make<CNetNTP>},
        {kNetworkGroup, 3, QT_TRANSLATE_NOOP("configure", "Email Setting"), kSettings, make<Email_svrDlg>},

        // Alarm
        {kAlarmGroup, 0, QT_TRANSLATE_NOOP("configure", "Alarm Input"), kSettings, make<CAlarmIn>},
        {kAlarmGroup, 1, QT_TRANSLATE_NOOP("configure", "Alarm Output"), kSettings, make<CAlarmOut>},
        {kAlarmGroup, 2, QT_TRANSLATE_NOOP("configure", "Exception"), kSettings, make<CAlarmException>},

        // Account
        {kAccountGroup, 0, QT_TRANSLATE_NOOP("configure", "Acount Setting"), kSettings, make<CUserInfo>},
        {kAccountGroup, 1, QT_TRANSLATE_NOOP("configure", "User Online"), kSettings, make<user_Dlg_online>},

        // System
        {kSystemGroup, 0, QT_TRANSLATE_NOOP("configure", "Device Log"), VEXO_REMOTE_RIGHT_LOG, make<DVRLog>},
        {kSystemGroup, 1, QT_TRANSLATE_NOOP("configure", "Stream Info"), kSettings, make<ChannelBitrateInfo>},
        {kSystemGroup, 2, QT_TRANSLATE_NOOP("configure", "HDD Setting"), kSettings, make<CDiskInfo>},
        {kSystemGroup, 3, QT_TRANSLATE_NOOP("configure", "Update"), VEXO_REMOTE_RIGHT_UPGRADE_FORMAT, makeUpdate},
        {kSystemGroup, 4, QT_TRANSLATE_NOOP("configure", "Auto Reboot"), kSettings, make<AutoReboot>},
        {kSystemGroup, 5, QT_TRANSLATE_NOOP("configure", "Configuration Recover"), kSettings, make<SysManage>},
    };
    return table;
}
