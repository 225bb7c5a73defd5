// JPEG snapshots. The picture is received on the caller's thread, while the device is free for other calls.

#include <algorithm>

#include "data/Log.h"
#include "data/Transfer.h"
#include "vexo/Export.h"

namespace {

constexpr int kReceiveTries = 5;

// A picture that did not come has set the last error.
Download takePicture(int32_t userId, uint32_t channel, const VEXO_NET_DVR_JPEGPARA* jpeg) {
    StartResults results(1);
    {
        const DeviceLease device = kplGetLockByUserId(userId);
        if (!device.start(results, [&] { return device->OnSendPacket_CaptureJpegReq(channel, jpeg); })) {
            return {U7_ERR_UNFINISHED};
        }
    }
    Download picture = downloadCapFrame(*results[0].connection, kReceiveTries);
    if (picture.error != U7_ERR_NONE) {
        setLastError(picture.error);
    }
    return picture;
}

uint32_t logCapture(uint32_t channel, uint32_t captured) {
    SESSION_LOG(captured ? "[U7-CLIENT] [%s:%08d:%s] call end ch[%d] capture jpeg succ\n"
                         : "[U7-CLIENT] [%s:%08d:%s] call end ch[%d] capture jpeg failed\n",
                channel);
    return captured;
}

}  // namespace

uint32_t VEXO_NET_DVR_CaptureJPEGPicture(int32_t userId, uint32_t channel, const VEXO_NET_DVR_JPEGPARA* jpeg,
                                         const char* fileName) {
    const auto capture = [&] {
        const Download picture = takePicture(userId, channel, jpeg);
        if (picture.error != U7_ERR_NONE) {
            return false;
        }
        const U7_NET_DVR_ERROR failure =
            replaceFile(fileName, picture.payload.data(), picture.payload.size(), NewFile::kAsUmaskAllows);
        return failure == U7_ERR_NONE || failWith(failure);
    };
    return logCapture(channel, deviceCall(0, jpeg && fileName, capture));
}

uint32_t VEXO_NET_DVR_CaptureJPEGPicture_NEW(int32_t userId, uint32_t channel, const VEXO_NET_DVR_JPEGPARA* jpeg,
                                             char* buffer, uint32_t size, uint32_t* sizeReturned) {
    std::optional<uint32_t> wrongEndCode;
    const uint32_t captured = deviceCall(0, jpeg && buffer && size != 0 && sizeReturned, [&] {
        const Download picture = takePicture(userId, channel, jpeg);
        wrongEndCode = picture.wrongEndCode;
        if (picture.error != U7_ERR_NONE) {
            return false;
        }
        if (picture.payload.size() > size) {
            return failWith(U7_ERR_SMALL_BUFFER);
        }
        std::copy(picture.payload.begin(), picture.payload.end(), buffer);
        *sizeReturned = static_cast<uint32_t>(picture.payload.size());
        return true;
    });
    if (wrongEndCode) {
        SESSION_LOG("[U7-CLIENT] [%s:%08d:%s] call end ch[%d] capture jpeg failed etxcode[0x%x]\n", channel,
                    *wrongEndCode);
        return 0;
    }
    return logCapture(channel, captured);
}
