// What a recorder is doing, and the requests that switch its recording, alarms, RTSP server and disk formatting.
#include "codec/Messages.h"

using namespace codec;

namespace {

/// Disks, channels and alarm inputs are all children of PARAMETERS, so a run of one ends where another begins.
template <class Item, std::size_t N, class Table>
void section(Fields& f, std::string_view name, Item (&items)[N], Table table) {
    bool ended = false;
    listed(f, name, items, N, [&](Fields& child, Item& item) {
        for (const std::string_view other : {g_lpvexoXmlHDInfo, g_lpvexoXmlChannel, g_lpvexoXmlAI}) {
            ended = ended || (other != name && child.isNamed(other));
        }
        if (!ended) {
            table(child, item);
        }
    });
}

void diskStatus(Fields& f, VEXO_NET_DVR_DISK_STATUS& r) {
    f.number(g_lpvexoXmlVolume, r.dwVolume);
    f.number(g_lpvexoXmlFreeSpace, r.dwFreeSpace);
    f.number(g_lpvexoXmlStatus, r.dwState);
}

void clientAddress(Fields& f, VEXO_NET_DVR_IPADDR& r) {
    f.text(g_lpvexoXmlIPV4, r.szIpV4);
}

template <bool clientsAreCounted>
void channelStatus(Fields& f, VEXO_NET_DVR_CHANNEL_STATUS& r) {
    f.packedBytes(g_lpvexoXmlAttribute, r.byState);
    f.number(g_lpvexoXmlBitRate, r.dwBitRate);
    f.number(g_lpvexoXmlIPLink, r.dwIPLink);
    f.number(g_lpvexoXmlLink, r.dwLinkCount);
    const std::size_t room = std::size(r.struClient);
    listed(f, g_lpvexoXmlIP, r.struClient,
           clientsAreCounted ? Fields::within(static_cast<std::int32_t>(r.dwLinkCount), room) : room, clientAddress);
}

template <class State>
void workState(Fields& f, State& r) {
    constexpr bool kFirstLayout = std::is_same_v<State, VEXO_NET_DVR_WORKSTATE>;
    f.number(g_lpvexoXmlStatus, r.dwDeviceState);
    if constexpr (kFirstLayout) {
        f.mask(g_lpvexoXmlAI, r.byAlarmIn);
    } else {
        f.child(g_lpvexoXmlAI).numbers(kAttributes, r.byAlarmIn);
    }
    f.mask(g_lpvexoXmlAO, r.byAlarmOut);
    f.number(g_lpvexoXmlDisp, r.dwDisplayState);
    f.packed(kAttributes[0], {r.byExtraState[0], r.byExtraState[1]});
    section(f, g_lpvexoXmlHDInfo, r.struDisk, diskStatus);
    section(f, g_lpvexoXmlChannel, r.struChannel, channelStatus<kFirstLayout>);
}

template <std::size_t N>
bool readBitRates(TiXmlHandle& message, int (&mainRates)[N], int (&subRates)[N]) {
    return answerOf(message)
        .numbers({g_lpvexoXmlMainBitRate}, mainRates)
        .numbers({g_lpvexoXmlSubBitRate}, subRates)
        .exists();
}

void rtspServer(Fields& f, VEXO_NET_DVR_RTSPCFG& r) {
    f.number(g_lpvexoXmlPort, r.wPort);
    f.number(g_lpvexoXmlEnableV3, r.byEnable);
    f.numbers(kReservedValues, r.byRes);
}

}  // namespace

int CCAPStructureWrapper::XML2GetWorkStatusRes(TiXmlHandle& message, VEXO_NET_DVR_WORKSTATE* state) {
    return !state || readAnswer(message, kStandard, workState<VEXO_NET_DVR_WORKSTATE>, *state);
}

int CCAPStructureWrapper::XML2GetWorkStatusV2Res(TiXmlHandle& message, VEXO_NET_DVR_WORKSTATE_V2* state) {
    return !state || readAnswer(message, kOnlyVersion1, workState<VEXO_NET_DVR_WORKSTATE_V2>, *state);
}

int CCAPStructureWrapper::XML2GetWorkStatusV3Res(TiXmlHandle& message, VEXO_NET_DVR_WORKSTATE_V3* state) {
    return !state || readAnswer(message, kByPosition, workState<VEXO_NET_DVR_WORKSTATE_V3>, *state);
}

int CCAPStructureWrapper::CreateGetChannelBitRateReqXML(TiXmlDocument& doc, unsigned version, int channel) {
    return buildRequest(doc, version, MessageType::kGetChannelBitRate, {{g_lpvexoXmlChannel, channel}});
}

int CCAPStructureWrapper::XML2GetChannelBitRateRes(TiXmlHandle& message, int& mainRate, int& subRate) {
    return answerOf(message).number(g_lpvexoXmlMainBitRate, mainRate).number(g_lpvexoXmlSubBitRate, subRate).exists();
}

