#include "RecIndex.h"

#include "FileFinder.h"
#include "FileManager.h"
#include "avi/Format.h"
#include "avi/Info.h"
#include "base/Log.h"

namespace vexo_clipvault {
namespace {

/// A name comes round again once its file is gone, so deleted nodes may share it. True if a live node had it.
bool mark_deleted(IndexFile& index, const std::string& name) {
    bool marked = false;
    std::vector<IndexNode> nodes = index.read();
    for (std::size_t number = 0; number < nodes.size(); ++number) {
        if (IndexNode& node = nodes[number]; node.mask != 0 && node.file_name() == name) {
            node.mask = 0;
            marked = index.write(number, node) == CLVT_OK || marked;
        }
    }
    return marked;
}

/// Takes the values of an open or incomplete node from the channel's writer or from the file itself.
bool refresh(const RecordingChannels& channels, const StorePath& folder, std::size_t number, IndexNode& node,
             LocalRecord& record) {
    const bool open = node.recording != 0;
    if (!open) {
        CLVT_WARN("file %s is not recording, but need to update, end_time = %ld, file_size = %ld\n",
                  record.path.c_str(), record.end, record.size);
        if (CFileManager::is_file_exist(StorePath::side_index_path(record.path)) &&
            !CFileManager::file_is_open(record.path)) {
            avi_repair_abnormal_file(record.path);
        }
    }
    record.size = CFileManager::get_file_size(record.path);
    if (channels.GetRecInfo(record) != CLVT_OK) {
        return false;
    }
    node = IndexNode::of(record, open).value();
    if (!open) {
        IndexFile(folder, file_io_mode::kUpdate).write(number, node);
    }
    return true;
}

void query_node(const RecordingChannels& channels, const StorePath& folder, const IndexFile& index, std::size_t first,
                const RecQuery& query, RecordSet& records) {
    std::vector<IndexNode> nodes = index.read(first);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        IndexNode& node = nodes[i];
        auto record = index.live_record(node);
        if (!record || (node.recording && !query.includeOpenFiles)) {
            continue;
        }
        if ((node.recording || node.end == 0 || node.size == 0) &&
            !refresh(channels, folder, first + i, node, *record)) {
            continue;
        }
        if (node.size == IndexNode::kUnknownSize) {
            record->size = CFileManager::get_file_size(record->path);
        }
        // A node that disagrees with its file's name is damage: the partition's booking lists what the start found.
        if (!node.agrees_with(folder.day)) {
            CLVT_ERROR("file error, name = %s, start_time = %d, end_time = %d, type = %d, size = %d \n", node.name,
                       node.start, node.end, node.mask, node.size);
        } else if ((record->mask & query.range.mask) && record->start <= query.range.end &&
                   record->end >= query.range.begin && CFileManager::is_file_exist(record->path)) {
            records.insert(std::move(*record));
        }
    }
}

/// Clears a folder that holds no recording of what the library left in it. Whatever else is there keeps its folder.
void remove_leftovers(const std::string& folder) {
    for (const auto& sub : CFileFinder::list(folder, CFileFinder::Kind::kFolders)) {
        remove_leftovers(sub.path);
    }
    if (StorePath::parse_channel(CFileManager::get_fname_by_path(folder))) {
        for (const auto& file : CFileFinder::list(folder, CFileFinder::Kind::kRegularFiles)) {
            if (StorePath::is_own_companion(file.name)) {
                CFileManager::delete_file_self(file.path);
            }
        }
    }
    CFileManager::delete_dir_self(folder);
}

}  // namespace

int CRecIndex::insert_file_node(const LocalRecord& record) const {
    const StorePath place = StorePath::parse(record.path).value();
    const auto node = IndexNode::of(record, true);
    if (!node) {
        return CLVT_ERR_FAILED;
    }
    IndexFile index(place, file_io_mode::kUpdateOrCreate);
    if (!index.is_opened()) {
        CLVT_ERROR("open %s failed when gen file name\n", place.get_nodeidx_fname().c_str());
        return CLVT_ERR_FAILED;
    }
    mark_deleted(index, place.file);
    if (index.write(index.count(), *node) != CLVT_OK) {
        CLVT_ERROR("%s write fail!\n", place.get_nodeidx_fname().c_str());
        return CLVT_ERR_FAILED;
    }
    return CLVT_OK;
}

