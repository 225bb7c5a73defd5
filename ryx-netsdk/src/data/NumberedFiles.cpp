#include "data/NumberedFiles.h"

#include <algorithm>
#include <cstring>
#include <utility>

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
    // What the present series lost is for the close to tell; a file that cannot be opened is told at once.
    m_failed = !m_file.close() || m_failed;
    m_firstPath = path;
    m_format = format;
    m_limitMiB = limitMiB;
    return m_file.open(path, format);
}

bool NumberedFiles::close() {
    const bool closed = m_file.close();
    return !std::exchange(m_failed, false) && closed;
}

void NumberedFiles::write(const FrameView& frame) {
    m_file.write(frame);
    if (frame.isKey() && m_file.isOpen() && m_file.isFull(m_limitMiB, FrameFile::Counting::VideoFrames)) {
        m_failed = !m_file.close() || m_failed;
        // The host never named these, so a file that has one of their names is not theirs to replace.
        const auto number = m_file.openUnused([this](int each) { return numberedPath(each); }, m_counter, m_format);
        m_failed = !number || m_failed;
        m_counter = number.value_or(m_counter) + 1;
        m_file.write(frame);
    }
}

std::string NumberedFiles::numberedPath(int number) const {
    const Extension& extension = *std::find_if(std::begin(kExtensions), std::end(kExtensions),
                                               [&](const Extension& each) { return each.format == m_format; });
    const std::string text = std::to_string(number);
    const char* stemEnd = findIn(m_firstPath, extension);
    return stemEnd ? std::string(m_firstPath.c_str(), stemEnd) + text + extension.text : m_firstPath + '_' + text;
}
