// Field tables of the disks, their groups and their health.
#include "codec/Record.h"

using namespace codec;

namespace {

void networkDisk(Fields& f, VEXO_NET_DVR_NETDISK& r) {
    f.packed(g_lpvexoXmlAttribute, {r.wValue2, Bits::gap(8), r.byValue1});
    f.text(g_lpvexoXmlDir, r.szDirectory);
    f.text(g_lpvexoXmlIPV4, r.struAddress.szIpV4);
}

void networkDisks(Fields& f, VEXO_NET_DVR_NETDISKCFG& r) {
    f.repeated(g_lpvexoXmlNetDisk, r.struNetDisk, networkDisk);
}

void disk(Fields& f, VEXO_NET_DVR_HDINFO& r) {
    f.number(g_lpvexoXmlID, r.dwHDNo);
    f.number(g_lpvexoXmlCapacity, r.dwCapacity);
    f.number(g_lpvexoXmlFreeSpace, r.dwFreeSpace);
    f.number(g_lpvexoXmlHDStatus, r.dwHdStatus);
    f.packed(g_lpvexoXmlAttribute, {Bits::gap(16), r.byHDAttr, r.byHDType});
    f.number(g_lpvexoXmlGroupNo, r.dwHdGroup);
    f.byName().absentMeansZero();
    f.numbers({"PhyPos", 1}, r.byPhyPos);
    f.numbers({"Res1_", 1}, r.byRes1);
    f.numbers({"Res2_", 1}, r.byRes2);
}

/// Read by name, whatever is absent is 0. Read by position, an answer without a count fills nothing, not even the size
/// word.
template <class Disks>
void disks(Fields& f, Disks& r) {
    if (!f.isWriter()) {
        if (f.style().byPosition && !Fields(f).take(g_lpvexoXmlTotalEx)) {
            return;
        }
        f.absentMeansZero(!f.style().byPosition);
        r.dwSize = sizeof r;
    }
    f.count(g_lpvexoXmlTotalEx, r.dwHDCount, std::size(r.struHDInfo));
    f.repeated(g_lpvexoXmlHDInfo, r.struHDInfo, Fields::within(r.dwHDCount, std::size(r.struHDInfo)), disk);
}

void groups(Fields& f, VEXO_NET_DVR_HDGROUP_CFG& r) {
    f.count(g_lpvexoXmlTotalEx, r.dwGroupCount, std::size(r.struGroup));
    for (std::size_t i = 0; i < std::size(r.struGroup); ++i) {
        f.number(Series{g_lpvexoXmlGroupNo}[i], r.struGroup[i].dwGroupNo);
        f.mask(Series{g_lpvexoXmlChanRec}[i], r.struGroup[i].byRecordChan);
    }
}

void groupV2(Fields& f, VEXO_NET_DVR_HDGROUP_V2& r) {
    f.numbers({g_lpvexoXmlChanRec}, r.byRecordChan);
}

void groupsV2(Fields& f, VEXO_NET_DVR_HDGROUP_CFG_V2& r) {
    f.count(g_lpvexoXmlTotalEx, r.dwGroupCount, std::size(r.struGroup));
    f.repeated(g_lpvexoXmlGroupNo, r.struGroup, groupV2);
}

constexpr Series kSmartValues{"Attr", 1};
constexpr char kSmartReserve[] = "Reserve";

void smartAttribute(Fields& f, VEXO_NET_DVR_SMARTATTR& r) {
    f.number(g_lpvexoXmlID, r.byId);
    f.number("Flag", r.wFlags);
    f.number("Current", r.byCurrent);
    f.number("Worst", r.byWorst);
    f.number("Threshold", r.byThreshold);
    f.number(g_lpvexoXmlStatusV2, r.byStatus);
    f.child("Raw").numbers(kSmartValues, r.byRaw);
    f.child(kSmartReserve).numbers(kSmartValues, r.byRes2);
}

/// Only ever read.
void health(Fields& f, VEXO_NET_DVR_HDISK_SMARTATTR& r) {
    r = {};
    f.number(g_lpvexoXmlCountV1, r.dwCount);
    f.children({"DiskSmartAttr", 1}, Find::ByName, r.struAttr, Fields::within(r.dwCount, std::size(r.struAttr)),
               smartAttribute);
    f.child(kSmartReserve).numbers(kSmartValues, r.dwRes);
}

void forceRecord(Fields& f, VEXO_NET_DVR_DISKFORCEREC& r) {
    f.number("DiskForceRecord", r.dwForceRecord);
}

constexpr Rules kLenient = kAlwaysByName | kLargerBuffer | kSilentOnSize;

}  // namespace

TRELLIS_FIELDS(VEXO_NET_DVR_NETDISKCFG, networkDisks, kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_HDCFG_V2, disks<VEXO_NET_DVR_HDCFG_V2>, kByPosition | kWritesAnyVersion | kSilentOnSize)
TRELLIS_FIELDS(VEXO_NET_DVR_HDGROUP_CFG, groups, kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_HDGROUP_CFG_V2, groupsV2, kSizeWord | kOnlyVersion1)
TRELLIS_FIELDS(VEXO_NET_DVR_DISKFORCEREC, forceRecord, kLenient)
TRELLIS_READS(VEXO_NET_DVR_HDISK_SMARTATTR, health, kLenient)
TRELLIS_WRITES(VEXO_NET_DVR_HDCFG, disks<VEXO_NET_DVR_HDCFG>, kWritesZeros)

template <>
Rules codec::readerRules<VEXO_NET_DVR_HDCFG>() {
    return kStandard;
}

/// Its byte count is the size word, also where the answer has not set that, but never more than the buffer.
template <>
void codec::readConfig<VEXO_NET_DVR_HDCFG>(int version, TiXmlElement* element, unsigned char* record, unsigned size,
                                           unsigned* filled) {
    using Record = VEXO_NET_DVR_HDCFG;
    readRecord<Record>(disks<Record>, readerRules<Record>(), version, element, record, size, filled);
    if (element && record && filled && size == sizeof(Record)) {
        *filled = std::min(reinterpret_cast<const Record*>(record)->dwSize, size);
    }
}
