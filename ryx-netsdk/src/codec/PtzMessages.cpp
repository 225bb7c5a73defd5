// Pan, tilt and zoom.
#include "codec/Messages.h"

using namespace codec;

namespace {

void cruisePoints(Fields& f, VEXO_NET_DVR_CRUISE_RET& r) {
    for (std::size_t i = 0; i < std::size(r.byPoint); ++i) {
        f.packedBytes(kAttributes[i], r.byPoint[i]);
    }
}

void protocol(Fields& f, VEXO_NET_DVR_PTZ_PROTOCOL_ENTRY& r) {
    f.number(g_lpvexoXmlTypeEx, r.dwType);
    f.text(g_lpvexoXmlNameEx, r.szName);
}

void protocolList(Fields& f, VEXO_NET_DVR_PTZCFG& r) {
    f.count(g_lpvexoXmlTotal, r.dwCount, std::size(r.struProtocol));
    listed(f, g_lpvexoXmlPTZ, r.struProtocol, r.dwCount, protocol);
}

}  // namespace

int CCAPStructureWrapper::CreatePTZControlReqXML(TiXmlDocument& doc, unsigned version, int channel, int command,
                                                 int stop, int speed) {
    return buildRequest(doc, version, MessageType::kPTZControl,
                        {{g_lpvexoXmlChannel, channel},
                         {g_lpvexoXmlCommand, command},
                         {g_lpvexoXmlStop, stop},
                         {g_lpvexoXmlSpeed, speed}});
}

int CCAPStructureWrapper::CreatePTZPresetReqXML(TiXmlDocument& doc, unsigned version, int channel, int command,
                                                int preset) {
    return buildRequest(doc, version, MessageType::kPTZPreset,
                        {{g_lpvexoXmlChannel, channel}, {g_lpvexoXmlCommand, command}, {g_lpvexoXmlPresetNo, preset}});
}

int CCAPStructureWrapper::CreatePTZCruiseReqXML(TiXmlDocument& doc, unsigned version, int channel, int command,
                                                unsigned p1, unsigned p2, unsigned p3) {
    return buildRequest(
        doc, version, MessageType::kPTZCruise,
        {{g_lpvexoXmlChannel, channel}, {g_lpvexoXmlCommand, command}, {g_lpvexoXmlParam, p1 << 24 | p2 << 16 | p3}});
}

int CCAPStructureWrapper::CreatePTZTrackReqXML(TiXmlDocument& doc, unsigned version, int channel, int command) {
    return buildRequest(doc, version, MessageType::kPTZTrack,
                        {{g_lpvexoXmlChannel, channel}, {g_lpvexoXmlCommand, command}});
}

int CCAPStructureWrapper::CreatePTZ3DReqXML(TiXmlDocument& doc, unsigned version, int channel, unsigned x, unsigned y,
                                            unsigned scale) {
    return buildRequest(
        doc, version, MessageType::kPTZ3D,
        {{g_lpvexoXmlChannel, channel}, {g_lpvexoXmlPosX, x}, {g_lpvexoXmlPosY, y}, {g_lpvexoXmlScale, scale}});
}

int CCAPStructureWrapper::CreateCruiseArrayReqXML(TiXmlDocument& doc, unsigned version, int channel, int cruise) {
    return buildRequest(doc, version, MessageType::kGetPTZCruise,
                        {{g_lpvexoXmlChannel, channel}, {g_lpvexoXmlParam, cruise}});
}

int CCAPStructureWrapper::XML2GetCruiseArrayRes(TiXmlHandle& message, VEXO_NET_DVR_CRUISE_RET* cruise) {
    return readFreshAnswer(message, kStandard, cruisePoints, cruise);
}

int CCAPStructureWrapper::CreatePTZProtocolV2ReqXML(TiXmlDocument& doc, unsigned version, int channel) {
    return buildRequest(doc, version, MessageType::kGetPTZProtocolV2, {{g_lpvexoXmlChannel, channel}});
}

int CCAPStructureWrapper::XML2GetPTZProtocolArrayRes(TiXmlHandle& message, VEXO_NET_DVR_PTZCFG* list) {
    if (!readFreshAnswer(message, kStandard, protocolList, list)) {
        return 0;
    }
    list->dwSize = sizeof *list;
    return 1;
}
