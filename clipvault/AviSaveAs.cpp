#include "AviSaveAs.h"

#include "FileRules.h"

namespace vexo_clipvault {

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
            return logged(result);
        }
    }
    if (!m_writer.is_opened()) {
        return CLVT_OK;
    }
    if (const int result = m_writer.write_data(frame)) {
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
    m_switchPending = false;
    m_current = {};
    m_current.path = m_folderMode ? unused_avi_path(m_path, header.seconds) : m_path;
    m_current.size = kHeadSize;
    m_current.start = m_current.end = header.seconds;
    return m_writer.open_file(m_current.path, {header.video.width, header.video.height});
}

}  // namespace vexo_clipvault
