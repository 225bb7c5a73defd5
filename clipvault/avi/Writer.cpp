#include "avi/Writer.h"

#include <algorithm>
#include <filesystem>

#include "base/StorePath.h"

namespace vexo_clipvault {
namespace {

/// Silence never takes the last of the rings, nor of the file, from real frames.
constexpr int kIndexRoomForSilence = 100;
constexpr std::int64_t kDataRoomForSilence = CPacketManager::kDataRingSize / 2;

std::int64_t microseconds_of(const FrameHeader& header) {
    return std::int64_t{header.seconds} * kMicrosecondsPerSecond + header.microseconds;
}

std::int64_t microseconds_of(const tagavi_timeval& time) {
    return time.seconds * kMicrosecondsPerSecond + time.microseconds;
}

/// Locks an open file and empties it. A file whose lock another holds is being written or examined there, and is
/// closed untouched.
bool take_over(CFileIO& file) {
    if (file.try_lock() == FileLock::kElsewhere) {
        file.close_file();
        return false;
    }
    // What has no size, such as a device that the caller named, cannot be cut either.
    return file.file_size() == 0 || file.truncate_file(0) == CLVT_OK;
}

}  // namespace

vexo_avi_writer::~vexo_avi_writer() {
    if (is_opened()) {
        close_file();
    }
}

int vexo_avi_writer::open_file(const std::string& path, const file_head_s& picture, WriteBehind behind,
                               CFileIO created) {
    if (is_opened()) {
        close_file();
    }
    m_path = path;
    m_rings = behind.rings;
    m_frames = TableBuilder();
    m_mask = kDefaultTypeMask;
    m_backLink = 0;
    m_atSizeLimit = false;
    m_lastPicture = 0;

    if (const int result = creat_avi_file(picture, std::move(created))) {
        // Without its header it is no recording. A device or a link that the caller named is not ours to remove.
        std::error_code ignored;
        if (is_opened() && std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored))) {
            std::filesystem::remove(path, ignored);
        }
        clr_para();
        return logged(result);
    }
    if (m_rings) {
        m_rings->ClearAllData();
        m_rings->SetFirstPos(m_writePosition);
        m_thread = std::move(behind.thread);
    }
    return CLVT_OK;
}

int vexo_avi_writer::creat_avi_file(const file_head_s& picture, CFileIO created) {
    const mode_t permissions = m_rings ? CFileIO::kOwnerOnly : CFileIO::kAsUmaskAllows;
    if (!created.is_opened() && created.open_file(m_path, file_io_mode::kUpdateOrCreate, permissions) != CLVT_OK) {
        return CLVT_ERR_FAILED;
    }
    m_file = std::move(created);
    if (!take_over(m_file) || write_fhead(picture) != CLVT_OK) {
        return CLVT_ERR_FAILED;
    }
    const std::string sideIndex = StorePath::side_index_path(m_path);
    if (m_sideIndex.open_file(sideIndex, file_io_mode::kUpdateOrCreate) != CLVT_OK || !take_over(m_sideIndex)) {
        return CLVT_ERR_FAILED;
    }
    return CLVT_OK;
}

int vexo_avi_writer::write_fhead(const file_head_s& picture) {
    m_writePosition = m_file.write_file({bytes_of(*vexo_avi::make_head(picture))});
    return m_writePosition == kHeadSize ? CLVT_OK : CLVT_ERR_FAILED;
}

int vexo_avi_writer::write_data(const Frame& frame) {
    if (!is_opened()) {
        return logged(CLVT_ERR_FAILED);
    }
    if (is_audio_frame(frame.header.type)) {
        return write_audio(frame);
    }
    if (const int result = add_file_data(frame)) {
        return result;
    }
    m_lastPicture = microseconds_of(frame.header);
    if (m_frames.video_frames() > 1) {
        return CLVT_OK;
    }
    const _tagVexoIPCVideoHeader& video = frame.header.video;
    return m_file.write_at(offsetof(AviHead, video),
                           bytes_of(vexo_avi::fill_vstr_format(video.width, video.height, video.encoding)));
}

int vexo_avi_writer::write_audio(const Frame& frame) {
    // The silence ahead of the first sound is of its codec, and the stream is described once either has landed.
    const bool first = m_frames.audio_frames() == 0;
    if (first) {
        m_audioCodec = frame.header.audio.encoding;
    }
    sync_av(frame.header);
    const int result = add_file_data(frame);
    if (first && m_frames.audio_frames() > 0) {
        if (const int described = describe_audio(m_audioCodec)) {
            return described;
        }
    }
    return result;
}

int vexo_avi_writer::add_file_data(const Frame& frame) {
    const std::int64_t size = stored_size(frame.data.size());
    // Once one frame is missing, the smaller ones behind it are of no use.
    m_atSizeLimit = m_atSizeLimit || finished_size() + size + std::int64_t{sizeof(Idx1Entry)} > kMaxAviFileSize;
    if (m_atSizeLimit) {
        return logged(CLVT_ERR_NO_ROOM);
    }
    StoredFrame stored{m_writePosition, vexo_avi::make_frame_head(frame, m_mask, m_backLink)};
    my_aviidx_ex record = vexo_avi::make_index_record(stored, frame.data.size(), m_layout);
    record.segmentsBefore = tables().rec_seg_cnt;
    if (const int result =
            m_rings ? queue_frame(stored, frame.data, record) : store_frame(stored, frame.data, record)) {
        return result;
    }
    m_writePosition += size;
    m_backLink = stored.head.chunk.size + kBackLinkBias;
    m_frames.update_strn_recseg(record);
    return CLVT_OK;
}

