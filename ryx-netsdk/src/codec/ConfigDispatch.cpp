#include "codec/ConfigDispatch.h"

#include <tinyxml.h>

#include "codec/Document.h"

using namespace codec;

namespace {

/// The buffer holds one record for each set bit of the mask, densely and in channel order.
void writeArray(RecordWriter write, unsigned recordSize, int maskBits, int version, TiXmlElement* parent, int mask,
                unsigned char* records, unsigned size) {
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

unsigned readArray(RecordReader read, unsigned recordSize, int version, TiXmlElement* parent, unsigned char* records,
                   unsigned size) {
    unsigned filled = 0;
    for (TiXmlElement* child = parent->FirstChildElement(); child && size - filled >= recordSize;
         child = child->NextSiblingElement()) {
        unsigned ignored = 0;
        read(version, child, records + filled, recordSize, &ignored);
        filled += recordSize;
    }
    return filled;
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

#define RECORD(set, get, Record, ...) \
    template <>                       \
    Rules codec::readerRules<Record>();
#define GET_ONLY(get, Record, Reader) RECORD(0, get, Record, nullptr, Reader)
#define LIST(...)
#define GET_ONLY_LIST(...)
#define ARRAY(set, get, Record, Writer, Reader, RecordWriter, RecordReader, maskBits)                            \
    void CCAPStructureWrapper::Writer(int version, TiXmlElement* parent, int mask, unsigned char* records,       \
                                      unsigned size) {                                                           \
        writeArray(RecordWriter, sizeof(Record), maskBits, version, parent, mask, records, size);                \
    }                                                                                                            \
    void CCAPStructureWrapper::Reader(int version, TiXmlElement* element, unsigned char* records, unsigned size, \
                                      unsigned* filled) {                                                        \
        *filled = readArray(RecordReader, sizeof(Record), version, element, records, size);                      \
    }
#include "codec/ConfigRecords.def"

const std::vector<ConfigRow>& codec::configRows() {
    using Codec = CCAPStructureWrapper;
    static const std::vector<ConfigRow> rows = {
#define RECORD(set, get, Record, Writer, Reader) \
    {set, get, sizeof(Record), true, readerRules<Record>(), Codec::Writer, Codec::Reader},
#define GET_ONLY(get, Record, Reader) {0, get, sizeof(Record), true, readerRules<Record>(), nullptr, Codec::Reader},
#define LIST(set, get, Item, Writer, Reader) {set, get, sizeof(Item), false, kStandard, Codec::Writer, Codec::Reader},
#define GET_ONLY_LIST(get, Item, Reader) {0, get, sizeof(Item), false, kStandard, nullptr, Codec::Reader},
#define ARRAY(set, get, Record, Writer, Reader, ...) LIST(set, get, Record, Writer, Reader)
#include "codec/ConfigRecords.def"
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
