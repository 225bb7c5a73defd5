// Field tables of the encoding, record-plan and PTZ decoder records.
#include "codec/DetectionRecords.h"
#include "codec/Record.h"

using namespace codec;

namespace {

// Each share is as wide as its member's type and is laid from the highest bit down, so reordering
// the members or changing a type alters the wire format. Bits left over at the low end are written
// as 0.
void stream(Fields& f, VEXO_NET_DVR_COMPRESSION_INFO& r) {
    f.packed(kAttributes[0], {r.byStreamType, r.byResolution, r.byBitrateType, r.byPicQuality});
    f.packed(kAttributes[1], {r.byIntervalBPFrame, r.byEncoding[0], r.byEncoding[1]});
    f.number(g_lpvexoXmlBitRate, r.dwVideoBitrate);
    f.number(g_lpvexoXmlFrameRate, r.dwVideoFrameRate);
    f.number(g_lpvexoXmlIFrame, r.wIntervalFrameI);
}

void streams(Fields& f, VEXO_NET_DVR_COMPRESSIONCFG& r) {
    // By position the first child is taken under any name; by name it is searched for.
    Fields first = f.style().byPosition ? f.firstChild(g_lpvexoXmlNormalEncode) : f.child(g_lpvexoXmlNormalEncode);
    first.with(stream, r.struMainStream);
    // In both styles these three continue from the child opened last, so their order matters. If
    // one is missing, those after it count as missing too and their members keep their contents.
    f.nextChild(g_lpvexoXmlResEncode).with(stream, r.struRes);
    f.nextChild(g_lpvexoXmlEvtEncode).with(stream, r.struEventStream);
    f.nextChild(g_lpvexoXmlNetEncode).with(stream, r.struSubStream);
}

void zeroChannel(Fields& f, VEXO_NET_DVR_ZEROCODECCFG& r) {
    // Has to come before the rows it affects. It covers attributes missing from an element that
    // exists; if the element itself is missing, nothing is stored.
    f.absentMeansZero();
    f.number("PictureFormat", r.PictureFormat);
    f.number("BitRate", r.BitRate);
    f.number("FrameRate", r.FrameRate);
    f.number("Quality", r.Quality);
    f.number("CBR", r.CBR);
    f.number("IFrameInterval", r.IFrameInterval);
}

void planDay(Fields& f, VEXO_NET_DVR_RECORDDAY& allDay, VEXO_NET_DVR_RECORDSCHED (&segments)[VEXO_MAX_SEGMENTS]) {
    f.packed(g_lpvexoXmlAllDateRec, {allDay.wAllDayRecord, allDay.byRecordType});
    for (std::size_t i = 0; i < std::size(segments); ++i) {
        // Type and time alternate for each segment. A reader by position uses up attributes in
        // this order, so moving a row shifts what the later ones receive.
        f.number(Series{g_lpvexoXmlRecType}[i], segments[i].RecordType);
        segment(f, Series{g_lpvexoXmlTime}[i], segments[i].SchedTime);
    }
}

void recordPlan(Fields& f, VEXO_NET_DVR_RECORD& r) {
    f.number(g_lpvexoXmlEnable, r.dwEnable);
    f.number(g_lpvexoXmlRecordTime, r.dwPostRecordTime);
    f.number(g_lpvexoXmlPreRecordTime, r.dwPreRecordTime);
    f.number(g_lpvexoXmlRecorderDuration, r.dwDuration);
    f.packed(g_lpvexoXmlAttribute, {r.byRedundancyRec, r.byAudioRec});
    f.repeated(g_lpvexoXmlDate, r.struAllDay, [&r](Fields& day, VEXO_NET_DVR_RECORDDAY& allDay) {
        // The table gets no index, so the day is worked out from the item's address: the item at
        // struAllDay + 3 selects struRecordSched[3]. This needs allDay to be a reference into the
        // array, not a copy.
        planDay(day, allDay, r.struRecordSched[&allDay - r.struAllDay]);
    });
}

void ptzDecoder(Fields& f, VEXO_NET_DVR_DECODERCFG& r) {
    f.packed(g_lpvexoXmlAttribute, {r.wDecoderType, r.wDecoderAddress});
    f.number(g_lpvexoXmlBaudRate, r.dwBaudRate);
    f.number(g_lpvexoXmlDataBit, r.byDataBit);
    f.number(g_lpvexoXmlStopBit, r.byStopBit);
    f.number(g_lpvexoXmlParity, r.byParity);
    f.number(g_lpvexoXmlFlowControl, r.byFlowControl);
    f.child(g_lpvexoXmlEnablePreset).packedWords(kAttributes, r.bySetPreset);
    // By position the search goes on from the presets, so this order must match the document. By
    // name each child is looked up afresh, and a missing one does not affect the next.
    f.laterChild(g_lpvexoXmlEnableCruise).packedWords(kAttributes, r.bySetCruise);
    f.laterChild(g_lpvexoXmlEnableTrack).packedWords(kAttributes, r.bySetTrack);
}

}  // namespace

TRELLIS_FIELDS(VEXO_NET_DVR_COMPRESSIONCFG, streams, kChannelIfGiven | kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_COMPRESSION_INFO, stream, kChannelIfGiven)
TRELLIS_FIELDS(VEXO_NET_DVR_RECORD, recordPlan, kChannelIfGiven | kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_DECODERCFG, ptzDecoder, kChannelIfGiven | kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_ZEROCODECCFG, zeroChannel, kAlwaysByName | kSilentOnSize)

TRELLIS_DEFINE_TYPED_WRITER(EncConfig2XMLV2, VEXO_NET_DVR_COMPRESSIONCFG, streams)
TRELLIS_DEFINE_TYPED_WRITER(EvtEncConfig2XMLV2, VEXO_NET_DVR_COMPRESSION_INFO, stream)
TRELLIS_DEFINE_TYPED_WRITER(RecConfig2XMLV2, VEXO_NET_DVR_RECORD, recordPlan)
TRELLIS_DEFINE_TYPED_WRITER(DecConfig2XMLV2, VEXO_NET_DVR_DECODERCFG, ptzDecoder)
