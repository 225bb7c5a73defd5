// Lets a codec test state what travels as literal XML.
#pragma once

#include <gmock/gmock.h>
#include <tinyxml.h>

#include <cstring>
#include <string>

#include "codec/CCAPStructureWrapper.h"

namespace wire {

/// What a byte count holds when the reader did not set it.
constexpr unsigned kUnreported = 0xDEADBEEF;

/// A node on one line, with single quotes and no blanks between tags: <D T0='0'/>.
std::string oneLine(const TiXmlNode& node);

/// The PARAMETERS of a request, on one line; empty when it has none.
std::string parametersOf(const TiXmlDocument& request);

/// A parsed answer with the given PARAMETERS element.
class Answer {
public:
    explicit Answer(const std::string& parameters, int version = 1, unsigned type = 0);
    operator TiXmlHandle&() { return m_handle; }

private:
    TiXmlDocument m_doc;
    TiXmlHandle m_handle{&m_doc};
};

/// The PARAMETERS of the set request for a record.
std::string written(unsigned type, void* record, unsigned size, int channel, int version);

template <class Record>
std::string written(unsigned type, Record record, int channel = codec::kNoChannel, int version = 1) {
    return written(type, &record, sizeof record, channel, version);
}

/// Reads a get answer into a buffer and returns the byte count.
unsigned read(unsigned type, const std::string& parameters, void* record, unsigned size, int version);

template <class Record>
unsigned read(unsigned type, const std::string& parameters, Record& record, int version = 1) {
    return read(type, parameters, &record, sizeof record, version);
}

/// A record whose every byte is `byte`, to show what a reader leaves alone.
template <class Record>
Record filledWith(unsigned char byte) {
    Record record;
    std::memset(&record, byte, sizeof record);
    return record;
}

/// A record's bytes, for comparing.
template <class Record>
std::string bytesOf(const Record& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

/// `count` copies of a text, each '#' replaced by the copy's number: times(2, " T#='0'") is " T0='0' T1='0'".
std::string times(int count, const std::string& text, int first = 0);

}  // namespace wire
