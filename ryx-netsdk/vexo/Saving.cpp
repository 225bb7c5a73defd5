// Saving live streams, and the host's own frames, to files.

#include "data/DiskContext.h"
#include "vexo/LiveCall.h"

uint32_t VEXO_NET_DVR_SaveRealData(int32_t realHandle, const char* path) {
    const auto SaveRealPlayData = [&](CCAPMediaSession& stream) { return stream.saver().SaveRealData(path); };
    return onStream({realHandle, path != nullptr}, SaveRealPlayData, 0, InTurn::Yes);
}

uint32_t VEXO_NET_DVR_StopSaveRealData(int32_t realHandle) {
    const auto StopSaveRealPlayData = [](CCAPMediaSession& stream) { stream.saver().StopSaveRealData(); };
    return onStream(realHandle, StopSaveRealPlayData, 0, InTurn::Yes);
}

uint32_t VEXO_NET_DVR_SetFileRoot(const char* firstRoot, const char* secondRoot) {
    return deviceCall(0, firstRoot && secondRoot, [&] {
        DiskContext::open(firstRoot, secondRoot);
        return true;
    });
}

uint32_t VEXO_NET_DVR_SetFileType(uint32_t type) {
    return exported(0, [&] {
        g_iVexoClientSaveFileType = type;
        return true;
    });
}

uint32_t VEXO_NET_DVR_SaveRealDataV2(int32_t realHandle, uint32_t limitMiB) {
    const auto SaveRealPlayDataV2 = [&] {
        const DeviceLease device = kplGetUserIdByRealHandles({realHandle}, Use::Local);
        if (!device) {
            return false;
        }
        const CCAPControlSession::Turn turn(*device);
        const auto stream = device.find<CCAPMediaSession>(realHandle);
        return stream && stream->saver().SaveRealDataV2(device->serialNumber(), limitMiB);
    };
    return deviceCall(0, true, SaveRealPlayDataV2);
}

uint32_t VEXO_NET_DVR_StopSaveRealDataV2(int32_t realHandle) {
    const auto StopSaveRealPlayDataV2 = [](CCAPMediaSession& stream) { return stream.saver().StopSaveRealDataV2(); };
    return onStream(realHandle, StopSaveRealPlayDataV2, 0, InTurn::Yes);
}

int32_t VEXO_NET_DVR_SaveAviFile(const char* path) {
    return exported(kNoHandle, [&] {
        int saveHandle = kNoHandle;
        return path && VEXO_AviFile_SaveStart_ByName(&saveHandle, path) == CLVT_OK ? saveHandle : kNoHandle;
    });
}

uint32_t VEXO_NET_DVR_SaveAviInputData(int32_t saveHandle, const void* frame, int32_t length) {
    return exported(0, [&] {
        if (saveHandle == kNoHandle || !frame || length <= 0) {
            return false;
        }
        // The storage library goes by the type in the header.
        const std::optional<FrameView> view = FrameView::of(0, static_cast<const uint8_t*>(frame), length);
        return view && saveAviFrame(saveHandle, *view) == CLVT_OK;
    });
}

uint32_t VEXO_NET_DVR_StopSaveAviFile(int32_t saveHandle) {
    return exported(0, [&] { return saveHandle != kNoHandle && VEXO_AviFile_SaveStop(saveHandle) == CLVT_OK; });
}
