#include "ChannelCursor.h"

#include <algorithm>
#include <cstring>

#include "GlobalObj.h"

namespace vexo_clipvault {

std::optional<Seconds> ChannelCursor::OpenFileByTime(Seconds time) {
    Seconds& begin = m_query.range.begin;
    const bool widens = time < begin && day_start(time) == day_start(begin);
    if (widens) {
        begin = time;
    }
    if (widens || m_follow) {
        m_segments.reset();
    }
    m_from = time;
    m_entered.clear();
    CloseFile();
    return OpenNextFile() == Step::kNoFile ? std::nullopt : std::optional(m_current.start);
}

void ChannelCursor::UpdateRecFileLst() {
    RecordSet segments;
    for (const LocalRecord& file : library().StorageMan().QueryRecFileList(m_query)) {
        // A following cursor asks twice a second, and lists everything again when it goes back.
        if (m_follow && m_entered.count(file.path)) {
            continue;
        }
        for (const RecSegment& segment : library().RecSegMan().GetSegmentsOf(file, m_query.range)) {
            segments.insert({file.path, file.size, segment.mask, segment.begin, segment.end, file.channel});
        }
    }
    m_segments = std::move(segments);
}

std::optional<LocalRecord> ChannelCursor::GetNextFileName() {
    const auto next = [this]() -> std::optional<LocalRecord> {
        const auto found = std::find_if(m_segments->begin(), m_segments->end(), [this](const LocalRecord& segment) {
            return segment.end >= m_from && !m_entered.count(segment.path);
        });
        return found != m_segments->end() ? std::optional(*found) : std::nullopt;
    };
    if (!m_segments || (m_follow && !next())) {
        UpdateRecFileLst();
    }
    return next();
}

ChannelCursor::Step ChannelCursor::OpenNextFile() {
    while (const auto segment = GetNextFileName()) {
        m_current = *segment;
        // Asked first: the frames of a file that has only just been begun may still be on their way to the disk.
        const bool growing = IsWriting(segment->path);
        const int result = OpenFileByName(*segment);
        if (result != CLVT_OK && growing) {
            return Step::kLiveEdge;
        }
        m_entered.insert(segment->path);
        if (result == CLVT_OK) {
            return Step::kNothing;
        }
        CLVT_ERROR("read file failed, name = %s \n", segment->path.c_str());
    }
    return Step::kNoFile;
}

int ChannelCursor::OpenFileByName(const LocalRecord& segment) {
    int result = m_file.open_file(segment.path);
    if (result == CLVT_OK) {
        result = m_file.seek_time(std::max(segment.start, m_from));
    }
    if (result != CLVT_OK) {
        CLVT_WARN("nRet = %d, is_opened = %d, m_pReadList = %p\n", result, m_file.is_opened(), m_frame.data());
        CloseFile();
    }
    return result;
}

bool ChannelCursor::IsWriting(const std::string& path) const {
    return m_follow && library().RecDevMan().IsWriting(path);
}

ChannelCursor::Step ChannelCursor::Advance(const FrameFilter& filter) {
    if (filter.mask != m_query.range.mask) {
        m_query.range.mask = filter.mask;
        m_segments.reset();
    }
    if (!m_file.is_opened()) {
        return OpenNextFile();
    }
    int result = m_file.read_data(filter, m_frame);
    if (result == CLVT_ERR_END_OF_FILE && m_follow) {
        if (IsWriting(m_current.path)) {
            return Step::kLiveEdge;
        }
        // The file may have been closed, and its last frames written, since the read above.
        result = m_file.read_data(filter, m_frame);
    }
    if (result != CLVT_OK) {
        CloseFile();
        return Step::kNothing;
    }
    return Classify();
}

ChannelCursor::Step ChannelCursor::Classify() {
    const FrameHeader frame = header();
    if (frame.seconds > m_query.range.end && !is_audio_frame(frame.type)) {
        CloseFile();  // audio may be a little ahead, and does not end the file
    }
    return frame.seconds >= m_query.range.begin && frame.seconds <= m_query.range.end ? Step::kFrame : Step::kNothing;
}

FrameHeader ChannelCursor::header() const {
    FrameHeader header;
    std::memcpy(&header, m_frame.data(), sizeof header);
    return header;
}

}  // namespace vexo_clipvault