int CCAPStructureWrapper::CreateGetChannelsBitRateReqXML(TiXmlDocument& doc, unsigned version, int channels) {
    return buildRequest(doc, version, MessageType::kGetChannelsBitRate, {{g_lpvexoXmlChannel, channels}});
}

int CCAPStructureWrapper::XML2GetChannelsBitRateRes(TiXmlHandle& message, int (&mainRates)[VEXO_MAX_CHANNELS],
                                                    int (&subRates)[VEXO_MAX_CHANNELS]) {
    return readBitRates(message, mainRates, subRates);
}

int CCAPStructureWrapper::CreateGetChannelsBitRateV2ReqXML(TiXmlDocument& doc, unsigned version, int channels0,
                                                           int channels1) {
    const Series words{g_lpvexoXmlChannel};
    return buildRequest(doc, version, MessageType::kGetChannelsBitRateV2,
                        {{words[0], channels0}, {words[1], channels1}});
}

int CCAPStructureWrapper::XML2GetChannelsBitRateV2Res(TiXmlHandle& message, int (&mainRates)[VEXO_MAX_CHANNELS_V2],
                                                      int (&subRates)[VEXO_MAX_CHANNELS_V2]) {
    return readBitRates(message, mainRates, subRates);
}

int CCAPStructureWrapper::CreateStartRecordReqXML(TiXmlDocument& doc, unsigned version, int channel, int recordType) {
    return buildRequest(doc, version, MessageType::kStartRecord,
                        {{g_lpvexoXmlChannel, channel}, {g_lpvexoXmlType, recordType}});
}

int CCAPStructureWrapper::CreateStopRecordReqXML(TiXmlDocument& doc, unsigned version, int channel) {
    return buildRequest(doc, version, MessageType::kStopRecord, {{g_lpvexoXmlChannel, channel}});
}

int CCAPStructureWrapper::CreateRecordStatusReqXML(TiXmlDocument& doc, unsigned version) {
    return CreateCommonReqXML(doc, MessageType::kGetRecordStatus, version);
}

int CCAPStructureWrapper::XML2GetRecordStatusRes(TiXmlHandle& message, unsigned* status) {
    return status && answerOf(message).byPosition().number({}, *status).exists();
}

int CCAPStructureWrapper::CreateRecordStatusV2ReqXML(TiXmlDocument& doc, unsigned version) {
    return CreateCommonReqXML(doc, MessageType::kGetRecordStatusV2, version);
}

int CCAPStructureWrapper::XML2GetRecordStatusV2Res(TiXmlHandle& message, unsigned* status1, unsigned* status2) {
    return status1 && status2 && answerOf(message).byPosition().number({}, *status1).number({}, *status2).exists();
}

int CCAPStructureWrapper::CreateSetAlarmOutReqXML(TiXmlDocument& doc, unsigned version, int output, int state) {
    return buildRequest(doc, version, MessageType::kSetAlarmOut,
                        {{g_lpvexoXmlChannel, output}, {g_lpvexoXmlStatus, state}});
}

int CCAPStructureWrapper::XML2GetAlarmOutStatusRes(TiXmlHandle& message, VEXO_NET_DVR_ALARMOUTSTATUS* status) {
    return !status || answerOf(message).mask(g_lpvexoXmlStatus, status->byOutput).exists();
}

int CCAPStructureWrapper::CreateEnableAlarmReqXML(TiXmlDocument& doc, unsigned /*type*/, unsigned version, int enable) {
    return buildRequest(doc, version, MessageType::kEnableAlarm, {{g_lpvexoXmlEnable, enable}});
}

int CCAPStructureWrapper::CreateSetRTSPReqXML(TiXmlDocument& doc, unsigned version, const VEXO_NET_DVR_RTSPCFG* rtsp) {
    return rtsp ? buildRequest(doc, version, MessageType::kSetRTSPConfig, {}, rtspServer, rtsp)
                : buildRequest(doc, version, MessageType::kSetRTSPConfig);
}

int CCAPStructureWrapper::XML2RTSPCfgRes(TiXmlHandle& message, VEXO_NET_DVR_RTSPCFG* rtsp) {
    return rtsp && readSizedAnswer(message, rtspServer, *rtsp);
}

int CCAPStructureWrapper::CreateStartFormatReqXML(TiXmlDocument& doc, unsigned version, int disk) {
    return buildRequest(doc, version, MessageType::kStartFormat, {{g_lpvexoXmlDiskNo, disk}});
}

int CCAPStructureWrapper::XML2GetFormatStatusRes(TiXmlHandle& message, int* disk, int* progress, int* state) {
    return disk && progress && state &&
           answerOf(message)
               .number(g_lpvexoXmlDiskNo, *disk)
               .number(g_lpvexoXmlPos, *progress)
               .number(g_lpvexoXmlStatus, *state)
               .exists();
}
