#include "codec/ConfigDispatch.h"

#include <tinyxml.h>

#include "codec/Document.h"

using namespace codec;

namespace {

/// The buffer holds one record for each set bit of the mask, densely and in channel order.
void writeArray(RecordWriter write, unsigned recordSize, int maskBits, int version, TiXmlElement* parent, int mask,
                unsigned char* records, unsigned size) {
    if (!parent || !records) {
        return;
    }
    parent->SetAttribute(g_lpvexoXmlChannel, mask);
    for (int bit = 0; bit < maskBits && size >= recordSize; ++bit) {
        if (mask & (1 << bit)) {
            TiXmlElement* child = parent->LinkEndChild(new TiXmlElement(g_lpvexoXmlChannel))->ToElement();
            write(version, child, kNoChannel, records, recordSize);
            records += recordSize;
            size -= recordSize;
        }
    }
}

void readArray(RecordReader read, unsigned recordSize, int version, TiXmlElement* parent, unsigned char* records,
               unsigned size, unsigned* filled) {
    if (!parent || !records || !filled) {
        return;
    }
    unsigned bytes = 0;
    for (TiXmlElement* child = parent->FirstChildElement(); child && size - bytes >= recordSize;
         child = child->NextSiblingElement()) {
        unsigned ignored = 0;
        read(version, child, records + bytes, recordSize, &ignored);
        bytes += recordSize;
    }
    *filled = bytes;
}

const ConfigRow* findRow(unsigned ConfigRow::*column, unsigned type) {
    for (const ConfigRow& row : configRows()) {
        if (row.*column == type && type != 0) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

// The record files define the writer and the reader of each record beside its field table.
#define TRELLIS_CONFIG(Record)                                                               \
    template <>                                                                              \
    void codec::writeConfig<Record>(int, TiXmlElement*, int, unsigned char*, unsigned);      \
    template <>                                                                              \
    void codec::readConfig<Record>(int, TiXmlElement*, unsigned char*, unsigned, unsigned*); \
    template <>                                                                              \
    Rules codec::readerRules<Record>();
#define U7_RECORD(NAME, get, getType, set, setType, Record, ...) TRELLIS_CONFIG(Record)
#define U7_RECORD_GET(NAME, get, getType, Record, ...) TRELLIS_CONFIG(Record)
#define U7_LIST(NAME, get, getType, set, setType, Item, ...) TRELLIS_CONFIG(ListOf<Item>)
#define U7_LIST_GET(NAME, get, getType, Item, ...) TRELLIS_CONFIG(ListOf<Item>)
#define U7_ARRAY U7_RECORD
#include "trellis/commands.def"
#undef TRELLIS_CONFIG

#define TRELLIS_WRITER(Writer, ...)                                                                          \
    void CCAPStructureWrapper::Writer(int version, TiXmlElement* parent, int channel, unsigned char* record, \
                                      unsigned size) {                                                       \
        __VA_ARGS__;                                                                                         \
    }
#define TRELLIS_READER(Reader, ...)                                                                             \
    void CCAPStructureWrapper::Reader(int version, TiXmlElement* element, unsigned char* record, unsigned size, \
                                      unsigned* filled) {                                                       \
        __VA_ARGS__;                                                                                            \
    }
#define U7_RECORD(NAME, get, getType, set, setType, Record, Writer, Reader, ...)        \
    TRELLIS_WRITER(Writer, writeConfig<Record>(version, parent, channel, record, size)) \
    TRELLIS_READER(Reader, readConfig<Record>(version, element, record, size, filled))
#define U7_RECORD_GET(NAME, get, getType, Record, Reader, ...) \
    TRELLIS_READER(Reader, readConfig<Record>(version, element, record, size, filled))
#define U7_LIST(NAME, get, getType, set, setType, Item, Writer, Reader, ...) \
    U7_RECORD(NAME, get, getType, set, setType, ListOf<Item>, Writer, Reader, AS_GIVEN)
#define U7_LIST_GET(NAME, get, getType, Item, Reader, ...) \
    U7_RECORD_GET(NAME, get, getType, ListOf<Item>, Reader, AS_GIVEN)
#define U7_ARRAY(NAME, get, getType, set, setType, Record, maskBits, Writer, Reader, ...)                             \
    TRELLIS_WRITER(Writer,                                                                                            \
                   writeArray(writeConfig<Record>, sizeof(Record), maskBits, version, parent, channel, record, size)) \
    TRELLIS_READER(Reader, readArray(readConfig<Record>, sizeof(Record), version, element, record, size, filled))
#include "trellis/commands.def"
#undef TRELLIS_WRITER
#undef TRELLIS_READER

const std::vector<ConfigRow>& codec::configRows() {
    using Codec = CCAPStructureWrapper;
    static const std::vector<ConfigRow> rows = {
#define U7_RECORD(NAME, get, getType, set, setType, Record, Writer, Reader, ...) \
    {setType, getType, sizeof(Record), true, readerRules<Record>(), Codec::Writer, Codec::Reader},
#define U7_RECORD_GET(NAME, get, getType, Record, Reader, ...) \
    {0, getType, sizeof(Record), true, readerRules<Record>(), nullptr, Codec::Reader},
#define U7_LIST(NAME, get, getType, set, setType, Item, Writer, Reader, ...) \
    {setType, getType, sizeof(Item), false, kStandard, Codec::Writer, Codec::Reader},
#define U7_LIST_GET(NAME, get, getType, Item, Reader, ...) \
    {0, getType, sizeof(Item), false, kStandard, nullptr, Codec::Reader},
#define U7_ARRAY(NAME, get, getType, set, setType, Record, maskBits, Writer, Reader, ...) \
    U7_LIST(NAME, get, getType, set, setType, Record, Writer, Reader, AS_GIVEN)
#include "trellis/commands.def"
    };
    return rows;
}

bool codec::ConfigRow::fills(std::size_t bufferSize) const {
    return single ? takesSize(readRules, size, bufferSize) : bufferSize >= size;
}

const ConfigRow* codec::findSetRow(unsigned type) {
    return findRow(&ConfigRow::setType, type);
}

const ConfigRow* codec::findGetRow(unsigned type) {
    return findRow(&ConfigRow::getType, type);
}

int CCAPStructureWrapper::CreateGetConfigReqXML(TiXmlDocument& doc, unsigned version, unsigned type, unsigned channel) {
    newRequest(doc, type, version).SetAttribute(g_lpvexoXmlChannel, static_cast<int>(channel));
    return 1;
}

int CCAPStructureWrapper::CreateSetConfigReqXML(TiXmlDocument& doc, unsigned version, unsigned type, unsigned channel,
                                                unsigned char* record, unsigned size) {
    if (!record || size == 0) {
        return 0;
    }
    TiXmlElement& parameters = newRequest(doc, type, version);
    if (const ConfigRow* row = findSetRow(type)) {
        row->write(static_cast<int>(version), &parameters, static_cast<int>(channel), record, size);
    }
    return 1;
}

int CCAPStructureWrapper::XML2GetConfigRes(TiXmlHandle& message, void* record, unsigned size, unsigned* filled) {
    TiXmlElement* parameters = XML2Parameter(message);
    if (!record || !filled || size == 0 || !parameters) {
        return 0;
    }
    if (const ConfigRow* row = findGetRow(XML2MessageType(message))) {
        row->read(XML2Version(message), parameters, static_cast<unsigned char*>(record), size, filled);
    }
    return 1;
}
