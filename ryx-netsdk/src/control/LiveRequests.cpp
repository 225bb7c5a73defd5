// Starting, stopping and restarting live streams.

#include <algorithm>

#include "control/Requests.h"
#include "data/CCAPMediaSession.h"

namespace {

bool needsPlayer(const VEXO_NET_DVR_STREAMREQ& request) {
    return LinkMode(request.dwLinkMode).isForWindow() && request.struPlayWnd.iWidth != 0 &&
           request.struPlayWnd.iHeight != 0;
}

}  // namespace

bool CCAPControlSession::OnSendPacket_StartStreamReq(const VEXO_NET_DVR_STREAMREQ* requests, StartResults& results) {
    const auto hasChannel = [this](const VEXO_NET_DVR_STREAMREQ& each) { return channelIndex(each.iChannel); };
    if (!IsValidLogin() || !IsValidSocket() || !std::all_of(requests, requests + results.size(), hasChannel)) {
        return refuse(U7_ERR_PARAMETER);
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!InsertMediaSession(requests[i], results[i])) {
            return false;
        }
    }
    return OnSendPacket_StartStreamV2Req(requests, results);
}

bool CCAPControlSession::InsertMediaSession(const VEXO_NET_DVR_STREAMREQ& request, StartResult& result) {
    const int port = needsPlayer(request) ? kpl_vexo_get_idle_playport() : kNoPlayerPort;
    if (needsPlayer(request) && port == kNoPlayerPort) {
        return refuse(U7_ERR_PLAYER);
    }
    result.session = insertSession<CCAPMediaSession>(port, request);
    return result.session || refuse(U7_ERR_NO_RESOURCE);
}

bool CCAPControlSession::OnSendPacket_StartStreamV2Req(const VEXO_NET_DVR_STREAMREQ* requests, StartResults& results) {
    std::vector<VEXO_NET_DVR_STREAMREQ> sent(requests, requests + results.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const std::optional<int> index = channelIndex(sent[i].iChannel);
        if (!index) {
            return false;
        }
        const LinkMode mode(sent[i].dwLinkMode);
        sent[i].iChannel = *index;
        sent[i].dwLinkMode = mode.onTheWire();
        results[i].wantsConnection = mode.isTcp();
    }
    const auto build = [&](TiXmlDocument& doc) {
        return Codec::CreateStartStreamReqXML(doc, kVersion1, sent.data(), sent.size()) || refuse(U7_ERR_BUILD_REQUEST);
    };
    const auto OnReceivePacket_StartStreamRes = [&results](TiXmlHandle& answer) {
        // A stream that the answer does not reach has handle 0, unless the answer holds no handle at all.
        int handles[VEXO_MAX_STREAM_REQUESTS] = {kNoHandle};
        Codec::XML2StartStreamRes(answer, handles);
        takeRemoteHandles(results, handles);
    };
    if (ask(MessageType::kStartStream, build, OnReceivePacket_StartStreamRes)) {
        return true;
    }
    SESSION_LOG("[U7-Client] [%s:%08d:%s] ctrlsession[0x%x] socket[%d]\n", m_userId, m_connection.get()->Descriptor());
    return false;
}

bool CCAPControlSession::OnSendPacket_StopStreamReq(const std::vector<std::int32_t>& handles) {
    const auto streams = sessionsOf<CCAPMediaSession>(m_sessions, handles, VEXO_MAX_STREAM_REQUESTS);
    for (const auto& stream : streams) {
        if (stream) {
            stopSession(stream);
        }
    }
    // The device's numbers are read as the request is built. A stop that is handed over while a restart of the stream
    // awaits the device's answer is built after that answer, and names the stream that the device has started since.
    const auto build = [streams](TiXmlDocument& doc) {
        const std::vector<int> numbers = numbersOf(streams, [](const auto& stream) { return stream->remoteHandle(); });
        return Codec::CreateStopStreamReqXML(doc, kVersion0, numbers.data(), numbers.size()) != 0;
    };
    return !streams.empty() && tell(MessageType::kStopStream, build);
}

bool CCAPControlSession::OnSendPacket_StopStreamV2Req(const std::vector<std::int32_t>& remoteHandles) {
    return tell(MessageType::kStopStream, listBuilder(Codec::CreateStopStreamReqXML, kVersion0, remoteHandles));
}

bool CCAPControlSession::OnReconnectMediaSession(std::int32_t handle) {
    const RestartSteps steps{
        VEXO_EXCEPTION_LIVE_LOST,
        VEXO_EXCEPTION_LIVE_RECONNECTING,
        VEXO_EXCEPTION_LIVE_RESTORED,
        "[U7-Client] [%s:%08d:%s] reconnect ctrlsession[0x%x] mediasession[0x%x] send startstreamReq failed\n",
        "[U7-Client] [%s:%08d:%s] reconnect ctrlsession[0x%x] mediasession[0x%x] get resultcode[%d]\n",
        "[U7-Client] [%s:%08d:%s] reconnect ctrlsession[0x%x] mediasession[0x%x] media ok\n",
        "[U7-Client] [%s:%08d:%s] reconnect ctrlsession[0x%x] mediasession[0x%x] start media failed\n",
        "[U7-Client] [%s:%08d:%s] reconnect ctrlsession[0x%x] mediasession[0x%x] start media ok\n",
        [this](std::int32_t oldRemoteHandle, StartResults& results) {
            const VEXO_NET_DVR_STREAMREQ request = results.front().as<CCAPMediaSession>().restartRequest();
            OnSendPacket_StopStreamV2Req({oldRemoteHandle});
            return OnSendPacket_StartStreamV2Req(&request, results);
        },
        [](StartResult& result) { return result.as<CCAPMediaSession>().start(); },
    };
    return restartSession(handle, steps);
}
