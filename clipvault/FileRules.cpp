#include "FileRules.h"

#include "FileManager.h"
#include "avi/Format.h"
#include "base/StorePath.h"

namespace vexo_clipvault {

std::string unused_avi_path(const std::string& folder, Seconds time) {
    std::string path = StorePath::recording_path(folder, time);
    for (int number = 1; CFileManager::is_file_exist(path) || CFileManager::is_link(path); ++number) {
        path = StorePath::recording_path(folder, time, number);
    }
    return path;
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
