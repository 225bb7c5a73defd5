// Starting and stopping playbacks and downloads.

#include <algorithm>
#include <cstdio>
#include <optional>

#include "data/CCAPPlayBackSession_V2.h"
#include "vexo/PlayBackHandles.h"

namespace {

// What is asked for.
struct Recording {
    int32_t channel;
    VEXO_NET_DVR_TIME begin;
    VEXO_NET_DVR_TIME end;
    bool convertChannel;  // a name holds the channel as it travels
};

std::optional<Recording> byName(const char* name) {
    Recording recording{};
    VEXO_NET_DVR_TIME& begin = recording.begin;
    VEXO_NET_DVR_TIME& end = recording.end;
    // The pattern alone would also take signs, blanks and short fields.
    constexpr std::string_view kShape = "Ch_0000000000000000_00000000000000.u7";
    const auto fits = [](char shape, char given) {
        return shape == '0' ? given >= '0' && given <= '9' : given == shape;
    };
    const std::string_view text = name ? name : "";
    if (!std::equal(kShape.begin(), kShape.end(), text.begin(), text.end(), fits)) {
        return std::nullopt;
    }
    std::sscanf(name, "Ch_%02d%04d%02d%02d%02d%02d%02d_%04d%02d%02d%02d%02d%02d.u7", &recording.channel, &begin.dwYear,
                &begin.dwMonth, &begin.dwDay, &begin.dwHour, &begin.dwMinute, &begin.dwSecond, &end.dwYear,
                &end.dwMonth, &end.dwDay, &end.dwHour, &end.dwMinute, &end.dwSecond);
    return recording;
}

std::optional<Recording> byTime(int32_t channel, const VEXO_NET_DVR_TIME* begin, const VEXO_NET_DVR_TIME* end) {
    return begin && end ? std::optional(Recording{channel, *begin, *end, true}) : std::nullopt;
}

// A device refuses a span that holds no recording with a handle below 0, and nothing else to tell why.
bool SetPlayBackSessionParam(StartResult& result) {
    if (result.remoteHandle < 0) {
        return failWith(U7_ERR_OPEN_FILE);
    }
    result.as<CCAPPlayBackSession>().CanReceive();
    return true;
}

bool startPlayBacks(int32_t userId, VEXO_NET_DVR_PLAYBACKREQ* requests, uint32_t count, bool convertChannel) {
    const DeviceLease device = kplGetLockByUserId(userId);
    StartResults results(count);
    const bool started = device.start(
        results, [&] { return device->OnSendPacket_StartPlayBackReq(requests, results, convertChannel); },
        SetPlayBackSessionParam);
    for (const StartResult& result : results) {
        requests++->iPlayHandle = result.handle();
    }
    return started;
}

int32_t playBack(int32_t userId, const std::optional<Recording>& recording, VEXOPLAYRECT window,
                 const CallSite& site = CallSite()) {
    const auto body = [&] {
        VEXO_NET_DVR_PLAYBACKREQ request{recording->channel, recording->begin, recording->end, window, kNoHandle};
        startPlayBacks(userId, &request, 1, recording->convertChannel);
        return request.iPlayHandle;
    };
    return deviceCall(kNoHandle, recording.has_value(), body, site);
}

// Where a download goes.
struct Target {
    const char* path;
    std::optional<SaveFormat> format = std::nullopt;  // by default, the one that the path asks for
    uint32_t limitMiB = NumberedFiles::kDefaultLimitMiB;
    bool pathRequired = true;
};

Target rawOrNowhere(const char* path) {
    return {path, SaveFormat::Raw, NumberedFiles::kDefaultLimitMiB, false};
}

SaveFormat formatOf(uint32_t saveType) {
    if (saveType == VEXO_SAVE_AVI) {
        return SaveFormat::Avi;
    }
    return saveType == VEXO_SAVE_H264 ? SaveFormat::H264 : SaveFormat::Raw;
}

bool SetFileDownLoadParam(CCAPControlSession& device, StartResult& result, const Target& target) {
    // An existing file is not given up for a download that cannot come.
    if (result.remoteHandle >= 0 && result.session->IsValidSocket() && target.path) {
        const SaveFormat format = target.format.value_or(formatNamedBy(target.path).value_or(SaveFormat::Raw));
        if (!result.as<CCAPPlayBackSession>().StartRecord(target.path, format, target.limitMiB)) {
            device.OnSendPacket_StopFileDownLoadReq({result.handle()});
            return failWith(U7_ERR_CREATE_FILE);
        }
    }
    return SetPlayBackSessionParam(result);
}

int32_t download(int32_t userId, const std::optional<Recording>& recording, const Target& target,
                 const CallSite& site = CallSite()) {
    const auto body = [&] {
        const VEXO_NET_DVR_FILEDOWNLOADREQ request{recording->channel, recording->begin, recording->end, target.path,
                                                   kNoHandle};
        const DeviceLease device = kplGetLockByUserId(userId);
        StartResults results(1);
        device.start(
            results,
            [&] { return device->OnSendPacket_StartFileDownLoadReq(&request, results, recording->convertChannel); },
            [&](StartResult& result) { return SetFileDownLoadParam(*device, result, target); });
        return results[0].handle();
    };
    return deviceCall(kNoHandle, recording && (target.path || !target.pathRequired), body, site);
}

bool stop(const Handles& handles, bool (Session::*request)(const Handles&)) {
    const DeviceLease device = kplGetUserIdByPlayBackHandles(handles, Use::Request);
    return device.stop(handles, [&] { return (*device.*request)(handles); });
}

DeviceLease kplGetUserIdByPlayBackHandle_V2(int32_t handle) {
    return {SessionKind::PlayBackV2, {handle}, Use::Request};
}

bool SetPlayBackSessionParam_V2(StartResult& result, VEXO_HISTORY_STREAM_CALLBACK callback, uint32_t user) {
    auto& session = result.as<CCAPPlayBackSession_V2>();
    if (result.remoteHandle < 0) {
        return failWith(U7_ERR_OPEN_FILE);
    }
    if (!session.IsValidSocket()) {
        return failWith(U7_ERR_CONNECT);
    }
    session.SetHistoryStreamCallBack(callback, user);
    return session.StartThread() || failWith(U7_ERR_NO_RESOURCE);
}

}  // namespace

