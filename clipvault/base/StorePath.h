// The names in a partition's store, and of the recordings and side indexes that the library writes anywhere. Nothing
// else builds or takes apart such a path:
//
//   <mount>/avi_av/<yyyymmdd>/<device>/channel<nn>/<hhmmss>[_<n>].avi
//                                                  <hhmmss>[_<n>].avi_idx    until the recording is finished
//                                                  rec_index.bin
#pragma once

#include <optional>
#include <string>

#include "base/Common.h"

namespace vexo_clipvault {

/// The place of one recording. No folder name ends in '/'.
struct StorePath {
    static constexpr std::size_t kMaxDeviceName = 31;

    std::string root;  ///< the partition's recording folder
    std::string day;
    std::string device;
    int channel = 0;
    std::string file;

    /// Nothing unless the path, once "." and ".." are resolved, has the form above and names an ".avi" file.
    static std::optional<StorePath> parse(const std::string& path);

    std::string day_folder() const { return root + '/' + day; }
    std::string device_folder() const { return day_folder() + '/' + device; }
    std::string channel_folder() const;
    /// The path of the channel folder's index.
    std::string get_nodeidx_fname() const;
    std::string get_recfile_full_path(const std::string& name) const { return channel_folder() + '/' + name; }
    std::string path() const { return get_recfile_full_path(file); }
    /// The time that the day and the file's name give, which its first frame has: nothing unless the library may have
    /// given it that name.
    std::optional<Seconds> name_time() const { return name_time(day, file); }
    /// The same for a file of that name in the day folder of that name.
    static std::optional<Seconds> name_time(const std::string& day, const std::string& file);

    /// Whether a symbolic link between the root and the file leads somewhere else.
    bool leaves_store() const;

    /// "<folder>100000.avi", "<folder>100000_1.avi", "<folder>100000_2.avi"... for ten o'clock, the first without a
    /// number. A folder ends in '/', or is empty for the name alone.
    static std::string recording_path(const std::string& folder, Seconds time, int number = 0);
    /// The side index, which a recording has until it is finished.
    static std::string side_index_path(const std::string& recording);

    /// The same for every spelling of the mount path.
    static std::string root_of(const std::string& mount);
    static std::string day_name(Seconds time);
    /// The midnight that begins the day that the name is the name of; nothing for any other name, such as that of a
    /// date that no calendar has.
    static std::optional<Seconds> parse_day(const std::string& name);
    static std::optional<int> parse_channel(const std::string& name);

    /// Whether the name can be one level of a path.
    static bool is_plain_name(std::string_view name);
    /// "channel99", but neither "channel01" nor "channel1" nor "documents".
    static bool is_invalid_channel(const std::string& name);
    /// Whether the name ends as a recording's does.
    static bool is_avi_name(std::string_view name);
    /// Whether the name is no shorter than any that the library gives a recording: a file that is not may be a
    /// recording, but was never one of the library's.
    static bool may_be_own_recording(std::string_view name);
    /// Whether the library may have given a recording this name: one that it makes for some time of day.
    static bool is_own_recording(std::string_view name);
    /// An index or a side index.
    static bool is_own_companion(std::string_view name);
};

}  // namespace vexo_clipvault
