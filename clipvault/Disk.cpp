// A partition's recordings: creating, registering, finding and deleting them.
#include "Disk.h"

#include <algorithm>

#include "FileFinder.h"
#include "FileManager.h"
#include "FileRules.h"
#include "avi/Info.h"
#include "base/Clock.h"

namespace vexo_clipvault {
namespace {

/// Tries at a new file's name, each of which only another process can spoil.
constexpr int kCreateAttempts = 3;

}  // namespace

CDisk::CDisk(int index, const std::string& recFolder, const tagRecPartitionInfo& settings,
             const RecordingChannels& channels)
    : m_index(index),
      m_acRecFolder(recFolder),
      m_channels(channels),
      m_reserve(MinResvSpace(settings.recordSpace)),
      m_settings(settings) {
    CAutoMutex lock(m_storeLock);
    BuildRecDateList();
}

void CDisk::BuildRecDateList() {
    const Discard discard{[this](const std::string& path) REQUIRES(m_storeLock) { DelAviFile(path); },
                          [this](const StorePath& device, const std::string& name)
                              REQUIRES(m_storeLock) { DelInvalidFolder(device, name); },
                          [this](const LocalRecord& record) { HoldBack(record); }};
    for (const auto& folder : CFileFinder::list(m_acRecFolder, CFileFinder::Kind::kFolders)) {
        if (!StorePath::parse_day(folder.name)) {
            continue;
        }
        m_days.try_emplace(folder.name);
        for (const LocalRecord& record : GetRecIdxObj(folder.name).init_check_file(discard)) {
            Book(folder.name, record);
        }
        CheckRemoveDate(folder.name);
    }
}

std::optional<StorePath> CDisk::PlaceOf(const std::string& path) const {
    auto place = StorePath::parse(path);
    if (!place || place->root != m_acRecFolder || place->leaves_store()) {
        CLVT_ERROR("file_path = %s, m_acRecFolder = %s\n", path.c_str(), m_acRecFolder.c_str());
        return std::nullopt;
    }
    return place;
}

int CDisk::CreateRecFile(const std::string& device, int channel, Seconds time, NewRecFile& file) {
    const StorePath place{m_acRecFolder, StorePath::day_name(time), device, channel, {}};
    // A file in a day that is not read back at the next start, or behind a link, could never be recycled.
    if (!StorePath::parse_day(place.day) || place.leaves_store()) {
        return logged(CLVT_ERR_NO_ROOM);
    }
    // The file is made under the same lock as its folder, so that nobody prunes the folder in between.
    CAutoMutex lock(m_storeLock);
    if (const int result = StartWriterThread()) {
        return logged(result);
    }
    const std::string folder = place.channel_folder();
    file = {{}, {}, m_index, GetRecMaxFileSz(), m_writerThread};
    // Another process may take the name, or find the file before it is locked, take it for one left without frames
    // and delete it, or prune the folder: each time the next name is tried.
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        // An unmounted disk leaves its mount path on the disk underneath, where nothing may be recorded.
        if (!IsSameDiskMounted() || CFileManager::create_file_dir(folder) != CLVT_OK) {
            CLVT_ERROR("create record file path failed: %s \n", folder.c_str());
            return CLVT_ERR_FAILED;
        }
        file.path = unused_avi_path(folder + '/', time);
        if (file.file.open_file(file.path, file_io_mode::kCreateNew, CFileIO::kOwnerOnly) == CLVT_OK &&
            file.file.try_lock() != FileLock::kElsewhere && file.file.is_linked()) {
            return CLVT_OK;
        }
        file.file.close_file();
    }
    return logged(CLVT_ERR_FAILED);
}

int CDisk::StartWriterThread() {
    if (!m_writerThread) {
        auto thread = std::make_shared<WriterThread>();
        if (const int result = thread->Start()) {
            return result;
        }
        m_writerThread = std::move(thread);
    }
    return CLVT_OK;
}

int CDisk::AddRecNodeInfo(const LocalRecord& record, bool newFile) {
    const auto place = PlaceOf(record.path);
    if (!place) {
        return CLVT_ERR_FAILED;
    }
    CAutoMutex lock(m_storeLock);
    if (newFile) {
        const CRecIndex index = GetRecIdxObj(place->day);
        LocalRecord open = record;
        open.size = 0;  // its writer counts it until it is closed
        Book(place->day, open);
        return index.insert_file_node(record);
    }
    return Register(place->day, record);
}

