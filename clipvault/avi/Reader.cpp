/*
 * Opening a recording settles three things that all later calls rely on: the layout, the end of
 * the frame data and a list of key frames, taken from the file itself or from a description kept
 * in memory. Reading walks frame by frame from `m_position`, and a filter decides which frames are
 * handed out. Seeking only moves that position, trying the key frame list, then the side index,
 * then a bisection of the file. Both reading and the scanning parts of a seek step through
 * `check_next_frame`, which hides whether the file is described, finished or still growing.
 */
#include "avi/Reader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "avi/Described.h"
#include "avi/Tables.h"
#include "base/Log.h"
#include "base/StorePath.h"

namespace vexo_clipvault {
namespace {

/// Bisection stops at a stretch that is as quickly scanned.
constexpr std::int64_t kScannedStretch = 256 * kKiB;

bool mode_keeps(frame_read_mod_e mode, int type) {
    switch (mode) {
    case frame_read_mod_e::kKeyFrames:
        return is_i_frame(type);
    case frame_read_mod_e::kVideo:
        return is_video_frame(type);
    case frame_read_mod_e::kAudio:
        return is_audio_frame(type);
    case frame_read_mod_e::kAll:
        break;
    }
    return true;
}

}  // namespace

/// Is offered key frames in file order, and keeps the first of those nearest to the target.
class vexo_avi_reader::NearestKeyFrame {
public:
    explicit NearestKeyFrame(Seconds target) : m_target(std::clamp<Seconds>(target, 0, UINT32_MAX)) {}

    void offer(std::int64_t position, Seconds seconds) {
        const Seconds distance = std::abs(seconds - m_target);
        // The strict comparison keeps the earlier of two equally near: with target 10, a frame at
        // 8 stays when one at 12 follows. `m_distance` means nothing until a position is set.
        if (!m_position || distance < m_distance) {
            m_position = position;
            m_distance = distance;
        }
    }

