// A position in the recordings of one channel on one day, which moves from frame to frame and from file to file.
#pragma once

#include <optional>
#include <set>
#include <vector>

#include "avi/Reader.h"

namespace vexo_clipvault {

/// The segments say which files to read and where to enter them. A file is then read through once, so no frame in
/// range is left out or repeated, however its segments meet. One thread at a time.
class ChannelCursor {
public:
    enum class Step {
        kFrame,
        kNothing,   ///< this step gave no frame, and the next may
        kLiveEdge,  ///< the file is being written, and has no more yet
        kNoFile,    ///< no file is left, or none yet
    };

    /// With `follow`, files that grow or appear are picked up.
    ChannelCursor(const RecQuery& query, bool follow) : m_query(query), m_follow(follow) {}

    /// Goes to the key frame nearest to `time`, or else to the first segment after it, whose begin is returned; nothing
    /// when there is no such segment. An earlier time on the same day widens the range.
    std::optional<Seconds> OpenFileByTime(Seconds time);

    Step Advance(const FrameFilter& filter);

    /// After kFrame: the header followed by the data.
    std::vector<unsigned char>& frame() { return m_frame; }
    FrameHeader header() const;

private:
    void UpdateRecFileLst();
    std::optional<LocalRecord> GetNextFileName();
    Step OpenNextFile();
    int OpenFileByName(const LocalRecord& segment);
    void CloseFile() { m_file.close_file(); }
    bool IsWriting(const std::string& path) const;
    Step Classify();

    RecQuery m_query;
    const bool m_follow;
    std::optional<RecordSet> m_segments;  ///< an entry for each segment; nothing when they have to be listed anew
    Seconds m_from = 0;                   ///< the time last gone to
    std::set<std::string> m_entered;      ///< the files entered since
    LocalRecord m_current;
    vexo_avi_reader m_file;
    std::vector<unsigned char> m_frame;
};

}  // namespace vexo_clipvault