int CDisk::Register(const std::string& day, const LocalRecord& record) {
    Book(day, record);
    const CRecIndex index = GetRecIdxObj(day);
    if (index.update_file_node(record) == CLVT_OK) {
        return CLVT_OK;
    }
    // There was no room for the node when the file was opened, or the index has been lost since.
    const int result = index.insert_file_node(record);
    return result != CLVT_OK ? result : index.update_file_node(record);
}

void CDisk::Book(const std::string& day, const LocalRecord& record) {
    LocalRecord& entry = m_days[day][record.path];
    ReduceRecUsedSpace(entry.size);
    entry = record;
    AddRecUsedSpace(entry.size);
}

int CDisk::RebuildRecFile(const std::string& path) {
    const auto place = PlaceOf(path);
    if (!place) {
        return CLVT_ERR_FAILED;
    }
    const std::int64_t size = CFileManager::get_file_size(path);
    {
        CAutoMutex lock(m_storeLock);
        // A file that could not be rebuilt is not scanned again at each look, as long as it stays as it was; one that
        // is held back waits for the storage monitor.
        if (const auto tried = m_unrebuilt.find(path); tried != m_unrebuilt.end() && tried->second == size) {
            return CLVT_ERR_FAILED;
        }
        if (IsHeld(path)) {
            return CLVT_ERR_FAILED;
        }
    }
    LocalRecord record{path, 0, 0, 0, 0, place->channel};
    // Outside the store's lock, which a scan of a whole file would keep from every channel for long. The file's own
    // lock keeps it from being deleted while it is rebuilt.
    const int result = describe_recording(record);
    const Fate fate = fate_of(record, result);
    CAutoMutex lock(m_storeLock);
    if (!IsSameDiskMounted()) {
        return logged(CLVT_ERR_FAILED);
    }
    m_unrebuilt.erase(path);
    if (fate == Fate::kHeldBack) {
        // Its node and booking stay until the storage monitor takes it.
        HoldBack(record);
        return logged(CLVT_ERR_FAILED);
    }
    if (fate == Fate::kAsItIs && CFileIO::claim(path)) {
        m_unrebuilt[path] = size;
    }
    if (fate != Fate::kListed) {
        ForgetOrDelete(*place, fate);
        return logged(result);
    }
    // Booked only where the start found it or this process wrote it.
    if (const auto day = m_days.find(place->day); day != m_days.end() && day->second.count(path)) {
        Book(place->day, record);
    }
    GetRecIdxObj(place->day).update_file_node(record);
    return CLVT_OK;
}

int CDisk::DelRecFile(const std::string& path) {
    CAutoMutex lock(m_storeLock);
    const auto place = DelAviFile(path);
    if (!place) {
        return logged(CLVT_ERR_FAILED);
    }
    DelAviInfo(*place);
    return CLVT_OK;
}

std::optional<StorePath> CDisk::DelAviFile(const std::string& path) {
    const auto place = PlaceOf(path);
    // The file of a disk that has been taken out is not gone, and is not to be forgotten. One that is held back may
    // still be written by another program, and no deletion, asked for or by recycling, is to take its bytes then.
    if (!place || !IsSameDiskMounted() || IsHeld(place->path()) ||
        CFileManager::delete_file(place->path(), m_acRecFolder) != CLVT_OK) {
        return std::nullopt;
    }
    CFileManager::delete_file(StorePath::side_index_path(place->path()), m_acRecFolder);
    return place;
}

void CDisk::DelInvalidFolder(const StorePath& device, const std::string& name) {
    const std::string folder = device.device_folder() + '/' + name;
    if (device.root == m_acRecFolder && StorePath::parse_day(device.day) && StorePath::is_plain_name(device.device) &&
        StorePath::is_invalid_channel(name) && IsSameDiskMounted() && !CFileManager::is_link(device.day_folder()) &&
        !CFileManager::is_link(device.device_folder()) && !CFileManager::is_link(folder)) {
        CFileManager::remove_dir(folder);
    }
}

