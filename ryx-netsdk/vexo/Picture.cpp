// A channel's overlay text, rates and camera sensor, and the device's VGA output.

#include "vexo/Export.h"

uint32_t VEXO_NET_DVR_SetOSD(int32_t userId, const VEXO_NET_DVR_OSDCFG_V2* osd) {
    return sendOnly(userId, &Session::OnSendPacket_SetOsdReq, osd);
}

uint32_t VEXO_NET_DVR_SetBFRate(int32_t userId, int32_t channel, int32_t streamType, int32_t bitRate,
                                int32_t frameRate) {
    return sendOnly(userId, &Session::OnSendPacket_SetBFRateReq, channel, streamType, bitRate, frameRate);
}

uint32_t VEXO_NET_DVR_SetBFRate_V2(int32_t userId, int32_t channelWord0, int32_t channelWord1, int32_t streamType,
                                   int32_t bitRate, int32_t frameRate) {
    return sendOnly(userId, &Session::OnSendPacket_SetBFRateV2Req, channelWord0, channelWord1, streamType, bitRate,
                    frameRate);
}

uint32_t VEXO_NET_DVR_SensorIrisCal(int32_t userId, uint32_t channel) {
    return sendOnly(userId, &Session::OnSendPacket_SensorIrisCalReq, channel);
}

uint32_t VEXO_NET_DVR_SensorIrisCalEx(int32_t userId, uint32_t channel, int32_t* irisStop) {
    return requestAndWait(userId, &Session::OnSendPacket_SensorIrisCalExReq, channel, irisStop);
}

uint32_t VEXO_NET_DVR_SensorBadPixelDetect(int32_t userId, uint32_t channel, int32_t* badPixels,
                                           int32_t* stopThreshold) {
    constexpr uint32_t kDetectionWaitMs = 30000;
    return deviceCall(0, badPixels && stopThreshold, [&] {
        const DeviceLease device = kplGetLockByUserId(userId);
        const auto send = [&] {
            return device->OnSendPacket_SensorBadPixelDetectReq(channel, badPixels, stopThreshold);
        };
        return device.request(send, kDetectionWaitMs);
    });
}

uint32_t VEXO_NET_DVR_GetVGAMode(int32_t userId, VEXO_NET_DVR_VGAPARAM* mode) {
    return requestAndWait({userId, mode != nullptr}, &Session::OnSendPacket_GetVGAModeReq, mode);
}

uint32_t VEXO_NET_DVR_SetVGAMode(int32_t userId, const VEXO_NET_DVR_VGAPARAM* mode) {
    return sendOnly({userId, mode != nullptr}, &Session::OnSendPacket_SetVGAModeReq, mode);
}

uint32_t VEXO_NET_DVR_GetVGAModeAbility(int32_t userId, VEXO_NET_DVR_VGAPARAM* modes, uint32_t capacity,
                                        uint32_t* count) {
    return requestAndWait({userId, modes && capacity != 0 && count}, &Session::OnSendPacket_GetVGAModeAbilityReq, modes,
                          capacity, count);
}
