// Turns a field table into a record's writer and reader: the checks of size and version, the channel attribute, the
// size word and the byte count.
#pragma once

#include "codec/CCAPStructureWrapper.h"
#include "codec/Fields.h"

namespace codec {

/// Where a record departs from the standard, which is: versions 0 and 1 in their own styles, no channel attribute, no
/// size word; a buffer of another size is reported as 0 bytes, an answer of another version as the whole record.
enum Rule : unsigned {
    kStandard = 0,

    kWritesZeros = 1 << 0,  ///< version 0 leaves nothing out
    kByPosition = 1 << 1,   ///< every version is coded as version 1
    kByName = 1 << 2,       ///< every version is written as version 1 and read by name

    kOnlyVersion1 = 1 << 3,
    kWritesAnyVersion = 1 << 4,
    kReadsAnyVersion = 1 << 5,
    kAnyVersion = kWritesAnyVersion | kReadsAnyVersion,
    kAlwaysByPosition = kByPosition | kAnyVersion,
    kAlwaysByName = kByName | kAnyVersion,

    kChannelIfGiven = 1 << 6,  ///< "CH" comes first unless the channel is kNoChannel
    kChannelAlways = 1 << 7,   ///< "CH" comes first
    kLongChannel = 1 << 8,     ///< "Channel" comes first

    kSizeWord = 1 << 9,          ///< the reader stores the record's size in its first word
    kLargerBuffer = 1 << 10,     ///< the reader also accepts a buffer larger than the record
    kSilentOnSize = 1 << 11,     ///< a refused size leaves the byte count as it was
    kSilentOnVersion = 1 << 12,  ///< so does a version that is not coded
    kNoByteCount = 1 << 13,      ///< the byte count is never set
};
using Rules = unsigned;

/// The element to write the record's rows into; none when the call is refused.
std::optional<Fields> beginWrite(Rules rules, std::size_t recordSize, int version, TiXmlElement* parent, int channel,
                                 const void* record, unsigned size);

/// A reader in the style of that version; none when the rules do not read it.
std::optional<Fields> readerFor(Rules rules, int version, const TiXmlElement* element);

/// Whether a reader with these rules fills a buffer of that size with its record; for any other it reads nothing.
bool takesSize(Rules rules, std::size_t recordSize, std::size_t size);

/// The rules of a record's reader, defined with the reader, so that a get can be refused before it is sent.
template <class Record>
Rules readerRules();

/// The writer and the reader of a record of trellis/commands.def, found by its type, or by ListOf<item> for a list.
/// The macros below define them beside the record's field table; the codec's members of the record forward to them.
template <class Item>
struct ListOf {};

template <class Record>
void writeConfig(int version, TiXmlElement* parent, int channel, unsigned char* record, unsigned size);
template <class Record>
void readConfig(int version, TiXmlElement* element, unsigned char* record, unsigned size, unsigned* filled);

/// The element to read the record's rows from; none when they are not to be read. Sets size word and byte count.
std::optional<Fields> beginRead(Rules rules, std::size_t recordSize, int version, const TiXmlElement* element,
                                void* record, unsigned size, unsigned* filled);

template <class Record, class Table>
void writeRecord(Table table, Rules rules, int version, TiXmlElement* parent, int channel, void* record,
                 unsigned size) {
    if (auto fields = beginWrite(rules, sizeof(Record), version, parent, channel, record, size)) {
        table(*fields, *static_cast<Record*>(record));
    }
}

template <class Record, class Table>
void readRecord(Table table, Rules rules, int version, const TiXmlElement* element, void* record, unsigned size,
                unsigned* filled) {
    if (auto fields = beginRead(rules, sizeof(Record), version, element, record, size, filled)) {
        table(*fields, *static_cast<Record*>(record));
    }
}

/// The rows of a list that is as long as the caller's buffer allows. Such lists have one encoding and are read by name.
template <class Item>
using ListTable = void(Fields& f, Item* items, std::size_t count);

template <class Item>
void writeList(ListTable<Item>* table, TiXmlElement* parent, void* items, unsigned size) {
    if (parent && items && size != 0) {
        const std::size_t count = size / sizeof(Item);
        table(Fields::writer(*parent).put(g_lpvexoXmlTotal, static_cast<std::int32_t>(count)),
              static_cast<Item*>(items), count);
    }
}

/// Reports the items that "TOTAL" announces and the buffer holds, even if the answer lacks some of them.
template <class Item>
void readList(ListTable<Item>* table, const TiXmlElement* element, void* items, unsigned size, unsigned* filled) {
    if (element && items && size != 0 && filled) {
        unsigned count = 0;
        Fields fields = Fields::reader(element);
        fields.count(g_lpvexoXmlTotal, count, size / sizeof(Item));
        table(fields, static_cast<Item*>(items), count);
        *filled = count * sizeof(Item);
    }
}

}  // namespace codec

// A record's writer and reader, from its field table and the rules where it departs from the standard.

#define TRELLIS_WRITES(Record, table, rules)                                                               \
    template <>                                                                                            \
    void codec::writeConfig<Record>(int version, TiXmlElement* parent, int channel, unsigned char* record, \
                                    unsigned size) {                                                       \
        codec::writeRecord<Record>(table, rules, version, parent, channel, record, size);                  \
    }

#define TRELLIS_READS(Record, table, rules)                                                                  \
    template <>                                                                                              \
    codec::Rules codec::readerRules<Record>() {                                                              \
        return rules;                                                                                        \
    }                                                                                                        \
    template <>                                                                                              \
    void codec::readConfig<Record>(int version, TiXmlElement* element, unsigned char* record, unsigned size, \
                                   unsigned* filled) {                                                       \
        codec::readRecord<Record>(table, rules, version, element, record, size, filled);                     \
    }

#define TRELLIS_FIELDS(Record, table, rules) \
    TRELLIS_WRITES(Record, table, rules)     \
    TRELLIS_READS(Record, table, rules)

#define TRELLIS_LIST_WRITES(Item, table)                                                               \
    template <>                                                                                        \
    void codec::writeConfig<codec::ListOf<Item>>(int, TiXmlElement* parent, int, unsigned char* items, \
                                                 unsigned size) {                                      \
        codec::writeList(table, parent, items, size);                                                  \
    }

#define TRELLIS_LIST_READS(Item, table)                                                                          \
    template <>                                                                                                  \
    void codec::readConfig<codec::ListOf<Item>>(int, TiXmlElement* element, unsigned char* items, unsigned size, \
                                                unsigned* filled) {                                              \
        codec::readList(table, element, items, size, filled);                                                    \
    }

// The version-1 form of a typed record, without its channel.

#define TRELLIS_DEFINE_TYPED_WRITER(Writer, Record, table)                                                            \
    void CCAPStructureWrapper::Writer(TiXmlElement* parent, unsigned version, Record* record) {                       \
        codec::writeRecord<Record>(table, codec::kOnlyVersion1, static_cast<int>(version), parent, codec::kNoChannel, \
                                   record, sizeof(Record));                                                           \
    }
