// The recording partitions: which of them takes new files, what they hold together, and the monitor that keeps room.
#pragma once

#include <atomic>

#include "Disk.h"
#include "RecordingChannels.h"
#include "SlotTable.h"
#include "base/Thread.h"

namespace vexo_clipvault {

/// Safe from any thread. Locks, outermost first: membership, choice, a channel's control lock, a partition's pass over
/// its held files, its store lock, a channel's file lock, the partition's list of held files.
class CStorageMngr {
public:
    static constexpr int kMaxPartitions = 24;
    /// A partition with less is accepted, and is always full.
    static constexpr std::uint64_t kSmallestRecordSpace = 64 * kMiB;

    /// The channels that record into the partitions, which the monitor closes files of.
    void Initialize(const RecordingChannels& channels);
    void Destroy();

    int AddRecPartition(tagRecPartitionInfo& info);
    int DelRecPartition(const std::string& mount);
    int GetRecUsedSpace(const std::string& mount, unsigned long long& used) const;
    void SetHdFullCBF(HdFullCBF callback);

    /// Null when no partition takes recordings.
    std::shared_ptr<CDisk> GetCurRecordingDisk() const { return m_disks.Find(m_current); }
    /// Names and creates the channel's next file on the recording partition.
    int GetRecFileName(const std::string& device, int channel, Seconds time, NewRecFile& file) const;
    int AddRecNodeInfo(int disk, const LocalRecord& record, bool newFile) const;
    /// See `CDisk::RebuildRecFile`, on whichever partition holds the recording.
    int RebuildRecFile(const std::string& path) const;
    /// Deletes a recording of whichever partition holds it.
    int DelRecFile(const std::string& path) const;
    /// The same, waiting for a file that has just been closed to be finished.
    int DelRecFileByName(const std::string& path) const;

    RecordSet QueryRecFileList(const RecQuery& query) const;
    /// The midnights that begin the oldest and the newest recorded day.
    int GetRecDateLimit(Seconds& oldest, Seconds& newest) const;
    std::uint32_t GetMonthHasRecDays(int device, Seconds start, unsigned days) const;

    /// One pass of the monitor, once a second.
    int ThreadFunc();
    /// Its housekeeping, once a minute: forgetting files that have gone, and deleting those beyond the age limit.
    void UpdateRecNode() const;
    void DelRecByMaxSaveHour() const;
    /// Every pass: each partition takes the files that it held back once they have stood still.
    void TakeHeldFiles() const;

private:
    // The slot of a partition, or kNoDisk.
    int GetDiskIdxByRecFolder(const std::string& folder) const;
    int GetDiskIdxByDiskPath(std::string mount) const;
    int GetDiskIdxByRecName(const std::string& path) const;

    std::size_t GetRecDiskCnt() const { return m_disks.All().size(); }
    void SetCurRecordingDisk(int disk) { m_current = disk; }
    bool IsCurRecordingDiskOk() const;
    bool NoDiskUsedForRec() const;

    // With m_choiceLock held:
    int ChooseDisk() const REQUIRES(m_choiceLock);
    void ChangeRecordingDisk(int choice) REQUIRES(m_choiceLock);
    void DoMonitor(bool checkFileSystem) REQUIRES(m_choiceLock);
    bool DelOldestRecFiles() const REQUIRES(m_choiceLock);
    int DelOldestRecFile(const LocalRecord& record) const REQUIRES(m_choiceLock);

    const RecordingChannels* m_channels = nullptr;
    SlotTable<CDisk, kMaxPartitions> m_disks;
    CMutex m_membershipLock;  ///< held while a partition is added or removed
    CMutex m_choiceLock;      ///< held while the recording partition is chosen, and room is made for it
    std::atomic<int> m_current = kNoDisk;

    RecursiveMutex m_callbackLock;  ///< held during the call, from which the host may register another
    HdFullCBF m_fullCallback GUARDED_BY(m_callbackLock) = nullptr;

    unsigned m_passes = 0;
    CThread<CStorageMngr> m_monitor;
};

}  // namespace vexo_clipvault
