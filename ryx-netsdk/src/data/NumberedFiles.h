// The files into which a playback or a download is saved: the one that the host names, and numbered ones after it.
// It has no lock of its own.
#pragma once

#include <optional>
#include <string>

#include "data/FrameFile.h"

/// The format that the file's name asks for, if any. The folders above it have no say.
std::optional<SaveFormat> formatNamedBy(const std::string& path);

class NumberedFiles {
public:
    static constexpr std::uint32_t kDefaultLimitMiB = 1024;

    /// Ends the present series and begins another, whose numbers carry on. False when its file cannot be written.
    bool open(const std::string& path, SaveFormat format, std::uint32_t limitMiB);
    /// Ends the series. False when some of the files since the last close did not reach the disk.
    bool close();
    /// Of the latest series; raw before the first.
    SaveFormat format() const { return m_format; }

    /// The key frame that fills a file also begins the next.
    void write(const FrameView& frame);
    void flush() { m_file.flush(); }
    /// Whether some of the files since the last close has not reached the disk.
    bool hasFailed() const { return m_failed || m_file.hasFailed(); }

private:
    std::string numberedPath(int number) const;

    FrameFile m_file;
    std::string m_firstPath;
    SaveFormat m_format = SaveFormat::Raw;
    std::uint32_t m_limitMiB = kDefaultLimitMiB;
    int m_counter = 1;
    bool m_failed = false;
};
