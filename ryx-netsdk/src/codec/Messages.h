// What the request builders and answer parsers share: a request from a list of values and a field table, and a reader
// on an answer's PARAMETERS.
#pragma once

#include "codec/MessageType.h"
#include "codec/Record.h"

namespace codec {

/// The later messages spell it differently from the name table.
constexpr char kHandle[] = "Handle";

/// A number that a request carries. An unsigned one travels as the signed number with the same bits.
struct Value {
    template <class T>
    Value(std::string_view attribute, T value) : name(attribute), number(static_cast<std::int32_t>(value)) {}

    std::string_view name;
    std::int32_t number;
};
using Values = std::initializer_list<Value>;

/// A table needs a record that it could fill, although a writer only looks at it.
template <class Record>
Record* forWriting(const Record* record) {
    return const_cast<Record*>(record);
}

/// Builds the envelope and returns a writer on PARAMETERS, which holds the values.
Fields beginRequest(TiXmlDocument& doc, unsigned version, unsigned type, Values values = {});

/// A request of values alone; returns 1.
int buildRequest(TiXmlDocument& doc, unsigned version, unsigned type, Values values = {});

/// A request of values and then a record; returns 0 and builds nothing without the record.
template <class Table, class Record>
int buildRequest(TiXmlDocument& doc, unsigned version, unsigned type, Values values, Table table,
                 const Record* record) {
    if (!record) {
        return 0;
    }
    beginRequest(doc, version, type, values).with(table, *forWriting(record));
    return 1;
}

/// The same for the requests that leave their envelope behind when they have no record.
template <class Table, class Record>
int buildOrLeaveEnvelope(TiXmlDocument& doc, unsigned version, unsigned type, Values values, Table table,
                         const Record* record) {
    if (!record) {
        CCAPStructureWrapper::CreateXMLHeaderReq(doc, type, version);
    }
    return buildRequest(doc, version, type, values, table, record);
}

/// A reader by name on the answer's PARAMETERS, whatever the version. It exists() when they do.
Fields answerOf(TiXmlHandle& message);

/// Calls `read` on the answer's PARAMETERS if the rules read its version. False when it has none.
template <class Read>
bool readAnswer(TiXmlHandle& message, Rules rules, Read read) {
    const TiXmlElement* parameters = CCAPStructureWrapper::XML2Parameter(message);
    if (auto fields = readerFor(rules, CCAPStructureWrapper::XML2Version(message), parameters); fields && parameters) {
        read(*fields);
    }
    return parameters != nullptr;
}

template <class Table, class Record>
bool readAnswer(TiXmlHandle& message, Rules rules, Table table, Record& record) {
    return readAnswer(message, rules, [&](Fields& f) { table(f, record); });
}

/// Zeroes the record first, also for a version that is not read. False without the record, too.
template <class Table, class Record>
bool readFreshAnswer(TiXmlHandle& message, Rules rules, Table table, Record* record) {
    if (!record || !CCAPStructureWrapper::XML2Parameter(message)) {
        return false;
    }
    *record = {};
    return readAnswer(message, rules, table, *record);
}

/// Reads a record by name, whatever the version, and sets its size word.
template <class Table, class Record>
bool readSizedAnswer(TiXmlHandle& message, Table table, Record& record) {
    return readAnswer(message, kByName | kReadsAnyVersion, [&](Fields& f) {
        record.dwSize = sizeof record;
        table(f, record);
    });
}

/// Children that version 0 numbers from 0, and that version 1 gives as the first of that name and its siblings.
template <class Item, class Table>
void listed(Fields& f, std::string_view name, Item* items, std::size_t count, Table table) {
    if (f.style().numbersChildren) {
        f.children({name}, Find::ByName, items, count, table);
    } else {
        f.children(allNamed(name), Find::FromNamed, items, count, table);
    }
}

}  // namespace codec