int32_t VEXO_NET_DVR_PlayBackByName(int32_t userId, const char* recordingName, VEXOPLAYRECT window) {
    return playBack(userId, byName(recordingName), window);
}

int32_t VEXO_NET_DVR_PlayBackByTime(int32_t userId, int32_t channel, const VEXO_NET_DVR_TIME* begin,
                                    const VEXO_NET_DVR_TIME* end, VEXOPLAYRECT window) {
    return playBack(userId, byTime(channel, begin, end), window);
}

uint32_t VEXO_NET_DVR_PlayBackByTimeEx(int32_t userId, VEXO_NET_DVR_PLAYBACKREQ* requests, uint32_t count) {
    return deviceCall(0, requests && count != 0, [&] { return startPlayBacks(userId, requests, count, true); });
}

uint32_t VEXO_NET_DVR_StopPlayBack(int32_t playHandle) {
    return deviceCall(0, true, [&] { return stop({playHandle}, &Session::OnSendPacket_StopPlayBackReq); });
}

uint32_t VEXO_NET_DVR_StopPlayBackEx(const int32_t* playHandles, uint32_t count) {
    return deviceCall(0, playHandles && count != 0, [&] {
        return stop(Handles(playHandles, playHandles + count), &Session::OnSendPacket_StopPlayBackReq);
    });
}

int32_t VEXO_NET_DVR_GetFileByName(int32_t userId, const char* recordingName, const char* path) {
    return download(userId, byName(recordingName), {path});
}

int32_t VEXO_NET_DVR_GetFileByNameV2(int32_t userId, const char* recordingName, const char* path) {
    return download(userId, byName(recordingName), rawOrNowhere(path));
}

int32_t VEXO_NET_DVR_GetFileByNameV3(int32_t userId, const char* recordingName, const char* path, uint32_t saveType,
                                     uint32_t limitMiB) {
    return download(userId, byName(recordingName), {path, formatOf(saveType), limitMiB});
}

int32_t VEXO_NET_DVR_GetFileByTime(int32_t userId, int32_t channel, const VEXO_NET_DVR_TIME* begin,
                                   const VEXO_NET_DVR_TIME* end, const char* path) {
    return download(userId, byTime(channel, begin, end), {path});
}

int32_t VEXO_NET_DVR_GetFileByTimeV2(int32_t userId, int32_t channel, const VEXO_NET_DVR_TIME* begin,
                                     const VEXO_NET_DVR_TIME* end, const char* path) {
    return download(userId, byTime(channel, begin, end), rawOrNowhere(path));
}

int32_t VEXO_NET_DVR_GetFileByTimeV3(int32_t userId, int32_t channel, const VEXO_NET_DVR_TIME* begin,
                                     const VEXO_NET_DVR_TIME* end, const char* path, uint32_t saveType,
                                     uint32_t limitMiB) {
    return download(userId, byTime(channel, begin, end), {path, formatOf(saveType), limitMiB});
}

uint32_t VEXO_NET_DVR_StopGetFile(int32_t downloadHandle) {
    return deviceCall(0, true, [&] { return stop({downloadHandle}, &Session::OnSendPacket_StopFileDownLoadReq); });
}

int32_t VEXO_NET_DVR_PlayBackByTime_V3(int32_t userId, const VEXO_NET_DVR_PLAYBACKREQ_V3* requests, uint32_t count,
                                       VEXO_HISTORY_STREAM_CALLBACK callback, uint32_t user) {
    return deviceCall(kNoHandle, requests && count != 0, [&] {
        const DeviceLease device = kplGetLockByUserId(userId);
        StartResults results(1);
        bool sent = false;
        const bool accepted = device.start(
            results, [&] { return sent = device->OnSendPacket_StartPlayBack_V2Req(requests, count, results[0]); },
            [&](StartResult& result) { return SetPlayBackSessionParam_V2(result, callback, user); });
        // Whatever reason the device gave.
        return sent && !accepted ? failWith(U7_ERR_TIMEOUT, kNoHandle) : results[0].handle();
    });
}

uint32_t VEXO_NET_DVR_PlayBackControl_V3(int32_t playHandle, uint32_t command, const void* input, uint32_t inputSize) {
    return deviceCall(0, true, [&] {
        const DeviceLease device = kplGetUserIdByPlayBackHandle_V2(playHandle);
        return device.sendOnly([&] {
            return device->OnSendPacket_ControlPlayBack_V2Req(playHandle, {command, input, inputSize});
        });
    });
}

uint32_t VEXO_NET_DVR_StopPlayBack_V3(int32_t playHandle) {
    return deviceCall(0, true, [&] {
        const DeviceLease device = kplGetUserIdByPlayBackHandle_V2(playHandle);
        return device.stop({playHandle}, [&] { return device->OnSendPacket_StopPlayBack_V2Req(playHandle); });
    });
}
