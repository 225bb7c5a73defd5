// Controlling a device and asking what it is doing.

#include <cstring>

#include "vexo/Export.h"

namespace {

// Hosts poll the work state, so it does not queue behind a slow request.
template <class State>
uint32_t getWorkState(int32_t userId, bool (Session::*request)(State*), State* state,
                      const CallSite& site = CallSite()) {
    const auto body = [&] {
        std::memset(state, 0, sizeof *state);
        const DeviceLease device = kplGetLockByUserId(userId);
        return device.requestUnlessBusy([&] { return (*device.*request)(state); });
    };
    return deviceCall(0, state != nullptr, body, site);
}

}  // namespace

uint32_t VEXO_NET_DVR_RebootDVR(int32_t userId) {
    return sendOnly(userId, &Session::OnSendPacket_ReBootReq);
}

uint32_t VEXO_NET_DVR_ShutDownDVR(int32_t userId) {
    return sendOnly(userId, &Session::OnSendPacket_ShutDownReq);
}

uint32_t VEXO_NET_DVR_StartDVRRecord(int32_t userId, int32_t channel, int32_t recordType) {
    return sendOnly(userId, &Session::OnSendPacket_StartRecordReq, channel, recordType);
}

uint32_t VEXO_NET_DVR_StopDVRRecord(int32_t userId, int32_t channel) {
    return sendOnly(userId, &Session::OnSendPacket_StopRecordReq, channel);
}

uint32_t VEXO_NET_DVR_GetDVRWorkState(int32_t userId, VEXO_NET_DVR_WORKSTATE* state) {
    return getWorkState(userId, &Session::OnSendPacket_GetWorkStatusReq, state);
}

uint32_t VEXO_NET_DVR_GetDVRWorkState_V2(int32_t userId, VEXO_NET_DVR_WORKSTATE_V2* state) {
    return getWorkState(userId, &Session::OnSendPacket_GetWorkStatusV2Req, state);
}

uint32_t VEXO_NET_DVR_GetDVRWorkState_V3(int32_t userId, VEXO_NET_DVR_WORKSTATE_V3* state) {
    return getWorkState(userId, &Session::OnSendPacket_GetWorkStatusV3Req, state);
}

uint32_t VEXO_NET_DVR_GetUserInfo(int32_t userId, VEXO_NET_DVR_USER_INFO* user) {
    return requestAndWait({userId, user != nullptr}, &Session::OnSendPacket_GetUserInfoReq, user);
}

uint32_t VEXO_NET_DVR_GetUserInfo_V2(int32_t userId, VEXO_NET_DVR_USER_INFO_V2* user) {
    return requestAndWait({userId, user != nullptr}, &Session::OnSendPacket_GetUserInfoV2Req, user);
}

uint32_t VEXO_NET_DVR_GetPTZProtocol(int32_t userId, VEXO_NET_DVR_PTZCFG* protocols) {
    if (protocols) {
        *protocols = {};
    }
    return requestAndWait({userId, protocols != nullptr}, &Session::OnSendPacket_GetPTZProtocolReq, protocols);
}

uint32_t VEXO_NET_DVR_GetPTZProtocol_Ex(int32_t userId, int32_t channel, VEXO_NET_DVR_PTZCFG* protocols) {
    return requestAndWait({userId, protocols != nullptr}, &Session::OnSendPacket_GetPTZProtocolV2Req, channel,
                          protocols);
}

uint32_t VEXO_NET_DVR_Get3gDeviceSet(int32_t userId, VEXO_NET_DVR_3GDEVICE_CFG* modems) {
    return requestAndWait({userId, modems != nullptr}, &Session::OnSendPacket_Get3GDeviceArrayReq, modems);
}