int vexo_avi_writer::queue_frame(StoredFrame& stored, std::string_view data, const my_aviidx_ex& record) {
    const int result = m_rings->SetFrameData(stored.head, data, record);
    if (const Due due = m_rings->NewDue()) {
        m_thread->Schedule(*this, *due);
    }
    return result;
}

int vexo_avi_writer::store_frame(const StoredFrame& stored, std::string_view data, const my_aviidx_ex& record) {
    const std::size_t size = stored.end() - stored.position;
    if (m_file.write_file({bytes_of(stored.head), data, pad_of(data)}) == size &&
        m_sideIndex.write_file({bytes_of(record)}) == sizeof record) {
        return CLVT_OK;
    }
    m_file.truncate_file(stored.position);
    m_sideIndex.truncate_file((m_frames.video_frames() + m_frames.audio_frames()) * sizeof record);
    return logged(CLVT_ERR_FAILED);
}

int vexo_avi_writer::describe_audio(int codec) {
    m_audioCodec = codec;
    if (const int result = m_file.write_at(offsetof(AviHead, audio), bytes_of(vexo_avi::fill_astr_format(codec)))) {
        return result;
    }
    return write_int(offsetof(AviHead, opening.main.streams), 2);
}

/// A player plays the sound end to end from the first picture on, so silence is what puts a sound at its own time
/// after a gap or a late start. It reaches no further than the last picture, whose running time places the file.
/// Frames that come late add nothing, since only their times count; what the rings have no room for now is added
/// before a later sound.
void vexo_avi_writer::sync_av(const FrameHeader& sound) {
    if (m_frames.video_frames() == 0) {
        return;
    }
    const std::int64_t due =
        microseconds_of(m_frames.elapsed()) + std::min<std::int64_t>(microseconds_of(sound) - m_lastPicture, 0);
    const auto owed = [&] { return due - played() >= kNominalFrameMicroseconds; };
    if (!owed()) {
        return;
    }
    const std::string silence = vexo_avi::silent_audio(m_audioCodec);
    Frame frame{{}, silence};  // its header gives no length, so readers pass over it
    frame.header.magic = CLVT_FRAME_MAGIC;
    frame.header.type = CLVT_FRAME_AUDIO;
    while (owed() && has_room_for_silence(silence.size()) && add_file_data(frame) == CLVT_OK) {
    }
}

std::int64_t vexo_avi_writer::played() const {
    return vexo_avi::audio_microseconds(m_audioCodec, m_frames.audio_frames(), m_frames.audio_bytes());
}

bool vexo_avi_writer::has_room_for_silence(std::size_t length) const {
    const std::int64_t size = stored_size(length);
    if (finished_size() + size + std::int64_t{sizeof(Idx1Entry)} + kDataRoomForSilence > kMaxAviFileSize) {
        return false;
    }
    return !m_rings || (m_rings->FreeIdxRecords() > kIndexRoomForSilence &&
                        static_cast<std::int64_t>(m_rings->FreeDataBytes()) > kDataRoomForSilence + size);
}

std::int64_t vexo_avi_writer::finished_size() const {
    return m_writePosition + idx1_size(m_frames.video_frames() + m_frames.audio_frames());
}

Due vexo_avi_writer::write_blocks() noexcept {
    const RingBytes frames = m_rings->GetFrameData(true);
    if (frames.size() == 0) {
        return m_rings->ReleaseFrameData(0);
    }
    // What a failed write leaves in the rings is tried again at the next frame: recycling may have made room by then.
    const std::size_t written = write_out(frames);
    return m_rings->ReleaseFrameData(written, written == frames.size());
}

/// The index goes first, so that after a crash it covers every frame on disk.
std::size_t vexo_avi_writer::write_out(const RingBytes& frames) {
    const RingBytes records = m_rings->GetIdxData();
    m_rings->ReleaseIdxData(m_sideIndex.write_file({records.first, records.second}));
    return m_file.write_file({frames.first, frames.second});
}

int vexo_avi_writer::close_fast() {
    if (!is_opened()) {
        return logged(CLVT_ERR_FAILED);
    }
    if (const auto thread = std::move(m_thread)) {
        thread->Withdraw(*this);
        const RingBytes frames = m_rings->GetFrameData(false);
        const std::size_t written = write_out(frames);
        m_rings->ReleaseFrameData(written, false);
        if (written != frames.size()) {
            return logged(CLVT_ERR_FAILED);
        }
    }
    // A device or a pipe keeps no header to mend.
    return m_file.is_regular() ? logged(update_avi_head(m_frames, m_writePosition, m_writePosition)) : CLVT_OK;
}

// Defined beside the writer rather than with the rest of the finishing, which would otherwise have to know the
// writer, whose files it takes over.
void vexo_avi_sync::Init(vexo_avi_writer& writer) {
    *this = std::move(static_cast<vexo_avi_sync&>(writer));
}

int vexo_avi_writer::close_file() {
    const int closed = close_fast();
    const int finished = close_sync();
    return closed != CLVT_OK ? closed : finished;
}

}  // namespace vexo_clipvault
