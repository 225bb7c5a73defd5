// A device's serial ports.

#include "vexo/Export.h"

namespace {

DeviceLease kplGetUserIdBySerialHandle(int32_t handle) {
    return {SessionKind::Serial, {handle}, Use::Request};
}

}  // namespace

int32_t VEXO_NET_DVR_SerialStart(int32_t userId, int32_t portType, VEXO_SERIAL_CALLBACK callback, uint32_t user) {
    return deviceCall(kNoHandle, true, [&] {
        const DeviceLease device = kplGetLockByUserId(userId);
        const int32_t handle =
            device.open(SessionKind::Serial, [&] { return device->OnSendPacket_StartSerialReq(portType); });
        if (handle != kNoHandle) {
            device->SetSerialDataCallBack(callback, user);
        }
        return handle;
    });
}

uint32_t VEXO_NET_DVR_SerialSend(int32_t serialHandle, int32_t channel, const char* data, uint32_t length) {
    return deviceCall(0, data && length != 0, [&] {
        const DeviceLease device = kplGetUserIdBySerialHandle(serialHandle);
        return device.sendOnly([&] { return device->OnSendPacket_SendSerialDataReq(channel, data, length); });
    });
}

uint32_t VEXO_NET_DVR_SerialStop(int32_t serialHandle) {
    return deviceCall(0, true, [&] {
        const DeviceLease device = kplGetUserIdBySerialHandle(serialHandle);
        return device.stop({serialHandle}, [&] { return device->OnSendPacket_StopSerialReq(); });
    });
}

uint32_t VEXO_NET_DVR_SendTo232Port(int32_t userId, const char* data, uint32_t length) {
    return sendOnly({userId, data && length != 0}, &Session::OnSendPacket_Send2232PortReq, data, length);
}

uint32_t VEXO_NET_DVR_SendToSerialPort(int32_t userId, uint32_t portType, uint32_t portNumber, const char* data,
                                       uint32_t length) {
    return sendOnly({userId, data && length != 0}, &Session::OnSendPacket_Send2SerialPortReq, portType, portNumber,
                    data, length);
}
