#include "avi/Frames.h"

#include <array>

#include "base/Log.h"

namespace vexo_clipvault::vexo_avi {
namespace {

bool is_valid_head(const vexo_avi_frame_head& head) {
    return head.junk.id == kJunk && head.node.header.magic == CLVT_FRAME_MAGIC &&
           head.chunk.size <= CLVT_MAX_FRAME_DATA;
}

/// Moves `position` forward to the next "JUNK" code.
int fast_find_node(const CFileIO& file, std::int64_t& position, std::int64_t end) {
    std::array<char, 4 * kKiB> block;
    const std::int64_t start = position;
    while (position + kPrefixSize <= end) {
        const std::int64_t got = file.read_file(position, block.data(), block.size());
        if (got < kPrefixSize) {
            return got < 0 ? CLVT_ERR_FAILED : CLVT_ERR_END_OF_FILE;
        }
        const std::size_t found = std::string_view(block.data(), got).find(bytes_of(kJunk));
        if (found != std::string_view::npos) {
            position += found;
            CLVT_WARN("fast_find_node, head_pos = %d\n", as_int(position - start));
            return CLVT_OK;
        }
        position += got - (sizeof kJunk - 1);  // the code may lie across two blocks
    }
    CLVT_WARN("not find frame head, data_len = %d ==================\n", as_int(end - start));
    return CLVT_ERR_END_OF_FILE;
}

}  // namespace

vexo_avi_frame_head make_frame_head(const Frame& frame, TypeMask mask, std::uint32_t backLink) {
    const FourCC chunkId = is_audio_frame(frame.header.type) ? kAudioChunk : kVideoChunk;
    return {{kJunk, sizeof(clvt_frame_head_node)},
            {frame.header, mask, backLink, 0},
            {chunkId, static_cast<std::uint32_t>(padded(frame.data.size()))}};
}

my_aviidx_ex make_index_record(const StoredFrame& frame, std::size_t length, const AviLayout& layout) {
    const FrameHeader& header = frame.head.node.header;
    my_aviidx_ex record{};
    record.entry = {frame.head.chunk.id, is_i_frame(header.type) ? AVIIF_KEYFRAME : 0,
                    layout.get_ofset_by_relpos(frame.position), static_cast<std::uint32_t>(length)};
    record.frame = {static_cast<std::uint32_t>(frame.position), header.length ? header.length + kFrameHeaderSize : 0,
                    frame.head.node.mask, header.seconds, header.microseconds};
    return record;
}

int scan_next_frame(const CFileIO& file, std::int64_t position, std::int64_t end, StoredFrame& frame) {
    while (position + kPrefixSize <= end) {
        frame.position = position;
        if (const int result = file.read_record(position, frame.head)) {
            return result;
        }
        if (is_valid_head(frame.head)) {
            return frame.end() <= end ? CLVT_OK : CLVT_ERR_END_OF_FILE;
        }
        if (frame.head.junk.id == kIdx1) {
            break;
        }
        CLVT_WARN(" =============== invalid frame head =======================\n");
        if (const int result = fast_find_node(file, ++position, end)) {
            return result;
        }
    }
    return CLVT_ERR_END_OF_FILE;
}

void read_side_index(const CFileIO& sideIndex, const std::function<bool(const my_aviidx_ex&)>& visit) {
    constexpr std::int64_t kRecordSize = sizeof(my_aviidx_ex);
    std::array<my_aviidx_ex, kKiB> batch;
    std::int64_t got = sizeof batch;
    for (std::int64_t position = 0; got == sizeof batch; position += got) {
        got = sideIndex.read_file(position, batch.data(), sizeof batch);
        for (std::int64_t i = 0; i < got / kRecordSize; ++i) {
            if (!visit(batch[i])) {
                return;
            }
        }
    }
}

}  // namespace vexo_clipvault::vexo_avi
