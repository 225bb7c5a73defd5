// Recordings that a repair or a rebuild has described but could not write, because their file system is read-only.
// They are read from these descriptions, as they would be from their tables once written, and so are listed and
// played with nothing on the partition changed.
#pragma once

#include <memory>
#include <vector>

#include "avi/Frames.h"

namespace vexo_clipvault {

/// A frame that a description takes, with the chunk header that its prefix is to have.
struct DescribedFrame {
    std::int64_t position;
    ChunkHeader chunk;
};

/// What a repair would write into a file, kept in memory instead.
struct RecordingDescription {
    AviLayout layout;
    std::unique_ptr<StrnTables> tables;
    std::vector<DescribedFrame> frames;  ///< in file order
    std::int64_t framesEnd = 0;

    /// The first frame taken at or after `position`, read from the file with the chunk header that the description
    /// gives it. CLVT_ERR_END_OF_FILE when no frame is left; CLVT_ERR_FAILED when the file cannot be read.
    int next_frame(const CFileIO& file, std::int64_t position, StoredFrame& frame) const;
};

/// The descriptions of the process, each valid as long as its file stays as it was described and its file system
/// read-only: a file that has since changed, or that can be written again, is read or repaired as any other. All
/// threads.
namespace described_files {

void keep(const CFileIO& file, std::shared_ptr<const RecordingDescription> description);
/// Nothing for a file that has none, or no longer a valid one.
std::shared_ptr<const RecordingDescription> find(const CFileIO& file);

}  // namespace described_files
}  // namespace vexo_clipvault
