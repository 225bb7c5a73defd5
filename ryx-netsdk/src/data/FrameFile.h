// The file into which a live stream, a playback or a download is saved. It has no lock of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "IOFile.h"
#include "data/FrameView.h"
#include "data/Transfer.h"

enum class SaveFormat {
    Raw,   ///< the stream-file header, then whole frames
    H264,  ///< the data of the video frames alone
    Avi,
};

/// Whether something, even a link that leads nowhere, has that name.
bool isTaken(const std::string& path);

/// Gives a frame to one of the storage library's save handles, and returns its result.
int saveAviFrame(int saveHandle, const FrameView& frame);

class FrameFile {
public:
    enum class IfExists { Replace, Fail };
    /// What counts towards a size limit. A frame counts with its header, whatever the format keeps of it.
    enum class Counting { Everything, VideoFrames };

    FrameFile() = default;
    ~FrameFile() { close(); }

    /// Closes the present file first. False when the new one cannot be written. A file that it replaces stays as it
    /// was until the new one is closed whole.
    bool open(const std::string& path, SaveFormat format, IfExists ifExists = IfExists::Replace);
    /// Opens the first name that `nameFor` gives, counting from `number`, that nothing has taken yet, so that no file
    /// is ever replaced. The number of the name used; none when a free name cannot be written.
    std::optional<int> openUnused(const std::function<std::string(int)>& nameFor, int number, SaveFormat format);
    /// False when the disk has not taken all that the file was given. A new file that holds nothing then is removed.
    bool close();

    bool isOpen() const { return !m_path.empty(); }
    /// Empty while no file is open.
    const std::string& path() const { return m_path; }
    SaveFormat format() const { return m_format; }

    /// Takes a video frame or one audio unit. Whatever comes before the file's first key frame is passed over.
    void write(const FrameView& frame);
    /// Hands what is buffered to the system.
    void flush();
    /// Whether something has been lost since the file was opened.
    bool hasFailed() const { return m_failed; }

    /// Whether it is time for the next file. An AVI file is also full when it nears the most that the format holds.
    bool isFull(std::uint32_t limitMiB, Counting counting) const;

private:
    bool nearsAviLimit() const;
    bool startAvi(const std::string& path);
    bool store(const FrameView& frame);
    bool append(const void* bytes, std::size_t size);

    std::string m_path;
    std::string m_writtenPath;          ///< m_path, or the file beside it that is to replace it
    std::optional<Beside> m_replacing;  ///< where m_writtenPath is to take the place of another file
    SaveFormat m_format = SaveFormat::Raw;
    IOFile m_file;
    int m_aviHandle = 0;
    bool m_hasKeyFrame = false;
    bool m_outOfRoom = false;
    bool m_failed = false;
    std::uint64_t m_bytes = 0;
    std::uint64_t m_videoBytes = 0;
};
