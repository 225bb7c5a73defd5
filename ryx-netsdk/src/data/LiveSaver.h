// The two ways in which a live stream is saved, which may run side by side: into one raw file that the host names, and
// into dated files under the file root. A file begins at a key frame. Any thread may call anything.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "ThreadSafety.h"
#include "data/FrameFile.h"
#include "data/LinkMode.h"
#include "trellis/errors.h"

class LiveSaver {
public:
    LiveSaver(int channel, LinkMode mode) : m_channel(channel), m_mode(mode) {}

    /// Another path takes over at the next key frame; the present one is refused. Last error U7_ERR_CREATE_FILE for one
    /// that cannot be written.
    bool SaveRealData(const std::string& path);
    /// False when the disk did not take all of a file saved since the start.
    bool StopSaveRealData();

    /// False without a file root. `serial` is the device's own text, and may hold anything.
    bool SaveRealDataV2(const std::string& serial, std::uint32_t limitMiB);
    /// U7_ERR_CALL_ORDER when it was not running, and U7_ERR_WRITE_FILE when the disk did not take all of a file
    /// since the start.
    U7_NET_DVR_ERROR StopSaveRealDataV2();

    /// Takes a video frame or one audio unit.
    void save(const FrameView& frame);

private:
    struct DatedSaving {
        std::string deviceFolder;
        std::uint32_t limitMiB;
    };

    void chooseDatedFile() REQUIRES(m_saveLock);
    void openDatedFile(SaveFormat format) REQUIRES(m_saveLock);
    void finishDatedFile() REQUIRES(m_saveLock);
    std::string makeDatedFolder(const std::tm& now) const REQUIRES(m_saveLock);

    const int m_channel;
    const LinkMode m_mode;

    StdMutex m_saveLock;
    std::string m_plainPath GUARDED_BY(m_saveLock);  ///< empty while plain saving is off
    FrameFile m_plainFile GUARDED_BY(m_saveLock);
    bool m_plainLost GUARDED_BY(m_saveLock) = false;  ///< a file that the disk did not take whole
    std::optional<DatedSaving> m_dated GUARDED_BY(m_saveLock);
    FrameFile m_datedFile GUARDED_BY(m_saveLock);
    bool m_datedLost GUARDED_BY(m_saveLock) = false;
};
