// Making the indexes of a day agree with its folders, whatever a crash or a stranger has done to either.
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "FileFinder.h"
#include "FileManager.h"
#include "RecIndex.h"
#include "avi/Format.h"
#include "avi/Info.h"
#include "base/Log.h"

namespace vexo_clipvault {
namespace {

/// The closed nodes whose values fit the day and their files' names, by path. Each is taken without a look into its
/// file, so that a start costs as little with a month recorded as with a day; the size is compared with the listing's.
/// A node that starts well after its name is read again from its file at every start: a wrong one would hide the
/// recording from the hours that it holds, and a repaired file that truly starts late costs a read of its header.
/// Nothing when the index is there but cannot be read whole.
std::optional<std::map<std::string, LocalRecord>> read_sound_nodes(const StorePath& folder) {
    std::map<std::string, LocalRecord> records;
    const IndexFile index(folder, file_io_mode::kRead);
    if (!index.is_opened() && !CFileManager::is_file_gone(folder.get_nodeidx_fname())) {
        return std::nullopt;
    }
    const std::vector<IndexNode> nodes = index.read();
    if (nodes.size() != index.count()) {
        return std::nullopt;
    }
    for (const IndexNode& node : nodes) {
        const auto record = index.live_record(node);
        if (record && !node.recording && node.agrees_with(folder.day) && node.starts_as_named(folder.day) &&
            day_start(node.start) == StorePath::parse_day(folder.day)) {
            records[record->path] = *record;
        }
    }
    return records;
}

int read_recinfo(LocalRecord& record) {
    record.size = CFileManager::get_file_size(record.path);
    const int result = avi_get_recinfo_by_name(record);
    if (result == CLVT_OK && !agrees_with_name(record)) {
        return CLVT_ERR_FILE;
    }
    // Bits of no record type are damage too, and would make the node disagree with its file at every start.
    record.mask &= kAllTypesMask;
    return result;
}

}  // namespace

bool agrees_with_name(const LocalRecord& record) {
    const auto place = StorePath::parse(record.path);
    const auto named = place ? place->name_time() : std::nullopt;
    return (record.mask & kAllTypesMask) != 0 && (!named || record.start >= *named);
}

namespace {

int describe_file(LocalRecord& record) {
    const std::string sideIndex = StorePath::side_index_path(record.path);
    if (CFileManager::is_file_exist(sideIndex) && !CFileManager::file_is_open(record.path)) {
        avi_repair_abnormal_file(record.path);
    }
    int result = read_recinfo(record);
    if (result == CLVT_OK && !CFileManager::file_is_open(record.path) && avi_cut_empty_tail(record.path) == CLVT_OK) {
        record.size = CFileManager::get_file_size(record.path);
    }
    if (result != CLVT_ERR_FILE) {
        return result;
    }
    if (!CFileManager::is_file_gone(sideIndex) || CFileManager::file_is_open(record.path)) {
        return CLVT_ERR_FAILED;
    }
    // A close rewrites the tables in place, and a power cut may leave them as they were when the file was created.
    result = avi_rebuild_lost_tables(record.path);
    if (result != CLVT_OK) {
        return result;
    }
    return read_recinfo(record) == CLVT_OK ? CLVT_OK : CLVT_ERR_FAILED;
}

/// Within `kStandStill` of now, or later: the clock of a file system is the wall clock.
bool modified_lately(const FileStamp& stamp) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return stamp.modified > std::chrono::duration_cast<std::chrono::nanoseconds>(now - kStandStill).count();
}

}  // namespace

int describe_recording(LocalRecord& record, Arrival arrival) {
    // The store's own crashed recording is repaired at once, whatever its times.
    if (CFileManager::is_file_exist(StorePath::side_index_path(record.path))) {
        return describe_file(record);
    }
    const auto before = CFileManager::get_file_stamp(record.path);
    const bool lately = arrival == Arrival::kByTime && before && modified_lately(*before);
    if (lately && avi_runs_past_end(record.path)) {
        return kHeldBack;
    }
    const int result = describe_file(record);
    if (result == CLVT_ERR_FILE && (lately || CFileManager::get_file_stamp(record.path) != before)) {
        return kHeldBack;
    }
    return result;
}

Fate fate_of(const LocalRecord& record, int described) {
    switch (described) {
    case CLVT_OK:
        return Fate::kListed;
    case kHeldBack:
        return Fate::kHeldBack;
    case CLVT_ERR_FILE:
        break;
    default:
        // A failure tells nothing of what the file holds, unless it was another program's AVI file that failed.
        return described == CLVT_ERR_FAILED && avi_is_foreign_file(record.path).value_or(false) ? Fate::kUnlisted
                                                                                                : Fate::kAsItIs;
    }
    // A file that holds no frame may still be anybody's: another program's, or bytes of a recording that a disk lost.
    if (!StorePath::is_own_recording(CFileManager::get_fname_by_path(record.path)) ||
        !avi_is_empty_leftover(record.path)) {
        return Fate::kUnlisted;
    }
    CLVT_WARN("file error, delete it, file_name = %s, type = %d, begin_sec = %d, end_sec = %d, file_size = %d \n",
              record.path.c_str(), record.mask, as_int(record.start), as_int(record.end), as_int(record.size));
    return Fate::kDeleted;
}