void CDisk::DelAviInfo(const StorePath& place) {
    GetRecIdxObj(place.day).delete_file_node(place);
    if (const auto day = m_days.find(place.day); day != m_days.end()) {
        if (const auto entry = day->second.extract(place.path())) {
            ReduceRecUsedSpace(entry.mapped().size);
        }
        CheckRemoveDate(place.day);
    }
}

void CDisk::CheckRemoveDate(const std::string& day) {
    if (m_days.at(day).empty() && !GetRecIdxObj(day).get_rec_total_cnt({})) {
        m_days.erase(day);
    }
}

void CDisk::HoldBack(const LocalRecord& record) {
    const auto stamp = CFileManager::get_file_stamp(record.path);
    if (!stamp) {
        return;
    }
    const HeldFile now{record.channel, *stamp, StoreClock::steady_now()};
    CAutoMutex lock(m_heldLock);
    if (const auto [held, added] = m_held.try_emplace(record.path, now); added) {
        CLVT_WARN("%s may still be written, it is left as it is for now\n", record.path.c_str());
    } else if (held->second.stamp != *stamp) {
        held->second = now;
    }
}

void CDisk::TakeHeldFiles() {
    CAutoMutex pass(m_heldPassLock);
    std::vector<std::string> paths;
    {
        CAutoMutex lock(m_heldLock);
        for (const auto& [path, held] : m_held) {
            paths.push_back(path);
        }
    }
    // Outside any lock, which a disk that hangs would keep from every channel.
    std::vector<std::optional<FileStamp>> stamps;
    std::vector<bool> gone;
    for (const std::string& path : paths) {
        stamps.push_back(CFileManager::get_file_stamp(path));
        gone.push_back(!stamps.back() && CFileManager::is_file_gone(path));
    }
    std::vector<std::pair<std::string, int>> due;
    {
        CAutoMutex lock(m_heldLock);
        const auto now = StoreClock::steady_now();
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const auto held = m_held.find(paths[i]);
            if (held == m_held.end() || (!stamps[i] && !gone[i])) {
                continue;
            }
            HeldFile& file = held->second;
            if (gone[i]) {
                m_held.erase(held);  // its booking, if any, goes as that of any recording that somebody deleted
            } else if (*stamps[i] != file.stamp) {
                file = {file.channel, *stamps[i], now};
            } else if (now - file.since >= kStandStill) {
                due.emplace_back(paths[i], file.channel);
                m_held.erase(held);
            }
        }
    }
    for (const auto& [path, channel] : due) {
        TakeHeldFile(path, channel);
    }
}

void CDisk::TakeHeldFile(const std::string& path, int channel) {
    const auto place = PlaceOf(path);
    if (!place) {
        return;
    }
    LocalRecord record{path, 0, 0, 0, 0, channel};
    const Fate fate = fate_of(record, describe_recording(record, Arrival::kStoodStill));
    CAutoMutex lock(m_storeLock);
    if (!IsSameDiskMounted()) {
        return;
    }
    if (fate == Fate::kHeldBack) {
        HoldBack(record);
    } else if (fate == Fate::kListed && IndexNode::of(record, false)) {
        // As a start would: the channel's index file is made again where the start found none to keep.
        m_days.try_emplace(place->day);
        Register(place->day, record);
    } else {
        ForgetOrDelete(*place, fate);
    }
}

void CDisk::ForgetOrDelete(const StorePath& place, Fate fate) {
    if (fate == Fate::kDeleted) {
        if (const auto deleted = DelAviFile(place.path())) {
            DelAviInfo(*deleted);
        }
    } else if (fate == Fate::kUnlisted) {
        DelAviInfo(place);
    }
}

void CDisk::UpdateRecNode() {
    for (const std::string& day : GetRecDates()) {
        for (const LocalRecord& record : GetRecordings(day)) {
            CAutoMutex lock(m_storeLock);
            // The files of a disk that has been taken out come back with it.
            if (record.size > 0 && CFileManager::is_file_gone(record.path) && IsSameDiskMounted()) {
                if (const auto place = PlaceOf(record.path)) {
                    DelAviInfo(*place);
                }
            }
        }
    }
}

