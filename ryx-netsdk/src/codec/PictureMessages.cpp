// Requests that act on a channel's picture and sound, on its camera, and on the recorder's VGA output.
#include "codec/Messages.h"

using namespace codec;

namespace {

constexpr char kIrisStop[] = "IrisStop";

void overlay(Fields& f, VEXO_NET_DVR_OSDCFG_V2& r) {
    f.number(g_lpvexoXmlChannel, r.dwChannel);
    f.number(g_lpvexoXmlEnable, r.dwEnable);
    f.packed(g_lpvexoXmlLeftTop, {r.wX, r.wY});
    f.put(g_lpvexoXmlContentEx, r.szText);
}

void wideColor(Fields& f, VEXO_NET_DVR_COLOR_V2& r) {
    f.number(g_lpvexoXmlBrightnessV1, r.iBrightness);
    f.number(g_lpvexoXmlContrastV1, r.iContrast);
    f.number(g_lpvexoXmlSaturationV1, r.iSaturation);
    f.number(g_lpvexoXmlHueV1, r.iHue);
}

void snapshot(Fields& f, VEXO_NET_DVR_JPEGPARA& r) {
    f.number(g_lpvexoXmlSize, r.wPicSize);
    f.number(g_lpvexoXmlQuality, r.wPicQuality);
}

void vgaMode(Fields& f, VEXO_NET_DVR_VGAPARAM& r) {
    f.absentMeansZero();
    f.number(g_lpvexoXmlWidth, r.wWidth);
    f.number(g_lpvexoXmlHeight, r.wHeight);
    f.number(g_lpvexoXmlFreq, r.wFrequency);
    f.number(g_lpvexoXmlRes, r.wRes);
}

}  // namespace

int CCAPStructureWrapper::CreateSetOsdReqXML(TiXmlDocument& doc, unsigned version, const VEXO_NET_DVR_OSDCFG_V2* osd) {
    return buildOrLeaveEnvelope(doc, version, MessageType::kSetOsd, {}, overlay, osd);
}

int CCAPStructureWrapper::CreateSetBFRateReqXML(TiXmlDocument& doc, unsigned version, int channel, int streamType,
                                                int bitRate, int frameRate) {
    return buildRequest(doc, version, MessageType::kSetBFRate,
                        {{g_lpvexoXmlChannel, channel},
                         {g_lpvexoXmlType, streamType},
                         {g_lpvexoXmlBitRate, bitRate},
                         {g_lpvexoXmlFrameRate, frameRate}});
}

int CCAPStructureWrapper::CreateSetBFRateV2ReqXML(TiXmlDocument& doc, unsigned version, int channels0, int channels1,
                                                  int streamType, int bitRate, int frameRate) {
    const Series words{g_lpvexoXmlChannel};
    return buildRequest(doc, version, MessageType::kSetBFRate,
                        {{words[0], channels0},
                         {words[1], channels1},
                         {g_lpvexoXmlType, streamType},
                         {g_lpvexoXmlBitRate, bitRate},
                         {g_lpvexoXmlFrameRate, frameRate}});
}

int CCAPStructureWrapper::CreateEnableAudioReqXML(TiXmlDocument& doc, unsigned version,
                                                  const ENABLE_AUDIO_PARAM (&entries)[VEXO_ENABLE_AUDIO_ENTRIES]) {
    Fields f = beginRequest(doc, version, MessageType::kEnableAudio);
    bool any = false;
    for (ENABLE_AUDIO_PARAM entry : entries) {
        if (entry.iState != VEXO_ENABLE_AUDIO_UNUSED) {
            f.child(g_lpvexoXmlChannel)
                .numbers(kAttributes, entry.iValue)
                .number(kAttributes[std::size(entry.iValue)], entry.iState);
            any = true;
        }
    }
    return any;
}

int CCAPStructureWrapper::CreateGetVideoEffectReqXML(TiXmlDocument& doc, unsigned version, int channel) {
    return buildRequest(doc, version, MessageType::kGetVideoEffect, {{g_lpvexoXmlChannel, channel}});
}

int CCAPStructureWrapper::XML2GetVideoEffectRes(TiXmlHandle& message, VEXO_NET_DVR_COLOR* color) {
    return !color || answerOf(message)
                         .packed(g_lpvexoXmlVideoEffect,
                                 {color->byBrightness, color->byContrast, color->bySaturation, color->byHue})
                         .exists();
}

