// Operations on paths and folders. Paths are held whole, and nothing here follows a symbolic link to delete.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/FileIO.h"

namespace vexo_clipvault {

/// A file system, and a file or folder in it.
using FileId = std::pair<std::uint64_t, std::uint64_t>;

class CFileManager {
public:
    static bool is_file_exist(const std::string& path);
    /// True only when the file system says so, not when it cannot tell.
    static bool is_file_gone(const std::string& path);
    static bool is_link(const std::string& path);
    /// Whether the path leads to a folder.
    static bool is_folder(const std::string& path);
    /// 0 when the path cannot be examined.
    static std::int64_t get_file_size(const std::string& path);
    /// What the path leads to; nothing when it cannot be examined.
    static std::optional<FileId> get_file_id(const std::string& path);
    /// Nothing when the path cannot be examined.
    static std::optional<FileStamp> get_file_stamp(const std::string& path);
    /// Whether this process holds the file open.
    static bool file_is_open(const std::string& path);

    /// Creates an absolute folder and those above it.
    static int create_file_dir(const std::string& folder);

    /// Deletes a file, then each folder above it, up to and including `root`, that is left without files.
    /// A file that is gone already is no error.
    static int delete_file(const std::string& path, const std::string& root);
    /// Refuses a file that this process holds open, or whose lock another open file holds.
    static int delete_file_self(const std::string& path);
    /// Removes a folder with everything in it.
    static void remove_dir(const std::string& folder);
    /// Removes a folder if it is empty.
    static void delete_dir_self(const std::string& folder);
    /// Removes a folder and the folders below it, each only if it is empty by then: a file in any of them stays,
    /// whatever a listing said of them before.
    static void remove_empty_dirs(const std::string& folder);

    /// Whether a file of any kind lies in the folder, at any depth: only a tree of empty folders gives false.
    static bool has_avi_files(const std::string& folder);
    /// Whether a file named "*.avi" lies in it. Both answer true for what they cannot read.
    static bool holds_recordings(const std::string& folder);

    static bool is_avi_file(std::string_view name);
    /// What follows the last '/'.
    static std::string get_fname_by_path(const std::string& path);
    /// What precedes it.
    static std::string get_folder_by_path(const std::string& path);
    /// True for an absolute path. Turns backslashes into slashes and drops a trailing one.
    static bool file_path_valid(std::string& path);
    static void replace_spliter(std::string& path);
};

}  // namespace vexo_clipvault
