// Reads the frames of one recording, finished or still growing. Nothing in the file is trusted.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "avi/Frames.h"

namespace vexo_clipvault {

struct RecordingDescription;

enum class frame_read_mod_e { kKeyFrames = 1, kVideo = 2, kAll = 3, kAudio = 4 };

struct FrameFilter {
    frame_read_mod_e mode = frame_read_mod_e::kAll;
    int skipCount = 0;  ///< with kKeyFrames: those passed over before each one delivered
    TypeMask mask = kAllTypesMask;
};

/// One thread at a time.
class vexo_avi_reader {
public:
    /// Opens read-only, positioned at the first key frame. Closes an open file first. A file that a repair could only
    /// describe in memory is read as that description gives it.
    int open_file(const std::string& path);
    void close_file();
    bool is_opened() const { return m_file.is_opened(); }
    bool open_is_cur_file(const std::string& path) const { return is_opened() && path == m_path; }

    /// Fills `frame` with the header and data of the next frame that passes. Where the mask leaves out video, reading
    /// goes on at a key frame. CLVT_ERR_END_OF_FILE when no further whole frame is there, which may change while the
    /// file grows. CLVT_ERR_FAILED when the file cannot be read, and always in reverse.
    int read_data(const FrameFilter& filter, std::vector<unsigned char>& frame);

    /// Goes to the key frame nearest in time, the earlier of two as near.
    int seek_time(Seconds target);

    void set_reverse_read(bool reverse) { m_reverse = reverse; }

private:
    class NearestKeyFrame;

    void check_avi_idx1();
    int check_next_frame(std::int64_t position, StoredFrame& frame);
    bool admit(const StoredFrame& frame, const FrameFilter& filter);
    void skip_unwanted_groups(TypeMask mask);
    int deliver(const StoredFrame& stored, std::vector<unsigned char>& frame) const;

    void find_pos_by_strn_iframe(NearestKeyFrame& nearest);
    void find_pos_by_idx_file(NearestKeyFrame& nearest) const;
    void find_pos_by_divide(NearestKeyFrame& nearest);
    void find_target(std::int64_t position, NearestKeyFrame& nearest);
    std::optional<StoredFrame> next_key_frame(std::int64_t position);

    std::string m_path;
    CFileIO m_file;
    AviLayout m_layout;
    /// What a repair found in a file that it could not write, from which the file is read in place of its own tables.
    std::shared_ptr<const RecordingDescription> m_described;
    std::vector<clvt_i_frame_info> m_keyFrames;  ///< from the file's table, in file order
    bool m_finished = false;
    std::int64_t m_dataEnd = 0;  ///< in a growing file, its size when last asked

    std::int64_t m_position = 0;
    bool m_awaitKeyFrame = true;
    int m_skipped = 0;
    bool m_reverse = false;
};

}  // namespace vexo_clipvault