    Seconds target() const { return m_target; }
    std::optional<std::int64_t> position() const { return m_position; }

private:
    Seconds m_target;
    Seconds m_distance = 0;
    std::optional<std::int64_t> m_position;
};

int vexo_avi_reader::open_file(const std::string& path) {
    close_file();
    if (m_file.open_file(path, file_io_mode::kRead) != CLVT_OK) {
        CLVT_ERROR("open file failed, %s\n", path.c_str());
        return CLVT_ERR_FAILED;
    }
    auto read = std::make_unique<StrnTables>();
    m_described = described_files::find(m_file);
    if (m_described) {
        m_layout = m_described->layout;
        m_finished = true;
        m_dataEnd = m_described->framesEnd;
    } else if (vexo_avi::read_tables(m_file, m_layout, *read) == CLVT_OK) {
        check_avi_idx1();
    } else {
        close_file();
        return logged(CLVT_ERR_FAILED);
    }
    m_path = path;
    // Either source outlives the loop: the description is held by `m_described`, the other by
    // `read`.
    const StrnTables& tables = m_described ? *m_described->tables : *read;
    for (const clvt_i_frame_info& keyFrame : vexo_avi::get_iframe_info(tables)) {
        const std::int64_t earliest = m_keyFrames.empty() ? m_layout.first_frame() : m_keyFrames.back().position + 1;
        // Keeps positions strictly rising and inside the frame data, so a duplicate or backward
        // entry is dropped; `skip_unwanted_groups` searches the list by halves and needs that
        // order. `m_dataEnd` must therefore be set before this loop.
        if (keyFrame.position >= earliest && keyFrame.position < m_dataEnd) {
            m_keyFrames.push_back(keyFrame);
        }
    }
    m_position = m_layout.first_frame();
    return CLVT_OK;
}

void vexo_avi_reader::close_file() {
    m_file.close_file();
    m_path.clear();
    m_described.reset();
    m_keyFrames.clear();
    m_awaitKeyFrame = true;
    m_skipped = 0;
}

void vexo_avi_reader::check_avi_idx1() {
    ChunkHeader chunk{};
    // Only an idx1 chunk directly behind the movi list marks the file as finished. Otherwise the
    // data is taken to reach to the file's present end, which `check_next_frame` asks for again.
    m_finished = m_file.read_record(m_layout.movi_end(), chunk) == CLVT_OK && chunk.id == kIdx1;
    m_dataEnd = m_finished ? m_layout.movi_end() : m_file.file_size();
    // Behind the last frame that the index lists lie none of the file's own, but what a rebuild left there of an
    // older recording.
    Idx1Entry last{};
    const std::int64_t entries = m_finished ? chunk.size / sizeof last : 0;
    if (entries > 0 &&
        m_file.read_record(m_layout.movi_end() + sizeof chunk + (entries - 1) * sizeof last, last) == CLVT_OK) {
        const std::int64_t end = m_layout.get_relpos_by_ofset(last.offset) + stored_size(last.size);
        // An end outside the movi list is ignored, so a bad last entry can shorten the data but
        // never extend it.
        if (end > m_layout.first_frame() && end <= m_dataEnd) {
            m_dataEnd = end;
        }
    }
}

int vexo_avi_reader::check_next_frame(std::int64_t position, StoredFrame& frame) {
    if (m_described) {
        return m_described->next_frame(m_file, position, frame);
    }
    const int result = vexo_avi::scan_next_frame(m_file, position, m_dataEnd, frame);
    if (result != CLVT_ERR_END_OF_FILE || m_finished) {
        return result;
    }
    // The file may have grown since its size was last asked, so the same position is tried once
    // more against the new size.
    m_dataEnd = m_file.file_size();
    return vexo_avi::scan_next_frame(m_file, position, m_dataEnd, frame);
}

int vexo_avi_reader::read_data(const FrameFilter& filter, std::vector<unsigned char>& frame) {
    if (!is_opened() || m_reverse) {
        return CLVT_ERR_FAILED;
    }
    StoredFrame stored;
    do {
        // The position stays put here, so a later call tries again at the same place and finds
        // what has been appended since.
        if (const int result = check_next_frame(m_position, stored)) {
            return result;
        }
        // Must come before `admit`, which may move the position further on to another group.
        m_position = stored.end();
    } while (!admit(stored, filter));
    return deliver(stored, frame);
}

bool vexo_avi_reader::admit(const StoredFrame& frame, const FrameFilter& filter) {
    const FrameHeader& header = frame.head.node.header;
    if (header.length == 0 || frame.head.chunk.size == 0) {
        return false;
    }
    if (!(frame.head.node.mask & filter.mask)) {
        if (is_video_frame(header.type)) {
            m_awaitKeyFrame = true;
            skip_unwanted_groups(filter.mask);
        }
        return false;
    }
    // A key frame ends the wait even if the mode then leaves it out, as `kAudio` does. Until one
    // comes, sound is held back as well as video.
    m_awaitKeyFrame = m_awaitKeyFrame && !is_i_frame(header.type);
    if (m_awaitKeyFrame || !mode_keeps(filter.mode, header.type)) {
        return false;
    }
    // With a `skipCount` of 2, the counter lets key frames pass at 0 and 1 without delivery, and
    // the third is delivered and resets it.
    if (filter.mode == frame_read_mod_e::kKeyFrames && m_skipped++ < filter.skipCount) {
        return false;
    }
    m_skipped = 0;
    return true;
}

/// Jumps to the next group of pictures of a wanted type, or else to the last one that the table knows.
void vexo_avi_reader::skip_unwanted_groups(TypeMask mask) {
    auto group = std::partition_point(m_keyFrames.begin(), m_keyFrames.end(),
                                      [&](const clvt_i_frame_info& info) { return info.position < m_position; });
    for (; group != m_keyFrames.end(); ++group) {
        // Set before the mask is tested, so that without a wanted group the position ends at the
        // last one listed. With no group ahead it does not move.
        m_position = group->position;
        if (group->mask & mask) {
            break;
        }
    }
}

int vexo_avi_reader::deliver(const StoredFrame& stored, std::vector<unsigned char>& frame) const {
    FrameHeader header = stored.head.node.header;
    // The chunk may be longer than the data through padding, and the header may claim more than
    // the chunk holds. A length of 1001 in a chunk of 1004 stays 1001, while 5000 becomes 1004.
    // The copied header carries the corrected value, so it matches the buffer.
    header.length = std::min(header.length, stored.head.chunk.size);
    frame.resize(sizeof header + header.length);
    std::memcpy(frame.data(), &header, sizeof header);
    return m_file.read_exactly(stored.data_position(), frame.data() + sizeof header, header.length);
}

int vexo_avi_reader::seek_time(Seconds target) {
    if (!is_opened()) {
        return logged(CLVT_ERR_FAILED);
    }
    NearestKeyFrame nearest(target);
    find_pos_by_strn_iframe(nearest);
    if (!nearest.position()) {
        find_pos_by_idx_file(nearest);
    }
    if (!nearest.position()) {
        find_pos_by_divide(nearest);
    }
    if (!nearest.position()) {
        CLVT_ERROR("seek failed, file = %s\n", m_path.c_str());
        return CLVT_ERR_FAILED;
    }
    m_position = *nearest.position();
    // The side index's word for a key frame is not checked against the file, so reading still
    // waits until it meets one.
    m_awaitKeyFrame = true;
    m_skipped = 0;
    return CLVT_OK;
}

void vexo_avi_reader::find_pos_by_strn_iframe(NearestKeyFrame& nearest) {
    for (const clvt_i_frame_info& keyFrame : m_keyFrames) {
        nearest.offer(keyFrame.position, keyFrame.seconds);
    }
    // The file may go on where a full table ends.
    if (m_keyFrames.size() == kMaxKeyFrames && nearest.target() > m_keyFrames.back().seconds) {
        find_target(m_keyFrames.back().position, nearest);
    }
}

void vexo_avi_reader::find_pos_by_idx_file(NearestKeyFrame& nearest) const {
    CFileIO sideIndex;
    if (sideIndex.open_file(StorePath::side_index_path(m_path), file_io_mode::kRead) != CLVT_OK) {
        // Leaves `nearest` without a position, which sends `seek_time` on to the bisection.
        return;
    }
    vexo_avi::read_side_index(sideIndex, [&](const my_aviidx_ex& record) {
        const std::int64_t position = m_layout.get_relpos_by_ofset(record.entry.offset);
        if (record.entry.flags == AVIIF_KEYFRAME && position >= m_layout.first_frame()) {
            nearest.offer(position, record.frame.seconds);
        }
        return true;
    });
}

void vexo_avi_reader::find_pos_by_divide(NearestKeyFrame& nearest) {
    // `low` is the start of the file, or a key frame that is before the target.
    std::int64_t low = m_layout.first_frame();
    // Relies on times rising along the file. Each round halves the stretch at least: 1 MiB needs
    // at most two probes to come down to 256 KiB. Finding no key frame behind the middle counts as
    // being past the target.
    for (std::int64_t high = m_dataEnd; high - low > kScannedStretch;) {
        const std::int64_t middle = low + (high - low) / 2;
        const auto keyFrame = next_key_frame(middle);
        if (keyFrame && keyFrame->head.node.header.seconds < nearest.target()) {
            low = keyFrame->position;
        } else {
            high = middle;
        }
    }
    find_target(low, nearest);
}

/// Offers the key frames from `position` up to the first that is not before the target.
void vexo_avi_reader::find_target(std::int64_t position, NearestKeyFrame& nearest) {
    while (const auto keyFrame = next_key_frame(position)) {
        const Seconds seconds = keyFrame->head.node.header.seconds;
        nearest.offer(keyFrame->position, seconds);
        // With target 100 and key frames at 90, 98 and 103, all three are offered and 98 is kept;
        // later ones could only be farther away.
        if (seconds >= nearest.target()) {
            break;
        }
        position = keyFrame->end();
    }
}

std::optional<StoredFrame> vexo_avi_reader::next_key_frame(std::int64_t position) {
    for (StoredFrame frame; check_next_frame(position, frame) == CLVT_OK; position = frame.end()) {
        if (is_i_frame(frame.head.node.header.type)) {
            return frame;
        }
    }
    // A read error ends the search just as the end of the data does, and callers cannot tell them
    // apart.
    return std::nullopt;
}

}  // namespace vexo_clipvault
