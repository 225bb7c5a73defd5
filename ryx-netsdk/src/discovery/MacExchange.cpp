#include "discovery/MacExchange.h"

#include <tinyxml.h>

#include <cstring>
#include <string>

#include "codec/CCAPStructureWrapper.h"
#include "codec/Document.h"
#include "codec/MessageType.h"
#include "data/CapFrame.h"
#include "data/Connection.h"

namespace discovery {
namespace {

using Codec = CCAPStructureWrapper;

constexpr int kConnectMs = 10000;
constexpr int kSocketTimeoutMs = 5000;
constexpr int kTries = 15;
constexpr std::size_t kMaxAnswer = 131072;  ///< with its end code

bool sendFrame(TCPSocket& socket, const std::string& text) {
    const auto send = [&](const void* bytes, std::size_t size) {
        return socket.SendData(bytes, static_cast<int>(size), kTries) == TCPSocket::kSent;
    };
    const CapFrameHead head = CapFrameHead::forPayload(text.size());
    return send(&head, sizeof head) && send(text.data(), text.size()) && send(vexoetxCode, kFrameCodeSize);
}

U7_NET_DVR_ERROR receiveAnswer(TCPSocket& socket, TiXmlDocument& answer) {
    CapFrameHead head{};
    if (socket.ReceiveData(&head, sizeof head, kTries) != TCPSocket::kReceived) {
        return U7_ERR_RECEIVE;
    }
    if (!head.isValid(kMaxAnswer - kFrameCodeSize)) {
        return U7_ERR_BAD_DATA;
    }
    std::string body(head.length, '\0');
    if (socket.ReceiveData(body.data(), static_cast<int>(body.size()), kTries) != TCPSocket::kReceived) {
        return U7_ERR_RECEIVE;
    }
    const bool ended = std::memcmp(&body[head.payloadSize()], vexoetxCode, kFrameCodeSize) == 0;
    return ended && codec::parseDocument(body, answer) ? U7_ERR_NONE : U7_ERR_BAD_DATA;
}

/// Succeeds only with an answer of that type whose result code is 0.
U7_NET_DVR_ERROR exchange(const char* address, std::uint16_t port, int type, const TiXmlDocument& request,
                          TiXmlDocument& answer) {
    Connection connection;
    if (!connection.ConnectRemoteServer(address, port, kConnectMs)) {
        return U7_ERR_CONNECT;
    }
    connection.SetSoKeepAlive(true);
    connection.SetSoRcvtimeo(kSocketTimeoutMs);
    connection.SetSoSndtimeo(kSocketTimeoutMs);
    if (!sendFrame(connection, codec::printDocument(request))) {
        return U7_ERR_SEND;
    }
    if (const U7_NET_DVR_ERROR error = receiveAnswer(connection, answer)) {
        return error;
    }
    TiXmlHandle message(&answer);
    return Codec::XML2MessageType(message) == type && Codec::XML2ResultCode(message) == 0 ? U7_ERR_NONE
                                                                                          : U7_ERR_BAD_DATA;
}

}  // namespace

U7_NET_DVR_ERROR readMac(const char* address, std::uint16_t port, std::uint8_t* mac) {
    TiXmlDocument request;
    if (!Codec::CreateGetMacAddrReqXML(request, codec::kNamedVersion)) {
        return U7_ERR_NO_RESOURCE;
    }
    TiXmlDocument answer;
    if (const U7_NET_DVR_ERROR error = exchange(address, port, MessageType::kGetMacAddr, request, answer)) {
        // A read does not tell a missing answer from a bad one.
        return error == U7_ERR_RECEIVE ? U7_ERR_BAD_DATA : error;
    }
    TiXmlHandle message(&answer);
    return Codec::XML2GetMacAddrRes(message, mac) ? U7_ERR_NONE : U7_ERR_BAD_DATA;
}

U7_NET_DVR_ERROR writeMac(const char* address, std::uint16_t port, const std::uint8_t* mac) {
    TiXmlDocument request;
    TiXmlDocument answer;
    return Codec::CreateSetMacAddrReqXML(request, codec::kNamedVersion, mac)
               ? exchange(address, port, MessageType::kSetMacAddr, request, answer)
               : U7_ERR_NO_RESOURCE;
}

}  // namespace discovery
