/*
 * Keeps the partitions that recordings go to and passes each request on to the one concerned. A
 * path is matched by its root against the recording folder of each disk, and one that fits none
 * yields kNoDisk, which callers report as a failure or, when adding, take as a new partition.
 * Queries gather the answers of all disks. Adding and removing take the membership lock before the
 * choice lock, and both choose the recording disk anew. Initialize has to run first, as the
 * channels are used without a check.
 */
#include "StorageManager.h"

#include <cstring>

#include "FileManager.h"

namespace vexo_clipvault {
namespace {

constexpr Interval kMonitorInterval{1000};

// Rounds down, so less than one MiB is logged as 0.
long in_mib(std::uint64_t bytes) {
    return static_cast<long>(bytes / kMiB);
}

/// Brings the caller's record into the form in which it is kept.
int normalise(tagRecPartitionInfo& info) {
    std::string path(info.path, ::strnlen(info.path, sizeof info.path));
    // A path that fills the whole array has no terminator in it and is refused.
    if (path.size() == sizeof info.path || !CFileManager::file_path_valid(path)) {
        return logged(CLVT_ERR_ARGUMENT);
    }
    // Recording would make the folder, on whatever disk lies there, and fail only then.
    if (!CFileManager::is_folder(path)) {
        CLVT_ERROR("no such folder: %s\n", path.c_str());
        return CLVT_ERR_ARGUMENT;
    }
    std::strcpy(info.path, path.c_str());
    // Only a warning. Even 0 passes here, because AddRecPartition refuses it for a new partition
    // alone.
    if (info.recordSpace < CStorageMngr::kSmallestRecordSpace) {
        CLVT_WARN("record can use space is too small: %ld MB", in_mib(info.recordSpace));
    }
    if (info.recordSpace > info.diskSpace) {
        CLVT_WARN("force %ld MB record space to %ld MB\n", in_mib(info.recordSpace), in_mib(info.diskSpace));
        info.recordSpace = info.diskSpace;
    }
    return CLVT_OK;
}

}  // namespace

void CStorageMngr::Initialize(const RecordingChannels& channels) {
    m_channels = &channels;
    m_passes = 0;
    // Started last, so that the monitor finds the channels and the pass counter set.
    m_monitor.Start(this, kMonitorInterval);
}

void CStorageMngr::Destroy() {
    m_monitor.Stop();
    SetCurRecordingDisk(kNoDisk);
    m_disks.Clear();
    SetHdFullCBF(nullptr);
}

int CStorageMngr::AddRecPartition(tagRecPartitionInfo& info) {
    if (const int result = normalise(info)) {
        return result;
    }
    CAutoMutex membership(m_membershipLock);
    // The membership lock covers both the lookup and the adding, so two calls with one path cannot
    // make two disks of it. A known partition keeps its slot and only takes the new settings.
    if (const auto known = m_disks.Find(GetDiskIdxByDiskPath(info.path))) {
        CAutoMutex choice(m_choiceLock);  // nothing is recycled by half of the new settings
        known->SetRecTotalSpace(info.recordSpace);
        known->SetRecMaxSaveHour(info.maxSaveHours);
        known->SetRecPriority(info.priority);
    } else if (info.recordSpace == 0) {
        return logged(CLVT_ERR_ARGUMENT);
    } else {
        int slot = kNoDisk;
        // The table shows the disk to nobody until this function returns, so files past their
        // saving time are dealt with before a query can find the disk.
        const int result = m_disks.Add(slot, [&](int index) {
            auto disk = std::make_shared<CDisk>(index, StorePath::root_of(info.path), info, *m_channels);
            disk->DelFileExceedMaxSaveTime();
            return disk;
        });
        if (result != CLVT_OK) {
            CLVT_ERROR("too many partition, cannot be added now!");
            return result;
        }
    }
    CAutoMutex choice(m_choiceLock);
    ChangeRecordingDisk(ChooseDisk());
    return CLVT_OK;
}

int CStorageMngr::DelRecPartition(const std::string& mount) {
    CAutoMutex membership(m_membershipLock);
    const auto disk = m_disks.Find(GetDiskIdxByDiskPath(mount));
    if (!disk) {
        return logged(CLVT_ERR_FAILED);
    }
    // New files go elsewhere first. Then the open ones are closed and finished, so that the disk can be unmounted.
    CAutoMutex choice(m_choiceLock);
    disk->SetRecPriority(CLVT_PRIORITY_NEVER);
    ChangeRecordingDisk(ChooseDisk());
    // Channels go on with a new file at their next key frame, for which GetRecFileName asks the
    // recording disk chosen above.
    m_channels->SwitchAllRecFile([&](int index) { return index == disk->GetIndex(); });
    m_channels->FinishAllClosedFiles();
    // The local pointer keeps the disk alive until this function returns, although its slot is
    // free before that.
    return m_disks.Remove(disk->GetIndex());
}

int CStorageMngr::GetRecUsedSpace(const std::string& mount, unsigned long long& used) const {
    const auto disk = m_disks.Find(GetDiskIdxByDiskPath(mount));
    if (!disk) {
        return logged(CLVT_ERR_FAILED);
    }
    used = disk->GetRecUsedSpace();
    return CLVT_OK;
}

void CStorageMngr::SetHdFullCBF(HdFullCBF callback) {
    LockGuard lock(m_callbackLock);
    m_fullCallback = callback;
}

int CStorageMngr::GetRecFileName(const std::string& device, int channel, Seconds time, NewRecFile& file) const {
    const auto disk = GetCurRecordingDisk();
    return disk ? disk->CreateRecFile(device, channel, time, file) : logged(CLVT_ERR_FAILED);
}

int CStorageMngr::AddRecNodeInfo(int disk, const LocalRecord& record, bool newFile) const {
    const auto partition = m_disks.Find(disk);
    return logged(partition ? partition->AddRecNodeInfo(record, newFile) : CLVT_ERR_FAILED);
}

int CStorageMngr::RebuildRecFile(const std::string& path) const {
    const auto disk = m_disks.Find(GetDiskIdxByRecName(path));
    return logged(disk ? disk->RebuildRecFile(path) : CLVT_ERR_FAILED);
}

int CStorageMngr::DelRecFile(const std::string& path) const {
    const auto disk = m_disks.Find(GetDiskIdxByRecName(path));
    return logged(disk ? disk->DelRecFile(path) : CLVT_ERR_FAILED);
}

int CStorageMngr::DelRecFileByName(const std::string& path) const {
    // A file closed a moment ago may still be being finished, so this waits for it, which
    // DelRecFile alone does not.
    m_channels->FinishClosedFiles(path);
    return DelRecFile(path);
}

RecordSet CStorageMngr::QueryRecFileList(const RecQuery& query) const {
    RecordSet records;
    // An unknown device gives an empty set, not an error.
    if (const auto device = m_channels->GetDevName(query.device)) {
        for (const auto& disk : m_disks.All()) {
            disk->QueryRecList(*device, query, records);
        }
    }
    return records;
}

int CStorageMngr::GetRecDateLimit(Seconds& oldest, Seconds& newest) const {
    // The set is sorted, so its ends are the limits: disks holding days 3 to 9 and 5 to 12 give 3
    // and 12. A disk without a date adds nothing.
    std::set<Seconds> days;
    for (const auto& disk : m_disks.All()) {
        for (const auto day : {disk->GetOldestRecDate(), disk->GetNewestRecDate()}) {
            if (day) {
                days.insert(*day);
            }
        }
    }
    if (days.empty()) {
        return logged(CLVT_ERR_FAILED);
    }
    oldest = *days.begin();
    newest = *days.rbegin();
    return CLVT_OK;
}

std::uint32_t CStorageMngr::GetMonthHasRecDays(int device, Seconds start, unsigned days) const {
    std::uint32_t mask = 0;
    if (const auto name = m_channels->GetDevName(device)) {
        for (const auto& disk : m_disks.All()) {
            for (unsigned day = 0; day < days; ++day) {
                // Bit 0 stands for the start day: recordings on the first and fourth day give
                // binary 1001, which is 9, whichever disks hold them. The mask has 32 bits, so
                // days must not exceed 32.
                mask |= std::uint32_t{disk->IfHasRecByDate(StorePath::day_name(start + day * kDay), *name)} << day;
            }
        }
    }
    return mask;
}

int CStorageMngr::GetDiskIdxByRecFolder(const std::string& folder) const {
    for (const auto& disk : m_disks.All()) {
        if (disk->GetRecFolder() == folder) {
            return disk->GetIndex();
        }
    }
    return kNoDisk;
}

int CStorageMngr::GetDiskIdxByDiskPath(std::string mount) const {
    return CFileManager::file_path_valid(mount) ? GetDiskIdxByRecFolder(StorePath::root_of(mount)) : kNoDisk;
}

int CStorageMngr::GetDiskIdxByRecName(const std::string& path) const {
    const auto place = StorePath::parse(path);
    // A path that does not parse as a recording's place has no root to compare, and so belongs to
    // no disk.
    return place ? GetDiskIdxByRecFolder(place->root) : kNoDisk;
}

}  // namespace vexo_clipvault
