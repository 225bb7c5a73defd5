// The segment and key-frame tables of a recording: the one builder of them, and the questions that they answer.
#pragma once

#include <vector>

#include "avi/Head.h"

namespace vexo_clipvault {

/// Follows a file frame by frame. Writing, finishing and repairing all feed it, and so agree on the tables.
class TableBuilder {
public:
    void update_strn_recseg(const my_aviidx_ex& record);

    const StrnTables& tables() const { return *m_tables; }
    /// Whether the tables have run out of room.
    bool is_full() const { return m_segmentsStarted >= kMaxSegments || m_keyFramesSeen > kMaxKeyFrames; }
    std::uint32_t video_frames() const { return m_videoFrames; }
    std::uint32_t audio_frames() const { return m_audioFrames; }
    /// The data of the audio frames, silence included.
    std::int64_t audio_bytes() const { return m_audioBytes; }
    /// From the first video frame to the last, summed from frame to frame; a gap counts as one nominal frame.
    tagavi_timeval elapsed() const { return m_elapsed; }

private:
    void add_to_group(const clvt_i_frame_info& frame, bool keyFrame);
    void advance_time(const clvt_i_frame_info& frame);
    void add_to_segment(const clvt_i_frame_info& frame, bool keyFrame);
    clvt_rec_seg_info* last_segment();

    std::unique_ptr<StrnTables> m_tables = std::make_unique<StrnTables>();
    std::uint32_t m_videoFrames = 0;
    std::uint32_t m_audioFrames = 0;
    std::int64_t m_audioBytes = 0;
    int m_segmentsStarted = 0;
    int m_keyFramesSeen = 0;
    bool m_newSegment = true;  ///< the next key frame begins one
    clvt_i_frame_info m_lastVideo{};
    tagavi_timeval m_elapsed;
};

namespace vexo_avi {

/// `check_head`, and the tables, which are empty in a file that has not been closed, and in one that has been cut
/// short of a frame that they list.
int read_tables(const CFileIO& file, AviLayout& layout, StrnTables& tables);

/// The valid segments. Here and below, a table whose count is beyond its size is empty.
RecSegments get_recseg_info(const StrnTables& tables);
std::vector<clvt_i_frame_info> get_iframe_info(const StrnTables& tables);
/// The bytes of the groups of pictures that start within `range` and share a type with it.
std::int64_t get_data_size(const StrnTables& tables, const RecSegment& range);

}  // namespace vexo_avi
}  // namespace vexo_clipvault
