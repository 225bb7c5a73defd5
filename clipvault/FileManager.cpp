#include "FileManager.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "FileFinder.h"
#include "base/FileIO.h"
#include "base/Log.h"
#include "base/StorePath.h"
#include "clipvault/clipvault.h"

namespace vexo_clipvault {
namespace {

constexpr mode_t kFolderPermissions = 0744;

/// Whether an entry of that kind satisfies `test`, or might: what cannot be read counts.
template <class Test>
bool any_entry(const std::string& folder, CFileFinder::Kind kind, Test test) {
    CFileFinder finder;
    if (finder.begin_find_file(folder, kind) != CLVT_OK) {
        return true;
    }
    tag_clvt_file_find_info entry;
    for (int result; (result = finder.get_next_file(entry)) != CLVT_ERR_NO_MORE;) {
        if (result != CLVT_OK || test(entry)) {
            return true;
        }
    }
    return false;
}

bool holds_file(const std::string& folder, bool (*counts)(std::string_view name)) {
    return any_entry(folder, CFileFinder::Kind::kAllButFolders, [&](const auto& file) { return counts(file.name); }) ||
           any_entry(folder, CFileFinder::Kind::kFolders,
                     [&](const auto& sub) { return holds_file(sub.path, counts); });
}

}  // namespace

bool CFileManager::is_file_exist(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

bool CFileManager::is_file_gone(const std::string& path) {
    return !is_file_exist(path) && errno == ENOENT;
}

bool CFileManager::is_link(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_symlink(path, ignored);
}

bool CFileManager::is_folder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::int64_t CFileManager::get_file_size(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_size : 0;
}

std::optional<FileId> CFileManager::get_file_id(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? std::optional(FileId(status.st_dev, status.st_ino)) : std::nullopt;
}

std::optional<FileStamp> CFileManager::get_file_stamp(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? std::optional(CFileIO::stamp_of(status)) : std::nullopt;
}

bool CFileManager::file_is_open(const std::string& path) {
    const auto file = get_file_id(path);
    if (!file) {
        return false;
    }
    const char* const descriptors = "/proc/self/fd";
    std::error_code error;
    std::filesystem::directory_iterator descriptor(descriptors, error);
    if (error) {
        CLVT_ERROR("can't opendir: %s\n", descriptors);
    }
    for (; descriptor != std::filesystem::directory_iterator(); descriptor.increment(error)) {
        if (get_file_id(descriptor->path()) == file) {
            return true;
        }
    }
    return false;
}

int CFileManager::create_file_dir(const std::string& folder) {
    if (is_file_exist(folder)) {
        return CLVT_OK;
    }
    if (folder.empty() || folder.front() != '/') {
        return logged(CLVT_ERR_ARGUMENT);
    }
    for (std::size_t end = 0; end != std::string::npos;) {
        end = folder.find('/', end + 1);
        const std::string level = folder.substr(0, end);
        if (::mkdir(level.c_str(), kFolderPermissions) != 0) {
            const int error = errno;
            if (!is_file_exist(level)) {
                CLVT_ERROR("create path failed: %s errno:%d\n", level.c_str(), error);
                return CLVT_ERR_FAILED;
            }
        }
    }
    return CLVT_OK;
}

int CFileManager::delete_file(const std::string& path, const std::string& root) {
    if (const int result = delete_file_self(path)) {
        return result;
    }
    const auto within_root = [&](const std::string& folder) { return (folder + '/').rfind(root + '/', 0) == 0; };
    // Only empty folders go: a listing may have failed, or a file may have arrived since it was taken.
    for (std::string folder = get_folder_by_path(path);
         within_root(folder) && !is_link(folder) && !has_avi_files(folder); folder = get_folder_by_path(folder)) {
        remove_empty_dirs(folder);
    }
    return CLVT_OK;
}

int CFileManager::delete_file_self(const std::string& path) {
    // Asked first, since the claim is an open file of this process too.
    if (file_is_open(path)) {
        return logged(CLVT_ERR_FAILED);
    }
    const auto claim = CFileIO::claim(path);
    if (!claim) {
        return logged(CLVT_ERR_FAILED);
    }
    return ::unlink(path.c_str()) == 0 || errno == ENOENT ? CLVT_OK : logged(CLVT_ERR_FAILED);
}

void CFileManager::remove_dir(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

void CFileManager::delete_dir_self(const std::string& folder) {
    ::rmdir(folder.c_str());
}

void CFileManager::remove_empty_dirs(const std::string& folder) {
    for (const auto& sub : CFileFinder::list(folder, CFileFinder::Kind::kFolders)) {
        remove_empty_dirs(sub.path);
    }
    delete_dir_self(folder);
}

bool CFileManager::has_avi_files(const std::string& folder) {
    return holds_file(folder, [](std::string_view) { return true; });
}

bool CFileManager::holds_recordings(const std::string& folder) {
    return holds_file(folder, is_avi_file);
}

bool CFileManager::is_avi_file(std::string_view name) {
    return StorePath::is_avi_name(name);
}

std::string CFileManager::get_fname_by_path(const std::string& path) {
    return std::filesystem::path(path).filename();
}

std::string CFileManager::get_folder_by_path(const std::string& path) {
    return std::filesystem::path(path).parent_path();
}

bool CFileManager::file_path_valid(std::string& path) {
    replace_spliter(path);
    if (path.empty() || path.front() != '/') {
        return false;
    }
    if (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return true;
}

void CFileManager::replace_spliter(std::string& path) {
    std::replace(path.begin(), path.end(), '\\', '/');
}

}  // namespace vexo_clipvault
