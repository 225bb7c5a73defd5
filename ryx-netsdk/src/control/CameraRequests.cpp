// What is asked of one camera: key frames, pan, tilt and zoom, and the picture's colour.

#include "control/Requests.h"

bool CCAPControlSession::OnSendPacket_MakeFrameKeyReq(int streamType, int channel) {
    const auto index = channelIndex(channel);
    return index &&
           tell(MessageType::kMakeIFrame, builder(Codec::CreateMakeIFrameReqXML, kVersion0, streamType, *index));
}

bool CCAPControlSession::OnSendPacket_PTZControlReq(int channel, std::uint32_t command, std::uint32_t stop,
                                                    std::uint32_t speed) {
    const auto index = channelIndex(channel);
    return index && tell(MessageType::kPTZControl,
                         builder(Codec::CreatePTZControlReqXML, kVersion0, *index, command, stop, speed));
}

bool CCAPControlSession::OnSendPacket_PTZTransReq(int channel, const char* data, std::uint32_t length) {
    const auto index = channelIndex(channel);
    return index && tell(MessageType::kPTZTrans, builder(Codec::CreatePTZTransReqXML, kVersion0, *index, data, length));
}

bool CCAPControlSession::OnSendPacket_PTZPresetReq(int channel, std::uint32_t command, std::uint32_t preset) {
    const auto index = channelIndex(channel);
    return index &&
           tell(MessageType::kPTZPreset, builder(Codec::CreatePTZPresetReqXML, kVersion0, *index, command, preset));
}

bool CCAPControlSession::OnSendPacket_PTZCruiseReq(int channel, std::uint32_t command, std::uint8_t route,
                                                   std::uint8_t point, std::uint16_t value) {
    const auto index = channelIndex(channel);
    return index && tell(MessageType::kPTZCruise,
                         builder(Codec::CreatePTZCruiseReqXML, kVersion0, *index, command, route, point, value));
}

bool CCAPControlSession::OnSendPacket_PTZTrackReq(int channel, std::uint32_t command) {
    const auto index = channelIndex(channel);
    return index && tell(MessageType::kPTZTrack, builder(Codec::CreatePTZTrackReqXML, kVersion0, *index, command));
}

bool CCAPControlSession::OnSendPacket_PTZSet3DReq(int channel, std::uint32_t x, std::uint32_t y, std::uint32_t scale) {
    const auto index = channelIndex(channel);
    return index && tell(MessageType::kPTZ3D, builder(Codec::CreatePTZ3DReqXML, kVersion0, *index, x, y, scale));
}

bool CCAPControlSession::OnSendPacket_GetPTZCruiseReq(int channel, std::uint32_t route,
                                                      VEXO_NET_DVR_CRUISE_RET* cruise) {
    const auto index = channelIndex(channel);
    const auto OnReceivePacket_GetPTZCruiseRes = reader(Codec::XML2GetCruiseArrayRes, cruise);
    return index && ask(MessageType::kGetPTZCruise, builder(Codec::CreateCruiseArrayReqXML, kVersion1, *index, route),
                        OnReceivePacket_GetPTZCruiseRes);
}

bool CCAPControlSession::OnSendPacket_GetPTZProtocolReq(VEXO_NET_DVR_PTZCFG* protocols) {
    const auto OnReceivePacket_GetPTZProtocolRes = reader(Codec::XML2GetPTZProtocolArrayRes, protocols);
    return ask(MessageType::kGetPTZProtocol, kVersion1, OnReceivePacket_GetPTZProtocolRes);
}

bool CCAPControlSession::OnSendPacket_GetPTZProtocolV2Req(int channel, VEXO_NET_DVR_PTZCFG* protocols) {
    const auto OnReceivePacket_GetPTZProtocolV2Res = reader(Codec::XML2GetPTZProtocolArrayRes, protocols);
    return ask(MessageType::kGetPTZProtocolV2,
               builder(Codec::CreatePTZProtocolV2ReqXML, kVersion1, channel - firstChannel()),
               OnReceivePacket_GetPTZProtocolV2Res);
}

bool CCAPControlSession::OnSendPacket_GetVideoEffectReq(std::uint32_t channel, VEXO_NET_DVR_COLOR* color) {
    const auto index = channelIndex(channel);
    const auto OnReceivePacket_GetVideoEffectRes = reader(Codec::XML2GetVideoEffectRes, color);
    return index && ask(MessageType::kGetVideoEffect, builder(Codec::CreateGetVideoEffectReqXML, kVersion0, *index),
                        OnReceivePacket_GetVideoEffectRes);
}

bool CCAPControlSession::OnSendPacket_GetVideoEffectV2Req(std::uint32_t channel, VEXO_NET_DVR_COLOR_V2* color) {
    const auto index = channelIndex(channel);
    const auto OnReceivePacket_GetVideoEffectV2Res = reader(Codec::XML2GetVideoEffectV2Res, color);
    return index && ask(MessageType::kGetVideoEffectV2, builder(Codec::CreateGetVideoEffectV2ReqXML, kVersion0, *index),
                        OnReceivePacket_GetVideoEffectV2Res);
}

bool CCAPControlSession::OnSendPacket_SetVideoEffectReq(std::uint32_t channel, const VEXO_NET_DVR_COLOR* color) {
    const auto index = channelIndex(channel);
    const std::uint32_t packed =
        std::uint32_t{color->byBrightness} << 24 | color->byContrast << 16 | color->bySaturation << 8 | color->byHue;
    return index &&
           tell(MessageType::kSetVideoEffect, builder(Codec::CreateSetVideoEffectReqXML, kVersion0, *index, packed));
}

bool CCAPControlSession::OnSendPacket_SetVideoEffectV2Req(std::uint32_t channel, const VEXO_NET_DVR_COLOR_V2* color) {
    const auto index = channelIndex(channel);
    return index &&
           tell(MessageType::kSetVideoEffectV2, builder(Codec::CreateSetVideoEffectV2ReqXML, kVersion0, *index, color));
}
