// The protocols and services that the recorder knows.

#include "control/Requests.h"

bool CCAPControlSession::OnSendPacket_GetIPCProtocolListReq(VEXO_NET_DVR_IPC_PROTO_LIST* list) {
    const auto OnReceivePacket_GetIPCProtocolListRes = reader(Codec::XML2GetIPCProtocolListRes, list);
    return ask(MessageType::kGetIPCProtocolList, builder(Codec::CreateGetIPCProtocolListReqXML, kVersion1),
               OnReceivePacket_GetIPCProtocolListRes);
}

bool CCAPControlSession::OnSendPacket_GetDDNSServiceAbilityReq(VEXO_NET_DVR_DDNSSERVICE_ABILITY* ability) {
    const auto OnReceivePacket_GetDDNSServiceAbilityRes = reader(Codec::XML2DDNSAbilityRes, ability);
    return ask(MessageType::kGetDDNSServiceAbility, builder(Codec::CreateDDNSServiceAbilityReqXML, kVersion1),
               OnReceivePacket_GetDDNSServiceAbilityRes);
}

bool CCAPControlSession::OnSendPacket_GetManagerHostProtocolArrayReq(VEXO_NET_DVR_NET_MANAGERHOST_PROTOCOL* entries,
                                                                     std::uint32_t capacity, std::uint32_t* count) {
    const auto OnReceivePacket_GetManagerHostProtocolArrayRes =
        reader(Codec::XML2GetManagerHostProtocolArrayRes, entries, capacity, count);
    return ask(MessageType::kGetManagerHostProtocolArray,
               builder(Codec::CreateManagerHostProtocolArrayReqXML, kVersion1),
               OnReceivePacket_GetManagerHostProtocolArrayRes);
}

bool CCAPControlSession::OnSendPacket_GetNetProtocolReq(int kind, char* text, int* value, std::uint32_t capacity) {
    const auto OnReceivePacket_GetNetProtocolRes = reader(Codec::XML2GetNetProtocolRes, text, value, capacity);
    return capacity != 0 && ask(MessageType::kGetNetProtocol, builder(Codec::CreateNetProcolReqXML, kVersion1, kind),
                                OnReceivePacket_GetNetProtocolRes);
}
