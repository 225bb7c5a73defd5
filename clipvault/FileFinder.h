// Lists one folder. Symbolic links are never followed, so a walk cannot leave the tree that it starts in.
#pragma once

#include <dirent.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexo_clipvault {

struct tag_clvt_file_find_info {
    std::string name;
    std::string path;
    std::int64_t size = 0;
};

class CFileFinder {
public:
    enum class Kind { kFolders, kRegularFiles, kAllButFolders };

    /// The entries of that kind in name order; none when the folder cannot be opened, and without those that cannot
    /// be examined.
    static std::vector<tag_clvt_file_find_info> list(const std::string& folder, Kind kind);
    /// The same, or nothing when the folder cannot be listed whole: what a failure hides is not known to be absent.
    static std::optional<std::vector<tag_clvt_file_find_info>> list_whole(const std::string& folder, Kind kind);

    /// CLVT_ERR_FAILED when the folder cannot be opened.
    int begin_find_file(const std::string& folder, Kind kind);
    /// The next entry of the kind; CLVT_ERR_FILE for one that cannot be examined, CLVT_ERR_FAILED when the folder
    /// cannot be read on, which ends the listing, and CLVT_ERR_NO_MORE at the end.
    int get_next_file(tag_clvt_file_find_info& info);
    void end_file_find() { m_listing.reset(); }

private:
    static std::vector<tag_clvt_file_find_info> collect(const std::string& folder, Kind kind, bool& whole);

    std::unique_ptr<DIR, int (*)(DIR*)> m_listing{nullptr, ::closedir};
    std::string m_folder;
    Kind m_kind = Kind::kFolders;
};

}  // namespace vexo_clipvault
