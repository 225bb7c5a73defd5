#include "vexo_showpreview.h"

// The SDK offers no live streams, so none starts and there is none to stop.

int CShowPreview::ShowPreview(PREVIEW_INFO* entries, int count) {
    for (int i = 0; entries != nullptr && count <= kMaxPreviews && i < count; ++i) {
        entries[i].handle = -1;
    }
    return 0;
}

int CShowPreview::StopPreview(PREVIEW_INFO* /*entries*/, int /*count*/) {
    return 0;
}
