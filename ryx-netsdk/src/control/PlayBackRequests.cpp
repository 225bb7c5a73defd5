// Starting, steering and stopping playbacks and downloads.

#include "control/Requests.h"
#include "data/CCAPPlayBackSession.h"
#include "data/CCAPPlayBackSession_V2.h"

namespace {

constexpr std::size_t kMaxHandlesPerRequest = 64;
constexpr int kPlayBackV2LinkWaitMs = 10000;

// A copy whose channels count from 0. Empty when one of them lies before the first.
template <class Request>
std::vector<Request> withChannelsFrom(std::uint32_t firstChannel, const Request* requests, std::size_t count) {
    std::vector<Request> copies(requests, requests + count);
    for (Request& request : copies) {
        if (request.iChannel < static_cast<std::int64_t>(firstChannel)) {
            return {};
        }
        request.iChannel -= firstChannel;
    }
    return copies;
}

// A session that the answer leaves out is refused.
void OnReceivePacket_StartPlayBackRes(TiXmlHandle& answer, StartResults& results) {
    std::vector<int> handles(results.size(), kNoHandle);
    Codec::XML2StartPlayBackRes(answer, handles.data(), handles.size());
    takeRemoteHandles(results, handles.data());
}

}  // namespace

template <class Request, class Create>
bool CCAPControlSession::startPlayBacks(Create create, const Request* requests, StartResults& results,
                                        bool convertChannel) {
    const std::vector<Request> sent = withChannelsFrom(convertChannel ? firstChannel() : 0, requests, results.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        if (!(results[i].session = insertSession<CCAPPlayBackSession>(sent[i]))) {
            return false;
        }
    }
    // The start of a download is answered as that of a playback.
    return !sent.empty() && ask(MessageType::kStartPlayBack, builder(create, kVersion1, sent.data(), sent.size()),
                                reader(OnReceivePacket_StartPlayBackRes, std::ref(results)));
}

bool CCAPControlSession::OnSendPacket_StartPlayBackReq(const VEXO_NET_DVR_PLAYBACKREQ* requests, StartResults& results,
                                                       bool convertChannel) {
    return startPlayBacks(Codec::CreateStartPlayBackReqXML, requests, results, convertChannel);
}

bool CCAPControlSession::OnSendPacket_StartFileDownLoadReq(const VEXO_NET_DVR_FILEDOWNLOADREQ* requests,
                                                           StartResults& results, bool convertChannel) {
    return startPlayBacks(Codec::CreateStartFileDownLoadReqXML, requests, results, convertChannel);
}

bool CCAPControlSession::OnSendPacket_ControlPlayBackReq(const std::vector<std::int32_t>& handles, int* values,
                                                         const PLAYBACKCONTROL& control) {
    const std::vector<int> remote = remoteHandles<CCAPPlayBackSession>(
        m_sessions, handles, kMaxHandlesPerRequest, [](const auto& session) { return session->remoteHandle(); });
    const auto OnReceivePacket_ControlPlayBackRes = reader(Codec::XML2ControlPlayBackRes, values, remote.size());
    if (remote.empty() ||
        !ask(MessageType::kControlPlayBack,
             builder(Codec::CreateControlPlayBackReqXML, kVersion0, remote.data(), remote.size(), &control),
             OnReceivePacket_ControlPlayBackRes)) {
        return false;
    }
    UpdateKeepAlive();
    return true;
}

template <class Create>
bool CCAPControlSession::stopPlayBacks(Create create, const std::vector<std::int32_t>& handles) {
    const std::vector<int> remote =
        remoteHandles<CCAPPlayBackSession>(m_sessions, handles, kMaxHandlesPerRequest, [&](const auto& session) {
            stopSession(session);
            return session->remoteHandle();
        });
    return !remote.empty() && tell(MessageType::kStopPlayBack, listBuilder(create, kVersion1, remote));
}

bool CCAPControlSession::OnSendPacket_StopPlayBackReq(const std::vector<std::int32_t>& handles) {
    return stopPlayBacks(Codec::CreateStopPlayBackReqXML, handles);
}

bool CCAPControlSession::OnSendPacket_StopFileDownLoadReq(const std::vector<std::int32_t>& handles) {
    return stopPlayBacks(Codec::CreateStopFileDownLoadReqXML, handles);
}

bool CCAPControlSession::InsertPlayBackSession_V2(StartResult& result) {
    return beginSession<CCAPPlayBackSession_V2>(result, firstChannel());
}

bool CCAPControlSession::OnSendPacket_StartPlayBack_V2Req(const VEXO_NET_DVR_PLAYBACKREQ_V3* requests,
                                                          std::uint32_t count, StartResult& result) {
    const auto sent = withChannelsFrom(firstChannel(), requests, count);
    if (sent.empty() || !InsertPlayBackSession_V2(result)) {
        return false;
    }
    result.linkWaitMs = kPlayBackV2LinkWaitMs;
    const auto OnReceivePacket_StartPlayBack_V2Res = [&result](TiXmlHandle& answer) {
        Codec::XML2StartPlayBack_V2Res(answer, &result.remoteHandle);
        result.wantsConnection = result.remoteHandle >= 0;
    };
    return ask(MessageType::kStartPlayBackV2,
               builder(Codec::CreateStartPlayBack_V2ReqXML, kVersion1, sent.data(), count),
               OnReceivePacket_StartPlayBack_V2Res);
}

bool CCAPControlSession::OnSendPacket_ControlPlayBack_V2Req(std::int32_t handle, const PLAYBACKCONTROL& control) {
    const auto session = m_sessions.find<CCAPPlayBackSession_V2>(handle);
    return session && tell(MessageType::kControlPlayBackV2, builder(Codec::CreateControlPlayBack_V2ReqXML, kVersion1,
                                                                    session->remoteHandle(), &control));
}

bool CCAPControlSession::OnSendPacket_StopPlayBack_V2Req(std::int32_t handle) {
    const auto session = m_sessions.find<CCAPPlayBackSession_V2>(handle);
    if (!session) {
        return false;
    }
    stopSession(session);
    return tell(MessageType::kStopPlayBackV2,
                builder(Codec::CreateStopPlayBack_V2ReqXML, kVersion1, session->remoteHandle()));
}
