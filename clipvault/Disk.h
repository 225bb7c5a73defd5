// One recording partition: the space that its recordings take, its recorded days, and the only way to delete from it.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FileManager.h"
#include "RecIndex.h"
#include "RecordingChannels.h"
#include "avi/WriterThread.h"
#include "base/FileIO.h"
#include "base/Mutex.h"

namespace vexo_clipvault {

/// A file that has been created, empty, for a channel to record into.
struct NewRecFile {
    std::string path;
    CFileIO file;  ///< open, and holding its lock, for the writer to take over
    int disk = kNoDisk;
    std::int64_t maxSize = 0;
    std::shared_ptr<WriterThread> thread;  ///< the partition's
};

/// Safe from any thread.
class CDisk {
public:
    /// Repairs and indexes what the partition holds. The channels are asked about the files that they have open.
    CDisk(int index, const std::string& recFolder, const tagRecPartitionInfo& settings,
          const RecordingChannels& channels);

    int GetIndex() const { return m_index; }
    const std::string& GetRecFolder() const { return m_acRecFolder; }

    /// The reserve stays as it was.
    void SetRecTotalSpace(std::uint64_t recordSpace);
    void SetRecMaxSaveHour(std::uint32_t hours);
    void SetRecPriority(int priority);
    int GetRecPriority() const;
    bool CanRecycle() const;
    std::int64_t GetRecMaxFileSz() const;
    /// What must stay free of a record space.
    static std::uint64_t MinResvSpace(std::uint64_t recordSpace);

    /// The closed recordings at their finished sizes, and the open ones at their estimates.
    std::uint64_t GetRecUsedSpace() const;
    bool IsDiskExist() const;
    /// Whether the mount path still leads to what it did when the partition was added. While it does not, the
    /// partition is absent: it counts as full, and nothing is created, deleted or forgotten on it.
    bool IsSameDiskMounted() const;
    bool IsRecFull(bool checkFileSystem) const;
    /// Whether its recordings may be recycled, and it would be chosen for recording with enough of them gone.
    bool CanMakeRoom() const;

    /// Creates an empty file, and its folders, under a name that is not taken. Its lock is held before any other
    /// process can find it.
    int CreateRecFile(const std::string& device, int channel, Seconds time, NewRecFile& file);
    /// Registers a file when it is opened, and again, with its final values, when it is closed.
    int AddRecNodeInfo(const LocalRecord& record, bool newFile);

    /// Rebuilds a recording of this partition whose header or tables tell nothing, or what cannot be, from its frames,
    /// and brings its node and its booking in line with them; deletes it when it is the store's own empty leftover,
    /// and forgets another program's file or one without a frame, which stays as it is. CLVT_ERR_FAILED, with nothing
    /// done, while another open file holds its lock (its writer's, or that of a repair), or while it may still be
    /// written, when it is held back with its node and booking.
    int RebuildRecFile(const std::string& path);
    /// Deletes a recording with its side index, its node and the folders that it leaves empty. A path outside this
    /// store is refused, and so are a file that the process holds open and one that is held back.
    int DelRecFile(const std::string& path);
    /// Looks again at the files held back because another program may still be writing them (`kHeldBack`), and takes
    /// each that has kept its size and modification time for `kStandStill` of the steady clock: it is listed and
    /// booked as a start would, or deleted as the store's own empty leftover, or kept unlisted. For the storage
    /// monitor's pass.
    void TakeHeldFiles();
    /// Forgets the recordings that somebody else has deleted.
    void UpdateRecNode();
    void DelFileExceedMaxSaveTime();

    /// The names of the recorded days, oldest first.
    std::vector<std::string> GetRecDates() const;
    /// The first and the last of them, as the midnights that begin them.
    std::optional<Seconds> GetOldestRecDate() const;
    std::optional<Seconds> GetNewestRecDate() const;
    /// All recordings of a day. Those still open have size 0.
    RecordSet GetRecordings(const std::string& day) const;
    /// Those of them that may be recycled: a file that is held back waits to be taken first.
    RecordSet GetRecyclable(const std::string& day) const;
    bool IfHasRecByDate(const std::string& day, const std::string& device);
    /// Adds the device's recordings of the query's day, and those of the day before that run into the range.
    void QueryRecList(const std::string& device, const RecQuery& query, RecordSet& records);

private:
    /// A day's recordings by path. Space is freed by what is booked here, so a damaged index cannot make it drift.
    using Ledger = std::map<std::string, LocalRecord>;