int CCAPStructureWrapper::CreateSetVideoEffectReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                     int packedColor) {
    return buildRequest(doc, version, MessageType::kSetVideoEffect,
                        {{g_lpvexoXmlChannel, channel}, {g_lpvexoXmlParam, packedColor}});
}

int CCAPStructureWrapper::CreateGetVideoEffectV2ReqXML(TiXmlDocument& doc, unsigned version, int channel) {
    return buildRequest(doc, version, MessageType::kGetVideoEffectV2, {{g_lpvexoXmlChannel, channel}});
}

int CCAPStructureWrapper::XML2GetVideoEffectV2Res(TiXmlHandle& message, VEXO_NET_DVR_COLOR_V2* color) {
    return color && answerOf(message).byPosition().with(wideColor, *color).exists();
}

int CCAPStructureWrapper::CreateSetVideoEffectV2ReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                       const VEXO_NET_DVR_COLOR_V2* color) {
    return buildOrLeaveEnvelope(doc, version, MessageType::kSetVideoEffectV2, {{g_lpvexoXmlChannel, channel}},
                                wideColor, color);
}

int CCAPStructureWrapper::CreateCaptureJpegReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                  const VEXO_NET_DVR_JPEGPARA* jpeg) {
    return buildRequest(doc, version, MessageType::kCaptureJpeg, {{g_lpvexoXmlChannel, channel}}, snapshot, jpeg);
}

int CCAPStructureWrapper::CreateSensorIrisCalReqXML(TiXmlDocument& doc, unsigned version, unsigned channel) {
    return buildRequest(doc, version, MessageType::kSensorIrisCal, {{g_lpvexoXmlChannelV2, channel}});
}

int CCAPStructureWrapper::CreateSensorIrisCalExReqXML(TiXmlDocument& doc, unsigned version, unsigned channel) {
    return buildRequest(doc, version, MessageType::kSensorIrisCalEx, {{g_lpvexoXmlChannelV2, channel}});
}

int CCAPStructureWrapper::XML2SensorIrisCalExRes(TiXmlHandle& message, int* irisStop) {
    return !irisStop || answerOf(message).absentMeansZero().number(kIrisStop, *irisStop).exists();
}

int CCAPStructureWrapper::CreateSensorBadPixelDetectReqXML(TiXmlDocument& doc, unsigned version, unsigned channel) {
    return buildRequest(doc, version, MessageType::kSensorBadPixelDetect, {{g_lpvexoXmlChannelV2, channel}});
}

int CCAPStructureWrapper::XML2SensorBadPixelDetectRes(TiXmlHandle& message, int* badPixels, int* stopThreshold) {
    if (!badPixels || !stopThreshold) {
        return 1;
    }
    return readAnswer(message, kByName, [&](Fields& f) {
        f.absentMeansZero();
        f.number(g_lpvexoXmlBadPixelNum, *badPixels);
        f.number(g_lpvexoXmlStopThreshold, *stopThreshold);
    });
}

int CCAPStructureWrapper::CreateSetVGAModeReqXML(TiXmlDocument& doc, unsigned version,
                                                 const VEXO_NET_DVR_VGAPARAM* mode) {
    return buildOrLeaveEnvelope(doc, version, MessageType::kSetVGAMode, {}, vgaMode, mode);
}

int CCAPStructureWrapper::CreateGetVGAModeReqXML(TiXmlDocument& doc, unsigned version) {
    return buildRequest(doc, version, MessageType::kGetVGAMode);
}

int CCAPStructureWrapper::XML2GetVGAModeRes(TiXmlHandle& message, VEXO_NET_DVR_VGAPARAM* mode) {
    return !mode || readAnswer(message, kByName, vgaMode, *mode);
}

int CCAPStructureWrapper::CreateGetVGAModeAbilityReqXML(TiXmlDocument& doc, unsigned version) {
    return buildRequest(doc, version, MessageType::kGetVGAModeAbility);
}

int CCAPStructureWrapper::XML2GetVGAModeAbilityRes(TiXmlHandle& message, VEXO_NET_DVR_VGAPARAM* modes,
                                                   unsigned capacity, unsigned* count) {
    if (!modes || !count || capacity == 0) {
        return 1;
    }
    return readAnswer(message, kByName, [&](Fields& f) {
        f.absentMeansZero().count(g_lpvexoXmlCountV1, *count, capacity);
        f.repeated(g_lpvexoXmlVGAMode, modes, *count, vgaMode);
    });
}
