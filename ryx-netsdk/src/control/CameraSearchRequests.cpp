// The recorder looks for IP cameras, and changes their addresses, on the client's behalf.

#include <cstring>

#include "control/Requests.h"

namespace {

constexpr char kLanSearchAddress[] = "239.255.255.250";
constexpr std::uint16_t kLanSearchPort = 3702;

}  // namespace

bool CCAPControlSession::OnSendPacket_SearchIPCOnLANReq(const char* address, std::uint16_t /*port*/) {
    const std::string sent = address ? std::string(address, strnlen(address, VEXO_IPV4_LEN - 1)) : kLanSearchAddress;
    return ask(MessageType::kSearchIPCOnLan,
               builder(Codec::CreateSearchIPCOnLanReqXML, kVersion1, sent.c_str(), kLanSearchPort));
}

bool CCAPControlSession::OnSendPacket_SearchIPCOnWANReq(const char* address, std::uint16_t port) {
    return ask(MessageType::kSearchIPCOnWan, builder(Codec::CreateSearchIPCOnWanReqXML, kVersion1, address, port));
}

bool CCAPControlSession::OnSendPacket_QueryIPCOnLANReq(VEXO_NET_DVR_REARCH_DEVICE_INFO* cameras, std::uint32_t capacity,
                                                       std::uint32_t* count, int* status) {
    const auto OnReceivePacket_QueryIPCByLANRes = reader(Codec::XML2RearchResultRes, cameras, capacity, count, status);
    return capacity != 0 && ask(MessageType::kQueryIPCOnLan, builder(Codec::CreateQueryIPCOnLanReqXML, kVersion1),
                                OnReceivePacket_QueryIPCByLANRes);
}

bool CCAPControlSession::OnSendPacket_QueryIPCOnWANReq(VEXO_NET_DVR_REARCH_DEVICE_INFO* cameras, std::uint32_t capacity,
                                                       std::uint32_t* count, int* status) {
    const auto OnReceivePacket_QueryIPCByWANRes = reader(Codec::XML2RearchResultRes, cameras, capacity, count, status);
    return capacity != 0 && ask(MessageType::kQueryIPCOnWan, builder(Codec::CreateQueryIPCOnWanReqXML, kVersion1),
                                OnReceivePacket_QueryIPCByWANRes);
}

bool CCAPControlSession::OnSendPacket_ModifyIPCReq(const std::uint8_t* mac, const VEXO_NET_DVR_IPV4* settings) {
    return tell(MessageType::kRemoteModifyIPC, builder(Codec::CreateRemoteModifyIPCReqXML, kVersion1, mac, settings));
}
