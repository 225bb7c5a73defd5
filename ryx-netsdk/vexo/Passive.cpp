// Pushing streams and logos to a matrix decoder.

#include "data/CCAPLogoSession.h"
#include "data/CCAPPassiveSession.h"
#include "vexo/Export.h"

namespace {

constexpr int32_t kNoStatus = -1;

DeviceLease kplGetUserIdByPassiveHandle(int32_t handle, Use use = Use::Request) {
    return {SessionKind::PassiveDecode, {handle}, use};
}

bool isSendable(const char* data, uint32_t length) {
    return data && length != 0 && length <= CCAPPassiveSession::kMaxData;
}

std::shared_ptr<CCAPPassiveSession> dataStreamOf(const DeviceLease& device) {
    return device ? device->sessions().first<CCAPPassiveSession>(SessionKind::PassiveData) : nullptr;
}

// A setting of the user's data stream, if there is one, in the device's turn. The outcome is only in the last error.
template <class Change>
uint32_t onDataStream(int32_t userId, Change change) {
    return deviceCall(0, true, [&] {
        const DeviceLease device = kplGetLockByUserId(userId, Use::Local);
        device.inTurn(false, [&] {
            if (const auto stream = dataStreamOf(device)) {
                change(*stream);
            }
            return true;
        });
        return 0;
    });
}

// `send` is given the stream and the channel counted from 0.
template <class Send>
U7_PASSIVE_RESULT sendOnDataStream(int32_t userId, uint32_t channel, Send send) {
    const DeviceLease device = kplGetLockByUserId(userId, Use::Local);
    if (!device) {
        return U7_PASSIVE_UNKNOWN_USER;
    }
    const auto stream = dataStreamOf(device);
    return stream ? send(*stream, channel - device->firstChannel()) : U7_PASSIVE_CLOSED;
}

}  // namespace

int32_t VEXO_NET_DVR_MatrixStartPassiveDecode(int32_t userId, int32_t channel,
                                              const VEXO_NET_DVR_MATRIX_PASSIVEMODE* mode) {
    return deviceCall(kNoHandle, mode != nullptr, [&] {
        if (mode->wProtocol != U7_PASSIVE_TCP) {
            return failWith(U7_ERR_UNSUPPORTED, kNoHandle);
        }
        const DeviceLease device = kplGetLockByUserId(userId);
        const auto send = [&](StartResult& result) {
            // In the same turn, so that two starts cannot leave a channel with two streams.
            if (const int32_t previous = device->GetPassiveSeesionByChannel(channel); previous != kNoHandle) {
                unregisterHandles(userId, {previous});
                device->OnSendPacket_StopMatrixPassiveDecodeReq(previous);
            }
            return device->OnSendPacket_StartMatrixPassiveDecodeReq(channel, mode, result);
        };
        return device.startOne(send, nullptr, Link::AfterAnswer);
    });
}

uint32_t VEXO_NET_DVR_MatrixSendData(int32_t passiveHandle, const char* data, uint32_t length) {
    return deviceCall(0, isSendable(data, length), [&] {
        const DeviceLease device = kplGetUserIdByPassiveHandle(passiveHandle, Use::Local);
        return device.inTurn(false, [&] {
            const auto stream = device.find<CCAPPassiveSession>(passiveHandle);
            return stream && (stream->SendPassiveData({data, length}) || failWith(U7_ERR_SEND));
        });
    });
}

int32_t VEXO_NET_DVR_MatrixGetPassiveDecodeStatus(int32_t passiveHandle) {
    return deviceCall(kNoStatus, true, [&] {
        const DeviceLease device = kplGetUserIdByPassiveHandle(passiveHandle);
        int status = kNoStatus;
        if (device.request(
                [&] { return device->OnSendPacket_GetMatrixPassiveDecodeStatusReq(passiveHandle, &status); }) &&
            status == kNoStatus) {
            setLastError(U7_ERR_BAD_DATA);  // an answer without the status, which the caller cannot tell from a failure
        }
        return status;
    });
}

