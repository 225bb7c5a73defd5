// Payloads between the host and the device that the SDK does not read.

#include "control/Requests.h"

void CCAPControlSession::SetPlatformCallBack(VEXO_PLATFORM_CALLBACK callback, std::uint32_t user) {
    // The running callback may set one itself.
    Turns::whileNoPlatformMessageIsDelivered([&] { g_lpVexoClientPlatformCallBack.set(callback, user); });
}

bool CCAPControlSession::OnSendPacket_SendMessageReq(int command, const std::uint8_t* data, std::uint32_t length) {
    // Its own copy, since it may be handed over, and built once the caller has taken the data back.
    std::vector<std::uint8_t> payload(data, data + length);
    return tell(MessageType::kSendMessage, [command, payload = std::move(payload)](TiXmlDocument& doc) {
        return Codec::CreateSendMessageReqXML(doc, kVersion0, command, payload.data(), payload.size()) != 0;
    });
}

// Nobody waits for this answer, so it is decoded on the receive thread.
void CCAPControlSession::OnReceivePacket_SendMessageRes(TiXmlHandle& message) {
    unsigned command = 0;
    unsigned char* payload = nullptr;
    unsigned size = 0;
    const bool decoded =
        Codec::XML2ResultCode(message) == 0 && Codec::XML2SendMessageRes(message, &command, &payload, &size);
    const std::unique_ptr<unsigned char, void (*)(void*)> owner(payload, vexo_free);
    if (decoded && size != 0) {
        // The platform callbacks run one at a time, each on the receive thread of its device, and a device's in the
        // order that they came.
        m_turns.linePlatformMessage([this, command, bytes = std::vector<unsigned char>(payload, payload + size)] {
            m_gate.call(g_lpVexoClientPlatformCallBack, m_userId, command, const_cast<unsigned char*>(bytes.data()),
                        static_cast<unsigned>(bytes.size()));
        });
    }
}

bool CCAPControlSession::OnSendPacket_SendRemoteControlReq(std::uint32_t command, const std::uint8_t* data,
                                                           std::uint32_t length) {
    return tell(MessageType::kSendRemoteControl,
                builder(Codec::CreateSendRemoteControlReqXML, kVersion0, command, data, length));
}

bool CCAPControlSession::OnSendPacket_RecvRemoteControlReq(std::uint32_t command, const std::uint8_t* data,
                                                           std::uint32_t length, std::uint8_t* output,
                                                           std::uint32_t capacity, std::uint32_t* outputLength) {
    const auto OnReceivePacket_RecvRemoteControlRes = [=](TiXmlHandle& answer) {
        if (!Codec::XML2RecvRemoteControlRes(answer, output, capacity, outputLength)) {
            rejectAnswer(U7_ERR_BAD_DATA);
        }
    };
    return ask(MessageType::kRecvRemoteControl,
               builder(Codec::CreateRecvRemoteControlReqXML, kVersion0, command, data, length),
               OnReceivePacket_RecvRemoteControlRes);
}
