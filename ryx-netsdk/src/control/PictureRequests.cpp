// A channel's overlay text, rates, sound and camera sensor, and the recorder's VGA output.

#include <cstring>
#include <vector>

#include "control/Requests.h"

namespace {

using Osd = VEXO_NET_DVR_OSDCFG_V2;

/// The record's text runs on beyond its declared end, so the copy takes as many elements as that needs.
std::vector<Osd> copyWithText(const Osd* osd) {
    constexpr std::size_t kTextOffset = offsetof(Osd, szText);
    const std::size_t size = kTextOffset + std::strlen(reinterpret_cast<const char*>(osd) + kTextOffset);
    std::vector<Osd> copy(size / sizeof(Osd) + 1);
    std::memcpy(copy.data(), osd, size + 1);
    return copy;
}

}  // namespace

bool CCAPControlSession::OnSendPacket_SetOsdReq(const VEXO_NET_DVR_OSDCFG_V2* osd) {
    const auto index = osd ? channelIndex(osd->dwChannel) : std::nullopt;
    if (!index) {
        return false;
    }
    std::vector<Osd> sent = copyWithText(osd);
    sent.front().dwChannel = *index;
    return tell(MessageType::kSetOsd, builder(Codec::CreateSetOsdReqXML, kVersion1, sent.data()));
}

bool CCAPControlSession::OnSendPacket_SetBFRateReq(int channel, int streamType, int bitRate, int frameRate) {
    return tell(MessageType::kSetBFRate,
                builder(Codec::CreateSetBFRateReqXML, kVersion1, channel, streamType, bitRate, frameRate));
}

bool CCAPControlSession::OnSendPacket_SetBFRateV2Req(int channelWord0, int channelWord1, int streamType, int bitRate,
                                                     int frameRate) {
    return tell(MessageType::kSetBFRate, builder(Codec::CreateSetBFRateV2ReqXML, kVersion1, channelWord0, channelWord1,
                                                 streamType, bitRate, frameRate));
}

bool CCAPControlSession::OnSendPacket_EnableAudioReq(const ENABLE_AUDIO_PARAM (&entries)[VEXO_ENABLE_AUDIO_ENTRIES]) {
    return tell(MessageType::kEnableAudio, builder(Codec::CreateEnableAudioReqXML, kVersion1, std::cref(entries)));
}

bool CCAPControlSession::OnSendPacket_SensorIrisCalReq(std::uint32_t channel) {
    const auto index = channelIndex(channel);
    return index && tell(MessageType::kSensorIrisCal, builder(Codec::CreateSensorIrisCalReqXML, kVersion1, *index));
}

bool CCAPControlSession::OnSendPacket_SensorIrisCalExReq(std::uint32_t channel, int* irisStop) {
    const auto index = channelIndex(channel);
    const auto OnReceivePacket_SensorIrisCalExRes = reader(Codec::XML2SensorIrisCalExRes, irisStop);
    return index && irisStop &&
           ask(MessageType::kSensorIrisCalEx, builder(Codec::CreateSensorIrisCalExReqXML, kVersion1, *index),
               OnReceivePacket_SensorIrisCalExRes);
}

bool CCAPControlSession::OnSendPacket_SensorBadPixelDetectReq(std::uint32_t channel, int* badPixels,
                                                              int* stopThreshold) {
    const auto index = channelIndex(channel);
    const auto OnReceivePacket_SensorBadPixelDetectRes =
        reader(Codec::XML2SensorBadPixelDetectRes, badPixels, stopThreshold);
    return index &&
           ask(MessageType::kSensorBadPixelDetect, builder(Codec::CreateSensorBadPixelDetectReqXML, kVersion1, *index),
               OnReceivePacket_SensorBadPixelDetectRes);
}

bool CCAPControlSession::OnSendPacket_SetVGAModeReq(const VEXO_NET_DVR_VGAPARAM* mode) {
    return tell(MessageType::kSetVGAMode, builder(Codec::CreateSetVGAModeReqXML, kVersion1, mode));
}

bool CCAPControlSession::OnSendPacket_GetVGAModeReq(VEXO_NET_DVR_VGAPARAM* mode) {
    const auto OnReceivePacket_GetVGAModeRes = reader(Codec::XML2GetVGAModeRes, mode);
    return ask(MessageType::kGetVGAMode, builder(Codec::CreateGetVGAModeReqXML, kVersion1),
               OnReceivePacket_GetVGAModeRes);
}

bool CCAPControlSession::OnSendPacket_GetVGAModeAbilityReq(VEXO_NET_DVR_VGAPARAM* modes, std::uint32_t capacity,
                                                           std::uint32_t* count) {
    const auto OnReceivePacket_GetVGAModeAbilityRes = reader(Codec::XML2GetVGAModeAbilityRes, modes, capacity, count);
    return ask(MessageType::kGetVGAModeAbility, builder(Codec::CreateGetVGAModeAbilityReqXML, kVersion1),
               OnReceivePacket_GetVGAModeAbilityRes);
}
