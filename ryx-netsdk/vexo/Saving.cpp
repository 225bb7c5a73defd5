// Saving live streams, and the host's own frames, to files.

#include "data/DiskContext.h"
#include "vexo/LiveCall.h"

uint32_t VEXO_NET_DVR_SaveRealData(int32_t realHandle, const char* path) {
    const auto SaveRealPlayData = [&](CCAPMediaSession& stream) { return stream.saver().SaveRealData(path); };
    return onStream({realHandle, path != nullptr}, SaveRealPlayData);
}

uint32_t VEXO_NET_DVR_StopSaveRealData(int32_t realHandle) {
    const auto StopSaveRealPlayData = [](CCAPMediaSession& stream) {
        return stream.saver().StopSaveRealData() || failWith(U7_ERR_WRITE_FILE);
    };
    return onStream(realHandle, StopSaveRealPlayData);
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
        return device.inTurn(false, [&] {
            const auto stream = device.find<CCAPMediaSession>(realHandle);
            // Without a file root.
            return stream &&
                   (stream->saver().SaveRealDataV2(device->serialNumber(), limitMiB) || failWith(U7_ERR_CALL_ORDER));
        });
    };
    return deviceCall(0, true, SaveRealPlayDataV2);
}

uint32_t VEXO_NET_DVR_StopSaveRealDataV2(int32_t realHandle) {
    const auto StopSaveRealPlayDataV2 = [](CCAPMediaSession& stream) {
        const U7_NET_DVR_ERROR failure = stream.saver().StopSaveRealDataV2();
        return failure == U7_ERR_NONE || failWith(failure);
    };
    return onStream(realHandle, StopSaveRealPlayDataV2);
}

int32_t VEXO_NET_DVR_SaveAviFile(const char* path) {
    return exported(kNoHandle, [&] {
        int saveHandle = kNoHandle;
        if (!path) {
            return failWith(U7_ERR_PARAMETER, kNoHandle);
        }
        return VEXO_AviFile_SaveStart_ByName(&saveHandle, path) == CLVT_OK ? saveHandle
                                                                           : failWith(U7_ERR_CREATE_FILE, kNoHandle);
    });
}

uint32_t VEXO_NET_DVR_SaveAviInputData(int32_t saveHandle, const void* frame, int32_t length) {
    return exported(0, [&] {
        // The storage library goes by the type in the header.
        const std::optional<FrameView> view = saveHandle != kNoHandle && frame && length > 0
                                                  ? FrameView::of(0, static_cast<const uint8_t*>(frame), length)
                                                  : std::nullopt;
        if (!view) {
            return failWith(U7_ERR_PARAMETER);
        }
        switch (saveAviFrame(saveHandle, *view)) {
        case CLVT_OK:
            return true;
        // A handle that is not one of the store's saves, or not in use, is the caller's, and so is a frame that the
        // store finds not whole.
        case CLVT_ERR_HANDLE:
        case CLVT_ERR_NOT_STARTED:
        case CLVT_ERR_ARGUMENT:
            return failWith(U7_ERR_PARAMETER);
        default:
            return failWith(U7_ERR_WRITE_FILE);
        }
    });
}

uint32_t VEXO_NET_DVR_StopSaveAviFile(int32_t saveHandle) {
    return exported(0, [&] {
        switch (saveHandle == kNoHandle ? CLVT_ERR_HANDLE : VEXO_AviFile_SaveStop(saveHandle)) {
        case CLVT_OK:
            return true;
        case CLVT_ERR_HANDLE:
        case CLVT_ERR_NOT_STARTED:
            return failWith(U7_ERR_PARAMETER);
        default:
            return failWith(U7_ERR_WRITE_FILE);
        }
    });
}
