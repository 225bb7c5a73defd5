// The transparent serial channel, and single writes to a serial port.

#include "control/Requests.h"

bool CCAPControlSession::OnSendPacket_StartSerialReq(int portType) {
    if (IsExistValidSerialHandle()) {
        return refuse(U7_ERR_NO_RESOURCE);
    }
    const auto OnReceivePacket_StartSerialRes = handleInto(m_serialHandle);
    return ask(MessageType::kStartSerial, builder(Codec::CreateStartSerialReqXML, kVersion0, portType),
               OnReceivePacket_StartSerialRes);
}

bool CCAPControlSession::OnSendPacket_SendSerialDataReq(int channel, const char* data, std::uint32_t length) {
    return tell(MessageType::kSendSerialData,
                builder(Codec::CreateSendSerialDataReqXML, kVersion0, channel - firstChannel(), data, length));
}

bool CCAPControlSession::OnSendPacket_StopSerialReq() {
    m_serialHandle = kNoHandle;
    return tell(MessageType::kStopSerial, kVersion0);
}

bool CCAPControlSession::OnSendPacket_Send2232PortReq(const char* data, std::uint32_t length) {
    return tell(MessageType::kSend2232Port, builder(Codec::CreateSend2232PortReqXML, kVersion0, data, length));
}

bool CCAPControlSession::OnSendPacket_Send2SerialPortReq(std::uint32_t portType, std::uint32_t portNumber,
                                                         const char* data, std::uint32_t length) {
    return tell(MessageType::kSend2SerialPort,
                builder(Codec::CreateSend2SerialPortReqXML, kVersion0, portType, portNumber, data, length));
}

void CCAPControlSession::SetSerialDataCallBack(VEXO_SERIAL_CALLBACK callback, std::uint32_t user) {
    if (callback) {
        m_serialCallback.set(callback, user);
    }
}
