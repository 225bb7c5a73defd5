// Field tables of the device, time and system records.
#include "codec/DeviceRecords.h"
#include "codec/DetectionRecords.h"
#include "codec/Record.h"

namespace codec {
namespace {

template <class Device>
void device(Fields& f, Device& r) {
    f.text(g_lpvexoXmlNameEx, r.szDeviceName);
    f.number(g_lpvexoXmlID, r.dwDeviceID);
    f.packed(g_lpvexoXmlRecycleRecord, {r.byRecycleRecord, r.byRes1, r.wRecycleHours});
    f.text(g_lpvexoXmlSerialNo, r.szSerialNumber);
    versionsAndCounts(f, r);
}

void deviceV2(Fields& f, VEXO_NET_DVR_DEVICECFG_V2& r) {
    device(f, r);
    f.number("AudioSource", r.byAudioSource);
    f.number("EnableAuxRecord", r.byEnableAuxRecord);
}

void deviceTime(Fields& f, VEXO_NET_DVR_TIME& r) {
    f.time(g_lpvexoXmlTime, r);
}

void daylightSaving(Fields& f, VEXO_NET_DVR_ZONEANDDST& r) {
    f.number(g_lpvexoXmlEnable, r.dwEnableDST);
    f.number(g_lpvexoXmlDSTBias, r.byDSTBias);
    f.number(g_lpvexoXmlBeginMonth, r.struBegin.iMonth);
    f.number(g_lpvexoXmlBeginWeekNo, r.struBegin.iWeek);
    f.number(g_lpvexoXmlBeginWeekDate, r.struBegin.iWeekday);
    f.number(g_lpvexoXmlBeginHour, r.struBegin.iHour);
    f.number(g_lpvexoXmlBeginMinute, r.struBegin.iMinute);
    f.number(g_lpvexoXmlEndMonth, r.struEnd.iMonth);
    f.number(g_lpvexoXmlEndWeekNo, r.struEnd.iWeek);
    f.number(g_lpvexoXmlEndWeekDate, r.struEnd.iWeekday);
    f.number(g_lpvexoXmlEndHour, r.struEnd.iHour);
    f.number(g_lpvexoXmlEndMinute, r.struEnd.iMinute);
}

void autoReboot(Fields& f, VEXO_NET_DVR_AUTOREBOOTCFG& r) {
    f.number(g_lpvexoXmlMode, r.byMode);
    f.number(g_lpvexoXmlTime, r.dwOnceTime);
    f.number(g_lpvexoXmlEveryDayTime, r.dwEveryDayTime);
    f.mask(g_lpvexoXmlWeekDay, r.dwWeekdayEnabled);
    f.numbers({g_lpvexoXmlWeeklyTime}, r.dwWeekdayTime);
}

void exceptions(Fields& f, VEXO_NET_DVR_EXCEPTION& r) {
    f.repeated(g_lpvexoXmlException, r.struHandling, handling);
}

void dialUp(Fields& f, VEXO_NET_DVR_PPPCFG& r) {
    f.packedBytes(g_lpvexoXmlAttribute, r.byOptions);
    f.number(g_lpvexoXmlMTU, r.dwMTU);
    f.text(g_lpvexoXmlPhoneNo, r.szPhoneNumber);
    f.text(g_lpvexoXmlNameEx, r.szUserName);
    f.text(g_lpvexoXmlPwdEx, r.szPassword);
    f.text(g_lpvexoXmlMask, r.szMask);
    f.text(g_lpvexoXmlLocalIPV4, r.struLocalIP.szIpV4);
    f.text(g_lpvexoXmlRemoteIPV4, r.struRemoteIP.szIpV4);
}

void rs232(Fields& f, VEXO_NET_DVR_RS232CFG& r) {
    f.number(g_lpvexoXmlBaudRate, r.dwBaudRate);
    f.number(g_lpvexoXmlDataBit, r.byDataBit);
    f.number(g_lpvexoXmlStopBit, r.byStopBit);
    f.number(g_lpvexoXmlParity, r.byParity);
    f.number(g_lpvexoXmlFlowControl, r.byFlowControl);
    f.number(g_lpvexoXmlWorkMode, r.dwWorkMode);
    f.child(g_lpvexoXmlPPP).with(dialUp, r.struPPP);
}

void voice(Fields& f, VEXO_NET_DVR_VOICECFG& r) {
    f.number(g_lpvexoXmlType, r.byAudioType);
}

void channelNameWith(Fields& f, VEXO_NET_DVR_CHANNAME& r, const Series& attributeNames) {
    f.text(g_lpvexoXmlName, r.LocalName);
    f.number(g_lpvexoXmlEnable, r.ShowLocal);
    f.numbers(attributeNames, r.NameAttrib);
}

void channelName(Fields& f, VEXO_NET_DVR_CHANNAME& r) {
    channelNameWith(f, r, kAttributes);
}

void listedChannelName(Fields& f, VEXO_NET_DVR_CHANNAME_EX& r) {
    if (!f.isWriter()) {
        r = {};
        r.Size = sizeof r;
    }
    channelNameWith(f, r, twoDigits(g_lpvexoXmlAttribute));
}

void channelNameList(Fields& f, VEXO_NET_DVR_CHANNAME_EX* items, std::size_t count) {
    f.children(twoDigits(g_lpvexoXmlChannel), Find::InOrder, items, count, listedChannelName);
}

void channelNamesV2(Fields& f, VEXO_NET_DVR_CHANNAME_V2& r) {
    f.number(g_lpvexoXmlTotalEx, r.dwChannelCount);
    f.textChildren(allNamed(g_lpvexoXmlChannel), g_lpvexoXmlAttribute, r.szName);
}

void factoryItem(Fields& f, VEXO_NET_DVR_FACTORYINFO& r) {
    f.text(g_lpvexoXmlNameV2, r.szName);
    f.text(g_lpvexoXmlDescribe, r.szDescription);
}

void factoryList(Fields& f, VEXO_NET_DVR_FACTORYINFO* items, std::size_t count) {
    f.children(kAnyName, Find::InOrder, items, count, factoryItem);
}

void dayAndNight(Fields& f, VEXO_NET_DVR_SENSORCFG& r) {
    f.number(g_lpvexoXmlDayNightMode, r.DNMode);
    f.number(g_lpvexoXmlDelay, r.Delay);
    f.number(g_lpvexoXmlNight2DayThreshold, r.N2DT);
    f.number(g_lpvexoXmlDay2NightThreshold, r.D2NT);
}

void sensor(Fields& f, VEXO_NET_DVR_SENSORCFG& r) {
    f.absentMeansZero();
    f.number(g_lpvexoXmlValidMask, r.VMask);
    f.number(g_lpvexoXmlMinorMode, r.MMode);
    f.number(g_lpvexoXmlGainMode, r.GMode);
    f.number(g_lpvexoXmlAntiflickerMode, r.AMode);
    f.number(g_lpvexoXmlPicQualityMode, r.PQMode);
    f.number(g_lpvexoXmlWBMode, r.WBMode);
    f.number(g_lpvexoXmlBacklightMode, r.BLMode);
    f.number(g_lpvexoXmlShutterMode, r.SMode);
    f.number(g_lpvexoXmlIrisMode, r.IRISMode);
    f.number(g_lpvexoXmlSharpnessMode, r.SPMode);
    f.number(g_lpvexoXmlSharpnessLevel, r.SPLevel);
    f.number(g_lpvexoXmll3DNRMode, r.L3DNRMode);
    f.number(g_lpvexoXmll3DNRLevel, r.L3DNRLevel);
    f.number(g_lpvexoXml3DNRfode, r.L3DNRTFode);
    f.number(g_lpvexoXmlWDMode, r.WDMode);
    f.number(g_lpvexoXmlGammaMode, r.GammaMode);
    f.number(g_lpvexoXmlAntiflickerFreqMode, r.AntiflickerFreqMode);
    f.packed(g_lpvexoXmlAttributeV2, {r.SensorType, r.AutoSetting, r.FunctionFlags, r.Res});
    f.child(g_lpvexoXmlDayNight).with(dayAndNight, r);
}

void outputMode4K(Fields& f, VEXO_NET_DVR_4K_OUTPUTMODE& r) {
    f.number("Mode", r.dwMode);
    f.number("SelectID", r.dwSelectID);
    f.number(g_lpvexoXmlResV1, r.dwRes1);
    f.number(g_lpvexoXmlResV2, r.dwRes2);
}

/// The later records are written whatever the version, but read only from versions 0 and 1.
constexpr Rules kLater = kWritesAnyVersion | kSizeWord | kSilentOnSize;

}  // namespace
}  // namespace codec

