// How a series of files is named and where one of them ends, the same for recording and for saving into a folder.
#pragma once

#include <string>

#include "base/Common.h"

namespace vexo_clipvault {

constexpr std::int64_t kLargestRecording = kGiB;

/// The first of "100000.avi", "100000_1.avi", "100000_2.avi"..., for ten o'clock, that names nothing in the folder,
/// which ends in '/'.
std::string unused_avi_path(const std::string& folder, Seconds time);

/// What a frame adds to the estimated size of an open file.
std::int64_t booked_size(const Frame& frame);

/// Size and encoding, which a file states once for all its frames.
bool is_same_picture(const _tagVexoIPCVideoHeader& a, const _tagVexoIPCVideoHeader& b);

/// Whether, at a frame of that time, the file is large enough, an hour long, or ahead of a clock that was set back.
bool is_file_over(const LocalRecord& file, Seconds time, std::int64_t maxSize);

}  // namespace vexo_clipvault
