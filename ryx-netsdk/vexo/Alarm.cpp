// The alarm channel and the alarm outputs.

#include "vexo/Export.h"

namespace {

DeviceLease kplGetUserIdByAlarmHandle(int32_t handle) {
    return {SessionKind::Alarm, {handle}, Use::Request};
}

}  // namespace

int32_t VEXO_NET_DVR_SetupAlarmChan(int32_t userId) {
    return deviceCall(kNoHandle, true, [&] {
        const DeviceLease device = kplGetLockByUserId(userId);
        return device.startOne([&](StartResult& result) { return device->OnSendPacket_StartUpLoadAlarmReq(result); });
    });
}

uint32_t VEXO_NET_DVR_CloseAlarmChan(int32_t alarmHandle) {
    return deviceCall(0, true, [&] {
        const DeviceLease device = kplGetUserIdByAlarmHandle(alarmHandle);
        return device.stop({alarmHandle}, [&] { return device->OnSendPacket_StopUpLoadAlarmReq(); });
    });
}

uint32_t VEXO_NET_DVR_EnableAlarm(int32_t userId, int32_t enable) {
    return sendOnly(userId, &Session::OnSendPacket_EnableAlarmReq, enable);
}

uint32_t VEXO_NET_DVR_GetAlarmOut(int32_t userId, VEXO_NET_DVR_ALARMOUTSTATUS* status) {
    return requestAndWait({userId, status != nullptr}, &Session::OnSendPacket_GetAlarmOutReq, status);
}

uint32_t VEXO_NET_DVR_SetAlarmOut(int32_t userId, uint32_t output, uint32_t state) {
    return sendOnly(userId, &Session::OnSendPacket_SetAlarmOutReq, output, state);
}
