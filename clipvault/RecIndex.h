// The recording index of one day folder, which lets queries do without opening the recordings.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "IndexFile.h"
#include "RecordingChannels.h"

namespace vexo_clipvault {

/// How a rebuild has the partition delete what it finds of the library's own that is no recording, and keep an eye on
/// what may still be written.
struct Discard {
    /// A file with a recording's name that was read and is the store's own empty leftover.
    std::function<void(const std::string& path)> recording;
    /// A folder of a device folder that is named like a channel's and is none, such as "channel99".
    std::function<void(const StorePath& device, const std::string& name)> folder;
    /// A file that is held back (`kHeldBack`), to be described once it has stood still.
    std::function<void(const LocalRecord& record)> held;
};

/// How long a file that may still be written has to keep its size and modification time before the store takes it.
constexpr std::chrono::seconds kStandStill{10};

/// What `describe_recording` answers for a file that another program may still be writing; no exported function
/// answers it.
constexpr int kHeldBack = -2000;

/// Whether the file's modification time may tell that it is still being written, or it is known to have stood still.
enum class Arrival { kByTime, kStoodStill };

/// Fills the record's mask, start, end and size from its file, which is repaired first if need be, and rebuilt from its
/// frames when its header or tables tell nothing or disagree with its name. CLVT_ERR_FILE only when the file was read
/// and not one frame of it can be: one that cannot be read or repaired today may be tomorrow. CLVT_ERR_FAILED, with
/// nothing done, while another open file holds the file's lock.
///
/// kHeldBack, with nothing done, for a file without a side index that may still be written (modified within
/// `kStandStill` of now or later, unless it is known to have stood still, or changed while it was read) and either
/// holds no frame or runs past its end as an AVI file: another program's copy in progress, which is neither repaired
/// nor deleted under it.
int describe_recording(LocalRecord& record, Arrival arrival = Arrival::kByTime);

/// What the store does with a file once `describe_recording` has answered for it: the one judgement of a start, of a
/// first read and of the storage monitor's look at a file that it held back.
enum class Fate {
    kListed,    ///< described: listed and booked at the values found
    kHeldBack,  ///< may still be written: left untouched, and looked at again once it has stood still
    kAsItIs,    ///< unreadable, held by another open file, or with frames but no key frame: left as it is, and a
                ///< node keeps it listed
    kUnlisted,  ///< read to be no recording of the store's: left as it is, without a node
    kDeleted,   ///< the store's own empty leftover, the one kind of file without a frame that is the store's to delete
};
Fate fate_of(const LocalRecord& record, int described);

/// Whether the values that a file's tables give can be those of its recording: of some record type, and beginning no
/// earlier than the time in the file's name, which its first frame has. Tables that cannot be are damage, as a node
/// that cannot be, and the file is rebuilt from its frames.
bool agrees_with_name(const LocalRecord& record);

/// Holds nothing but the folder's name: every operation opens and closes the index files. The partition's lock
/// serialises them. Paths that are passed in lie in this day folder.
class CRecIndex {
public:
    CRecIndex(std::string root, std::string day) : m_day{std::move(root), std::move(day), {}, 0, {}} {}

    /// Appends an open node, creating the index file if need be.
    int insert_file_node(const LocalRecord& record) const;
    /// Closes the node with the record's values. A deleted node stays deleted.
    int update_file_node(const LocalRecord& record) const;
    /// Marks the node deleted. The index file goes with the folder's last recording.
    int delete_file_node(const StorePath& place) const;

    /// Adds the device's recordings that answer the query. The channels tell what their open files hold.
    void query_node_list(const std::string& device, const RecQuery& query, const RecordingChannels& channels,
                         RecordSet& records) const;
    /// The same for the last node of each channel alone, which is the one that may run into the next day.
    void get_newest_node_info(const std::string& device, const RecQuery& query, const RecordingChannels& channels,
                              RecordSet& records) const;
    /// Replaces a record whose start is 0, or later, by the first live node of the index beside it.
    int get_oldest_node_info(LocalRecord& record) const;
    /// Removes the trailing nodes that start at or after `time` from the index beside `place`.
    int del_nodes_exceed_time(const StorePath& place, Seconds time) const;

    /// Whether the device's folder, or with an empty name the day's, holds a recording. If not, the library's own
    /// files and the empty folders in it are removed.
    bool get_rec_total_cnt(const std::string& device) const;

    /// Repairs the recordings of the day and makes every index agree with its folder. Returns what is indexed then.
    std::vector<LocalRecord> init_check_file(const Discard& discard) const;

private:
    enum class Nodes { kAll, kNewest };

    void query_channels(const std::string& device, const RecQuery& query, const RecordingChannels& channels,
                        Nodes nodes, RecordSet& records) const;
    void init_devch_dir(StorePath place, const Discard& discard, std::vector<LocalRecord>& records) const;

    StorePath m_day;
};

}  // namespace vexo_clipvault
