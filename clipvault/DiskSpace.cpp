// A partition's settings, and how full it is.
#include <sys/statfs.h>

#include <algorithm>

#include "Disk.h"
#include "FileManager.h"
#include "FileRules.h"
#include "StorageManager.h"

namespace vexo_clipvault {
namespace {

constexpr std::uint64_t kSectorSize = 512;
constexpr std::int64_t kSmallestFileLimit = 32 * kMiB;
/// Recycling one file should never take more than this share of the footage.
constexpr std::uint64_t kFilesPerPartition = 4;

/// Above `from`, the reserve is `base` and a share of the record space beyond `origin`.
struct ReserveBand {
    std::uint64_t from;
    std::uint64_t base;
    std::uint64_t origin;
    std::uint64_t divisor;
};

constexpr ReserveBand kReserveBands[] = {
    {50 * kGiB, 2 * kGiB, 50 * kGiB, 100},
    {kGiB, 70 * kMiB, kGiB, 26},
    {CStorageMngr::kSmallestRecordSpace - 1, 5 * kMiB, 0, 15},
};

}  // namespace

std::uint64_t CDisk::MinResvSpace(std::uint64_t recordSpace) {
    for (const ReserveBand& band : kReserveBands) {
        if (recordSpace > band.from) {
            return band.base + (recordSpace - band.origin) / band.divisor;
        }
    }
    return CStorageMngr::kSmallestRecordSpace;
}

tagRecPartitionInfo CDisk::Settings() const {
    CAutoMutex lock(m_spaceLock);
    return m_settings;
}

void CDisk::SetRecTotalSpace(std::uint64_t recordSpace) {
    CAutoMutex lock(m_spaceLock);
    m_settings.recordSpace = recordSpace;
}

void CDisk::SetRecMaxSaveHour(std::uint32_t hours) {
    CAutoMutex lock(m_spaceLock);
    m_settings.maxSaveHours = hours;
}

void CDisk::SetRecPriority(int priority) {
    CAutoMutex lock(m_spaceLock);
    m_settings.priority = priority;
}

int CDisk::GetRecPriority() const {
    return Settings().priority;
}

bool CDisk::CanRecycle() const {
    return Settings().maxSaveHours != CLVT_KEEP_FOREVER;
}

std::int64_t CDisk::GetRecMaxFileSz() const {
    return std::clamp<std::int64_t>(Settings().recordSpace / kFilesPerPartition, kSmallestFileLimit, kLargestRecording);
}

void CDisk::AddRecUsedSpace(std::uint64_t bytes) {
    CAutoMutex lock(m_spaceLock);
    m_usedSpace += bytes;
}

void CDisk::ReduceRecUsedSpace(std::uint64_t bytes) {
    CAutoMutex lock(m_spaceLock);
    m_usedSpace -= bytes;
}

std::uint64_t CDisk::GetRecUsedSpace() const {
    // A writer lets go of a file before it is booked. Read in this order, a closing file is never counted twice, which
    // could set off recycling for nothing.
    UniqueLock lock(m_spaceLock);
    const std::uint64_t closed = m_usedSpace;
    lock.unlock();
    return closed + m_channels.GetCurRecFilesSize(m_index);
}

bool CDisk::IsDiskExist() const {
    return CFileManager::is_file_exist(MountPath());
}

/// A disk that is unmounted leaves its mount path behind, as an empty folder.
bool CDisk::IsSameDiskMounted() const {
    return m_mountId ? CFileManager::get_file_id(MountPath()) == m_mountId : IsDiskExist();
}

/// The free space of the file system, and a sector.
std::optional<std::uint64_t> CDisk::GetDiskSpace() const {
    struct statfs status {};
    if (::statfs(MountPath().c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status.f_bavail * status.f_bsize + kSectorSize;
}

bool CDisk::ExceedsLimits(std::uint64_t used) const {
    const tagRecPartitionInfo settings = Settings();
    return used + m_reserve > settings.recordSpace || used + m_reserve >= settings.diskSpace;
}

bool CDisk::IsRecFull(bool checkFileSystem) const {
    return !IsSameDiskMounted() || ExceedsLimits(GetRecUsedSpace()) ||
           (checkFileSystem && GetDiskSpace().value_or(0) <= m_reserve);
}

bool CDisk::CanMakeRoom() const {
    const auto free = GetDiskSpace();
    return CanRecycle() && GetRecPriority() > CLVT_PRIORITY_NEVER && !ExceedsLimits(0) && IsSameDiskMounted() && free &&
           *free + GetRecUsedSpace() > m_reserve;
}

}  // namespace vexo_clipvault