    /// A file that may still be written, as it was when it was first seen so.
    struct HeldFile {
        int channel;
        FileStamp stamp;
        std::chrono::steady_clock::time_point since;
    };

    std::string MountPath() const { return CFileManager::get_folder_by_path(m_acRecFolder); }
    tagRecPartitionInfo Settings() const;
    bool ExceedsLimits(std::uint64_t used) const;
    std::optional<std::uint64_t> GetDiskSpace() const;
    std::optional<StorePath> PlaceOf(const std::string& path) const;

    // With m_storeLock held:
    void BuildRecDateList() REQUIRES(m_storeLock);
    int StartWriterThread() REQUIRES(m_storeLock);
    CRecIndex GetRecIdxObj(const std::string& day) const REQUIRES(m_storeLock) { return {m_acRecFolder, day}; }
    void Book(const std::string& day, const LocalRecord& record) REQUIRES(m_storeLock);
    /// Books a closed recording and gives it its node, which is added where the index has none.
    int Register(const std::string& day, const LocalRecord& record) REQUIRES(m_storeLock);
    bool IsHeld(const std::string& path) const;
    /// Keeps the time at which a file was first seen as it is now.
    void HoldBack(const LocalRecord& record);
    /// Describes a held file that has stood still, outside the store's lock, and lists, deletes or forgets it.
    void TakeHeldFile(const std::string& path, int channel) REQUIRES(m_heldPassLock);
    /// Deletes the store's own empty leftover, or forgets a file that is no recording of the store's; leaves any other
    /// as it is, node and all.
    void ForgetOrDelete(const StorePath& place, Fate fate) REQUIRES(m_storeLock);
    /// The one routine that deletes a recording, with its side index and the folders that it leaves empty. Nothing
    /// when it refuses.
    std::optional<StorePath> DelAviFile(const std::string& path) REQUIRES(m_storeLock);
    /// Removes a folder that is named like a channel's and is none, with its contents, if it lies in this store.
    void DelInvalidFolder(const StorePath& device, const std::string& name) REQUIRES(m_storeLock);
    void DelAviInfo(const StorePath& place) REQUIRES(m_storeLock);
    void CheckRemoveDate(const std::string& day) REQUIRES(m_storeLock);
    /// Adds what the index of a day failed to give of what is booked there: all that the start found on a partition
    /// that is read-only, say, or the file that a channel writes, whose node the start of another process has dropped.
    void AddBookedRecords(const Ledger& ledger, const std::string& device, const RecQuery& query,
                          RecordSet& records) const REQUIRES(m_storeLock);
    void AddRecUsedSpace(std::uint64_t bytes) REQUIRES(m_storeLock);
    void ReduceRecUsedSpace(std::uint64_t bytes) REQUIRES(m_storeLock);

    const int m_index;
    const std::string m_acRecFolder;
    const RecordingChannels& m_channels;
    const std::optional<FileId> m_mountId = CFileManager::get_file_id(MountPath());  ///< when it was added
    const std::uint64_t m_reserve;

    /// Held through a pass over the held files, outside the store's lock, so that a file is taken once.
    CMutex m_heldPassLock;

    /// Guards the index files, the creation and pruning of folders, and the ledgers.
    mutable CMutex m_storeLock;
    std::map<std::string, Ledger> m_days GUARDED_BY(m_storeLock);
    std::shared_ptr<WriterThread> m_writerThread GUARDED_BY(m_storeLock);  ///< from the first file on
    /// The files that a rebuild found no use in, by path, with their sizes then.
    std::map<std::string, std::int64_t> m_unrebuilt GUARDED_BY(m_storeLock);

    /// Held only to read or write the files held back, so that a pass with none of them waits for no other work.
    mutable CMutex m_heldLock;
    /// By path. Their day folders stay, and a node that the start found for one stays with its booking.
    std::map<std::string, HeldFile> m_held GUARDED_BY(m_heldLock);

    /// Held only to read or write the numbers.
    mutable CMutex m_spaceLock;
    tagRecPartitionInfo m_settings GUARDED_BY(m_spaceLock);
    std::uint64_t m_usedSpace GUARDED_BY(m_spaceLock) = 0;
};

}  // namespace vexo_clipvault
