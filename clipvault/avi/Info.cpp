/*
 * Answers questions about a recording by its path, and starts repairs on it. The queries go
 * through with_tables, which gets the tables from memory or from disk, and then work on the
 * segments or sizes taken from them. The repairs run under unless_locked, so that they do not
 * touch a file that is still being written, while the plain checks of a file's header open it for
 * reading without a claim.
 */
#include "avi/Info.h"

#include <algorithm>

#include "avi/Described.h"
#include "avi/Sync.h"
#include "base/Log.h"

namespace vexo_clipvault {
namespace {

/// Calls `use` with the tables of the file.
template <class Use>
int with_tables(const std::string& path, Use use) {
    CFileIO file;
    if (file.open_file(path, file_io_mode::kRead) != CLVT_OK) {
        CLVT_ERROR("open file failed, %s\n", path.c_str());
        return CLVT_ERR_FAILED;
    }
    // Asked before the disk, because a file that could only be described in memory has no usable
    // tables of its own to read. On a failure `use` does not run, so the caller's results stay as
    // they were.
    if (const auto described = described_files::find(file)) {
        use(*described->tables);
        return CLVT_OK;
    }
    AviLayout layout;
    const auto tables = std::make_unique<StrnTables>();
    const int result = vexo_avi::read_tables(file, layout, *tables);
    if (result == CLVT_OK) {
        use(*tables);
    }
    return result;
}

void get_rectype_time(const RecSegments& segments, const RecSegment& range, DayMap& map) {
    // Seconds are counted from the start of the day on which the range begins. Clipping keeps the
    // index from going below 0, and kDay stops it at midnight: a segment from second 5 to second
    // 10 marks 5 to 9. Where segments overlap, the later one in the list wins.
    const Seconds day = day_start(range.begin);
    for (const RecSegment& segment : vexo_avi::clip_segments(segments, range)) {
        for (Seconds second = segment.begin - day; second < std::min(segment.end - day, kDay); ++second) {
            map[second] = static_cast<std::uint8_t>(segment.mask);
        }
    }
}

/// Runs `change` unless another open file holds the file's lock: its writer's, in this process or another, or that of
/// a repair there.
template <class Change>
int unless_locked(const std::string& path, Change change) {
    // The claim has to live until `change` has returned, so it is held in a named variable.
    const auto claim = CFileIO::claim(path);
    return claim ? change() : CLVT_ERR_FAILED;
}

/// What `look` tells of the file, opened for reading, or `unopened` when it does not open.
template <class Answer, class Look>
Answer looking_at(const std::string& path, Answer unopened, Look look) {
    CFileIO file;
    return file.open_file(path, file_io_mode::kRead) == CLVT_OK ? Answer(look(file)) : unopened;
}

}  // namespace

int avi_repair_abnormal_file(const std::string& path) {
    return logged(unless_locked(path, [&] { return vexo_avi_sync::restore_avi_file(path); }));
}

int avi_rebuild_lost_tables(const std::string& path) {
    return logged(unless_locked(path, [&] {
        const int result = vexo_avi_sync::rebuild_avi_file(path);
        if (result != CLVT_ERR_FILE) {
            return result;
        }
        // Its frames are only unreadable to the store; and a file whose header cannot be read may be anybody's.
        return avi_is_foreign_file(path).value_or(true) ? CLVT_ERR_FAILED : result;
    }));
}

int avi_cut_empty_tail(const std::string& path) {
    return unless_locked(path, [&] { return vexo_avi_sync::cut_empty_tail(path); });
}

std::optional<bool> avi_is_foreign_file(const std::string& path) {
    return looking_at(path, std::optional<bool>(), vexo_avi::is_foreign_avi);
}

bool avi_is_empty_leftover(const std::string& path) {
    return looking_at(path, false, vexo_avi::is_empty_leftover);
}

bool avi_runs_past_end(const std::string& path) {
    return looking_at(path, false, vexo_avi::runs_past_end);
}

int avi_get_recseg_by_name(const std::string& path, RecSegments& segments) {
    return with_tables(path, [&](const StrnTables& tables) { segments = vexo_avi::get_recseg_info(tables); });
}

int avi_get_recinfo_by_name(LocalRecord& record) {
    RecSegments segments;
    const int result = avi_get_recseg_by_name(record.path, segments);
    return result != CLVT_OK ? result : vexo_avi::get_recinfo_by_name(segments, record);
}

int avi_get_datasize_by_name(const std::string& path, const RecSegment& range, std::int64_t& bytes) {
    return with_tables(path, [&](const StrnTables& tables) { bytes = vexo_avi::get_data_size(tables, range); });
}

int avi_get_rectype_time(const std::string& path, const RecSegment& range, DayMap& map) {
    RecSegments segments;
    if (const int result = avi_get_recseg_by_name(path, segments)) {
        return result;
    }
    get_rectype_time(segments, range, map);
    // An error only when the file has no segments at all; segments that all miss the range leave
    // the map alone and give CLVT_OK.
    return segments.empty() ? logged(CLVT_ERR_FILE) : CLVT_OK;
}

namespace vexo_avi {

int get_recinfo_by_name(const RecSegments& segments, LocalRecord& record) {
    if (segments.empty()) {
        CLVT_ERROR("file %s, the record segment count is zero !!!\n", record.path.c_str());
        return CLVT_ERR_FILE;
    }
    record.mask = 0;
    record.start = segments.front().begin;
    record.end = segments.front().end;
    for (const RecSegment& segment : segments) {
        record.mask |= segment.mask;
        // A segment that ends more than kMaxSegmentSeconds after the start does not stretch the
        // record's end, yet its type has already gone into the mask.
        if (segment.end - record.start <= kMaxSegmentSeconds) {
            record.end = std::max(record.end, segment.end);
        }
    }
    return CLVT_OK;
}

RecSegments clip_segments(const RecSegments& segments, const RecSegment& range) {
    RecSegments clipped;
    for (const RecSegment& segment : segments) {
        // Both ends count as inside, so a segment from 100 to 200 meets a range from 200 to 300
        // and is cut to 200 to 200, for which get_rectype_time marks nothing. One shared type is
        // enough, and the segment then keeps its whole mask.
        if (segment.begin <= range.end && segment.end >= range.begin && (segment.mask & range.mask)) {
            clipped.push_back({segment.mask, std::max(segment.begin, range.begin), std::min(segment.end, range.end)});
        }
    }
    return clipped;
}

}  // namespace vexo_avi
}  // namespace vexo_clipvault
