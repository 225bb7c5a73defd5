// The storage manager's monitor: it chooses the recording partition, and recycles the oldest footage to keep one
// usable.
#include <algorithm>

#include "StorageManager.h"

namespace vexo_clipvault {
namespace {

constexpr unsigned kPassesPerFileSystemCheck = 10;
constexpr unsigned kPassesPerHousekeeping = 60;

using Disks = std::vector<std::shared_ptr<CDisk>>;

std::set<std::string> recorded_days(const Disks& disks) {
    std::set<std::string> days;
    for (const auto& disk : disks) {
        const std::vector<std::string> own = disk->GetRecDates();
        days.insert(own.begin(), own.end());
    }
    return days;
}

/// A partition books a file's size only when it is closed.
bool is_open(const LocalRecord& record) {
    return record.size == 0;
}

bool takes_recordings(const CDisk& disk) {
    return disk.GetRecPriority() > CLVT_PRIORITY_NEVER && !disk.IsRecFull(true);
}

}  // namespace

int CStorageMngr::ThreadFunc() {
    TakeHeldFiles();
    if (++m_passes % kPassesPerHousekeeping == 0) {
        UpdateRecNode();
        DelRecByMaxSaveHour();
    }
    {
        CAutoMutex choice(m_choiceLock);
        DoMonitor(m_passes % kPassesPerFileSystemCheck == 0);
    }
    if (GetRecDiskCnt() > 0 && !IsCurRecordingDiskOk() && NoDiskUsedForRec()) {
        LockGuard lock(m_callbackLock);
        if (m_fullCallback) {
            m_fullCallback(0);
        }
    }
    return CLVT_OK;
}

void CStorageMngr::UpdateRecNode() const {
    for (const auto& disk : m_disks.All()) {
        disk->UpdateRecNode();
    }
}

void CStorageMngr::TakeHeldFiles() const {
    for (const auto& disk : m_disks.All()) {
        disk->TakeHeldFiles();
    }
}

void CStorageMngr::DelRecByMaxSaveHour() const {
    for (const auto& disk : m_disks.All()) {
        disk->DelFileExceedMaxSaveTime();
    }
}

void CStorageMngr::DoMonitor(bool checkFileSystem) {
    if (const auto current = GetCurRecordingDisk(); current && !current->IsRecFull(checkFileSystem)) {
        return;
    }
    // The full partition stays the recording one meanwhile, so that a channel that begins a file loses nothing.
    int choice = ChooseDisk();
    while (choice == kNoDisk && DelOldestRecFiles()) {
        choice = ChooseDisk();
    }
    ChangeRecordingDisk(choice);
}

int CStorageMngr::ChooseDisk() const {
    int choice = kNoDisk;
    int best = CLVT_PRIORITY_NEVER;
    for (const auto& disk : m_disks.All()) {
        if (const int priority = disk->GetRecPriority(); priority > best && takes_recordings(*disk)) {
            choice = disk->GetIndex();
            best = priority;
            if (best == CLVT_PRIORITY_TOP) {
                break;
            }
        }
    }
    return choice;
}

void CStorageMngr::ChangeRecordingDisk(int choice) {
    SetCurRecordingDisk(choice);
    // While recycling may yet make room, the open files go on.
    if (choice != kNoDisk || NoDiskUsedForRec()) {
        m_channels->SwitchAllRecFile([choice](int disk) { return disk != choice; });
    }
}

/// One round: a file for each recording channel, oldest first, from the partitions where that can help. False when
/// nothing could be deleted.
bool CStorageMngr::DelOldestRecFiles() const {
    Disks disks = m_disks.All();
    disks.erase(std::remove_if(disks.begin(), disks.end(), [](const auto& disk) { return !disk->CanMakeRoom(); }),
                disks.end());
    const int wanted = m_channels->GetCurRecChCnt();
    int deleted = 0;
    for (const std::string& day : recorded_days(disks)) {
        RecordSet records;
        for (const auto& disk : disks) {
            records.merge(disk->GetRecyclable(day));
        }
        for (const LocalRecord& record : records) {
            // A file that is being written goes only when it is the oldest of all, and room is still lacking.
            if (deleted == wanted || (is_open(record) && deleted > 0)) {
                return deleted > 0;
            }
            deleted += DelOldestRecFile(record) == CLVT_OK;
        }
    }
    return deleted > 0;
}

int CStorageMngr::DelOldestRecFile(const LocalRecord& record) const {
    if (is_open(record)) {
        m_channels->SwitchRecFileByName(record.path);
    }
    return DelRecFileByName(record.path);
}

bool CStorageMngr::IsCurRecordingDiskOk() const {
    const auto current = GetCurRecordingDisk();
    return current && current->IsSameDiskMounted();
}

bool CStorageMngr::NoDiskUsedForRec() const {
    const Disks disks = m_disks.All();
    return std::none_of(disks.begin(), disks.end(),
                        [](const auto& disk) { return takes_recordings(*disk) || disk->CanMakeRoom(); });
}

}  // namespace vexo_clipvault
