// The requests that move a file: the configuration, firmware and snapshots.

#include "control/Requests.h"
#include "data/CCAPConfiguration.h"
#include "data/CCAPUpgradeSession.h"
#include "trellis/sdk/maintenance.h"

/// What an upgrade query gives when it does not reach the device.
struct CCAPControlSession::UpgradeStandIns {
    int none;
    int sending;
    int failed;
};

bool CCAPControlSession::InsertConfiguration(StartResult& result) {
    return beginSession<CCAPConfiguration>(result);
}

bool CCAPControlSession::OnSendPacket_GetConfigFileReq(StartResult& result) {
    return InsertConfiguration(result) && ask(MessageType::kGetConfigFile, kVersion0);
}

bool CCAPControlSession::OnSendPacket_SetConfigFileReq(StartResult& result) {
    return InsertConfiguration(result) && ask(MessageType::kSetConfigFile, kVersion0);
}

bool CCAPControlSession::OnSendPacket_CaptureJpegReq(int channel, const VEXO_NET_DVR_JPEGPARA* jpeg) {
    const auto index = channelIndex(channel);
    return index && ask(MessageType::kCaptureJpeg, builder(Codec::CreateCaptureJpegReqXML, kVersion0, *index, jpeg));
}

bool CCAPControlSession::InsertUpgradeSession(StartResult& result) {
    return beginSession<CCAPUpgradeSession>(result);
}

bool CCAPControlSession::OnSendPacket_StartUpgradeReq(StartResult& result) {
    return InsertUpgradeSession(result) && ask(MessageType::kStartUpgrade, kVersion0);
}

bool CCAPControlSession::OnSendPacket_StopUpgradeReq() {
    RemoveUpgradeSession();
    return tell(MessageType::kStopUpgrade, kVersion0);
}

bool CCAPControlSession::OnSendPacket_GetUpgradeStatusReq(int& status) {
    const auto OnReceivePacket_GetUpgradeStatusRes = reader(Codec::XML2CommonParamRes, std::ref(status));
    return askUpgrade(MessageType::kGetUpgradeStatus, status, {U7_UPGRADE_NONE, U7_UPGRADE_RUNNING, U7_UPGRADE_FAILED},
                      OnReceivePacket_GetUpgradeStatusRes);
}

bool CCAPControlSession::OnSendPacket_GetUpgradeProgressReq(int& progress) {
    const auto OnReceivePacket_GetUpgradeProgressRes = reader(Codec::XML2CommonParamRes, std::ref(progress));
    return askUpgrade(MessageType::kGetUpgradeProgress, progress, {-1, 0, -1}, OnReceivePacket_GetUpgradeProgressRes);
}

bool CCAPControlSession::askUpgrade(unsigned type, int& value, const UpgradeStandIns& standIns, Reader read) {
    const auto upgrade = m_sessions.first<CCAPUpgradeSession>(SessionKind::Upgrade);
    if (!canSend() || !upgrade) {
        value = standIns.none;
        return false;
    }
    const CCAPUpgradeSession::SendState state = upgrade->sendState();
    if (state == CCAPUpgradeSession::SendState::Sending) {
        value = standIns.sending;
        return refuse(U7_ERR_NONE);
    }
    if (state == CCAPUpgradeSession::SendState::Failed || !ask(type, kVersion0, std::move(read))) {
        value = standIns.failed;
        return false;
    }
    return true;
}
