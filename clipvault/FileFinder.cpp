#include "FileFinder.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "base/Log.h"
#include "clipvault/clipvault.h"

namespace vexo_clipvault {
namespace {

bool is_of_kind(mode_t mode, CFileFinder::Kind kind) {
    return kind == CFileFinder::Kind::kRegularFiles ? S_ISREG(mode)
                                                    : S_ISDIR(mode) == (kind == CFileFinder::Kind::kFolders);
}

}  // namespace

std::vector<tag_clvt_file_find_info> CFileFinder::collect(const std::string& folder, Kind kind, bool& whole) {
    std::vector<tag_clvt_file_find_info> entries;
    CFileFinder finder;
    whole = finder.begin_find_file(folder, kind) == CLVT_OK;
    tag_clvt_file_find_info info;
    for (int result; (result = finder.get_next_file(info)) != CLVT_ERR_NO_MORE;) {
        if (result == CLVT_OK) {
            entries.push_back(info);
        } else {
            whole = false;
        }
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

std::vector<tag_clvt_file_find_info> CFileFinder::list(const std::string& folder, Kind kind) {
    bool whole = false;
    return collect(folder, kind, whole);
}

std::optional<std::vector<tag_clvt_file_find_info>> CFileFinder::list_whole(const std::string& folder, Kind kind) {
    bool whole = false;
    auto entries = collect(folder, kind, whole);
    return whole ? std::optional(std::move(entries)) : std::nullopt;
}

int CFileFinder::begin_find_file(const std::string& folder, Kind kind) {
    m_listing.reset(::opendir(folder.c_str()));
    m_folder = !folder.empty() && folder.back() == '/' ? folder : folder + '/';
    m_kind = kind;
    return m_listing ? CLVT_OK : CLVT_ERR_FAILED;
}

int CFileFinder::get_next_file(tag_clvt_file_find_info& info) {
    while (m_listing) {
        errno = 0;
        const dirent* entry = ::readdir(m_listing.get());
        if (!entry) {
            // The end of a listing that failed is no end of the folder's entries.
            const int result = errno == 0 ? CLVT_ERR_NO_MORE : logged(CLVT_ERR_FAILED);
            end_file_find();
            return result;
        }
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        const std::string path = m_folder + name;
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            CLVT_ERROR("lstat %s failed\n", path.c_str());
            return CLVT_ERR_FILE;
        }
        if (is_of_kind(status.st_mode, m_kind)) {
            info = {name, path, status.st_size};
            return CLVT_OK;
        }
    }
    end_file_find();
    return CLVT_ERR_NO_MORE;
}

}  // namespace vexo_clipvault
