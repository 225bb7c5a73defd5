#include "RecSegManager.h"

#include <memory>

#include "GlobalObj.h"
#include "RecIndex.h"
#include "avi/Info.h"

namespace vexo_clipvault {

RecSegments CRecSegMngr::GetSegmentsOf(const LocalRecord& file, const RecSegment& range) const {
    RecSegments segments;
    int result = library().RecDevMan().GetRecSegInfo(file.path, segments);
    // A file that is listed can be played. The start takes a sound node without a look into its file, so a header lost
    // behind it, or tables that disagree with the file's name, are found here, the first time that the file is read,
    // and the file rebuilt as the start rebuilds one without a node.
    LocalRecord described{file.path, 0, 0, 0, 0, file.channel};
    const bool sound = result == CLVT_OK && !segments.empty() &&
                       vexo_avi::get_recinfo_by_name(segments, described) == CLVT_OK && agrees_with_name(described);
    if ((result == CLVT_OK || result == CLVT_ERR_FILE) && !sound &&
        library().StorageMan().RebuildRecFile(file.path) == CLVT_OK) {
        result = library().RecDevMan().GetRecSegInfo(file.path, segments);
    }
    logged(result);
    return vexo_avi::clip_segments(segments, range);
}

int CRecSegMngr::GetRecSegList(int device, int channel, const RecSegment& range, _PSS_REGSEG*& list, int& count) const {
    // An anchor in front of the list owns it until it is complete.
    _PSS_REGSEG anchor{};
    const auto release = [this](_PSS_REGSEG* owner) { ReleaseRecSegList(owner->next); };
    const std::unique_ptr<_PSS_REGSEG, decltype(release)> guard(&anchor, release);

    _PSS_REGSEG* tail = &anchor;
    int nodes = 0;
    for (const LocalRecord& file : library().StorageMan().QueryRecFileList({device, channel, range, true})) {
        for (const RecSegment& segment : GetSegmentsOf(file, range)) {
            tail->next =
                new _PSS_REGSEG{static_cast<std::int32_t>(segment.begin), static_cast<std::int32_t>(segment.end),
                                static_cast<std::uint32_t>(trans_from_rectype_mask(segment.mask)), nullptr};
            tail = tail->next;
            ++nodes;
        }
    }
    list = std::exchange(anchor.next, nullptr);
    count = nodes;
    return CLVT_OK;
}

int CRecSegMngr::ReleaseRecSegList(_PSS_REGSEG* list) const {
    while (list) {
        delete std::exchange(list, list->next);
    }
    return CLVT_OK;
}

}  // namespace vexo_clipvault
