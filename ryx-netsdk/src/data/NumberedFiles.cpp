#include "data/NumberedFiles.h"

#include <algorithm>
#include <cstring>

namespace {

struct Extension {
    const char* text;
    SaveFormat format;
};

// In a name with several, the first of this list counts. The first for a format is what its numbered files get.
constexpr Extension kExtensions[] = {
    {".avi", SaveFormat::Avi},
    {".h264", SaveFormat::H264},
    {".u7", SaveFormat::Raw},
    {".mp4", SaveFormat::Raw},
};

// Where the file's name has it, in either case; null when it has not.
const char* findIn(const std::string& path, const Extension& extension) {
    const std::size_t nameAt = path.rfind('/') + 1;
    return strcasestr(path.c_str() + nameAt, extension.text);
}

}  // namespace

std::optional<SaveFormat> formatNamedBy(const std::string& path) {
    for (const Extension& extension : kExtensions) {
        if (findIn(path, extension)) {
            return extension.format;
        }
    }
    return std::nullopt;
}

bool NumberedFiles::open(const std::string& path, SaveFormat format, std::uint32_t limitMiB) {
    m_firstPath = path;
    m_format = format;
    m_limitMiB = limitMiB;
    m_failed = !m_file.open(path, format);
    return !m_failed;
}

void NumberedFiles::close() {
    m_failed = !m_file.close() || m_failed;
}

void NumberedFiles::write(const FrameView& frame) {
    m_file.write(frame);
    if (frame.isKey() && m_file.isOpen() && m_file.isFull(m_limitMiB, FrameFile::Counting::VideoFrames)) {
        close();
        m_failed = !m_file.open(nextPath(), m_format) || m_failed;
        m_file.write(frame);
    }
}

std::string NumberedFiles::nextPath() {
    const Extension& extension = *std::find_if(std::begin(kExtensions), std::end(kExtensions),
                                               [&](const Extension& each) { return each.format == m_format; });
    const std::string number = std::to_string(m_counter++);
    const char* stemEnd = findIn(m_firstPath, extension);
    return stemEnd ? std::string(m_firstPath.c_str(), stemEnd) + number + extension.text : m_firstPath + '_' + number;
}
