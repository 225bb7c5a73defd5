#include "AviSaveAs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "FileRules.h"

namespace vexo_clipvault {

namespace {

constexpr int kNameTries = 100;

// The frames reach the disk before the name does, so that a crash leaves the earlier file or the whole new one.
bool on_disk(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && fsync(descriptor) == 0;
    if (descriptor >= 0) {
        close(descriptor);
    }
    return synced;
}

}  // namespace

int CAviSaveAs::Finish() {
    const int closed = close_current_file();
    return closed != CLVT_OK || std::exchange(m_failed, false) ? logged(CLVT_ERR_FAILED) : CLVT_OK;
}

// A file that is finished takes the place of the one that it replaces; one that is not, or that lost a frame, is
// removed and leaves the earlier one as it was. The frames that were lost have been reported one by one, so a file
// that replaces nothing is kept with those that were not.
int CAviSaveAs::close_current_file() {
    if (!m_writer.is_opened()) {
        return CLVT_OK;
    }
    const std::string written = m_current.path;
    int result = m_writer.close_file();
    if (!m_replaced.empty()) {
        if (result != CLVT_OK || m_lostFrame || !on_disk(written) ||
            std::rename(written.c_str(), m_replaced.c_str()) != 0) {
            std::remove(written.c_str());
            result = CLVT_ERR_FAILED;
        }
        m_replaced.clear();
    }
    m_lostFrame = false;
    m_failed = m_failed || result != CLVT_OK;
    return result;
}

// The file is written beside the one that it replaces, where it can take its owner and mode; what cannot be so
// replaced (a device, a file with other names, one in a folder that takes no new file) is written where it is.
std::string CAviSaveAs::beside_if_replacing(const std::string& path) {
    struct stat previous {};
    if (stat(path.c_str(), &previous) != 0 || !S_ISREG(previous.st_mode) || previous.st_nlink > 1 ||
        access(path.c_str(), W_OK) != 0) {
        return path;
    }
    std::error_code failure;
    const std::filesystem::path target = std::filesystem::canonical(path, failure);
    if (failure) {
        return path;
    }
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        const std::string temporary =
            target.parent_path() / (".part-" + std::to_string(getpid()) + '-' + std::to_string(serial++) + ".avi");
        const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor < 0 && errno == EEXIST) {
            continue;
        }
        const bool kept = descriptor >= 0 && fchown(descriptor, previous.st_uid, previous.st_gid) == 0 &&
                          fchmod(descriptor, previous.st_mode & ACCESSPERMS) == 0;
        if (descriptor >= 0) {
            close(descriptor);
        }
        if (!kept) {
            std::remove(temporary.c_str());
            return path;
        }
        m_replaced = target;
        return temporary;
    }
    return path;
}

int CAviSaveAs::SetRecFrame(const Frame& frame) {
    if (!is_audio_frame(frame.header.type)) {
        return write_avi_file(frame);
    }
    if (frame.header.length > frame.data.size()) {
        return logged(CLVT_ERR_ARGUMENT);
    }
    for (const Frame& unit : split_audio_block(frame)) {
        if (const int result = write_avi_file(unit)) {
            return result;
        }
    }
    return CLVT_OK;
}

int CAviSaveAs::write_avi_file(const Frame& frame) {
    const FrameHeader& header = frame.header;
    if (m_folderMode && is_video_frame(header.type)) {
        apply_splitting_rules(header);
    }
    if (is_i_frame(header.type) && (m_switchPending || !m_writer.is_opened())) {
        if (const int result = open_next_file(header)) {
            // The file of that name stays. No frame that was taken is lost, so the result of this one tells it all.
            if (!m_replaced.empty()) {
                std::remove(m_current.path.c_str());
                m_replaced.clear();
            }
            return logged(result);
        }
    }
    if (!m_writer.is_opened()) {
        return CLVT_OK;
    }
    if (const int result = m_writer.write_data(frame)) {
        // A frame past the most that the format holds is refused, and loses nothing of the file.
        m_lostFrame = m_lostFrame || result != CLVT_ERR_NO_ROOM;
        return logged(result);
    }
    if (!m_switchPending) {
        m_current.end = header.seconds;
    }
    m_current.size += booked_size(frame);
    return CLVT_OK;
}

void CAviSaveAs::apply_splitting_rules(const FrameHeader& header) {
    if (!is_same_picture(header.video, m_picture) || is_file_over(m_current, header.seconds, kLargestRecording) ||
        m_writer.need_to_close_avi()) {
        m_switchPending = true;
    }
    m_picture = header.video;
}

int CAviSaveAs::open_next_file(const FrameHeader& header) {
    close_current_file();
    m_switchPending = false;
    m_current = {};
    m_current.path = m_folderMode ? unused_avi_path(m_path, header.seconds) : beside_if_replacing(m_path);
    m_current.size = kHeadSize;
    m_current.start = m_current.end = header.seconds;
    return m_writer.open_file(m_current.path, {header.video.width, header.video.height});
}

}  // namespace vexo_clipvault
