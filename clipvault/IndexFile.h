// One "rec_index.bin": a node for each recording of a channel folder, in the order in which they were opened.
#pragma once

#include <optional>
#include <vector>

#include "base/FileIO.h"
#include "base/StorePath.h"

namespace vexo_clipvault {

struct IndexNode {
    /// The size of a file of this many bytes or more, which only the file itself can tell.
    static constexpr std::uint32_t kUnknownSize = UINT32_MAX;

    std::int32_t channel;
    TypeMask mask;  ///< 0 once the recording is deleted
    char name[32];
    std::uint32_t size;
    std::uint32_t start;
    std::uint32_t end;
    std::uint32_t unused;
    std::uint32_t recording;  ///< 1 while the file is open
    std::uint32_t reserved[4];

    /// Nothing when the file's name does not fit.
    static std::optional<IndexNode> of(const LocalRecord& record, bool open);

    /// Nothing when the field is not a terminated name of an ".avi" file in the index's own folder.
    std::optional<std::string> file_name() const;
    /// Whether the values can be those of a recording: of some record type and of no other bit, ending no more than a
    /// day after it starts.
    bool is_plausible() const {
        return size > 0 && (mask & kAllTypesMask) != 0 && (mask & ~kAllTypesMask) == 0 && start <= end &&
               end - start <= kDay;
    }
    /// Whether they can be those of the recording of this name in that day folder, whose first frame has the time that
    /// the name gives, if it gives one.
    bool agrees_with(const std::string& day) const;
    /// Whether it starts no later than `kNamedStartSlack` after that time, as the node of every file that the writer
    /// finished does: it names a file after the key frame that opens it. Only a repair or a rebuild that lost the
    /// first frames makes a later start, which only the file can confirm.
    bool starts_as_named(const std::string& day) const;

    static constexpr Seconds kNamedStartSlack = 2;
};
static_assert(sizeof(IndexNode) == 76 && offsetof(IndexNode, size) == 40 && offsetof(IndexNode, recording) == 56);

/// The open file. The torn end of a node does not count, and is overwritten by the next one.
class IndexFile {
public:
    /// `folder` is the place of any recording of the channel.
    IndexFile(StorePath folder, file_io_mode mode);

    bool is_opened() const { return m_file.is_opened(); }
    std::size_t count() const { return m_count; }
    /// The nodes from number `first` on; none when they cannot be read.
    std::vector<IndexNode> read(std::size_t first = 0) const;
    /// `number` may be `count()`, to append.
    int write(std::size_t number, const IndexNode& node);
    int truncate(std::size_t count);

    /// Nothing for a node that is deleted, of another channel or without a usable name.
    std::optional<LocalRecord> live_record(const IndexNode& node) const;

private:
    const StorePath m_folder;
    CFileIO m_file;
    std::size_t m_count = 0;
};

}  // namespace vexo_clipvault
