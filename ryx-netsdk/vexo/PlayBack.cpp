// What a host can ask of a running playback or download without the device.

#include "trellis/player.h"
#include "vexo/PlayBackHandles.h"

namespace {

using PlayBack = CCAPPlayBackSession;

// The whole of such a function. An `operation` that gives no result succeeds.
template <class Operation>
int32_t withPlayBack(int32_t failure, int32_t handle, bool argumentsValid, Operation operation,
                     const CallSite& site = CallSite()) {
    const auto body = [&]() -> int32_t {
        const DeviceLease device = kplGetUserIdByPlayBackHandles({handle}, Use::Local);
        const auto session = findPlayBack(device, handle);
        if (!session) {
            return failure;
        }
        if constexpr (std::is_void_v<decltype(operation(*session))>) {
            operation(*session);
            return 1;
        } else {
            return operation(*session);
        }
    };
    return deviceCall(failure, argumentsValid, body, site);
}

int PlayBackZoom(PlayBack& session, bool on, const VEXOPLAYRECT& area) {
    return U7_MP4Play_LocalZoom(session.player().GetPlayBackPort(), on, area.iX, area.iY, area.iWidth, area.iHeight);
}

}  // namespace

int32_t VEXO_NET_DVR_GetPlayBackPos(int32_t playHandle) {
    return withPlayBack(VEXO_POSITION_ERROR, playHandle, true, std::mem_fn(&PlayBack::GetDownloadPosition));
}

int32_t VEXO_NET_DVR_GetDownloadPos(int32_t downloadHandle) {
    return withPlayBack(VEXO_POSITION_ERROR, downloadHandle, true, std::mem_fn(&PlayBack::GetDownloadPosition));
}

uint32_t VEXO_NET_DVR_GetPlayBackOsdTime(int32_t playHandle, VEXO_NET_DVR_TIME* time) {
    if (time) {
        *time = {};
    }
    return withPlayBack(0, playHandle, time != nullptr,
                        [&](PlayBack& session) { *time = session.GetPlayBackOsdTime(); });
}

uint32_t VEXO_NET_DVR_GetPlayBackInfo(int32_t playHandle, uint32_t* bitRate, uint32_t* frameRate) {
    return withPlayBack(0, playHandle, true, [&](PlayBack& session) {
        if (!bitRate || !frameRate) {
            return false;
        }
        *bitRate = session.rates().GetBitRate();
        *frameRate = session.rates().GetFrameRate();
        return true;
    });
}

uint32_t VEXO_NET_DVR_SetPlayDataCallBack(int32_t playHandle, VEXO_PLAYDATA_CALLBACK callback, uint32_t user) {
    return withPlayBack(0, playHandle, callback != nullptr,
                        [&](PlayBack& session) { session.SetDataCallBack(callback, user); });
}

uint32_t VEXO_NET_DVR_SetPlayDataCallBackV2(int32_t playHandle, VEXO_PLAYDATA_CALLBACK_V2 callback, uint32_t user) {
    return withPlayBack(0, playHandle, callback != nullptr,
                        [&](PlayBack& session) { session.SetDataCallBackV2(callback, user); });
}

uint32_t VEXO_NET_DVR_SetPlayDataCallBackV3(int32_t playHandle, VEXO_PLAYDATA_CALLBACK_V3 callback, uint32_t user) {
    return withPlayBack(0, playHandle, callback != nullptr,
                        [&](PlayBack& session) { session.SetDataCallBackV3(callback, user); });
}

uint32_t VEXO_NET_DVR_PlayBackSaveData(int32_t playHandle, const char* path) {
    return withPlayBack(0, playHandle, path != nullptr, [&](PlayBack& session) { return session.StartRecord(path); });
}

uint32_t VEXO_NET_DVR_StopPlayBackSave(int32_t playHandle) {
    return withPlayBack(0, playHandle, true, std::mem_fn(&PlayBack::StopRecord));
}

uint32_t VEXO_NET_DVR_PlayBackCaptureFile(int32_t playHandle, const char* path) {
    return withPlayBack(0, playHandle, path != nullptr, [&](PlayBack& session) { session.CaptureFile(path); });
}

uint32_t VEXO_NET_DVR_StartPlayBackZoom(int32_t playHandle, int32_t x, int32_t y, int32_t width, int32_t height) {
    return withPlayBack(0, playHandle, true, [&](PlayBack& session) {
        return PlayBackZoom(session, true, {x, y, width, height});
    });
}

uint32_t VEXO_NET_DVR_StopPlayBackZoom(int32_t playHandle) {
    return withPlayBack(0, playHandle, true, [](PlayBack& session) { return PlayBackZoom(session, false, {}); });
}

int32_t VEXO_NET_DVR_GetPlayBackPlayerIndex(int32_t playHandle) {
    return withPlayBack(kNoPlayerPort, playHandle, true,
                        [](PlayBack& session) { return session.player().GetPlayBackPort(); });
}
