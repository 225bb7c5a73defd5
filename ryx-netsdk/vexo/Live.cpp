// Live streams: starting and stopping them, and their data callbacks.

#include <algorithm>

#include "vexo/LiveCall.h"

namespace {

constexpr uint32_t kMaxSwitches = 64;
constexpr int kMainStream = 0;
constexpr int kSubStream = 1;

bool startStreams(int32_t userId, VEXO_NET_DVR_STREAMREQ* requests, uint32_t count) {
    const DeviceLease device = kplGetLockByUserId(userId);
    StartResults results(std::min<uint32_t>(count, VEXO_MAX_STREAM_REQUESTS));
    // The device refuses a stream with a handle below 0, and nothing else to tell why.
    const auto SetMediaSessionParam = [](StartResult& result) {
        if (result.remoteHandle < 0) {
            return failWith(U7_ERR_CHANNEL_FAULT);
        }
        return result.as<CCAPMediaSession>().start();
    };
    const bool accepted = device.start(
        results, [&] { return device->OnSendPacket_StartStreamReq(requests, results); }, SetMediaSessionParam);
    for (std::size_t i = 0; i < results.size(); ++i) {
        requests[i].iRealHandle = results[i].handle();
    }
    return accepted;
}

/// When the stopped streams give up their places among the device's sessions.
enum class Removal { ByManager, AtOnce };

uint32_t stopStreams(const int32_t* realHandles, uint32_t count, Removal removal, const CallSite& site = CallSite()) {
    const auto body = [&] {
        const Handles handles(realHandles, realHandles + count);
        const DeviceLease device = kplGetUserIdByRealHandles(handles, Use::Request);
        const auto stop = [&] {
            unregisterHandles(device->userId(), handles);
            // The streams have stopped whether or not the device could be told.
            device->OnSendPacket_StopStreamReq(handles);
            for (const int32_t handle : handles) {
                if (removal == Removal::AtOnce) {
                    device->removeSession(handle);
                } else {
                    kpl_vexo_addsession2pool(Event::RemoveMedia, device->userId(), handle);
                }
            }
            return true;
        };
        const bool stopped = device.stopping(stop);
        device.settle(handles);
        return stopped;
    };
    return deviceCall(0, realHandles && static_cast<int32_t>(count) > 0, body, site);
}

}  // namespace

int32_t VEXO_NET_DVR_RealPlay(int32_t userId, const VEXO_NET_DVR_REALPLAYREQ* request, VEXO_REALDATA_CALLBACK callback,
                              void* user, int32_t blocked) {
    return deviceCall(kNoHandle, request != nullptr, [&] {
        VEXO_NET_DVR_STREAMREQ stream{request->iChannel,
                                      request->dwLinkMode,
                                      request->struPlayWnd,
                                      request->pszMultiCastIP,
                                      callback,
                                      user,
                                      blocked,
                                      kNoHandle};
        startStreams(userId, &stream, 1);
        return stream.iRealHandle;
    });
}

uint32_t VEXO_NET_DVR_RealPlayEx(int32_t userId, VEXO_NET_DVR_STREAMREQ* requests, uint32_t count) {
    return deviceCall(0, requests && count != 0, [&] { return startStreams(userId, requests, count); });
}

uint32_t VEXO_NET_DVR_StopRealPlay(int32_t realHandle) {
    return stopStreams(&realHandle, 1, Removal::ByManager);
}

uint32_t VEXO_NET_DVR_StopRealPlay4Block(int32_t realHandle) {
    return stopStreams(&realHandle, 1, Removal::AtOnce);
}

uint32_t VEXO_NET_DVR_StopRealPlayEx(const int32_t* realHandles, uint32_t count) {
    return stopStreams(realHandles, count, Removal::ByManager);
}

uint32_t VEXO_NET_DVR_StopRealPlayEx4Block(const int32_t* realHandles, uint32_t count) {
    return stopStreams(realHandles, count, Removal::AtOnce);
}

uint32_t VEXO_NET_DVR_SwitchRealPlay(const VEXO_NET_DVR_SWITCH_REALPLAY_PARAM* switches, uint32_t count) {
    return deviceCall(0, switches && count <= kMaxSwitches, [&] {
        Handles handles;
        for (uint32_t i = 0; i < count; ++i) {
            handles.push_back(switches[i].iRealHandle);
        }
        // Switching asks nothing of the device; the turn keeps it apart from a stop of these streams.
        const DeviceLease device = kplGetUserIdByRealHandles(handles, Use::Local);
        return device.inTurn(false, [] { return true; });
    });
}

uint32_t VEXO_NET_DVR_MakeKeyFrame(int32_t userId, int32_t channel) {
    return sendOnly(userId, &Session::OnSendPacket_MakeFrameKeyReq, kMainStream, channel);
}

uint32_t VEXO_NET_DVR_MakeKeyFrameSub(int32_t userId, int32_t channel) {
    return sendOnly(userId, &Session::OnSendPacket_MakeFrameKeyReq, kSubStream, channel);
}

void VEXO_NET_DVR_RealPlayDataProcessModel(uint32_t model) {
    const CallFrame frame;
    g_iVexoClientRealPlayDataProcessModel = model;
}

uint32_t VEXO_NET_DVR_SetRealDataCallBack(int32_t realHandle, VEXO_REALDATA_CALLBACK callback, void* user) {
    return onStream({realHandle, callback != nullptr},
                    [&](CCAPMediaSession& stream) { stream.SetRealDataCallBack(callback, user); });
}

uint32_t VEXO_NET_DVR_SetRealDataCallBackV2(int32_t realHandle, VEXO_REALDATA_CALLBACK_V2 callback, void* user) {
    return onStream({realHandle, callback != nullptr},
                    [&](CCAPMediaSession& stream) { stream.SetRealDataCallBackV2(callback, user); });
}

uint32_t VEXO_NET_DVR_SetStandardDataCallBack(int32_t realHandle, VEXO_REALDATA_CALLBACK callback, void* user) {
    return onStream({realHandle, callback != nullptr},
                    [&](CCAPMediaSession& stream) { stream.SetStandardDataCallBack(callback, user); });
}

uint32_t VEXO_NET_DVR_GetRealPlayInfo(int32_t realHandle, uint32_t* bitRate, uint32_t* frameRate) {
    return onStream({realHandle, bitRate && frameRate}, [&](CCAPMediaSession& stream) {
        *bitRate = stream.rates().GetBitRate();
        *frameRate = stream.rates().GetFrameRate();
    });
}
