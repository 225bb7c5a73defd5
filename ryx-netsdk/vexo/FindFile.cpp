// Searching a device's recordings.

#include <algorithm>

#include "vexo/Export.h"

namespace {

DeviceLease kplGetUserIdByFindFileHandles(const Handles& handles, Use use) {
    return {SessionKind::FindFile, handles, use};
}

bool startSearches(int32_t userId, VEXO_NET_DVR_FINDFILEREQ* requests, uint32_t count) {
    StartResults results(std::min<uint32_t>(count, VEXO_MAX_FIND_REQUESTS));
    const DeviceLease device = kplGetLockByUserId(userId);
    const auto SetFindFileSessionParam = [](StartResult& result) { return result.session->StartThread(); };
    const bool started = device.start(
        results, [&] { return device->OnSendPacket_StartFindFileReq(requests, results); }, SetFindFileSessionParam);
    for (const StartResult& result : results) {
        requests++->iFindHandle = result.handle();
    }
    return started;
}

int32_t closeSearches(const int32_t* findHandles, uint32_t count) {
    const Handles handles(findHandles, findHandles + std::min<uint32_t>(count, VEXO_MAX_FIND_REQUESTS));
    const DeviceLease device = kplGetUserIdByFindFileHandles(handles, Use::Request);
    const bool stopped = device.stop(handles, [&] { return device->OnSendPacket_StopFindFileReq(handles); });
    return device ? int32_t{stopped} : int32_t{U7_FIND_FINISHED};
}

}  // namespace

int32_t VEXO_NET_DVR_FindFile(int32_t userId, const VEXO_NET_DVR_FINDFILECOND* condition) {
    return deviceCall(kNoHandle, condition != nullptr, [&] {
        VEXO_NET_DVR_FINDFILEREQ request{*condition, kNoHandle};
        startSearches(userId, &request, 1);
        return request.iFindHandle;
    });
}

uint32_t VEXO_NET_DVR_FindFileEx(int32_t userId, VEXO_NET_DVR_FINDFILEREQ* requests, uint32_t count) {
    return deviceCall(0, requests && count != 0, [&] { return startSearches(userId, requests, count); });
}

int32_t VEXO_NET_DVR_FindNextFile(int32_t findHandle, VEXO_NET_DVR_FINDDATA* recording) {
    return deviceCall(U7_FIND_FAILED, recording != nullptr, [&] {
        *recording = {};
        const DeviceLease device = kplGetUserIdByFindFileHandles({findHandle}, Use::Local);
        return device ? device->ReadFile(findHandle, *recording) : U7_FIND_FINISHED;
    });
}

int32_t VEXO_NET_DVR_FindClose(int32_t findHandle) {
    return deviceCall(0, true, [&] { return closeSearches(&findHandle, 1); });
}

int32_t VEXO_NET_DVR_FindCloseEx(const int32_t* findHandles, uint32_t count) {
    return deviceCall(0, findHandles && count != 0, [&] { return closeSearches(findHandles, count); });
}