int CRecIndex::update_file_node(const LocalRecord& record) const {
    const StorePath place = StorePath::parse(record.path).value();
    IndexFile index(place, file_io_mode::kUpdate);
    if (!index.is_opened()) {
        CLVT_ERROR("open %s failed when update node\n", place.get_nodeidx_fname().c_str());
        return CLVT_ERR_FAILED;
    }
    const std::vector<IndexNode> nodes = index.read();
    for (std::size_t number = nodes.size(); number-- > 0;) {
        if (nodes[number].file_name() != place.file) {
            continue;
        }
        IndexNode node = IndexNode::of(record, false).value();
        if (nodes[number].mask == 0) {
            CLVT_WARN("the node has been deleted, name = %s, channel = %d\n", node.name, node.channel);
            node.mask = 0;
        }
        if (index.write(number, node) != CLVT_OK) {
            CLVT_ERROR("%s, update fail!\n", place.get_nodeidx_fname().c_str());
            return CLVT_ERR_FAILED;
        }
        return CLVT_OK;
    }
    CLVT_WARN("not find the file node: %s, name = %s\n", place.get_nodeidx_fname().c_str(), place.file.c_str());
    return CLVT_ERR_FAILED;
}

int CRecIndex::delete_file_node(const StorePath& place) const {
    bool marked = false;
    {
        IndexFile index(place, file_io_mode::kUpdate);
        marked = mark_deleted(index, place.file);
    }
    if (!CFileManager::holds_recordings(place.channel_folder())) {
        CFileManager::delete_file(place.get_nodeidx_fname(), place.root);
    }
    return marked ? CLVT_OK : logged(CLVT_ERR_FAILED);
}

void CRecIndex::query_node_list(const std::string& device, const RecQuery& query, const RecordingChannels& channels,
                                RecordSet& records) const {
    query_channels(device, query, channels, Nodes::kAll, records);
}

void CRecIndex::get_newest_node_info(const std::string& device, const RecQuery& query,
                                     const RecordingChannels& channels, RecordSet& records) const {
    query_channels(device, query, channels, Nodes::kNewest, records);
}

void CRecIndex::query_channels(const std::string& device, const RecQuery& query, const RecordingChannels& channels,
                               Nodes nodes, RecordSet& records) const {
    StorePath folder = m_day;
    folder.device = device;
    for (const auto& entry : CFileFinder::list(folder.device_folder(), CFileFinder::Kind::kFolders)) {
        const auto channel = StorePath::parse_channel(entry.name);
        if (!channel || (query.channel != CLVT_ALL_CHANNELS && query.channel != *channel)) {
            continue;
        }
        folder.channel = *channel;
        if (const IndexFile index(folder, file_io_mode::kRead); index.count() > 0) {
            query_node(channels, folder, index, nodes == Nodes::kNewest ? index.count() - 1 : 0, query, records);
        }
    }
}

int CRecIndex::get_oldest_node_info(LocalRecord& record) const {
    const IndexFile index(StorePath::parse(record.path).value(), file_io_mode::kRead);
    for (const IndexNode& node : index.read()) {
        if (const auto oldest = index.live_record(node)) {
            if (record.start != 0 && record.start <= oldest->start) {
                break;
            }
            record = *oldest;
            return CLVT_OK;
        }
    }
    return CLVT_ERR_FAILED;
}

int CRecIndex::del_nodes_exceed_time(const StorePath& place, Seconds time) const {
    IndexFile index(place, file_io_mode::kUpdate);
    std::vector<IndexNode> nodes = index.read();
    if (nodes.size() != index.count()) {
        return logged(CLVT_ERR_FAILED);
    }
    while (!nodes.empty() && nodes.back().start >= time) {
        nodes.pop_back();
    }
    return index.truncate(nodes.size());
}

bool CRecIndex::get_rec_total_cnt(const std::string& device) const {
    StorePath place = m_day;
    place.device = device;
    const std::string folder = device.empty() ? place.day_folder() : place.device_folder();
    if (CFileManager::is_file_gone(folder) || CFileManager::is_link(folder)) {
        return false;
    }
    if (CFileManager::holds_recordings(folder)) {
        return true;
    }
    remove_leftovers(folder);
    return false;
}

}  // namespace vexo_clipvault
