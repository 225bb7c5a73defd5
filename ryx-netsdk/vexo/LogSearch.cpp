// Searching a device's log.

#include "vexo/Export.h"

namespace {

DeviceLease kplGetUserIdByFindLogHandle(int32_t handle, Use use = Use::Request) {
    return {SessionKind::FindLog, {handle}, use};
}

bool SetFindLogSessionParam(StartResult& result) {
    return result.session->StartThread();
}

}  // namespace

int32_t VEXO_NET_DVR_FindDVRLog(int32_t userId, uint32_t mode, uint32_t majorType, uint32_t minorType,
                                const VEXO_NET_DVR_TIME* begin, const VEXO_NET_DVR_TIME* end, uint32_t smartOnly) {
    return deviceCall(kNoHandle, begin && end, [&] {
        const Session::_tagFindLogReq search{mode, majorType, minorType, begin, end, smartOnly};
        const DeviceLease device = kplGetLockByUserId(userId);
        return device.startOne(
            [&](StartResult& result) { return device->OnSendPacket_StartFindLogReq(search, result); },
            SetFindLogSessionParam);
    });
}

int32_t VEXO_NET_DVR_FindNextLog(int32_t findHandle, VEXO_NET_DVR_LOG* entry) {
    return deviceCall(U7_FIND_FAILED, entry != nullptr, [&] {
        *entry = {};
        const DeviceLease device = kplGetUserIdByFindLogHandle(findHandle, Use::Local);
        if (!device) {
            return U7_FIND_FAILED;
        }
        return device.inTurn(U7_FIND_NOT_YET, [&] { return device->ReadLog(*entry); });
    });
}

uint32_t VEXO_NET_DVR_FindLogCount(int32_t findHandle, uint32_t* count) {
    return deviceCall(0, true, [&] {
        const DeviceLease device = kplGetUserIdByFindLogHandle(findHandle);
        return device.request([&] { return device->OnSendPacket_GetLogCountReq(count); });
    });
}

int32_t VEXO_NET_DVR_FindNextLogV2(int32_t findHandle, VEXO_NET_DVR_LOGV2* entries, uint32_t size, int32_t first,
                                   int32_t count) {
    return deviceCall(0, true, [&] {
        const DeviceLease device = kplGetUserIdByFindLogHandle(findHandle);
        const uint32_t capacity = size / sizeof *entries;
        int stored = 0;
        device.request([&] { return device->OnSendPacket_GetLogContentReq(entries, capacity, first, count, &stored); });
        return stored;
    });
}

uint32_t VEXO_NET_DVR_FindLogClose(int32_t findHandle) {
    return deviceCall(0, true, [&] {
        const DeviceLease device = kplGetUserIdByFindLogHandle(findHandle);
        return device.stop({findHandle}, [&] { return device->OnSendPacket_StopFindLogReq(); });
    });
}
