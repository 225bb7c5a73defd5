// The vocabulary that the whole library shares: frames, record types, local seconds and the record of one recording.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "clipvault/clipvault.h"

namespace vexo_clipvault {

constexpr std::int64_t kKiB = 1024;
constexpr std::int64_t kMiB = 1024 * kKiB;
constexpr std::int64_t kGiB = 1024 * kMiB;

/// Local seconds. Files hold them in 32 bits; arithmetic on them is done in 64.
using Seconds = std::int64_t;
constexpr Seconds kHour = 3600;
constexpr Seconds kDay = 24 * kHour;
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

constexpr Seconds day_start(Seconds time) {
    return time / kDay * kDay;
}

/// What printf would print.
std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// One bit for each record type.
using TypeMask = std::uint32_t;
constexpr TypeMask kDefaultTypeMask = 1;
constexpr TypeMask kAllTypesMask = 0x7F;

TypeMask trans_to_rectype_mask(int type);
/// The lowest type of the mask.
int trans_from_rectype_mask(TypeMask mask);

constexpr bool is_channel(int channel) {
    return channel >= 0 && channel < CLVT_CHANNEL_COUNT;
}

using FrameHeader = _tagVexoIPCFrameHeader;
constexpr int kFrameHeaderSize = 36;
static_assert(sizeof(FrameHeader) == kFrameHeaderSize && offsetof(FrameHeader, video.encoding) == 28);

/// The usual distance of two frames, video or audio, at 25 a second.
constexpr int kNominalFps = 25;
constexpr std::int64_t kNominalFrameMicroseconds = kMicrosecondsPerSecond / kNominalFps;

bool is_i_frame(int type);
bool is_video_frame(int type);
bool is_audio_frame(int type);

/// A frame whose data is still its owner's.
struct Frame {
    FrameHeader header;
    std::string_view data;
};

/// The frames of an audio block, all of the first one's length; none when that length exceeds the block.
std::vector<Frame> split_audio_block(const Frame& block);

/// A stretch of continuous recording with one record type mask.
struct RecSegment {
    TypeMask mask = 0;
    Seconds begin = 0;
    Seconds end = 0;
};
using RecSegments = std::vector<RecSegment>;

/// One recording file.
struct LocalRecord {
    std::string path;
    std::int64_t size = 0;
    TypeMask mask = 0;
    Seconds start = 0;
    Seconds end = 0;
    int channel = 0;

    bool operator<(const LocalRecord& other) const { return start < other.start; }
};
using RecordSet = std::multiset<LocalRecord>;

/// As the end of a range: no end.
constexpr Seconds kOpenEnd = INT64_MAX;

/// Asks for the recordings of one day that meet a range in time and share a type with it.
struct RecQuery {
    int device = 0;  ///< its handle
    int channel = CLVT_ALL_CHANNELS;
    RecSegment range;  ///< the day is that of its begin
    bool includeOpenFiles = false;
};

/// In the place of a partition's slot.
constexpr int kNoDisk = -1;

}  // namespace vexo_clipvault
