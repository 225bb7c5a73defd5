// Field tables of the device ability answers. They are only ever read, and always by name.
#include "codec/DetectionRecords.h"
#include "codec/Record.h"

namespace codec {
namespace {

/// How the items of an encoding ability list, and the entries of an item, are named and found.
struct Numbering {
    int first;
    Find find;
};
constexpr Numbering kUnnumbered{Series::kUnnumbered, Find::FromNamed};
constexpr Numbering kFromZero{0, Find::ByNameToAGap};
constexpr Numbering kFromOne{1, Find::ByNameToAGap};

/// "TOTAL" children; without that attribute the count that the buffer already holds applies.
template <class Item, std::size_t N, class Table>
void counted(Fields& f, std::string_view name, Numbering numbering, std::uint32_t& count, Item (&items)[N],
             Table table) {
    f.count(g_lpvexoXmlTotal, count, N);
    f.children({name, numbering.first}, numbering.find, items, Fields::within(count, N), table);
}

void encodingEntry(Fields& f, VEXO_NET_DVR_ENCODE_ABILITY_ENTRY& r) {
    f.number(g_lpvexoXmlAttribute, r.dwValue);
    f.text(g_lpvexoXmlNameEx, r.szName);
    f.numbers(kReservedValues, r.byRes);
}

template <class List>
void encodingList(Fields& list, List& r, Numbering numbering) {
    r.dwSize = sizeof r;
    counted(list, g_lpvexoXmlAbility, numbering, r.dwItemCount, r.struItem,
            [numbering](Fields& f, VEXO_NET_DVR_ENCODE_ABILITY_ITEM& item) {
                f.number(g_lpvexoXmlType, item.dwType);
                counted(f, g_lpvexoXmlNode, numbering, item.dwEntryCount, item.struEntry, encodingEntry);
            });
}

void channelEncodingList(Fields& f, VEXO_NET_DVR_ENCODE_ABILITY& r) {
    encodingList(f, r, kUnnumbered);
}

void support(Fields& f, DeviceSupportAbility& r) {
    f.absentMeansZero();
    f.number(g_lpvexoXmlAbilityTypeV2, r.AbilityType);
    f.number(g_lpvexoXmlChannelV2, r.Channel);
    f.number(g_lpvexoXmlSupported, r.Supported);
    std::size_t index = 0;
    for (std::uint32_t* word : {&r.Res1, &r.Res2, &r.Res3, &r.Res4, &r.Res5, &r.Res6, &r.Res7, &r.Res8, &r.Res9,
                                &r.Res10, &r.Res11, &r.Res12, &r.Res13, &r.Res14}) {
        f.number(kReservedValues[index++], *word);
    }
}

template <std::size_t Outputs, std::size_t Modes>
void windowModes(Fields& f, std::string_view name, std::uint8_t (&rows)[Outputs][Modes]) {
    f.children({name, 1}, Find::ByName, rows,
               [](Fields& output, std::uint8_t(&modes)[Modes]) { output.numbers(kIndexedList, modes); });
}

void matrix(Fields& f, VEXO_NET_DVR_MATRIX_ABILITY& r) {
    r.dwSize = sizeof r;
    f.absentMeansZero();
    f.number(g_lpvexoXmlDecNum, r.byDecoderChannelCount);
    f.number(g_lpvexoXmlStartChanV2, r.byStartChannel);
    f.number(g_lpvexoXmlVGANum, r.byVGACount);
    f.number(g_lpvexoXmlBNCNum, r.byBNCCount);
    f.number(g_lpvexoXmlDSPNum, r.byDSPCount);
    f.number(g_lpvexoXmlHDMINum, r.byHDMICount);
    f.number(g_lpvexoXmlDVINum, r.byDVICount);
    f.numbers({g_lpvexoXmlBNCWindowMode, 1}, r.byBNCWindowMode);
    f.numbers({g_lpvexoXmlSupportResolution, 1}, r.bySupportResolution);
    f.numbers({g_lpvexoXmlResV1, 1}, r.byRes1);
    f.numbers({g_lpvexoXmlResV2, 1}, r.byRes2);
    windowModes(f, g_lpvexoXmlVGAWindowMode, r.byVGAWindowMode);
    windowModes(f, g_lpvexoXmlHDMIWindowMode, r.byHDMIWindowMode);
    windowModes(f, g_lpvexoXmlDVIWindowMode, r.byDVIWindowMode);
}

/// An answer and the caller's buffer as an array of whole records. The device chooses the reader, so the buffer may
/// have been meant for another ability altogether.
template <class Record>
struct Target {
    Target(const TiXmlElement* parameters, unsigned char* buffer, int size)
        : fields(Fields::reader(parameters)),
          records(reinterpret_cast<Record*>(buffer)),
          capacity(parameters && buffer && size > 0 ? size / sizeof(Record) : 0) {}

    Fields fields;
    Record* records;
    std::size_t capacity;
};

}  // namespace
}  // namespace codec

using namespace codec;

void CCAPStructureWrapper::XML2MatrixAbility(TiXmlElement* parameters, unsigned, unsigned char* record, int size) {
    Target<VEXO_NET_DVR_MATRIX_ABILITY> target(parameters, record, size);
    if (target.capacity > 0) {
        matrix(target.fields, *target.records);
    }
}

void CCAPStructureWrapper::XML2EncAbility(TiXmlElement* parameters, unsigned version, unsigned char* record, int size) {
    Target<VEXO_NET_DVR_ENCODE_ABILITY> target(parameters, record, size);
    if (target.capacity == 0) {
        return;
    }
    if (version == kPositionalVersion || version == kNamedVersion) {
        encodingList(target.fields, *target.records, version == kNamedVersion ? kFromZero : kUnnumbered);
    } else {
        target.records->dwSize = sizeof *target.records;
    }
}

void CCAPStructureWrapper::XML2EncAbilityV2(TiXmlElement* parameters, unsigned, unsigned char* record, int size) {
    Target<VEXO_NET_DVR_ENCODE_ABILITY_V2> target(parameters, record, size);
    if (target.capacity > 0) {
        encodingList(target.fields, *target.records, kFromOne);
    }
}

void CCAPStructureWrapper::XML2EncAbilitys(TiXmlElement* parameters, unsigned, unsigned char* record, int size) {
    Target<VEXO_NET_DVR_ENCODE_ABILITY> target(parameters, record, size);
    target.fields.children(allNamed(g_lpvexoXmlChannel), Find::FromNamed, target.records, target.capacity,
                           channelEncodingList);
}

void CCAPStructureWrapper::XML2DeviceSupportAbility(TiXmlElement* parameters, unsigned, unsigned char* record,
                                                    int size) {
    Target<DeviceSupportAbility> target(parameters, record, size);
    target.fields.children({g_lpvexoXmlChannel, 1}, Find::ByNameToAGap, target.records, target.capacity, support);
}
