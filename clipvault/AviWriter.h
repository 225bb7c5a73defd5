// Records the live frames of one channel into a succession of files, and finishes the closed ones on a thread of its
// own.
#pragma once

#include <deque>
#include <memory>

#include "RecordingChannels.h"
#include "avi/Writer.h"

namespace vexo_clipvault {

class CStorageMngr;

/// Safe from any thread.
class CAviWriter {
public:
    /// The partitions name its files and book them.
    void SetChannel(const CStorageMngr& store, const std::string& device, int channel);

    /// While recording, only changes the record type of the frames to come. No file is opened before a key frame.
    int StartRec(TypeMask mask);
    /// Returns when every file is finished.
    int StopRec();
    bool IsRecording() const;

    /// Records a frame, or the frames of an audio block, under the arrival time. A frame that is dropped is no error.
    int SetRecFrame(const Frame& frame, std::uint32_t seconds, std::uint32_t microseconds);

    /// Each closes the open file if it meets the condition. The next key frame opens a new one.
    void SwitchRecFile(const DiskFilter& isOnDisk);
    void SwitchRecFileByName(const std::string& path);
    void CheckCloseFile(Seconds now);
    /// Returns when the files closed so far are finished.
    void FinishClosedFiles();

    /// The estimated size of the open file if it lies on that partition, else 0.
    std::int64_t GetCurRecFileSize(int disk) const;
    /// Once this is false for a file that was being written, all its frames and tables are on disk.
    bool IsWriting(const std::string& path) const;
    /// From memory for the file being written, and from the file itself for any other.
    int GetRecSegInfo(const std::string& path, RecSegments& segments) const;
    int GetRecDataSize(const std::string& path, const RecSegment& range, std::int64_t& bytes) const;

    int ThreadFunc();

private:
    /// The store tests' feed, which waits for the rings to have room.
    friend class RingFill;

    // With either lock held:
    bool is_file_open() const { return m_writer && m_writer->is_opened(); }
    bool is_live(const std::string& path) const { return m_writer && m_writer->open_is_cur_file(path); }
    bool IsNeedToClose(Seconds now) const;

    // With m_controlLock held:
    int StartAssistThrd() REQUIRES(m_controlLock) { return m_finisher.Start(this, kUntilWoken); }
    void StopAssistThrd() REQUIRES(m_controlLock);
    void SetRecordType(TypeMask mask) REQUIRES(m_controlLock);
    void write_avi_file(const Frame& frame) REQUIRES(m_controlLock);
    bool is_switch_due(const FrameHeader& keyFrame) const REQUIRES(m_controlLock);
    int open_next_file(const FrameHeader& keyFrame) REQUIRES(m_controlLock);
    void close_avi_fast() REQUIRES(m_controlLock);
    void update_rec_index(const LocalRecord& record, bool newFile) const REQUIRES(m_controlLock);
    /// Books a file at what it holds, which only the file can tell when it could not be finished. Needs no lock.
    void book_as_found(LocalRecord record, int disk) const;

    const CStorageMngr* m_store = nullptr;
    std::string m_device;
    int m_channel = 0;

    /// Serialises input, switching, starting and stopping, and is held while the partition is asked for anything.
    CMutex m_controlLock;
    TypeMask m_mask GUARDED_BY(m_controlLock) = kDefaultTypeMask;
    std::unique_ptr<CPacketManager> m_rings GUARDED_BY(m_controlLock);
    _tagVexoIPCVideoHeader m_picture GUARDED_BY(m_controlLock){};  ///< of the open file
    std::int64_t m_maxFileSize GUARDED_BY(m_controlLock) = 0;
    bool m_switchPending GUARDED_BY(m_controlLock) = false;

    /// For those who only look, perhaps under a partition's lock. Changing these takes both locks.
    mutable CMutex m_fileLock;
    std::unique_ptr<vexo_avi_writer> m_writer;  ///< null unless the channel records
    LocalRecord m_record;                       ///< of the open file
    int m_disk = kNoDisk;

    /// A closed file that waits to be finished, and where it is booked.
    struct ClosedFile {
        vexo_avi_sync file;
        LocalRecord record;
        int disk;
    };

    CMutex m_finishLock;  ///< held while files are being finished
    CMutex m_queueLock;
    std::deque<ClosedFile> m_finishQueue GUARDED_BY(m_queueLock);
    CThread<CAviWriter> m_finisher;
};

}  // namespace vexo_clipvault