using namespace codec;

TRELLIS_FIELDS(VEXO_NET_DVR_DEVICECFG, device<VEXO_NET_DVR_DEVICECFG>, kWritesZeros | kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_DEVICECFG_V2, deviceV2, kAlwaysByName | kSizeWord | kSilentOnSize)
TRELLIS_FIELDS(VEXO_NET_DVR_TIME, deviceTime, kAlwaysByPosition)
TRELLIS_FIELDS(VEXO_NET_DVR_ZONEANDDST, daylightSaving, kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_AUTOREBOOTCFG, autoReboot, kStandard)
TRELLIS_FIELDS(VEXO_NET_DVR_EXCEPTION, exceptions, kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_RS232CFG, rs232, kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_VOICECFG, voice, kAlwaysByPosition)
TRELLIS_FIELDS(VEXO_NET_DVR_CHANNAME, channelName, kLater | kByPosition | kChannelAlways)
TRELLIS_FIELDS(VEXO_NET_DVR_CHANNAME_V2, channelNamesV2, kLater | kByPosition)
TRELLIS_FIELDS(VEXO_NET_DVR_SENSORCFG, sensor, kLater | kByName | kLongChannel)
TRELLIS_FIELDS(VEXO_NET_DVR_4K_OUTPUTMODE, outputMode4K, kAlwaysByName | kLargerBuffer | kSilentOnSize)

TRELLIS_LIST_WRITES(VEXO_NET_DVR_CHANNAME_EX, channelNameList)
TRELLIS_LIST_READS(VEXO_NET_DVR_CHANNAME_EX, channelNameList)
TRELLIS_LIST_READS(VEXO_NET_DVR_FACTORYINFO, factoryList)
