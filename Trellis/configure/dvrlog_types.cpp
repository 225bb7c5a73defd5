// The log page's vocabulary: what the type codes of a record mean. The texts are those that translations are keyed by.
#include <algorithm>

#include "dvrlog.h"
#include "ui_dvrlog.h"

namespace {

// The values 1 to 3 also serve as item indexes of the main type list, since initMinorInfo()
// compares the two directly. kNoList marks an event that gets a text when it turns up in a record
// but is not offered for searching; it shares 0 with the list's "All Type", for which no minor
// types are listed. kInformation has a text, but no entry below belongs to it.
enum MajorType { kNoList = 0, kAlarm = 1, kException = 2, kOperation = 3, kInformation = 4 };

/// What an event happened to.
enum Subject { kDevice, kChannel, kInput };

// Serves two purposes that need not agree: turning a record's code into a text, and listing the
// codes that can be searched for under a main type.
struct MinorType {
    int code;
    MajorType list;  ///< The main type under which it can be searched for.
    // Decides what channelText() shows: nothing for the device, otherwise the number of the
    // channel or of the alarm input.
    Subject subject;
    const char* text;
    // Shown in the search list. An entry without a fifth value uses one text for both: 0x41 reads
    // "Power On" in either place, while 0x43 reads "ExceptionPower Off" in a record and "Exception
    // Power Off" in the list.
    const char* listText = text;
};

// Goes to the SDK as the minor type when "All" is chosen, so no entry below may have 0 as its
// code.
constexpr int kEveryMinorType = 0;

// QT_TRANSLATE_NOOP leaves the literal as it is and marks it for translation under the context
// DVRLog, the one in which tr() looks. Changing a single letter of a text therefore loses its
// translation until the translation files follow. Codes must stay unique, since findMinorType()
// stops at the first match. The search list shows the entries in the order they have here. Two
// codes can share a text, as 0x7F and 0x80 do, but of these only 0x80 can be searched for.
constexpr MinorType kMinorTypes[] = {
    {0x01, kAlarm, kInput, QT_TRANSLATE_NOOP("DVRLog", "Alarm Input")},
    {0x02, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Alarm Output")},
    {0x03, kAlarm, kChannel, QT_TRANSLATE_NOOP("DVRLog", "MotionAlarmStart")},
    {0x04, kAlarm, kChannel, QT_TRANSLATE_NOOP("DVRLog", "MotionAlarm结束")},
    {0x05, kAlarm, kChannel, QT_TRANSLATE_NOOP("DVRLog", "遮挡AlarmStart")},
    {0x06, kAlarm, kChannel, QT_TRANSLATE_NOOP("DVRLog", "遮挡Alarm结束")},
    {0x07, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "智能AlarmStart")},
    {0x08, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "智能Alarm结束")},
    {0x21, kException, kChannel, QT_TRANSLATE_NOOP("DVRLog", "Video Lost")},
    {0x22, kException, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Illegal Access")},
    {0x23, kException, kDevice, QT_TRANSLATE_NOOP("DVRLog", "HDD Full")},
    {0x24, kException, kDevice, QT_TRANSLATE_NOOP("DVRLog", "HDD error")},
    {0x25, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Modem Dropped")},
    {0x26, kException, kDevice, QT_TRANSLATE_NOOP("DVRLog", "IP Conflict")},
    {0x27, kException, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Network Broken")},
    {0x28, kException, kChannel, QT_TRANSLATE_NOOP("DVRLog", "Record Error")},
    {0x29, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "IPC连接Exception")},
    {0x2A, kException, kChannel, QT_TRANSLATE_NOOP("DVRLog", "视频输入Exception")},
    {0x2B, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "IPC的IP Address Conflict")},
    {0x41, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Power On")},
    {0x42, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Power Off")},
    {0x43, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "ExceptionPower Off"),
     QT_TRANSLATE_NOOP("DVRLog", "Exception Power Off")},
    {0x44, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "LocalRebootEquipment"),
     QT_TRANSLATE_NOOP("DVRLog", "Local Reboot Equipment")},
    {0x45, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Power outage")},
    {0x49, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Enter setting")},
    {0x50, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Local Login")},
    {0x51, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "LocalLogout登陆"),
     QT_TRANSLATE_NOOP("DVRLog", "Local Logout")},
    {0x52, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Local Setting")},
    {0x53, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Local按文件PlayBack或Bottom载")},
    {0x54, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Local按TimePlayBack和Bottom载"),
     QT_TRANSLATE_NOOP("DVRLog", "Local Playback")},
    {0x55, kOperation, kChannel, QT_TRANSLATE_NOOP("DVRLog", "Local Start Record")},
    {0x56, kOperation, kChannel, QT_TRANSLATE_NOOP("DVRLog", "LocalStop录像"),
     QT_TRANSLATE_NOOP("DVRLog", "Local Stop Record")},
    {0x57, kOperation, kChannel, QT_TRANSLATE_NOOP("DVRLog", "LocalPTZ"), QT_TRANSLATE_NOOP("DVRLog", "Local PTZ")},
    {0x58, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Local预览")},
    {0x59, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "LocalModifyTime")},
    {0x5A, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "LocalUpgrade"),
     QT_TRANSLATE_NOOP("DVRLog", "Local Upgrade")},
    {0x5B, kOperation, kChannel, QT_TRANSLATE_NOOP("DVRLog", "LocalBackup文件"),
     QT_TRANSLATE_NOOP("DVRLog", "Local Backup File")},
    {0x5C, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Local初始化硬盘"),
     QT_TRANSLATE_NOOP("DVRLog", "Local Format HDD")},
    {0x5D, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "ExportLocal配置文件")},
    {0x5E, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "导入Local配置文件")},
    {0x5F, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "LocalBackup文件")},
    {0x60, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Local锁定录像文件")},
    {0x61, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Local解锁录像文件")},
    {0x62, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "LocalManual清除和触发Alarm")},
    {0x63, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Local添加IPC")},
    {0x64, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "LocalDeleteIPC")},
    {0x65, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "LocalSettingIPC")},
    {0x66, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Local StartBackup")},
    {0x67, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "LocalStopBackup")},
    {0x68, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "LocalBackupStartTime")},
    {0x69, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "LocalBackupTo")},
    {0x6A, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Local添加网络硬盘")},
    {0x6B, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "LocalDeleteNAS盘")},
    {0x6C, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "LocalSettingNAS盘")},
    {0x70, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Login")},
    {0x71, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Logoff")},
    {0x72, kOperation, kChannel, QT_TRANSLATE_NOOP("DVRLog", "RemoteStart Record"),
     QT_TRANSLATE_NOOP("DVRLog", "Remote Start Record")},
    {0x73, kOperation, kChannel, QT_TRANSLATE_NOOP("DVRLog", "Remote Stop Record")},
    {0x74, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Start透明传输")},
    {0x75, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Stop透明传输")},
    {0x76, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Get Parameters")},
    {0x77, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Set Parameters")},
    {0x78, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote获取Status")},
    {0x79, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Arming")},
    {0x7A, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Disarm")},
    {0x7B, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Reboot")},
    {0x7C, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "StartVoice Intercom")},
    {0x7D, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "StopVoice Intercom")},
    {0x7E, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Upgrade")},
    {0x7F, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Playback")},
    {0x80, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Playback")},
    {0x81, kOperation, kChannel, QT_TRANSLATE_NOOP("DVRLog", "Remote PTZ")},
    {0x82, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Format HDD")},
    {0x83, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "RemotePower Off")},
    {0x84, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Lock File")},
    {0x85, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Unlock File")},
    {0x86, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Export Configuration")},
    {0x87, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Import Configuration")},
    {0x88, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Backup")},
    {0x89, kOperation, kDevice, QT_TRANSLATE_NOOP("DVRLog", "RemoteManual清除和触发Alarm")},
    {0x8A, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Remote Add IPC")},
    {0x8B, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "RemoteDeleteIPC")},
    {0x8C, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "RemoteSettingIPC")},
    {0x8D, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Restart Smart Library")},
    {0x8E, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Add NAS Panel Remote")},
    {0x8F, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "RemoteDeleteNAS盘")},
    {0x90, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "RemoteSettingNAS盘")},
    {0xA1, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Hard information")},
    {0xA2, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "S.M.A.R.T")},
    {0xA3, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Start Record")},
    {0xA4, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Stop录像")},
    {0xA5, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "过期录像Delete")},
    {0xA6, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Connect front-end equipment")},
    {0xA7, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "Disconnect the front-end equipment")},
    {0xA8, kNoList, kDevice, QT_TRANSLATE_NOOP("DVRLog", "网络Hard information")},
};

// Returns null for a code that the table does not hold, so callers have to test the result. The
// pointer stays valid because the table lives as long as the program, and since the table is
// constant the export thread can read it without a lock.
const MinorType* findMinorType(int code) {
    const auto* found = std::find_if(std::begin(kMinorTypes), std::end(kMinorTypes),
                                     [code](const MinorType& type) { return type.code == code; });
    return found != std::end(kMinorTypes) ? found : nullptr;
}

}  // namespace

// The texts for 1 to 3 repeat those of the main type list, so a record reads like the choice that
// found it. 4 has a text here although the list does not offer it, and 0 gives an empty text like
// any other code without a case.
QString DVRLog::translateMajorTypeCode(int code) {
    switch (code) {
    case kAlarm:
        return tr("Alarm");
    case kException:
        return tr("Exception");
    case kOperation:
        return tr("Operation");
    case kInformation:
        return tr("Additional Information");
    default:
        return {};
    }
}

// Uses the text for records, not the one for the list, so 0x54 reads differently here than in the
// search list. An unknown code leaves the column blank and stops neither the page nor the export.
QString DVRLog::translateMinorTypeCode(int code) {
    const MinorType* type = findMinorType(code);
    return type != nullptr ? tr(type->text) : QString();
}

// Goes by the minor type alone, whatever the main type says. A record with 0x21 and dwChannel 3
// gives "4", one with 0x01 and dwAlarmIn 0 gives "1", and one with 0x24, a device event, gives an
// empty text.
QString DVRLog::channelText(const VEXO_NET_DVR_LOGV2& record) {
    const MinorType* type = findMinorType(static_cast<int>(record.dwMinorType));
    if (type == nullptr || type->subject == kDevice) {
        return {};
    }
    return QString::number((type->subject == kInput ? record.dwAlarmIn : record.dwChannel) + 1);
}

void DVRLog::initMinorInfo(int majorType) {
    // Clearing comes before the range test, so that "All Type" (0) or no selection (-1) leaves an
    // empty list instead of the previous type's codes.
    m_ui->comboBox->clear();
    if (majorType < kAlarm || majorType > kOperation) {
        return;
    }
    // As the first item of the emptied list it becomes the current one, so a change of main type
    // starts without a narrower choice.
    m_ui->comboBox->addItem(tr("All"), kEveryMinorType);
    for (const MinorType& type : kMinorTypes) {
        // For kException this picks eight entries, 0x21 to 0x24, 0x26 to 0x28 and 0x2A, so the
        // list ends up with nine items. Entries with kNoList never match, because 0 has been
        // turned away above.
        if (type.list == majorType) {
            // The code travels as the item's data, from which openSearch() reads it, so the
            // position in the list carries no meaning.
            m_ui->comboBox->addItem(tr(type.listText), type.code);
        }
    }
}
