#include "vexo_showpreview.h"

#include <vector>

#include "trellis.h"
#include "trellis/sdk.h"

namespace {

bool isUsable(const PREVIEW_INFO* entries, int count) {
    return entries != nullptr && count > 0 && count <= CShowPreview::kMaxPreviews;
}

}  // namespace

int CShowPreview::ShowPreview(PREVIEW_INFO* entries, int count) {
    if (!isUsable(entries, count)) {
        return 0;
    }
    std::vector<VEXO_NET_DVR_STREAMREQ> requests(count);
    for (int i = 0; i < count; ++i) {
        if (entries[i].target != nullptr) {
            entries[i].linkMode = 0;
        }
        requests[i].iChannel = m_poSys_D->deviceChannel(entries[i].channel);
        requests[i].dwLinkMode = entries[i].linkMode;
        requests[i].bBlocked = 1;
    }
    const bool started = U7_NET_DVR_RealPlayEx(m_poSys_D->m_userId, requests.data(), count) != 0;
    for (int i = 0; i < count; ++i) {
        entries[i].handle = started ? requests[i].iRealHandle : -1;
    }
    return 0;
}

int CShowPreview::StopPreview(PREVIEW_INFO* entries, int count) {
    if (!isUsable(entries, count)) {
        return 0;
    }
    std::vector<int32_t> handles(count);
    for (int i = 0; i < count; ++i) {
        handles[i] = entries[i].handle;
    }
    U7_NET_DVR_StopRealPlayEx(handles.data(), count);
    return 0;
}
