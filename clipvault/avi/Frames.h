// The frames of a recording and their side index records: making them, and finding them again on disk.
#pragma once

#include <functional>

#include "avi/Head.h"

namespace vexo_clipvault {

/// A frame that lies whole in a file.
struct StoredFrame {
    std::int64_t position = 0;
    vexo_avi_frame_head head{};
    /// Its chunk size was contradicted by its header and by what follows, and `head` holds the one that they confirm.
    bool mended = false;

    std::int64_t data_position() const { return position + kPrefixSize; }
    std::int64_t end() const { return data_position() + head.chunk.size; }
};

namespace vexo_avi {

vexo_avi_frame_head make_frame_head(const Frame& frame, TypeMask mask, std::uint32_t backLink);

/// A JUNK chunk over the bytes from `from` to `to`, at least 8 of them, so that players pass over what they hold.
/// Of a stretch of odd length, its last byte lies after the chunk.
ChunkHeader make_cover(std::int64_t from, std::int64_t to);

/// The side index record of a frame with `length` bytes of data.
my_aviidx_ex make_index_record(const StoredFrame& frame, std::size_t length, const AviLayout& layout);

/// The first frame at or after `position`, passing over garbage and over the JUNK chunks that cover it. A chunk size
/// that the frame's header contradicts, or that runs past `end`, is not trusted alone: the frame is taken at the length
/// that what follows it confirms, else passed over. CLVT_ERR_END_OF_FILE at an idx1 chunk, where `frame` is left with
/// its position and its chunk header, and when no whole frame is left before `end`; CLVT_ERR_FAILED when the file
/// cannot be read.
int scan_next_frame(const CFileIO& file, std::int64_t position, std::int64_t end, StoredFrame& frame);

/// Whether a frame may end at `position`: the next frame's prefix, a JUNK chunk that covers stale bytes before one, or
/// the idx1 chunk begins there, or `end` comes first, where a cut may also have left the beginning of a prefix.
/// Nothing when the bytes there cannot be read.
std::optional<bool> may_end_at(const CFileIO& file, std::int64_t position, std::int64_t end);

/// Hands the whole records of a side index to `visit` until that answers false. CLVT_ERR_FAILED when the side index
/// cannot be read, after the records before the failure.
int read_side_index(const CFileIO& sideIndex, const std::function<bool(const my_aviidx_ex&)>& visit);

}  // namespace vexo_avi
}  // namespace vexo_clipvault
