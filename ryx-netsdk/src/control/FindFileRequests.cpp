// Searching the device's recordings.

#include "control/Requests.h"
#include "data/CCAPFindFileSession.h"

bool CCAPControlSession::OnSendPacket_StartFindFileReq(const VEXO_NET_DVR_FINDFILEREQ* requests,
                                                       StartResults& results) {
    std::vector<VEXO_NET_DVR_FINDFILEREQ> sent(requests, requests + results.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const auto index = channelIndex(sent[i].struCond.iChannel);
        if (!index || !(results[i].session = insertSession<CCAPFindFileSession>(*index))) {
            return false;
        }
        sent[i].struCond.iChannel = *index;
    }
    const auto OnReceivePacket_StartFindFileRes = [&results](TiXmlHandle& answer) {
        int handles[VEXO_MAX_FIND_REQUESTS] = {kNoHandle};
        Codec::XML2StartFindFileRes(answer, handles);
        takeRemoteHandles(results, handles);
    };
    return ask(MessageType::kStartFindFile,
               builder(Codec::CreateStartFindFileReqXML, kVersion1, sent.data(), sent.size()),
               OnReceivePacket_StartFindFileRes);
}

bool CCAPControlSession::OnSendPacket_StopFindFileReq(const std::vector<std::int32_t>& handles) {
    const std::vector<int> remote =
        remoteHandles<CCAPFindFileSession>(m_sessions, handles, VEXO_MAX_FIND_REQUESTS, [&](const auto& search) {
            stopSession(search);
            return search->GetRemoteFindFileHandle();
        });
    return !remote.empty() &&
           tell(MessageType::kStopFindFile, listBuilder(Codec::CreateStopFindFileReqXML, kVersion1, remote));
}

U7_FIND_RESULT CCAPControlSession::ReadFile(std::int32_t handle, VEXO_NET_DVR_FINDDATA& recording) const {
    const auto search = m_sessions.find<CCAPFindFileSession>(handle);
    return search ? search->ReadNode(&recording) : U7_FIND_FAILED;
}
