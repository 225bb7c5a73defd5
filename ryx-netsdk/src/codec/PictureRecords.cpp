// Field tables of the picture and overlay records.
#include "codec/DetectionRecords.h"
#include "codec/Record.h"

using namespace codec;

namespace {

void colour(Fields& f, VEXO_NET_DVR_COLOR& r) {
    f.packed(g_lpvexoXmlVideoEffect, {r.byBrightness, r.byContrast, r.bySaturation, r.byHue});
}

void videoFormat(Fields& f, VEXO_NET_DVR_VIDEOFORMAT& r) {
    f.number(g_lpvexoXmlVideoFormat, r.dwVideoFormat);
}

template <class Record>
void nameOverlay(Fields& f, Record& r) {
    f.number(g_lpvexoXmlEnable, r.ShowName);
    f.packed(g_lpvexoXmlLeftTop, {r.NameX, r.NameY});
}

template <class Record>
void timeOverlay(Fields& f, Record& r) {
    f.number(g_lpvexoXmlEnable, r.ShowOsd);
    f.packed(g_lpvexoXmlLeftTop, {r.OsdX, r.OsdY});
    f.packed(g_lpvexoXmlAttribute, {r.OsdAttrib[VEXO_OSD_DATE_FORMAT], r.OsdAttrib[VEXO_OSD_SHOW_WEEKDAY],
                                    r.OsdAttrib[VEXO_OSD_STYLE], r.OsdAttrib[VEXO_OSD_HOUR_FORMAT]});
}

void overlays(Fields& f, VEXO_NET_DVR_OSDCFG& r) {
    f.text(g_lpvexoXmlNameEx, r.OsdName);
    f.child(g_lpvexoXmlChannel).with(nameOverlay<VEXO_NET_DVR_OSDCFG>, r);
    f.child(g_lpvexoXmlOSD).with(timeOverlay<VEXO_NET_DVR_OSDCFG>, r);
}

void overlayText(Fields& f, VEXO_NET_DVR_SHOWSTRING& r) {
    f.number(g_lpvexoXmlEnable, r.wShowString);
    f.packed(g_lpvexoXmlLeftTop, {r.wLeft, r.wTop});
    f.number(g_lpvexoXmlSizeEx, r.wStringSize);
    f.text(g_lpvexoXmlContentEx, r.szString);
}

/// On the wire the text is a list, of which the record holds one entry.
void overlayTexts(Fields& f, VEXO_NET_DVR_SHOWSTRING& r) {
    f.repeated(g_lpvexoXmlStringInfo, &r, 1, overlayText);
}

/// The two older layouts differ only in their motion record.
template <class Picture, auto motionTable>
void olderPicture(Fields& f, Picture& r) {
    f.text(g_lpvexoXmlNameEx, r.ChanName);
    f.number(g_lpvexoXmlVideoFormat, r.VideoFormat);
    f.with(colour, r.Color);
    f.child(g_lpvexoXmlChannel).with(nameOverlay<Picture>, r);
    f.nextChild(g_lpvexoXmlVideoLost).with(videoLoss, r.VILost);
    f.nextChild(g_lpvexoXmlVideoMotion).with(motionTable, r.Motion);
    f.nextChild(g_lpvexoXmlVideoHideAlarm).with(tampering, r.HideAlarm);
    f.nextChild(g_lpvexoXmlShelter).with(privacyMasks, r.Shelter);
    f.nextChild(g_lpvexoXmlOSD).with(timeOverlay<Picture>, r);
}

constexpr auto picture = olderPicture<VEXO_NET_DVR_PICCFG, motion>;
constexpr auto pictureV2 = olderPicture<VEXO_NET_DVR_PICCFG_V2, motionV2>;

void colourV3(Fields& f, VEXO_NET_DVR_COLOR& r) {
    f.number(g_lpvexoXmlBrightV2, r.byBrightness);
    f.number(g_lpvexoXmlContrastV2, r.byContrast);
    f.number(g_lpvexoXmlSaturationV2, r.bySaturation);
    f.number(g_lpvexoXmlHueV2, r.byHue);
}

void privacyMasksV3(Fields& f, VEXO_NET_DVR_SHELTERCFG& r) {
    f.number(g_lpvexoXmlEnableV3, r.EnableShelter);
    f.children({g_lpvexoXmlNodeV1, 1}, Find::InOrder, r.ShelterArea, rectangleV3);
}

void timeOverlayV3(Fields& f, VEXO_NET_DVR_PICCFG_V3& r) {
    f.number(g_lpvexoXmlEnableV3, r.ShowOsd);
    f.number(g_lpvexoXmlPosX, r.OsdX);
    f.number(g_lpvexoXmlPosY, r.OsdY);
    f.number(g_lpvexoXmlTypeV2, r.OsdAttrib[VEXO_OSD_DATE_FORMAT]);
    f.number(g_lpvexoXmlDispWeek, r.OsdAttrib[VEXO_OSD_SHOW_WEEKDAY]);
    f.number(g_lpvexoXmlOsdAttribte, r.OsdAttrib[VEXO_OSD_STYLE]);
    f.number(g_lpvexoXmlHourOsdType, r.OsdAttrib[VEXO_OSD_HOUR_FORMAT]);
}

void pictureV3(Fields& f, VEXO_NET_DVR_PICCFG_V3& r) {
    f.text(g_lpvexoXmlNameV2, r.ChanName);
    f.number(g_lpvexoXmlVideoFormatV2, r.VideoFormat);
    f.number(g_lpvexoXmlEnableV3, r.ShowName);
    f.number(g_lpvexoXmlPosX, r.NameX);
    f.number(g_lpvexoXmlPosY, r.NameY);
    f.child(g_lpvexoXmlVideoEffectV2).with(colourV3, r.Color);
    f.child(g_lpvexoXmlVideoLostV2).with(videoLossV3, r.VILost);
    f.child(g_lpvexoXmlVideoMotionV2).with(motionV3, r.Motion);
    f.child(g_lpvexoXmlHideAlarmV2).with(tamperingV3, r.HideAlarm);
    f.child(g_lpvexoXmlShelterV2).with(privacyMasksV3, r.Shelter);
    f.child(g_lpvexoXmlOSDV2).with(timeOverlayV3, r);
    f.child(g_lpvexoXmlRes).numbers(kIndexedList, r.Res);
}

}  // namespace

TRELLIS_FIELDS(VEXO_NET_DVR_COLOR, colour, kPicturePart)
TRELLIS_FIELDS(VEXO_NET_DVR_VIDEOFORMAT, videoFormat, kPicturePart)
TRELLIS_FIELDS(VEXO_NET_DVR_OSDCFG, overlays, kPicturePart | kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_SHOWSTRING, overlayTexts, kChannelIfGiven | kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_PICCFG, picture, kChannelIfGiven | kSizeWord | kWritesZeros)
TRELLIS_FIELDS(VEXO_NET_DVR_PICCFG_V2, pictureV2, kChannelIfGiven | kSizeWord | kOnlyVersion1)
TRELLIS_FIELDS(VEXO_NET_DVR_PICCFG_V3, pictureV3, kThirdLayout | kSizeWord)

TRELLIS_DEFINE_TYPED_WRITER(ShowStringConfig2XMLV2, VEXO_NET_DVR_SHOWSTRING, overlayTexts)
TRELLIS_DEFINE_TYPED_WRITER(PicConfig2XMLV2, VEXO_NET_DVR_PICCFG, picture)
TRELLIS_DEFINE_TYPED_WRITER(PicConfigV2XMLV2, VEXO_NET_DVR_PICCFG_V2, pictureV2)