void CDisk::DelFileExceedMaxSaveTime() {
    const std::uint32_t hours = Settings().maxSaveHours;
    if (hours == 0 || hours == CLVT_KEEP_FOREVER) {
        return;
    }
    const Seconds oldestKept = StoreClock::gettimeofday_utc() - hours * kHour;
    for (const std::string& day : GetRecDates()) {
        for (const LocalRecord& record : GetRecyclable(day)) {
            if (record.start >= oldestKept) {
                return;
            }
            if (record.size > 0) {
                DelRecFile(record.path);
            }
        }
    }
}

std::vector<std::string> CDisk::GetRecDates() const {
    CAutoMutex lock(m_storeLock);
    std::vector<std::string> days;
    for (const auto& [day, ledger] : m_days) {
        days.push_back(day);
    }
    return days;
}

std::optional<Seconds> CDisk::GetOldestRecDate() const {
    CAutoMutex lock(m_storeLock);
    return m_days.empty() ? std::nullopt : StorePath::parse_day(m_days.begin()->first);
}

std::optional<Seconds> CDisk::GetNewestRecDate() const {
    CAutoMutex lock(m_storeLock);
    return m_days.empty() ? std::nullopt : StorePath::parse_day(m_days.rbegin()->first);
}

RecordSet CDisk::GetRecordings(const std::string& day) const {
    CAutoMutex lock(m_storeLock);
    RecordSet records;
    if (const auto found = m_days.find(day); found != m_days.end()) {
        for (const auto& [path, record] : found->second) {
            records.insert(record);
        }
    }
    return records;
}

RecordSet CDisk::GetRecyclable(const std::string& day) const {
    RecordSet records = GetRecordings(day);
    for (auto record = records.begin(); record != records.end();) {
        record = IsHeld(record->path) ? records.erase(record) : std::next(record);
    }
    return records;
}

bool CDisk::IsHeld(const std::string& path) const {
    CAutoMutex lock(m_heldLock);
    return m_held.count(path) != 0;
}

bool CDisk::IfHasRecByDate(const std::string& day, const std::string& device) {
    CAutoMutex lock(m_storeLock);
    return m_days.count(day) && GetRecIdxObj(day).get_rec_total_cnt(device);
}

void CDisk::QueryRecList(const std::string& device, const RecQuery& query, RecordSet& records) {
    const Seconds begin = query.range.begin;
    CAutoMutex lock(m_storeLock);
    if (begin >= kDay && query.range.end != kOpenEnd) {
        if (const std::string before = StorePath::day_name(begin - kDay); m_days.count(before)) {
            GetRecIdxObj(before).get_newest_node_info(device, query, m_channels, records);
            AddBookedRecords(m_days.at(before), device, query, records);
        }
    }
    if (const std::string day = StorePath::day_name(begin); m_days.count(day)) {
        GetRecIdxObj(day).query_node_list(device, query, m_channels, records);
        AddBookedRecords(m_days.at(day), device, query, records);
    }
}

void CDisk::AddBookedRecords(const Ledger& ledger, const std::string& device, const RecQuery& query,
                             RecordSet& records) const {
    const RecSegment& range = query.range;
    const auto listed = [&records](const LocalRecord& record, bool open) {
        const auto samePath = [&](const LocalRecord& other) { return other.path == record.path; };
        // The index gives a closed file's times as its booking does; an open one's only the channel knows.
        if (open) {
            return std::any_of(records.begin(), records.end(), samePath);
        }
        const auto [first, last] = records.equal_range(record);
        return std::any_of(first, last, samePath);
    };
    // The cheap tests first: on a partition whose index is whole, every booked file that they pass is listed already.
    for (const auto& [path, booked] : ledger) {
        if (query.channel != CLVT_ALL_CHANNELS && query.channel != booked.channel) {
            continue;
        }
        LocalRecord record = booked;
        // A file that a channel has open is booked at nothing until it is closed, and the channel tells what it holds.
        const bool open = record.size == 0;
        if (open) {
            if (!query.includeOpenFiles || listed(record, open) || m_channels.GetRecInfo(record) != CLVT_OK) {
                continue;
            }
            record.size = CFileManager::get_file_size(path);
        }
        if (!(record.mask & range.mask) || record.start > range.end || record.end < range.begin ||
            (!open && listed(record, open))) {
            continue;
        }
        const auto place = StorePath::parse(path);
        if (place && place->device == device && CFileManager::is_file_exist(path)) {
            records.insert(record);
        }
    }
}

}  // namespace vexo_clipvault
