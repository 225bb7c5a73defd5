#include "avi/Described.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "base/Mutex.h"

namespace vexo_clipvault {
namespace {

using FileKey = std::tuple<dev_t, ino_t>;

struct Kept {
    CFileIO::Identity identity;
    std::shared_ptr<const RecordingDescription> description;
};

/// Keyed by the file rather than by its path, which the start and a playback may spell differently.
class Descriptions {
public:
    void keep(const CFileIO::Identity& identity, std::shared_ptr<const RecordingDescription> description) {
        CAutoMutex lock(m_lock);
        m_kept[key(identity)] = {identity, std::move(description)};
    }

    std::shared_ptr<const RecordingDescription> find(const CFileIO& file, const CFileIO::Identity& identity) {
        CAutoMutex lock(m_lock);
        const auto kept = m_kept.find(key(identity));
        if (kept == m_kept.end()) {
            return nullptr;
        }
        const CFileIO::Identity& was = kept->second.identity;
        if (was.stamp != identity.stamp || !file.is_read_only()) {
            m_kept.erase(kept);
            return nullptr;
        }
        return kept->second.description;
    }

private:
    static FileKey key(const CFileIO::Identity& identity) { return {identity.device, identity.inode}; }

    CMutex m_lock;
    std::map<FileKey, Kept> m_kept GUARDED_BY(m_lock);
};

Descriptions& descriptions() {
    static Descriptions kept;
    return kept;
}

}  // namespace

int RecordingDescription::next_frame(const CFileIO& file, std::int64_t position, StoredFrame& frame) const {
    const auto next = std::partition_point(frames.begin(), frames.end(),
                                           [&](const DescribedFrame& taken) { return taken.position < position; });
    if (next == frames.end()) {
        return CLVT_ERR_END_OF_FILE;
    }
    frame = StoredFrame{next->position};
    if (const int result = file.read_record(frame.position, frame.head)) {
        return result;
    }
    frame.head.chunk = next->chunk;
    return CLVT_OK;
}

namespace described_files {

void keep(const CFileIO& file, std::shared_ptr<const RecordingDescription> description) {
    if (const auto identity = file.identity()) {
        descriptions().keep(*identity, std::move(description));
    }
}

std::shared_ptr<const RecordingDescription> find(const CFileIO& file) {
    const auto identity = file.identity();
    return identity ? descriptions().find(file, *identity) : nullptr;
}

}  // namespace described_files
}  // namespace vexo_clipvault
