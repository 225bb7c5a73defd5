// The table that maps configuration message types to their records, made of the rows of trellis/commands.def.
#pragma once

#include <cstddef>
#include <vector>

#include "codec/CCAPStructureWrapper.h"
#include "codec/Record.h"

namespace codec {

struct ConfigRow {
    unsigned setType;  ///< 0 for a record that is never sent
    unsigned getType;
    std::size_t size;  ///< of the record, or of one item where the buffer holds several
    bool single;       ///< the buffer holds one record
    Rules readRules;   ///< of a single record's reader
    RecordWriter* write;
    RecordReader* read;

    /// Whether the reader fills a buffer of that size. For any other it reads nothing, and the buffer stays zeroed.
    bool fills(std::size_t bufferSize) const;
};

const std::vector<ConfigRow>& configRows();

/// Null for a type that the codec does not carry.
const ConfigRow* findSetRow(unsigned type);
const ConfigRow* findGetRow(unsigned type);

}  // namespace codec
