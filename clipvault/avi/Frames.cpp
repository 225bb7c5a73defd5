#include "avi/Frames.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "base/Log.h"

namespace vexo_clipvault::vexo_avi {
namespace {

FourCC chunk_id(std::int32_t type) {
    return is_audio_frame(type) ? kAudioChunk : kVideoChunk;
}

bool is_valid_head(const vexo_avi_frame_head& head) {
    return head.junk.id == kJunk && head.node.header.magic == CLVT_FRAME_MAGIC;
}

/// The reads of one look at the frames. A read that fails is kept, so that the look ends as a failure, and never takes
/// bytes that it could not read for garbage or for the end of the frames.
class Reads {
public:
    explicit Reads(const CFileIO& file) : m_file(file) {}

    std::int64_t read(std::int64_t position, void* buffer, std::size_t count) {
        const std::int64_t got = m_file.read_file(position, buffer, count);
        m_failed = m_failed || got < 0;
        return got;
    }
    template <class Record>
    bool read_whole(std::int64_t position, Record& record) {
        return read(position, &record, sizeof record) == std::int64_t{sizeof record};
    }
    std::int64_t next_data(std::int64_t position) const { return m_file.next_data(position); }
    bool failed() const { return m_failed; }

private:
    const CFileIO& m_file;
    bool m_failed = false;
};

/// See `may_end_at`.
bool ends_at(Reads& file, std::int64_t position, std::int64_t end);

/// Moves `position` forward to the next "JUNK" code. Only a search through garbage is reported.
int fast_find_node(Reads& file, std::int64_t& position, std::int64_t end, bool report) {
    std::array<char, 4 * kKiB> block;
    const std::int64_t start = position;
    while (position + kPrefixSize <= end) {
        const std::int64_t got = file.read(position, block.data(), block.size());
        if (got < kPrefixSize) {
            return got < 0 ? CLVT_ERR_FAILED : CLVT_ERR_END_OF_FILE;
        }
        const std::string_view read(block.data(), got);
        // A file system may leave a crashed file far longer than its frames, the rest a hole that holds none.
        if (read.find_first_not_of('\0') == std::string_view::npos) {
            position = std::max(position + got, file.next_data(position + got));
            continue;
        }
        const std::size_t found = read.find(bytes_of(kJunk));
        if (found != std::string_view::npos) {
            position += found;
            if (report) {
                CLVT_WARN("fast_find_node, head_pos = %d\n", as_int(position - start));
            }
            return CLVT_OK;
        }
        position += got - (sizeof kJunk - 1);  // the code may lie across two blocks
    }
    if (report) {
        CLVT_WARN("not find frame head, data_len = %d ==================\n", as_int(end - start));
    }
    return CLVT_ERR_END_OF_FILE;
}

/// The next frame's prefix or the idx1 chunk begins at `position`, or `end` comes first, where a cut may also have left
/// the beginning of a prefix.
bool frame_or_end_at(Reads& file, std::int64_t position, std::int64_t end) {
    const ChunkHeader opening{kJunk, sizeof(clvt_frame_head_node)};
    ChunkHeader next{};
    const std::int64_t got =
        position < end ? file.read(position, &next, std::min<std::int64_t>(sizeof next, end - position)) : 0;
    if (got == sizeof next && next.id == kIdx1) {
        return true;
    }
    return got >= 0 && (got == sizeof next || got == end - position) && std::memcmp(&next, &opening, got) == 0;
}

/// The chunk size of a frame, taken as it stands where the header agrees and it fits, and otherwise only where what
/// follows confirms it: first the header's length, then the size given.
std::optional<std::uint32_t> confirmed_size(Reads& file, const StoredFrame& frame, std::int64_t end) {
    const std::uint32_t given = frame.head.chunk.size;
    const std::uint32_t length = frame.head.node.header.length;
    const auto confirmed = [&](std::int64_t size) {
        return size <= CLVT_MAX_FRAME_DATA && frame.data_position() + size <= end &&
               ends_at(file, frame.data_position() + size, end);
    };
    // The writer's silence gives no length in its header.
    const bool contradicted = length != 0 && padded(length) != given;
    if (!contradicted && given <= CLVT_MAX_FRAME_DATA && frame.data_position() + given <= end) {
        return given;
    }
    if (length != 0 && confirmed(padded(length))) {
        return static_cast<std::uint32_t>(padded(length));
    }
    if (contradicted && confirmed(given)) {
        return given;
    }
    return std::nullopt;
}

/// Where a JUNK chunk ends that is no frame's prefix, when a frame or the end follows it there.
std::optional<std::int64_t> cover_end(Reads& file, const ChunkHeader& junk, std::int64_t position, std::int64_t end) {
    if (junk.id != kJunk || junk.size == sizeof(clvt_frame_head_node)) {
        return std::nullopt;
    }
    const std::int64_t after = position + std::int64_t{sizeof junk} + padded(junk.size);
    // A stretch of odd length ends a byte after its cover.
    for (const std::int64_t next : {after, after + 1}) {
        if (next <= end && frame_or_end_at(file, next, end)) {
            return next;
        }
    }
    return std::nullopt;
}

bool ends_at(Reads& file, std::int64_t position, std::int64_t end) {
    ChunkHeader next{};
    return frame_or_end_at(file, position, end) ||
           (file.read_whole(position, next) && cover_end(file, next, position, end));
}

}  // namespace

std::optional<bool> may_end_at(const CFileIO& file, std::int64_t position, std::int64_t end) {
    Reads reads(file);
    const bool ends = ends_at(reads, position, end);
    return reads.failed() ? std::nullopt : std::optional(ends);
}

ChunkHeader make_cover(std::int64_t from, std::int64_t to) {
    const std::int64_t size = to - from - std::int64_t{sizeof(ChunkHeader)};
    return {kJunk, static_cast<std::uint32_t>(size - size % 2)};
}

vexo_avi_frame_head make_frame_head(const Frame& frame, TypeMask mask, std::uint32_t backLink) {
    return {{kJunk, sizeof(clvt_frame_head_node)},
            {frame.header, mask, backLink, 0},
            {chunk_id(frame.header.type), static_cast<std::uint32_t>(padded(frame.data.size()))}};
}

my_aviidx_ex make_index_record(const StoredFrame& frame, std::size_t length, const AviLayout& layout) {
    const FrameHeader& header = frame.head.node.header;
    my_aviidx_ex record{};
    record.entry = {chunk_id(header.type), is_i_frame(header.type) ? AVIIF_KEYFRAME : 0,
                    layout.get_ofset_by_relpos(frame.position), static_cast<std::uint32_t>(length)};
    record.frame = {static_cast<std::uint32_t>(frame.position), header.length ? header.length + kFrameHeaderSize : 0,
                    frame.head.node.mask, header.seconds, header.microseconds};
    return record;
}

int scan_next_frame(const CFileIO& file, std::int64_t position, std::int64_t end, StoredFrame& frame) {
    Reads reads(file);
    while (position + kPrefixSize <= end) {
        frame = StoredFrame{position};
        if (const int result = file.read_record(position, frame.head)) {
            return result;
        }
        // Stale bytes that a repair covered, between the file's frames.
        const auto after = cover_end(reads, frame.head.junk, position, end);
        const bool valid = is_valid_head(frame.head);
        const auto size = valid && !after ? confirmed_size(reads, frame, end) : std::nullopt;
        if (reads.failed()) {
            return logged(CLVT_ERR_FAILED);
        }
        if (after) {
            position = *after;
            continue;
        }
        if (size) {
            frame.mended = *size != frame.head.chunk.size;
            frame.head.chunk.size = *size;
            return CLVT_OK;
        }
        if (!valid && frame.head.junk.id == kIdx1) {
            break;
        }
        if (!valid) {
            CLVT_WARN(" =============== invalid frame head =======================\n");
        }
        // Only garbage is reported: a frame passed over may be the last of a file that is still growing.
        if (const int result = fast_find_node(reads, ++position, end, !valid)) {
            return result;
        }
        if (valid) {
            CLVT_WARN("frame passed over, pos = %d, chunk size = %u\n", as_int(frame.position), frame.head.chunk.size);
        }
    }
    return CLVT_ERR_END_OF_FILE;
}

int read_side_index(const CFileIO& sideIndex, const std::function<bool(const my_aviidx_ex&)>& visit) {
    constexpr std::int64_t kRecordSize = sizeof(my_aviidx_ex);
    std::array<my_aviidx_ex, kKiB> batch;
    std::int64_t got = sizeof batch;
    for (std::int64_t position = 0; got == sizeof batch; position += got) {
        got = sideIndex.read_file(position, batch.data(), sizeof batch);
        if (got < 0) {
            return logged(CLVT_ERR_FAILED);
        }
        for (std::int64_t i = 0; i < got / kRecordSize; ++i) {
            if (!visit(batch[i])) {
                return CLVT_OK;
            }
        }
    }
    return CLVT_OK;
}

}  // namespace vexo_clipvault::vexo_avi
