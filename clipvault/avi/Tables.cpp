/*
 * Builds the segment and key-frame tables by being fed one frame record after another, and later
 * reads them back and answers from them. A record first goes to the key-frame groups; a video
 * record then moves the running time on and extends or begins a segment. These steps share the
 * flag for a new segment and the end of the last one, so records have to come in file order. The
 * reading half does not trust what is on disk: counts, positions and times are checked before they
 * are used.
 */
#include "avi/Tables.h"

#include <algorithm>

#include "base/Log.h"

namespace vexo_clipvault {
namespace {

/// Up to this far from the segment's end, the true distance of two frames counts as running time.
constexpr Seconds kLongestMeasuredGap = 2;
/// Further than this, or backwards, the segment is over.
constexpr Seconds kLongestGapInSegment = 5;

}  // namespace

void TableBuilder::update_strn_recseg(const my_aviidx_ex& record) {
    const bool keyFrame = record.entry.flags == AVIIF_KEYFRAME;
    add_to_group(record.frame, keyFrame);
    if (record.entry.chunkId != kVideoChunk) {
        ++m_audioFrames;
        m_audioBytes += record.entry.size;
        return;
    }
    // The first video frame has no predecessor to measure from. Later, the time step must come
    // before `add_to_segment`, which overwrites the segment end that the gap is measured from.
    if (m_videoFrames++ > 0) {
        advance_time(record.frame);
    }
    add_to_segment(record.frame, keyFrame);
    m_lastVideo = record.frame;
}

void TableBuilder::add_to_group(const clvt_i_frame_info& frame, bool keyFrame) {
    std::uint32_t& count = m_tables->keyFrameCount;
    if (keyFrame) {
        if (count < kMaxKeyFrames) {
            m_tables->keyFrames[count++] = frame;
        }
        ++m_keyFramesSeen;
    } else if (count > 0) {
        // Audio and dependent frames add their bytes to the group of the latest stored key frame.
        // Those before the first key frame belong to no group and are not counted here.
        m_tables->keyFrames[count - 1].bytes += frame.bytes;
    }
}

void TableBuilder::advance_time(const clvt_i_frame_info& frame) {
    std::int64_t step = kNominalFrameMicroseconds;
    if (const clvt_rec_seg_info* segment = last_segment()) {
        const Seconds gap = frame.seconds - segment->end;
        // The gap is in whole seconds. One of 3 to 5 keeps the segment but adds only the nominal
        // step; 6 or -1 also adds the nominal step, and ends the segment.
        if (gap < 0 || gap > kLongestGapInSegment) {
            m_newSegment = true;
        } else if (gap <= kLongestMeasuredGap) {
            // From 10 s 900000 µs to 11 s 100000 µs the gap is 1, and the step is 1000000 + 100000
            // - 900000 = 200000.
            step = (Seconds{frame.seconds} - m_lastVideo.seconds) * kMicrosecondsPerSecond + frame.microseconds -
                   m_lastVideo.microseconds;
        }
    }
    m_elapsed.microseconds += step;
    if (m_elapsed.microseconds >= kMicrosecondsPerSecond) {
        m_elapsed.microseconds -= kMicrosecondsPerSecond;
        ++m_elapsed.seconds;
    }
}

void TableBuilder::add_to_segment(const clvt_i_frame_info& frame, bool keyFrame) {
    // `m_newSegment` is tested first because it is true until a segment exists, when
    // `last_segment()` would be null. A changed mask begins a segment only at a key frame.
    if (keyFrame && (m_newSegment || last_segment()->mask != frame.mask)) {
        m_newSegment = false;
        if (m_tables->rec_seg_cnt < kMaxSegments) {
            m_tables->segments[m_tables->rec_seg_cnt++] = {frame.mask, frame.seconds, frame.seconds};
        }
        ++m_segmentsStarted;
    }
    // After a break, frames up to the next key frame extend nothing, so the old segment keeps its
    // end.
    if (!m_newSegment) {
        last_segment()->end = frame.seconds;
    }
}

clvt_rec_seg_info* TableBuilder::last_segment() {
    return m_tables->rec_seg_cnt > 0 ? &m_tables->segments[m_tables->rec_seg_cnt - 1] : nullptr;
}

namespace vexo_avi {

int read_tables(const CFileIO& file, AviLayout& layout, StrnTables& tables) {
    // Cleared first, so that a return before the record is read leaves empty tables.
    tables.rec_seg_cnt = 0;
    tables.keyFrameCount = 0;
    const std::int64_t size = file.file_size();
    if (size <= kHeadSize) {
        return logged(size < 0 ? CLVT_ERR_FAILED : CLVT_ERR_FILE);
    }
    if (const int result = check_head(file, layout)) {
        return result;
    }
    if (!layout.tables) {
        return CLVT_OK;
    }
    if (file.read_record(*layout.tables, tables) != CLVT_OK) {
        return logged(CLVT_ERR_FAILED);
    }
    // Made for more than the file holds, by now: a file cut short tells no more by its tables than one without.
    const auto keyFrames = get_iframe_info(tables);
    // One group whose prefix would not fit in the file discards both tables. A key-frame count
    // beyond the table's size gives an empty list here and passes; `get_iframe_info` turns it down
    // again for later callers.
    if (std::any_of(keyFrames.begin(), keyFrames.end(),
                    [&](const clvt_i_frame_info& group) { return group.position + kPrefixSize > size; })) {
        CLVT_WARN("tables point past the end, file_size = %d\n", as_int(size));
        tables.rec_seg_cnt = 0;
        tables.keyFrameCount = 0;
    }
    return CLVT_OK;
}

RecSegments get_recseg_info(const StrnTables& tables) {
    RecSegments segments;
    if (tables.rec_seg_cnt > kMaxSegments) {
        CLVT_ERROR("m_recseg_strn.rec_seg_cnt = %d, rec_seg_cnt = %d\n", tables.rec_seg_cnt, kMaxSegments);
        return segments;
    }
    for (std::uint32_t i = 0; i < tables.rec_seg_cnt; ++i) {
        const RecSegment segment{tables.segments[i].mask, tables.segments[i].begin, tables.segments[i].end};
        // A bad entry is dropped by itself: 100 to 90 goes, while 100 to 100 is kept.
        if (segment.begin >= 0 && segment.begin <= segment.end && segment.end <= UINT32_MAX &&
            segment.end - segment.begin <= kMaxSegmentSeconds) {
            segments.push_back(segment);
        } else {
            CLVT_WARN("rec_seg error, i = %d, begin_sec = %d, end_sec = %d \n", i, as_int(segment.begin),
                      as_int(segment.end));
        }
    }
    return segments;
}

std::vector<clvt_i_frame_info> get_iframe_info(const StrnTables& tables) {
    return {tables.keyFrames, tables.keyFrames + (tables.keyFrameCount <= kMaxKeyFrames ? tables.keyFrameCount : 0)};
}

std::int64_t get_data_size(const StrnTables& tables, const RecSegment& range) {
    std::int64_t bytes = 0;
    for (const clvt_i_frame_info& group : get_iframe_info(tables)) {
        // Stopping here relies on groups standing in ascending time.
        if (group.seconds > range.end) {
            break;
        }
        // A group counts whole, by its start: for 10 to 20, one that starts at 9 adds nothing, and
        // one that starts at 20 adds all its bytes.
        if (group.seconds >= range.begin && (group.mask & range.mask)) {
            bytes += group.bytes;
        }
    }
    return bytes;
}

}  // namespace vexo_avi
}  // namespace vexo_clipvault
