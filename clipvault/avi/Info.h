// Repair of a recording, and what its tables tell about it, by file name.
//
// The functions that read a file answer CLVT_ERR_FILE when they read it and found no recording, and CLVT_ERR_FAILED
// when they could not read it. Only the first may be a reason to delete it. A file that a repair could only describe
// in memory is answered from that description.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "base/Common.h"

namespace vexo_clipvault {

/// See `vexo_avi_sync::restore_avi_file`. CLVT_ERR_FAILED, with nothing done, while another open file holds the
/// recording's lock.
int avi_repair_abnormal_file(const std::string& path);

/// See `vexo_avi_sync::rebuild_avi_file`. The same while the lock is held elsewhere; CLVT_ERR_FAILED too for another
/// program's AVI file, whose frames the store cannot read, and for a file whose header cannot be read to tell.
int avi_rebuild_lost_tables(const std::string& path);

/// See `vexo_avi_sync::cut_empty_tail`. CLVT_ERR_FAILED, with nothing done, while another open file holds the
/// recording's lock.
int avi_cut_empty_tail(const std::string& path);

/// Whether the file is an AVI file that another program laid out (`vexo_avi::is_foreign_avi`); nothing when it cannot
/// be opened or read, which tells neither.
std::optional<bool> avi_is_foreign_file(const std::string& path);

/// See `vexo_avi::is_empty_leftover`: false, too, for a file that does not open.
bool avi_is_empty_leftover(const std::string& path);

/// See `vexo_avi::runs_past_end`.
bool avi_runs_past_end(const std::string& path);

/// The valid segments, of which there may be none.
int avi_get_recseg_by_name(const std::string& path, RecSegments& segments);

/// Sets the record's mask, start and end from its file.
int avi_get_recinfo_by_name(LocalRecord& record);

/// The bytes of the groups of pictures that start within `range` and share a type with it.
int avi_get_datasize_by_name(const std::string& path, const RecSegment& range, std::int64_t& bytes);

/// The low byte of the record type mask for each second of a day.
using DayMap = std::array<std::uint8_t, kDay>;

/// Marks the seconds of `range` that the file has recorded with a type of `range`, and leaves the others as they are.
/// The last second of a segment is not marked.
int avi_get_rectype_time(const std::string& path, const RecSegment& range, DayMap& map);

namespace vexo_avi {

/// Sets the record's mask, start and end from the segments of its file; CLVT_ERR_FILE when there are none.
int get_recinfo_by_name(const RecSegments& segments, LocalRecord& record);

/// The segments that meet `range` in time and type, cut to it.
RecSegments clip_segments(const RecSegments& segments, const RecSegment& range);

}  // namespace vexo_avi
}  // namespace vexo_clipvault
