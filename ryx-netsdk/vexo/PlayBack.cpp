// What a host can ask of a running playback or download without asking the device.

#include "trellis/player.h"
#include "vexo/PlayBackHandles.h"

namespace {

using PlayBack = CCAPPlayBackSession;

template <class Operation>
int32_t onPlayBack(const Call& call, Operation operation, int32_t failure = 0) {
    return onSession<PlayBack>(SessionKind::PlayBack, call, operation, failure);
}

int PlayBackZoom(PlayBack& session, bool on, const VEXOPLAYRECT& area) {
    return U7_MP4Play_LocalZoom(session.player().GetPlayBackPort(), on, area.iX, area.iY, area.iWidth, area.iHeight);
}

}  // namespace

int32_t VEXO_NET_DVR_GetPlayBackPos(int32_t playHandle) {
    return onPlayBack(playHandle, std::mem_fn(&PlayBack::GetDownloadPosition), VEXO_POSITION_ERROR);
}

int32_t VEXO_NET_DVR_GetDownloadPos(int32_t downloadHandle) {
    return onPlayBack(downloadHandle, std::mem_fn(&PlayBack::GetDownloadPosition), VEXO_POSITION_ERROR);
}

uint32_t VEXO_NET_DVR_GetPlayBackOsdTime(int32_t playHandle, VEXO_NET_DVR_TIME* time) {
    if (time) {
        *time = {};
    }
    return onPlayBack({playHandle, time != nullptr}, [&](PlayBack& session) { *time = session.GetPlayBackOsdTime(); });
}

uint32_t VEXO_NET_DVR_GetPlayBackInfo(int32_t playHandle, uint32_t* bitRate, uint32_t* frameRate) {
    return onPlayBack({playHandle, bitRate && frameRate}, [&](PlayBack& session) {
        *bitRate = session.rates().GetBitRate();
        *frameRate = session.rates().GetFrameRate();
        return true;
    });
}

uint32_t VEXO_NET_DVR_SetPlayDataCallBack(int32_t playHandle, VEXO_PLAYDATA_CALLBACK callback, uint32_t user) {
    return onPlayBack({playHandle, callback != nullptr},
                      [&](PlayBack& session) { session.SetDataCallBack(callback, user); });
}

uint32_t VEXO_NET_DVR_SetPlayDataCallBackV2(int32_t playHandle, VEXO_PLAYDATA_CALLBACK_V2 callback, uint32_t user) {
    return onPlayBack({playHandle, callback != nullptr},
                      [&](PlayBack& session) { session.SetDataCallBackV2(callback, user); });
}

uint32_t VEXO_NET_DVR_SetPlayDataCallBackV3(int32_t playHandle, VEXO_PLAYDATA_CALLBACK_V3 callback, uint32_t user) {
    return onPlayBack({playHandle, callback != nullptr},
                      [&](PlayBack& session) { session.SetDataCallBackV3(callback, user); });
}

uint32_t VEXO_NET_DVR_PlayBackSaveData(int32_t playHandle, const char* path) {
    const auto SavePlayBackData = [&](PlayBack& session) { return session.StartRecord(path); };
    return onPlayBack({playHandle, path != nullptr}, SavePlayBackData);
}

uint32_t VEXO_NET_DVR_StopPlayBackSave(int32_t playHandle) {
    return onPlayBack(playHandle,
                      [](PlayBack& session) { return session.StopRecord() || failWith(U7_ERR_WRITE_FILE); });
}

uint32_t VEXO_NET_DVR_PlayBackCaptureFile(int32_t playHandle, const char* path) {
    return onPlayBack({playHandle, path != nullptr}, [&](PlayBack& session) { session.CaptureFile(path); });
}

uint32_t VEXO_NET_DVR_StartPlayBackZoom(int32_t playHandle, int32_t x, int32_t y, int32_t width, int32_t height) {
    return onPlayBack(playHandle, [&](PlayBack& session) {
        return PlayBackZoom(session, true, {x, y, width, height});
    });
}

uint32_t VEXO_NET_DVR_StopPlayBackZoom(int32_t playHandle) {
    return onPlayBack(playHandle, [](PlayBack& session) { return PlayBackZoom(session, false, {}); });
}

int32_t VEXO_NET_DVR_GetPlayBackPlayerIndex(int32_t playHandle) {
    const auto GetPlayBackPort = [](PlayBack& session) { return session.player().GetPlayBackPort(); };
    return onPlayBack(playHandle, GetPlayBackPort, kNoPlayerPort);
}
