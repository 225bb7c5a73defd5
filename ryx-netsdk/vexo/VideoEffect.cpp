// A channel's brightness, contrast, saturation and hue, as the device shows them now.

#include "vexo/Export.h"

namespace {

constexpr float kByteScale = 255;
constexpr float kCoarseScale = 10;

uint8_t coarseToByte(uint32_t value) {
    return static_cast<uint8_t>(static_cast<uint64_t>(static_cast<float>(value) * kByteScale / kCoarseScale + 0.5F));
}

uint32_t byteToCoarse(uint32_t value) {
    return static_cast<uint32_t>(static_cast<float>(value) / kByteScale * kCoarseScale + 0.5F);
}

}  // namespace

uint32_t VEXO_NET_DVR_SetVideoEffect(int32_t userId, uint32_t channel, uint32_t brightness, uint32_t contrast,
                                     uint32_t saturation, uint32_t hue) {
    const VEXO_NET_DVR_COLOR color{static_cast<uint8_t>(brightness), static_cast<uint8_t>(contrast),
                                   static_cast<uint8_t>(saturation), static_cast<uint8_t>(hue)};
    return sendOnly(userId, &Session::OnSendPacket_SetVideoEffectReq, channel, &color);
}

uint32_t VEXO_NET_DVR_SetVideoEffectV2(int32_t userId, uint32_t channel, uint32_t brightness, uint32_t contrast,
                                       uint32_t saturation, uint32_t hue) {
    const CallFrame frame;
    return VEXO_NET_DVR_SetVideoEffect(userId, channel, coarseToByte(brightness), coarseToByte(contrast),
                                       coarseToByte(saturation), coarseToByte(hue));
}

uint32_t VEXO_NET_DVR_SetVideoEffectV3(int32_t userId, uint32_t channel, uint32_t brightness, uint32_t contrast,
                                       uint32_t saturation, uint32_t hue) {
    const CallFrame frame;
    return VEXO_NET_DVR_SetVideoEffect(userId, channel, brightness, contrast, saturation, hue);
}

uint32_t VEXO_NET_DVR_SetVideoEffectV4(int32_t userId, uint32_t channel, uint32_t brightness, uint32_t contrast,
                                       uint32_t saturation, uint32_t hue) {
    const VEXO_NET_DVR_COLOR_V2 color{static_cast<int32_t>(brightness), static_cast<int32_t>(contrast),
                                      static_cast<int32_t>(saturation), static_cast<int32_t>(hue)};
    return sendOnly(userId, &Session::OnSendPacket_SetVideoEffectV2Req, channel, &color);
}

uint32_t VEXO_NET_DVR_GetVideoEffect(int32_t userId, uint32_t channel, uint32_t* brightness, uint32_t* contrast,
                                     uint32_t* saturation, uint32_t* hue) {
    VEXO_NET_DVR_COLOR color{};
    if (!requestAndWait({userId, brightness && contrast && saturation && hue}, &Session::OnSendPacket_GetVideoEffectReq,
                        channel, &color)) {
        return 0;
    }
    *brightness = color.byBrightness;
    *contrast = color.byContrast;
    *saturation = color.bySaturation;
    *hue = color.byHue;
    return 1;
}

uint32_t VEXO_NET_DVR_GetVideoEffectV2(int32_t userId, uint32_t channel, uint32_t* brightness, uint32_t* contrast,
                                       uint32_t* saturation, uint32_t* hue) {
    return deviceCall(0, brightness && contrast && saturation && hue, [&] {
        uint32_t bytes[4] = {};
        const uint32_t result =
            VEXO_NET_DVR_GetVideoEffect(userId, channel, &bytes[0], &bytes[1], &bytes[2], &bytes[3]);
        const uint32_t* byte = bytes;
        for (uint32_t* output : {brightness, contrast, saturation, hue}) {
            *output = byteToCoarse(*byte++);
        }
        return result;
    });
}

uint32_t VEXO_NET_DVR_GetVideoEffectV3(int32_t userId, uint32_t channel, uint32_t* brightness, uint32_t* contrast,
                                       uint32_t* saturation, uint32_t* hue) {
    const CallFrame frame;
    return VEXO_NET_DVR_GetVideoEffect(userId, channel, brightness, contrast, saturation, hue);
}
