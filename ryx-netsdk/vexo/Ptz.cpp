// Pan, tilt and zoom.

#include "vexo/LiveCall.h"

namespace {

constexpr uint32_t kDefaultSpeed = 8;

/// sendOnly() for the channel of a live stream.
template <class Request, class... Arguments>
uint32_t sendForStream(const Call& call, Request request, Arguments... arguments) {
    const auto body = [&] {
        const DeviceLease device = kplGetUserIdByRealHandles({call.id}, Use::Request);
        const auto stream = device.find<CCAPMediaSession>(call.id);
        return stream && device.sendOnly([&] { return (*device.*request)(stream->GetChannel(), arguments...); });
    };
    return deviceCall(0, call.argumentsValid, body, call.site);
}

}  // namespace

uint32_t VEXO_NET_DVR_PTZControl(int32_t realHandle, uint32_t command, uint32_t stop) {
    return sendForStream(realHandle, &Session::OnSendPacket_PTZControlReq, command, stop, kDefaultSpeed);
}

uint32_t VEXO_NET_DVR_PTZControl_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t stop) {
    return sendOnly(userId, &Session::OnSendPacket_PTZControlReq, channel, command, stop, kDefaultSpeed);
}

uint32_t VEXO_NET_DVR_PTZControl_EX(int32_t realHandle, uint32_t command, uint32_t stop) {
    const CallFrame frame;
    return VEXO_NET_DVR_PTZControl(realHandle, command, stop);
}

uint32_t VEXO_NET_DVR_PTZControlWithSpeed(int32_t realHandle, uint32_t command, uint32_t stop, uint32_t speed) {
    return sendForStream(realHandle, &Session::OnSendPacket_PTZControlReq, command, stop, speed);
}

uint32_t VEXO_NET_DVR_PTZControlWithSpeed_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t stop,
                                                uint32_t speed) {
    return sendOnly(userId, &Session::OnSendPacket_PTZControlReq, channel, command, stop, speed);
}

uint32_t VEXO_NET_DVR_PTZControlWithSpeed_EX(int32_t realHandle, uint32_t command, uint32_t stop, uint32_t speed) {
    const CallFrame frame;
    return VEXO_NET_DVR_PTZControlWithSpeed(realHandle, command, stop, speed);
}

uint32_t VEXO_NET_DVR_TransPTZ(int32_t realHandle, const char* data, uint32_t size) {
    return sendForStream({realHandle, data && size != 0}, &Session::OnSendPacket_PTZTransReq, data, size);
}

uint32_t VEXO_NET_DVR_TransPTZ_Other(int32_t userId, int32_t channel, const char* data, uint32_t size) {
    return sendOnly({userId, data && size != 0}, &Session::OnSendPacket_PTZTransReq, channel, data, size);
}

uint32_t VEXO_NET_DVR_TransPTZ_EX(int32_t realHandle, const char* data, uint32_t size) {
    const CallFrame frame;
    return VEXO_NET_DVR_TransPTZ(realHandle, data, size);
}

uint32_t VEXO_NET_DVR_PTZPreset(int32_t realHandle, uint32_t command, uint32_t preset) {
    return sendForStream(realHandle, &Session::OnSendPacket_PTZPresetReq, command, preset);
}

uint32_t VEXO_NET_DVR_PTZPreset_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t preset) {
    return sendOnly(userId, &Session::OnSendPacket_PTZPresetReq, channel, command, preset);
}

uint32_t VEXO_NET_DVR_PTZPreset_EX(int32_t realHandle, uint32_t command, uint32_t preset) {
    const CallFrame frame;
    return VEXO_NET_DVR_PTZPreset(realHandle, command, preset);
}

uint32_t VEXO_NET_DVR_PTZCruise(int32_t realHandle, uint32_t command, uint8_t route, uint8_t point, uint16_t value) {
    return sendForStream(realHandle, &Session::OnSendPacket_PTZCruiseReq, command, route, point, value);
}

uint32_t VEXO_NET_DVR_PTZCruise_Other(int32_t userId, int32_t channel, uint32_t command, uint8_t route, uint8_t point,
                                      uint16_t value) {
    return sendOnly(userId, &Session::OnSendPacket_PTZCruiseReq, channel, command, route, point, value);
}

uint32_t VEXO_NET_DVR_PTZCruise_EX(int32_t realHandle, uint32_t command, uint8_t route, uint8_t point, uint16_t value) {
    const CallFrame frame;
    return VEXO_NET_DVR_PTZCruise(realHandle, command, route, point, value);
}

uint32_t VEXO_NET_DVR_PTZTrack(int32_t realHandle, uint32_t command) {
    return sendForStream(realHandle, &Session::OnSendPacket_PTZTrackReq, command);
}

uint32_t VEXO_NET_DVR_PTZTrack_Other(int32_t userId, int32_t channel, uint32_t command) {
    return sendOnly(userId, &Session::OnSendPacket_PTZTrackReq, channel, command);
}

uint32_t VEXO_NET_DVR_PTZTrack_EX(int32_t realHandle, uint32_t command) {
    const CallFrame frame;
    return VEXO_NET_DVR_PTZTrack(realHandle, command);
}

uint32_t VEXO_NET_DVR_PTZSet3DEx(int32_t realHandle, uint32_t x, uint32_t y, uint32_t scale) {
    return sendForStream(realHandle, &Session::OnSendPacket_PTZSet3DReq, x, y, scale);
}

uint32_t VEXO_NET_DVR_PTZSet3D(int32_t userId, int32_t channel, uint32_t x, uint32_t y, uint32_t scale) {
    return sendOnly(userId, &Session::OnSendPacket_PTZSet3DReq, channel, x, y, scale);
}

uint32_t VEXO_NET_DVR_GetPTZCruise(int32_t userId, int32_t channel, uint32_t route, VEXO_NET_DVR_CRUISE_RET* cruise) {
    return requestAndWait({userId, cruise != nullptr}, &Session::OnSendPacket_GetPTZCruiseReq, channel, route, cruise);
}
