#include "codec/DetectionRecords.h"

namespace codec {
namespace {

using Day = VEXO_NET_DVR_SCHEDTIME[VEXO_MAX_SEGMENTS];

void day(Fields& f, Day& r) {
    for (std::size_t i = 0; i < std::size(r); ++i) {
        segment(f, Series{g_lpvexoXmlTime}[i], r[i]);
    }
}

void rectangle(Fields& f, std::string_view corner, std::string_view extent, VEXO_NET_DVR_SHELTER& r) {
    f.packed(corner, {r.wLeft, r.wTop});
    f.packed(extent, {r.wWidth, r.wHeight});
}

/// The two older motion layouts differ only in how the recording channels travel.
template <class Motion, class RecordingChannels>
void motionWith(Fields& f, Motion& r, RecordingChannels recordingChannels) {
    f.packed(g_lpvexoXmlAttribute, {r.EnableMotion, r.MotionSensitive, r.Precision});
    f.with(handling, r.AlarmHandle);
    recordingChannels();
    for (std::size_t row = 0; row < std::size(r.MotionScope); ++row) {
        f.masks({Series{g_lpvexoXmlScop}[row]}, r.MotionScope[row]);
    }
    f.with(schedule, r.ArmSchedule);
}

void segmentV3(Fields& f, VEXO_NET_DVR_SCHEDTIME& r) {
    f.number(g_lpvexoXmlStartHour, r.StartHour);
    f.number(g_lpvexoXmlStartMinute, r.StartMinute);
    f.number(g_lpvexoXmlStopHour, r.StopHour);
    f.number(g_lpvexoXmlStopMinute, r.StopMinute);
}

void dayV3(Fields& f, Day& r) {
    f.children({g_lpvexoXmlTimeV2, 1}, Find::InOrder, r, segmentV3);
}

void scheduleV3(Fields& f, VEXO_NET_DVR_SCHEDULE& r) {
    f.child(g_lpvexoXmlAlarmTime).children({g_lpvexoXmlDateV2, 1}, Find::InOrder, r, dayV3);
}

}  // namespace

void segment(Fields& f, std::string_view name, VEXO_NET_DVR_SCHEDTIME& r) {
    f.packed(name, {r.StartHour, r.StartMinute, r.StopHour, r.StopMinute});
}

void schedule(Fields& f, VEXO_NET_DVR_SCHEDULE& r) {
    f.repeated(g_lpvexoXmlDate, r, day);
}

void handling(Fields& f, VEXO_NET_DVR_HANDLEEXCEPTION& r) {
    f.number(g_lpvexoXmlTypeEx, r.HandleType);
    f.mask(g_lpvexoXmlParamEx, r.RelAlarmOut);
}

void videoLoss(Fields& f, VEXO_NET_DVR_VILOST& r) {
    f.number(g_lpvexoXmlEnable, r.Enable);
    f.with(handling, r.AlarmHandle);
    f.with(schedule, r.ArmSchedule);
}

void motion(Fields& f, VEXO_NET_DVR_MOTION& r) {
    motionWith(f, r, [&] { f.mask(g_lpvexoXmlChanRec, r.EnableRelRecordChan); });
}

void motionV2(Fields& f, VEXO_NET_DVR_MOTION_V2& r) {
    motionWith(f, r, [&] { f.masks({g_lpvexoXmlChanRec}, r.EnableRelRecordChan); });
}

void tampering(Fields& f, VEXO_NET_DVR_HIDEALARM& r) {
    f.number(g_lpvexoXmlEnable, r.EnableLevel);
    f.packed(g_lpvexoXmlLeftTop, {r.AreaX, r.AreaY});
    f.packed(g_lpvexoXmlArea, {r.AreaWidth, r.AreaHeight});
    f.with(handling, r.AlarmHandle);
    f.with(schedule, r.ArmSchedule);
}

void privacyMasks(Fields& f, VEXO_NET_DVR_SHELTERCFG& r) {
    f.number(g_lpvexoXmlEnable, r.EnableShelter);
    for (std::size_t i = 0; i < std::size(r.ShelterArea); ++i) {
        rectangle(f, Series{g_lpvexoXmlLeftTop}[i], Series{g_lpvexoXmlArea}[i], r.ShelterArea[i]);
    }
}

void rectangleV3(Fields& f, VEXO_NET_DVR_SHELTER& r) {
    f.number(g_lpvexoXmlPosX, r.wLeft);
    f.number(g_lpvexoXmlPosY, r.wTop);
    f.number(g_lpvexoXmlWidth, r.wWidth);
    f.number(g_lpvexoXmlHeight, r.wHeight);
}

void videoLossV3(Fields& f, VEXO_NET_DVR_VILOST_V3& r) {
    f.number(g_lpvexoXmlEnableV3, r.Enable);
    f.number(g_lpvexoXmlHandleType, r.HandleType);
    f.with(scheduleV3, r.ArmSchedule);
    f.child(g_lpvexoXmlRelAlarmOut).numbers(kIndexedList, r.RelAlarmOut);
    f.child(g_lpvexoXmlRes).numbers(kIndexedList, r.Res);
}

void motionV3(Fields& f, VEXO_NET_DVR_MOTION_V3& r) {
    f.number(g_lpvexoXmlWidth, r.Width);
    f.number(g_lpvexoXmlHeight, r.Height);
    f.number(g_lpvexoXmlSensitive, r.MotionSensitive);
    f.number(g_lpvexoXmlEnableV3, r.EnableMotion);
    f.number(g_lpvexoXmlPrecisionV2, r.Precision);
    f.number(g_lpvexoXmlRes, r.Res);
    f.number(g_lpvexoXmlHandleType, r.HandleType);
    f.number(g_lpvexoXmlSnapCount, r.SnapCount);
    f.number(g_lpvexoXmlSnapInterval, r.SnapInterval);
    f.with(scheduleV3, r.ArmSchedule);
    f.child(g_lpvexoXmlMotionScope).numbers(kIndexedList, r.MotionScope);
    f.child(g_lpvexoXmlRelAlarmOut).numbers(kIndexedList, r.RelAlarmOut);
    f.child(g_lpvexoXmlRelRecordChan).numbers(kIndexedList, r.EnableRelRecordChan);
    f.child(g_lpvexoXmlRes).numbers(kIndexedList, r.Res1);
    f.child(g_lpvexoXmlResV2).numbers(kIndexedList, r.Res2);
}

void tamperingV3(Fields& f, VEXO_NET_DVR_HIDEALARM_V3& r) {
    f.number(g_lpvexoXmlEnableV3, r.EnableLevel);
    f.number(g_lpvexoXmlPosX, r.AreaX);
    f.number(g_lpvexoXmlPosY, r.AreaY);
    f.number(g_lpvexoXmlWidth, r.AreaWidth);
    f.number(g_lpvexoXmlHeight, r.AreaHeight);
    f.number(g_lpvexoXmlHandleType, r.HandleType);
    f.with(scheduleV3, r.ArmSchedule);
    f.child(g_lpvexoXmlRelAlarmOut).numbers(kIndexedList, r.RelAlarmOut);
}

}  // namespace codec

using namespace codec;

TRELLIS_FIELDS(VEXO_NET_DVR_VILOST, videoLoss, kPicturePart)
TRELLIS_FIELDS(VEXO_NET_DVR_MOTION, motion, kPicturePart)
TRELLIS_FIELDS(VEXO_NET_DVR_MOTION_V2, motionV2, kPicturePart)
TRELLIS_FIELDS(VEXO_NET_DVR_HIDEALARM, tampering, kPicturePart)
TRELLIS_FIELDS(VEXO_NET_DVR_SHELTERCFG, privacyMasks, kPicturePart)
TRELLIS_FIELDS(VEXO_NET_DVR_VILOST_V3, videoLossV3, kThirdLayout)
TRELLIS_FIELDS(VEXO_NET_DVR_MOTION_V3, motionV3, kThirdLayout)
TRELLIS_FIELDS(VEXO_NET_DVR_HIDEALARM_V3, tamperingV3, kThirdLayout)
