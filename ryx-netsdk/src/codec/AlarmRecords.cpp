// Field tables of the alarm inputs and outputs.
#include "codec/DetectionRecords.h"
#include "codec/Record.h"

using namespace codec;

namespace {

template <class Input>
void identity(Fields& f, Input& r) {
    f.text(g_lpvexoXmlNameEx, r.Name);
    f.number(g_lpvexoXmlType, r.AlarmType);
    f.number(g_lpvexoXmlEnable, r.Enable);
}

template <class Input>
void ptzNumbers(Fields& f, Input& r) {
    f.child(g_lpvexoXmlPresetNo).packedWords(kAttributes, r.PresetNo);
    f.laterChild(g_lpvexoXmlCruiseNo).packedWords(kAttributes, r.CruiseNo);
    f.laterChild(g_lpvexoXmlTrackNo).packedWords(kAttributes, r.TrackNo);
}

void input(Fields& f, VEXO_NET_DVR_ALARMINCFG& r) {
    identity(f, r);
    f.absentMeansZero();
    f.mask(g_lpvexoXmlEnableRelRecordChan, r.EnableRelRecordChan);
    f.mask(g_lpvexoXmlEnablePreset, r.EnablePreset);
    f.mask(g_lpvexoXmlEnableCruise, r.EnableCruise);
    f.mask(g_lpvexoXmlEnableTrack, r.EnableTrack);
    f.absentMeansZero(false);
    f.with(handling, r.AlarmHandle);
    f.with(schedule, r.ArmSchedule);
    ptzNumbers(f, r);
}

void inputV2(Fields& f, VEXO_NET_DVR_ALARMINCFG_V2& r) {
    identity(f, r);
    f.with(handling, r.AlarmHandle);
    f.with(schedule, r.ArmSchedule);
    f.child(g_lpvexoXmlEnableRelRecordChan).numbers(kAttributes, r.EnableRelRecordChan);
    f.child(g_lpvexoXmlEnablePreset).numbers(kAttributes, r.EnablePreset);
    f.child(g_lpvexoXmlEnableCruise).numbers(kAttributes, r.EnableCruise);
    f.child(g_lpvexoXmlEnableTrack).numbers(kAttributes, r.EnableTrack);
    ptzNumbers(f, r);
}

/// An input's table followed by the snapshot settings, which go by name in every version.
template <auto table>
constexpr auto withSnapshots = [](Fields& f, auto& r) {
    table(f, r);
    f.byName();
    f.number(g_lpvexoXmlSnapCount, r.SnapCount);
    f.number(g_lpvexoXmlSnapInterval, r.SnapInterval);
};

void output(Fields& f, VEXO_NET_DVR_ALARMOUTCFG& r) {
    f.text(g_lpvexoXmlNameEx, r.Name);
    f.number(g_lpvexoXmlAlarmOutDelay, r.AlarmOutDelay);
    f.with(schedule, r.ArmSchedule);
}

void cameraInput(Fields& f, VEXO_NET_DVR_IPALARMININFO& r) {
    f.number(g_lpvexoXmlIpId, r.byIpId);
    f.number(g_lpvexoXmlAlarmIn, r.byAlarmIn);
    f.numbers(kReservedValues, r.byRes);
}

void cameraOutput(Fields& f, VEXO_NET_DVR_IPALARMOUTINFO& r) {
    f.number(g_lpvexoXmlIpId, r.byIpId);
    f.number(g_lpvexoXmlAlarmOut, r.byAlarmOut);
    f.numbers(kReservedValues, r.byRes);
}

void cameraInputs(Fields& f, VEXO_NET_DVR_IPALARMINCFG& r) {
    f.children({g_lpvexoXmlIpAlarmIn, 1}, Find::ByNameToAGap, r.struIPAlarmInInfo, cameraInput);
}

void cameraOutputs(Fields& f, VEXO_NET_DVR_IPALARMOUTCFG& r) {
    f.children({g_lpvexoXmlIpAlarmOut, 1}, Find::ByNameToAGap, r.struIPAlarmOutInfo, cameraOutput);
}

constexpr Rules kCameraTable = kByName | kWritesAnyVersion | kSizeWord;

}  // namespace

TRELLIS_FIELDS(VEXO_NET_DVR_ALARMINCFG, withSnapshots<input>, kChannelIfGiven | kSizeWord | kWritesZeros)
TRELLIS_FIELDS(VEXO_NET_DVR_ALARMINCFG_V2, withSnapshots<inputV2>, kChannelIfGiven | kSizeWord | kOnlyVersion1)
TRELLIS_FIELDS(VEXO_NET_DVR_ALARMOUTCFG, output, kChannelIfGiven | kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_IPALARMINCFG, cameraInputs, kCameraTable)
TRELLIS_FIELDS(VEXO_NET_DVR_IPALARMOUTCFG, cameraOutputs, kCameraTable)

TRELLIS_DEFINE_TYPED_WRITER(AIConfig2XMLV2, VEXO_NET_DVR_ALARMINCFG, input)
TRELLIS_DEFINE_TYPED_WRITER(AIConfigV22XMLV2, VEXO_NET_DVR_ALARMINCFG_V2, inputV2)
TRELLIS_DEFINE_TYPED_WRITER(AOConfig2XMLV2, VEXO_NET_DVR_ALARMOUTCFG, output)
