#include "FileFinder.h"

#include <sys/stat.h>

#include <algorithm>

#include "base/Log.h"
#include "clipvault/clipvault.h"

namespace vexo_clipvault {
namespace {

bool is_of_kind(mode_t mode, CFileFinder::Kind kind) {
    return kind == CFileFinder::Kind::kRegularFiles ? S_ISREG(mode)
                                                    : S_ISDIR(mode) == (kind == CFileFinder::Kind::kFolders);
}

}  // namespace

std::vector<tag_clvt_file_find_info> CFileFinder::list(const std::string& folder, Kind kind) {
    std::vector<tag_clvt_file_find_info> entries;
    CFileFinder finder;
    if (finder.begin_find_file(folder, kind) != CLVT_OK) {
        return entries;
    }
    tag_clvt_file_find_info info;
    for (int result; (result = finder.get_next_file(info)) != CLVT_ERR_NO_MORE;) {
        if (result == CLVT_OK) {
            entries.push_back(info);
        }
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return entries;
}

int CFileFinder::begin_find_file(const std::string& folder, Kind kind) {
    m_listing.reset(::opendir(folder.c_str()));
    m_folder = !folder.empty() && folder.back() == '/' ? folder : folder + '/';
    m_kind = kind;
    return m_listing ? CLVT_OK : CLVT_ERR_FAILED;
}

int CFileFinder::get_next_file(tag_clvt_file_find_info& info) {
    while (const dirent* entry = m_listing ? ::readdir(m_listing.get()) : nullptr) {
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
