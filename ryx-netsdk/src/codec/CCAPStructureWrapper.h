// The codec between the SDK's records and the XML messages of the CAP protocol: the class that hosts see, and the
// constants that its callers inside the SDK share.
#pragma once

#include "trellis/codec.hpp"

namespace codec {

/// The values of "VERSION".
constexpr int kNamedVersion = 0;
constexpr int kPositionalVersion = 1;

/// The channel of a device-wide record.
constexpr int kNoChannel = -1;

/// What XML2MessageType and XML2ResultCode give for a message that does not say.
constexpr int kNoMessageType = 65535;
constexpr int kNoResultCode = -1;

using RecordWriter = CCAPStructureWrapper::RecordWriter;
using RecordReader = CCAPStructureWrapper::RecordReader;

}  // namespace codec
