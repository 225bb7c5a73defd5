#include "IndexFile.h"

#include <algorithm>
#include <cstring>

#include "FileManager.h"
#include "base/Log.h"

namespace vexo_clipvault {
namespace {

/// A node for each recording that a channel begins in its day folder. The rules end a file after an hour, at a size of
/// 32 MiB at the least, or at a change of picture or clock, so even a recording begun in every second of the day is
/// far more than a channel makes. What lies beyond is damage, and is not read into memory (some 6.6 MB at most).
constexpr std::int64_t kMaxNodes = kDay;

}  // namespace

std::optional<IndexNode> IndexNode::of(const LocalRecord& record, bool open) {
    IndexNode node{};
    const std::string name = CFileManager::get_fname_by_path(record.path);
    if (name.size() >= sizeof node.name) {
        CLVT_ERROR("get_fname_by_path %s fail !\n", record.path.c_str());
        return std::nullopt;
    }
    name.copy(node.name, name.size());
    node.channel = record.channel;
    node.mask = record.mask;
    // A size that the field cannot hold stays the largest that it can, so that it is never taken for a smaller one.
    node.size = static_cast<std::uint32_t>(std::clamp<std::int64_t>(record.size, 0, kUnknownSize));
    node.start = static_cast<std::uint32_t>(record.start);
    node.end = static_cast<std::uint32_t>(record.end);
    node.recording = open;
    return node;
}

bool IndexNode::agrees_with(const std::string& day) const {
    if (!is_plausible()) {
        return false;
    }
    const auto named = StorePath::name_time(day, std::string(name, ::strnlen(name, sizeof name)));
    return !named || start >= *named;
}

bool IndexNode::starts_as_named(const std::string& day) const {
    const auto named = StorePath::name_time(day, std::string(name, ::strnlen(name, sizeof name)));
    return !named || start <= *named + kNamedStartSlack;
}

std::optional<std::string> IndexNode::file_name() const {
    const std::string text(name, ::strnlen(name, sizeof name));
    if (text.size() == sizeof name || !StorePath::is_plain_name(text) || !CFileManager::is_avi_file(text)) {
        return std::nullopt;
    }
    return text;
}

IndexFile::IndexFile(StorePath folder, file_io_mode mode) : m_folder(std::move(folder)) {
    // Writing through a link would change a file outside the store.
    const std::string path = m_folder.get_nodeidx_fname();
    if ((mode == file_io_mode::kRead || !CFileManager::is_link(path)) && m_file.open_file(path, mode) == CLVT_OK) {
        m_count = std::clamp<std::int64_t>(m_file.file_size() / std::int64_t{sizeof(IndexNode)}, 0, kMaxNodes);
    }
}

std::vector<IndexNode> IndexFile::read(std::size_t first) const {
    std::vector<IndexNode> nodes(m_count - std::min(first, m_count));
    if (m_file.read_exactly(first * sizeof(IndexNode), nodes.data(), nodes.size() * sizeof(IndexNode)) != CLVT_OK) {
        nodes.clear();
    }
    return nodes;
}

int IndexFile::write(std::size_t number, const IndexNode& node) {
    const int result = m_file.write_at(number * sizeof node, bytes_of(node));
    if (result == CLVT_OK) {
        m_count = std::max(m_count, number + 1);
    }
    return result;
}

int IndexFile::truncate(std::size_t count) {
    m_count = std::min(m_count, count);
    return m_file.truncate_file(m_count * sizeof(IndexNode));
}

std::optional<LocalRecord> IndexFile::live_record(const IndexNode& node) const {
    const auto name = node.file_name();
    if (node.mask == 0 || node.channel != m_folder.channel || !name) {
        return std::nullopt;
    }
    return LocalRecord{m_folder.get_recfile_full_path(*name), node.size, node.mask, node.start, node.end, node.channel};
}

}  // namespace vexo_clipvault
