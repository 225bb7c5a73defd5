#include "AviWriter.h"

#include <algorithm>

#include "FileManager.h"
#include "FileRules.h"
#include "StorageManager.h"
#include "avi/Info.h"

namespace vexo_clipvault {
namespace {

/// A file whose last video frame is older than this is closed.
constexpr Seconds kLongestSilence = 1800;
constexpr std::size_t kLongFinishQueue = 10;

Frame stamped(Frame frame, std::uint32_t seconds, std::int64_t microseconds) {
    frame.header.seconds = static_cast<std::uint32_t>(seconds + microseconds / kMicrosecondsPerSecond);
    frame.header.microseconds = static_cast<std::uint32_t>(microseconds % kMicrosecondsPerSecond);
    return frame;
}

}  // namespace

void CAviWriter::SetChannel(const CStorageMngr& store, const std::string& device, int channel) {
    m_store = &store;
    m_device = device;
    m_channel = channel;
}

int CAviWriter::StartRec(TypeMask mask) {
    CAutoMutex control(m_controlLock);
    if (!m_writer) {
        auto rings = std::make_unique<CPacketManager>();
        auto writer = std::make_unique<vexo_avi_writer>();
        if (const int result = StartAssistThrd()) {
            return logged(result);
        }
        m_rings = std::move(rings);
        CAutoMutex lock(m_fileLock);
        m_writer = std::move(writer);
    }
    SetRecordType(mask);
    return CLVT_OK;
}

void CAviWriter::SetRecordType(TypeMask mask) {
    CAutoMutex lock(m_fileLock);
    m_mask = mask;
    m_record.mask |= mask;
    m_writer->set_rec_type(mask);
}

int CAviWriter::StopRec() {
    CAutoMutex control(m_controlLock);
    if (!m_writer) {
        return CLVT_ERR_FAILED;
    }
    close_avi_fast();
    StopAssistThrd();
    m_rings.reset();
    CAutoMutex lock(m_fileLock);
    m_writer.reset();
    return CLVT_OK;
}

void CAviWriter::StopAssistThrd() {
    m_finisher.Stop();
    FinishClosedFiles();
}

bool CAviWriter::IsRecording() const {
    CAutoMutex lock(m_fileLock);
    return m_writer != nullptr;
}

int CAviWriter::SetRecFrame(const Frame& frame, std::uint32_t seconds, std::uint32_t microseconds) {
    CAutoMutex control(m_controlLock);
    if (!m_writer) {
        return CLVT_ERR_NOT_STARTED;
    }
    if (is_video_frame(frame.header.type)) {
        write_avi_file(stamped(frame, seconds, microseconds));
    } else if (is_audio_frame(frame.header.type)) {
        std::int64_t offset = microseconds;
        for (const Frame& unit : split_audio_block(frame)) {
            write_avi_file(stamped(unit, seconds, offset));
            offset += kNominalFrameMicroseconds;
        }
    } else {
        CLVT_WARN("unexpected frame, type = %d, len = %d\n", frame.header.type, as_int(frame.data.size()));
    }
    return CLVT_OK;
}

void CAviWriter::write_avi_file(const Frame& frame) {
    const FrameHeader& header = frame.header;
    if (is_i_frame(header.type)) {
        if (is_file_open() && is_switch_due(header)) {
            close_avi_fast();
        }
        if (!is_file_open()) {
            logged(open_next_file(header));
        }
    }
    CAutoMutex lock(m_fileLock);
    if (!is_file_open() || m_writer->write_data(frame) != CLVT_OK) {
        return;
    }
    m_record.size += booked_size(frame);
    if (is_video_frame(header.type)) {
        // The clock may be set back between two key frames, and the next of them still has to begin a new file.
        m_switchPending = m_switchPending || header.seconds < m_record.end;
        m_record.end = std::max<Seconds>(m_record.end, header.seconds);
    }
}

bool CAviWriter::is_switch_due(const FrameHeader& keyFrame) const {
    return m_switchPending || !is_same_picture(keyFrame.video, m_picture) ||
           day_start(keyFrame.seconds) != day_start(m_record.start) ||
           is_file_over(m_record, keyFrame.seconds, m_maxFileSize) || m_writer->need_to_close_avi();
}

int CAviWriter::open_next_file(const FrameHeader& keyFrame) {
    NewRecFile file;
    if (const int result = m_store->GetRecFileName(m_device, m_channel, keyFrame.seconds, file)) {
        return result;
    }
    const file_head_s picture{keyFrame.video.width, keyFrame.video.height};
    UniqueLock lock(m_fileLock);
    if (const int result =
            m_writer->open_file(file.path, picture, {m_rings.get(), file.thread}, std::move(file.file))) {
        lock.unlock();
        m_store->DelRecFile(file.path);
        return result;
    }
    m_writer->set_rec_type(m_mask);
    m_record = {file.path, kHeadSize, m_mask, keyFrame.seconds, keyFrame.seconds, m_channel};
    m_disk = file.disk;
    lock.unlock();

    m_picture = keyFrame.video;
    m_maxFileSize = file.maxSize;
    m_switchPending = false;
    update_rec_index(m_record, true);
    return CLVT_OK;
}

void CAviWriter::close_avi_fast() {
    if (!is_file_open()) {
        return;
    }
    LocalRecord record = m_record;
    vexo_avi_sync closed;
    UniqueLock lock(m_fileLock);
    const bool complete = m_writer->close_fast() == CLVT_OK;
    closed.Init(*m_writer);
    lock.unlock();

    if (!complete) {
        closed.close_sync();
        book_as_found(record, m_disk);
        return;
    }
    record.size = m_writer->finished_size();
    if (LocalRecord span = record;
        vexo_avi::get_recinfo_by_name(vexo_avi::get_recseg_info(m_writer->tables()), span) == CLVT_OK) {
        record.end = span.end;
    }
    // Whoever finds the file closed and waits for it to be finished has to find it in the queue.
    CAutoMutex queue(m_queueLock);
    update_rec_index(record, false);
    if (m_finishQueue.size() > kLongFinishQueue) {
        CLVT_WARN("too many avi files wait to sync, count = %d\n", as_int(m_finishQueue.size()));
    }
    m_finishQueue.push_back({std::move(closed), record, m_disk});
    m_finisher.Wake();
}

void CAviWriter::update_rec_index(const LocalRecord& record, bool newFile) const {
    m_store->AddRecNodeInfo(m_disk, record, newFile);
}

void CAviWriter::book_as_found(LocalRecord record, int disk) const {
    record.size = CFileManager::get_file_size(record.path);
    avi_get_recinfo_by_name(record);
    m_store->AddRecNodeInfo(disk, record, false);
}

int CAviWriter::ThreadFunc() {
    FinishClosedFiles();
    return CLVT_OK;
}

void CAviWriter::FinishClosedFiles() {
    CAutoMutex finishing(m_finishLock);
    UniqueLock queue(m_queueLock);
    while (!m_finishQueue.empty()) {
        ClosedFile oldest = std::move(m_finishQueue.front());
        m_finishQueue.pop_front();
        queue.unlock();
        // It was booked with an index that it may have found no room for.
        if (oldest.file.close_sync() != CLVT_OK) {
            book_as_found(oldest.record, oldest.disk);
        }
        queue.lock();
    }
}

void CAviWriter::SwitchRecFile(const DiskFilter& isOnDisk) {
    CAutoMutex control(m_controlLock);
    if (isOnDisk(m_disk)) {
        close_avi_fast();
    }
}

void CAviWriter::SwitchRecFileByName(const std::string& path) {
    CAutoMutex control(m_controlLock);
    if (is_live(path)) {
        close_avi_fast();
    }
}

void CAviWriter::CheckCloseFile(Seconds now) {
    CAutoMutex control(m_controlLock);
    if (IsNeedToClose(now)) {
        close_avi_fast();
    }
}

bool CAviWriter::IsNeedToClose(Seconds now) const {
    return is_file_open() && now - m_record.end > kLongestSilence;
}

std::int64_t CAviWriter::GetCurRecFileSize(int disk) const {
    CAutoMutex lock(m_fileLock);
    return is_file_open() && disk == m_disk ? m_record.size : 0;
}

bool CAviWriter::IsWriting(const std::string& path) const {
    CAutoMutex lock(m_fileLock);
    return is_live(path);
}

int CAviWriter::GetRecSegInfo(const std::string& path, RecSegments& segments) const {
    if (CAutoMutex lock(m_fileLock); is_live(path)) {
        segments = vexo_avi::get_recseg_info(m_writer->tables());
        return CLVT_OK;
    }
    return avi_get_recseg_by_name(path, segments);
}

int CAviWriter::GetRecDataSize(const std::string& path, const RecSegment& range, std::int64_t& bytes) const {
    if (CAutoMutex lock(m_fileLock); is_live(path)) {
        bytes = vexo_avi::get_data_size(m_writer->tables(), range);
        return CLVT_OK;
    }
    return avi_get_datasize_by_name(path, range, bytes);
}

}  // namespace vexo_clipvault