namespace {

std::vector<LocalRecord> take_stock(const StorePath& folder, const std::vector<tag_clvt_file_find_info>& files,
                                    const std::map<std::string, LocalRecord>& indexed, const Discard& discard) {
    std::vector<LocalRecord> records;
    for (const auto& file : files) {
        if (!StorePath::may_be_own_recording(file.name)) {
            continue;
        }
        const auto node = indexed.find(file.path);
        const bool known = node != indexed.end();
        // The writer keeps within 32-bit offsets: a node longer than that tells of bytes past the file's end, which
        // are looked at.
        if (known && node->second.size == file.size && file.size <= kMaxAviFileSize &&
            !CFileManager::is_file_exist(StorePath::side_index_path(file.path))) {
            records.push_back(node->second);
            continue;
        }
        LocalRecord record{file.path, 0, 0, 0, 0, folder.channel};
        switch (fate_of(record, describe_recording(record))) {
        case Fate::kListed:
            if (IndexNode::of(record, false)) {
                records.push_back(record);
            }
            break;
        case Fate::kHeldBack:
            discard.held(record);
            [[fallthrough]];
        case Fate::kAsItIs:
            if (known) {
                records.push_back(node->second);
            }
            break;
        case Fate::kDeleted:
            discard.recording(file.path);
            break;
        case Fate::kUnlisted:
            break;
        }
    }
    // Files of one second are numbered in the order of their making, and "_10" comes after "_9".
    std::stable_sort(records.begin(), records.end(), [](const LocalRecord& a, const LocalRecord& b) {
        return std::tuple(a.start, a.path.size()) < std::tuple(b.start, b.path.size());
    });
    return records;
}

std::vector<LocalRecord> rebuild_file(const StorePath& folder, const Discard& discard) {
    const auto files = CFileFinder::list_whole(folder.channel_folder(), CFileFinder::Kind::kRegularFiles);
    const auto indexed = read_sound_nodes(folder);
    if (!files) {
        // A folder that cannot be listed is no empty one: its index is left as it is, and its nodes that agree with
        // their files' names keep them listed until a start can look.
        CLVT_WARN("cannot list %s, its index is kept as it is\n", folder.channel_folder().c_str());
        std::vector<LocalRecord> records;
        for (const auto& [path, record] : indexed.value_or(std::map<std::string, LocalRecord>())) {
            records.push_back(record);
        }
        return records;
    }
    if (!indexed) {
        // An index that cannot be read is no empty one either: it is kept for a start that can read it, and the files
        // that can be read are listed meanwhile from the partition's booking of them.
        CLVT_WARN("cannot read %s, it is kept as it is\n", folder.get_nodeidx_fname().c_str());
        return take_stock(folder, *files, {}, discard);
    }
    const std::vector<LocalRecord> records = take_stock(folder, *files, *indexed, discard);
    if (records.empty()) {
        CFileManager::delete_file(folder.get_nodeidx_fname(), folder.root);
        return records;
    }
    // Written over the old nodes, which needs no free space when the partition has none.
    IndexFile index(folder, file_io_mode::kUpdateOrCreate);
    std::size_t written = 0;
    while (written < records.size() &&
           index.write(written, IndexNode::of(records[written], false).value()) == CLVT_OK) {
        ++written;
    }
    logged(index.truncate(written));
    return records;
}

}  // namespace

std::vector<LocalRecord> CRecIndex::init_check_file(const Discard& discard) const {
    std::vector<LocalRecord> records;
    for (const auto& device : CFileFinder::list(m_day.day_folder(), CFileFinder::Kind::kFolders)) {
        if (device.name.size() <= StorePath::kMaxDeviceName) {
            init_devch_dir({m_day.root, m_day.day, device.name, 0, {}}, discard, records);
        }
    }
    return records;
}

void CRecIndex::init_devch_dir(StorePath place, const Discard& discard, std::vector<LocalRecord>& records) const {
    for (const auto& folder : CFileFinder::list(place.device_folder(), CFileFinder::Kind::kFolders)) {
        if (const auto channel = StorePath::parse_channel(folder.name)) {
            place.channel = *channel;
            const std::vector<LocalRecord> found = rebuild_file(place, discard);
            records.insert(records.end(), found.begin(), found.end());
        } else if (StorePath::is_invalid_channel(folder.name)) {
            CLVT_WARN("remove invalid folder: %s \n", folder.path.c_str());
            discard.folder(place, folder.name);
        }
    }
}

}  // namespace vexo_clipvault
