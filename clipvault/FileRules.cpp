#include "FileRules.h"

#include <climits>
#include <cstdio>

#include "GlobalObj.h"
#include "avi/Format.h"

namespace vexo_clipvault {

std::string time_of_day_name(Seconds time) {
    const tag_clvt_time_info clock = CGlobalObject::gmtime_utc(time);
    char name[NAME_MAX];
    std::snprintf(name, sizeof name, "%02d%02d%02d", clock.hour, clock.minute, clock.second);
    return name;
}

std::int64_t booked_size(const Frame& frame) {
    return frame.data.size() + kFrameHeaderSize + sizeof(Idx1Entry);
}

bool is_same_picture(const _tagVexoIPCVideoHeader& a, const _tagVexoIPCVideoHeader& b) {
    return a.width == b.width && a.height == b.height && a.encoding == b.encoding;
}

bool is_file_over(const LocalRecord& file, Seconds time, std::int64_t maxSize) {
    return file.size >= maxSize || time - file.start >= kHour || time < file.end;
}

}  // namespace vexo_clipvault
