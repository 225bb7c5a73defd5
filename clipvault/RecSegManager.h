// Tells when a channel was recording, and with which record types.
#pragma once

#include "base/Common.h"

namespace vexo_clipvault {

/// Has no state, and is safe from any thread.
class CRecSegMngr {
public:
    /// The file's segments that meet the range in time and type, cut to it; none when they cannot be read.
    RecSegments GetSegmentsOf(const LocalRecord& file, const RecSegment& range) const;

    /// One node for each such segment of the channel's files, open ones too, with its lowest record type.
    int GetRecSegList(int device, int channel, const RecSegment& range, _PSS_REGSEG*& list, int& count) const;
    int ReleaseRecSegList(_PSS_REGSEG* list) const;
};

}  // namespace vexo_clipvault