uint32_t VEXO_NET_DVR_MatrixStopPassiveDecode(int32_t passiveHandle) {
    return deviceCall(0, true, [&] {
        const DeviceLease device = kplGetUserIdByPassiveHandle(passiveHandle);
        return device.stop({passiveHandle},
                           [&] { return device->OnSendPacket_StopMatrixPassiveDecodeReq(passiveHandle); });
    });
}

uint32_t VEXO_NET_DVR_UploadLogo(int32_t userId, uint32_t channel, const VEXO_NET_DVR_DISP_LOGOCFG* logo,
                                 const char* image) {
    return deviceCall(0, logo && isSendable(image, logo->dwLogoSize), [&] {
        const DeviceLease device = kplGetLockByUserId(userId);
        const auto send = [&](StartResult& result) {
            return device->OnSendPacket_UpLoadMatrixLogoReq(channel, logo, result);
        };
        const auto upload = [&](StartResult& result) {
            auto& session = result.as<CCAPLogoSession>();
            session.SetLogoBuffer(image, logo->dwLogoSize);
            return session.run();
        };
        return device.transfer(send, upload, Link::AfterAnswer);
    });
}

uint32_t VEXO_NET_DVR_LogoSwitch(int32_t userId, uint32_t channel, uint32_t on) {
    return sendOnly(userId, &Session::OnSendPacket_SwitchMatrixLogoReq, channel, on);
}

uint32_t VEXO_NET_DVR_StartPassiveDataStream(int32_t userId, const VEXO_NET_DVR_MATRIX_PASSIVEMODE* mode) {
    return deviceCall(0, mode && mode->wProtocol <= U7_PASSIVE_MULTICAST, [&] {
        if (mode->wProtocol != U7_PASSIVE_TCP) {
            return failWith(U7_ERR_UNSUPPORTED);
        }
        const DeviceLease device = kplGetLockByUserId(userId);
        const auto send = [&](StartResult& result) {
            device->OnSendPacket_StopPassiveDataReq();
            return device->OnSendPacket_StartPassiveDataReq(mode, result);
        };
        return device.startOne(send, nullptr, Link::AfterAnswer) != kNoHandle;
    });
}

uint32_t VEXO_NET_DVR_StopPassiveDataStream(int32_t userId) {
    return sendOnly(userId, &Session::OnSendPacket_StopPassiveDataReq);
}

uint32_t VEXO_NET_DVR_SetPassiveDataStreamPause(int32_t userId, int32_t pause) {
    return onDataStream(userId, [&](CCAPPassiveSession& stream) { stream.SetPassiveStreamPause(pause != 0); });
}

uint32_t VEXO_NET_DVR_SetPassiveDataStreamSocketBuf(int32_t userId, uint32_t size) {
    return onDataStream(userId,
                        [&](CCAPPassiveSession& stream) { stream.SetSocketSndBufSize(static_cast<int>(size)); });
}

int32_t VEXO_NET_DVR_SendPassiveDataStream(int32_t userId, uint32_t channel, uint32_t stream, const char* data,
                                           int32_t length, uint32_t tries) {
    const auto size = static_cast<uint32_t>(length);
    return deviceCall(U7_PASSIVE_BAD_ARGUMENT, isSendable(data, size), [&] {
        return sendOnDataStream(userId, channel, [&](CCAPPassiveSession& session, uint32_t index) {
            return session.SendDataStream(index, stream, {data, size}, tries);
        });
    });
}

int32_t VEXO_NET_DVR_SendPassiveH264Stream(int32_t userId, uint32_t channel, uint32_t stream,
                                           const VEXO_NET_DVR_H264STREAM_PARAM* frame, const char* data,
                                           uint32_t length, uint32_t tries) {
    return deviceCall(U7_PASSIVE_BAD_ARGUMENT, frame && isSendable(data, length), [&] {
        return sendOnDataStream(userId, channel, [&](CCAPPassiveSession& session, uint32_t index) {
            return session.SendH264Stream(index, stream, *frame, {data, length}, tries);
        });
    });
}
