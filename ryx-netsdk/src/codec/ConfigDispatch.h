// The table that maps configuration message types to their records.
#pragma once

#include <cstddef>
#include <vector>

#include "codec/CCAPStructureWrapper.h"

namespace codec {

struct ConfigRow {
    unsigned setType;  ///< 0 for a record that is never sent
    unsigned getType;
    std::size_t size;  ///< of the record, or of one item where the buffer holds several
    bool single;       ///< the buffer holds exactly one record
    RecordWriter* write;
    RecordReader* read;
};

const std::vector<ConfigRow>& configRows();

/// Null for a type that the codec does not carry.
const ConfigRow* findSetRow(unsigned type);
const ConfigRow* findGetRow(unsigned type);

}  // namespace codec
