#include "data/FrameFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "data/Log.h"
#include "data/SharedState.h"

namespace {

constexpr std::uint64_t kMiB = 1024 * 1024;
// An AVI file ends at 2 GiB, and must still take the frames up to the next key frame, and its index.
constexpr std::uint64_t kAviLimit = 1900 * kMiB;

void removeIfEmpty(const std::string& path) {
    std::error_code ignored;
    if (std::filesystem::file_size(path, ignored) == 0) {
        std::filesystem::remove(path, ignored);
    }
}

}  // namespace

bool isTaken(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

int saveAviFrame(int saveHandle, const FrameView& frame) {
    return VEXO_AviFile_SaveInput(saveHandle, &frame.header(), FrameView::kHeaderSize,
                                  reinterpret_cast<const char*>(frame.data()), frame.header().length);
}

bool FrameFile::open(const std::string& path, SaveFormat format, IfExists ifExists) {
    std::string name = path;
    close();
    const char* mode = "wb";
    if (format == SaveFormat::Avi) {
        // The storage library reads a backslash as a separator. It creates its file only at the first key frame, too
        // late to tell the caller, so the file is tried here.
        std::replace(name.begin(), name.end(), '\\', '/');
        mode = "ab";
    }
    // The storage library replaces an AVI file only once it is finished, by itself.
    if (ifExists == IfExists::Replace && format != SaveFormat::Avi) {
        m_replacing = besideExisting(name);
    }
    const std::string written = m_replacing ? m_replacing->temporary : name;
    if (!m_file.Open(written.c_str(), ifExists == IfExists::Fail ? "wbx" : mode)) {
        if (m_replacing) {
            takePlace(*std::exchange(m_replacing, std::nullopt), false);
        }
        return false;
    }
    m_path = name;
    m_writtenPath = written;
    m_format = format;
    if (format == SaveFormat::Raw && append(&g_struVexoClientFileHeader, sizeof g_struVexoClientFileHeader)) {
        m_bytes = sizeof g_struVexoClientFileHeader;
    }
    if (format == SaveFormat::Avi && !startAvi(m_writtenPath)) {
        close();
    }
    return isOpen();
}

std::optional<int> FrameFile::openUnused(const std::function<std::string(int)>& nameFor, int number,
                                         SaveFormat format) {
    for (;; ++number) {
        const std::string path = nameFor(number);
        if (open(path, format, IfExists::Fail)) {
            return number;
        }
        if (!isTaken(path)) {
            return std::nullopt;
        }
    }
}

bool FrameFile::startAvi(const std::string& path) {
    m_file.Close();
    const int result = VEXO_AviFile_SaveStart_ByName(&m_aviHandle, path.c_str());
    SESSION_LOG("[%s:%d:%s] AviFile StartSave[%d]\n", result);
    return result == CLVT_OK;
}

bool FrameFile::close() {
    bool whole = m_file.Close() && !m_failed;
    if (m_aviHandle != 0) {
        const int result = VEXO_AviFile_SaveStop(m_aviHandle);
        SESSION_LOG("[%s:%d:%s] AviFile StopSave[%d]\n", result);
        whole = whole && result == CLVT_OK;
    }
    if (m_replacing) {
        whole = takePlace(*std::exchange(m_replacing, std::nullopt), whole) == Placed::kTaken;
    } else if (isOpen() && (m_format == SaveFormat::Avi || !whole)) {
        // A file that never took a frame, or that the disk took nothing of, is no recording.
        removeIfEmpty(m_writtenPath);
    }
    m_path.clear();
    m_writtenPath.clear();
    m_aviHandle = 0;
    m_hasKeyFrame = m_outOfRoom = m_failed = false;
    m_bytes = m_videoBytes = 0;
    return whole;
}

void FrameFile::write(const FrameView& frame) {
    m_hasKeyFrame = isOpen() && (m_hasKeyFrame || frame.isKey());
    if (m_hasKeyFrame && store(frame)) {
        m_bytes += frame.size();
        m_videoBytes += frame.isVideo() ? frame.size() : 0;
    }
}

void FrameFile::flush() {
    if (isOpen() && m_format != SaveFormat::Avi && !m_file.Flush()) {
        m_failed = true;
    }
}

bool FrameFile::store(const FrameView& frame) {
    if (m_format == SaveFormat::Raw) {
        return append(frame.bytes(), frame.size());
    }
    if (m_format == SaveFormat::H264) {
        return frame.isVideo() && append(frame.data(), frame.header().length);
    }
    const int result = saveAviFrame(m_aviHandle, frame);
    if (result != CLVT_OK) {
        SESSION_LOG("[%s:%d:%s] AviFile SaveInput[%d]\n", result);
    }
    m_outOfRoom = m_outOfRoom || result == CLVT_ERR_NO_ROOM;
    // A key frame that finds no room begins the next file.
    m_failed = m_failed || result == CLVT_ERR_FAILED || (result == CLVT_ERR_NO_ROOM && !frame.isKey());
    return result == CLVT_OK;
}

bool FrameFile::append(const void* bytes, std::size_t size) {
    const bool written = m_file.Write(bytes, 1, size) == size;
    m_failed = m_failed || !written;
    return written;
}

bool FrameFile::isFull(std::uint32_t limitMiB, Counting counting) const {
    const std::uint64_t counted = counting == Counting::Everything ? m_bytes : m_videoBytes;
    return counted >= limitMiB * kMiB || (m_format == SaveFormat::Avi && nearsAviLimit());
}

// By the size on disk, which has each frame's prefix and the silence that fills gaps in the sound.
bool FrameFile::nearsAviLimit() const {
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(m_writtenPath, unknown);
    return m_outOfRoom || (!unknown && size >= kAviLimit);
}
