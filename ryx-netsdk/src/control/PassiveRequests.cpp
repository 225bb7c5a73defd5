// What the client pushes to a matrix decoder: streams and logos.

#include "control/Requests.h"
#include "data/CCAPLogoSession.h"
#include "data/CCAPPassiveSession.h"

bool CCAPControlSession::InsertPassiveSession(std::uint32_t channel, StartResult& result) {
    return beginSession<CCAPPassiveSession>(result, channel);
}

bool CCAPControlSession::OnSendPacket_StartMatrixPassiveDecodeReq(std::uint32_t channel,
                                                                  const VEXO_NET_DVR_MATRIX_PASSIVEMODE* mode,
                                                                  StartResult& result) {
    const auto index = channelIndex(channel);
    const auto OnReceivePacket_StartMatrixPassiveDecodeRes =
        reader(Codec::XML2StartMatrixPassiveDecodeRes, &result.remoteHandle);
    return index && InsertPassiveSession(channel, result) &&
           ask(MessageType::kStartMatrixPassiveDecode,
               builder(Codec::CreateStartMatrixPassiveDecodeReqXML, kVersion0, *index, mode),
               OnReceivePacket_StartMatrixPassiveDecodeRes);
}

bool CCAPControlSession::OnSendPacket_StopMatrixPassiveDecodeReq(std::int32_t handle) {
    const auto name = passiveDecodeName(handle);
    removeSession(handle);
    return name && tell(MessageType::kStopMatrixPassiveDecode,
                        builder(Codec::CreateStopMatrixPassiveDecodeReqXML, kVersion0, *name));
}

bool CCAPControlSession::OnSendPacket_GetMatrixPassiveDecodeStatusReq(std::int32_t handle, int* status) {
    const auto name = passiveDecodeName(handle);
    const auto OnReceivePacket_GetMatrixPassiveDecodeStatusRes = reader(Codec::XML2GetPassiveDecodeStatusRes, status);
    return name && ask(MessageType::kGetMatrixPassiveDecodeStatus,
                       builder(Codec::CreateMatrixPassiveDecodeStatusReqXML, kVersion0, *name),
                       OnReceivePacket_GetMatrixPassiveDecodeStatusRes);
}

std::optional<int> CCAPControlSession::passiveDecodeName(std::int32_t handle) const {
    const auto session = m_sessions.find<CCAPPassiveSession>(handle);
    if (!session) {
        return std::nullopt;
    }
    return session->remoteHandle() != kNoHandle ? session->remoteHandle() : channelIndex(session->GetDecChannel());
}

std::int32_t CCAPControlSession::GetPassiveSeesionByChannel(std::uint32_t channel) const {
    for (const DataSessionPtr& session : m_sessions.all(SessionKind::PassiveDecode)) {
        if (static_cast<const CCAPPassiveSession&>(*session).MatchDecChannel(channel)) {
            return session->handle();
        }
    }
    return kNoHandle;
}

bool CCAPControlSession::InsertPassiveDataSession(StartResult& result) {
    return beginSession<CCAPPassiveSession>(result);
}

bool CCAPControlSession::OnSendPacket_StartPassiveDataReq(const VEXO_NET_DVR_MATRIX_PASSIVEMODE* mode,
                                                          StartResult& result) {
    const auto OnReceivePacket_StartPassiveDataRes = reader(Codec::XML2StartPassiveDataRes, &result.remoteHandle);
    return InsertPassiveDataSession(result) &&
           ask(MessageType::kStartPassiveData, builder(Codec::CreateStartPassiveDataReqXML, kVersion0, mode),
               OnReceivePacket_StartPassiveDataRes);
}

bool CCAPControlSession::OnSendPacket_StopPassiveDataReq() {
    const DataSessionPtr stream = m_sessions.first(SessionKind::PassiveData);
    const int name = stream ? stream->remoteHandle() : kNoHandle;
    RemovePassiveDataSessions();
    return tell(MessageType::kStopPassiveData, builder(Codec::CreateStopPassiveDataReqXML, kVersion0, name));
}

bool CCAPControlSession::OnSendPacket_UpLoadMatrixLogoReq(std::uint32_t channel, const VEXO_NET_DVR_DISP_LOGOCFG* logo,
                                                          StartResult& result) {
    const auto index = channelIndex(channel);
    return index && beginSession<CCAPLogoSession>(result) &&
           ask(MessageType::kUpLoadMatrixLogo, builder(Codec::CreateUpLoadMatrixLogoReqXML, kVersion0, *index, logo));
}

bool CCAPControlSession::OnSendPacket_SwitchMatrixLogoReq(std::uint32_t channel, std::uint32_t on) {
    const auto index = channelIndex(channel);
    return index &&
           tell(MessageType::kSwitchMatrixLogo, builder(Codec::CreateSwitchMatrixLogoReqXML, kVersion0, *index, on));
}
