// Payloads between the host and its devices that the SDK does not read.

#include "vexo/Export.h"

void VEXO_NET_DVR_SetPlatformCallBack(VEXO_PLATFORM_CALLBACK callback, uint32_t user) {
    const CallFrame frame;
    if (callback && isRegistryOpen()) {
        Session::SetPlatformCallBack(callback, user);
    }
}

uint32_t VEXO_NET_DVR_SendMessage(int32_t userId, int32_t command, const uint8_t* data, uint32_t size) {
    const bool valid = data && size != 0 && isRegistryOpen();
    if (userId != 0 && userId != kNoHandle) {
        return sendOnly({userId, valid}, &Session::OnSendPacket_SendMessageReq, command, data, size);
    }
    return deviceCall(0, valid, [&] {
        // From the platform callback, the copy for its own device, when another call has the turn, follows that call.
        for (const ControlSessionPtr& device : loggedInDevices()) {
            device->turns().tellInTurn([&] { return device->OnSendPacket_SendMessageReq(command, data, size); });
        }
        return true;
    });
}

uint32_t VEXO_NET_DVR_SendRemoteControl(int32_t userId, uint32_t command, const uint8_t* parameter, uint32_t size) {
    return sendOnly(userId, &Session::OnSendPacket_SendRemoteControlReq, command, parameter, size);
}

uint32_t VEXO_NET_DVR_RecvRemoteControl(int32_t userId, uint32_t command, const uint8_t* parameter, uint32_t size,
                                        uint8_t* answer, uint32_t answerCapacity, uint32_t* answerSize) {
    return requestAndWait(userId, &Session::OnSendPacket_RecvRemoteControlReq, command, parameter, size, answer,
                          answerCapacity, answerSize);
}
