#include "data/CCAPMediaSession.h"

#include <cstring>

#include "data/CCircularList.h"
#include "data/EventQueue.h"
#include "data/Log.h"
#include "trellis/player.h"

namespace {

using namespace std::chrono_literals;

constexpr int kPassesWithoutPacket = 2;
// A device that goes away closes all its connections. This lets the control connection's loss come first, which
// covers the stream, and paces the restarts of a stream that the device keeps closing.
constexpr auto kRestartPause = 500ms;

constexpr unsigned kLiveOpenMode = 2;
constexpr int kPlayerTries = 4;

bool hostOwnsFrames() {
    return g_iVexoClientRealPlayDataProcessModel == VEXO_PROCESS_BY_HOST;
}

std::optional<std::string> addressText(const char* text) {
    return text ? std::optional(std::string(text, strnlen(text, VEXO_IPV4_LEN - 1))) : std::nullopt;
}

bool CheckAudioDataValid(const LiveFrame& frame) {
    AudioUnits units(frame.bytes, frame.size);
    while (units.next()) {
    }
    return units.atEnd();
}

}  // namespace

CCAPMediaSession::CCAPMediaSession(std::int32_t userId, int playPort, const VEXO_NET_DVR_STREAMREQ& request)
    : DataSession(SessionKind::Media, userId),
      m_channel(request.iChannel),
      m_linkMode(request.dwLinkMode),
      m_multiCastAddress(addressText(request.pszMultiCastIP)),
      m_playerOpened(playPort != kNoPlayerPort && !hostOwnsFrames()),
      m_playPort(playPort),
      m_saver(m_channel, m_linkMode) {
    SetRealDataCallBack(request.fnRealData, request.pUser);
    if (m_playerOpened) {
        U7_MP4Play_SetStreamOpenMode(playPort, kLiveOpenMode);
        openPlayerStream(playPort);
        U7_MP4Play_SetDisplayCallBack(playPort, kpl_vexo_display_callback);
        U7_MP4Play_Play(playPort, request.struPlayWnd);
        U7_MP4Play_SetPlayerBufNumber(playPort, kPlayerBuffers);
    }
}

VEXO_NET_DVR_STREAMREQ CCAPMediaSession::restartRequest() const {
    VEXO_NET_DVR_STREAMREQ request{};
    request.iChannel = m_channel;
    request.dwLinkMode = m_linkMode.value();
    request.pszMultiCastIP = m_multiCastAddress ? m_multiCastAddress->c_str() : nullptr;
    return request;
}

bool CCAPMediaSession::start() {
    // Over another transport there is nothing to receive, and so nothing whose silence could call for a restart.
    return remoteHandle() >= 0 && (!m_linkMode.isTcp() || StartThread());
}

void CCAPMediaSession::OnStopped() {
    const auto log = [this](const char* line) { SESSION_LOG(line, userId(), handle()); };
    log("[U7-Client] [%s:%d:%s] call userid[0x%x] mediasession[0x%x] stop thread begin\n");
    const int port = m_playPort.exchange(kNoPlayerPort);
    if (m_playerOpened) {
        closePlayer(port);
    }
    kpl_vexo_set_idle_playport(port);
    log("[U7-Client] [%s:%d:%s] call userid[0x%x] mediasession[0x%x] stop thread end\n");
    log("[U7-Client] [%s:%d:%s] call userid[0x%x] mediasession[0x%x] stop save realdata begin\n");
    m_saver.StopSaveRealData();
    log("[U7-Client] [%s:%d:%s] call userid[0x%x] mediasession[0x%x] stop save realdata end\n");
    log("[U7-Client] [%s:%d:%s] call userid[0x%x] mediasession[0x%x] stop save realdatav2 begin\n");
    m_saver.StopSaveRealDataV2();
    log("[U7-Client] [%s:%d:%s] call userid[0x%x] mediasession[0x%x] stop save realdatav2 end\n");
}

// Receiving

void CCAPMediaSession::MainProc() {
    const ConnectionPtr source = connection();
    PacketReceiver packets(*source);
    FrameAssembler frames;
    m_keyFrameDelivered = false;
    m_rates.restart(0, 0);
    int keepAlive = 0;
    while (Worker::shouldRun() && source->isUp() && keepAlive < kPassesWithoutPacket) {
        m_rates.StatisticalRate();
        keepAlive = OnReceivePacketByTCP(packets, frames) ? 0 : keepAlive + 1;
    }
    m_rates.restart(0, 0);
    source->interrupt();
    if (Worker::pause(kRestartPause)) {
        SendReconnectMsg();
        SESSION_LOG("[U7-Client] [%s:%08d:%s] MediaSession[0x%x] Socket[%d] KeepAlive[%d] Reconnect\n", handle(),
                    source->Descriptor(), keepAlive);
    } else {
        SESSION_LOG("[U7-Client] [%s:%08d:%s] CtrlSession[0x%x] MediaSession[0x%x] Exit RecvThread\n", userId(),
                    handle());
    }
}

void CCAPMediaSession::SendReconnectMsg() {
    Close();
    kpl_vexo_addsession2pool(Event::RestartMedia, userId(), handle());
}

bool CCAPMediaSession::receiveHeader(PacketReceiver& source, MediaPacketHeader& header) {
    const TCPSocket::TransferResult result = source.receiveHeader(header);
    if (result == TCPSocket::kReceiveTimedOut) {
        SESSION_LOG("[U7-Client] [%s:%08d:%s] CtrlSession[0x%x] MediaSession[0x%x] Recv PacketHeader TimeOut\n",
                    userId(), handle());
        return false;
    }
    if (result != TCPSocket::kReceived) {
        SESSION_LOG("[U7-Client] [%s:%08d:%s] CtrlSession[0x%x] MediaSession[0x%x] Recv PacketHeader Error[%d]\n",
                    userId(), handle(), result);
    } else if (!header.isValid()) {
        SESSION_LOG(
            "[U7-Client] [%s:%08d:%s] CtrlSession[0x%x] MediaSession[0x%x] FrameType[%d] PacketCount[%d] PacketID[%d] "
            "PacketLen[%d] FrameLen[%d] Parse Error[%d]\n",
            userId(), handle(), header.FrameType, header.PacketCount, header.PacketID, header.PacketLen,
            header.FrameLen, result);
    } else {
        return true;
    }
    source.interrupt();
    return false;
}

bool CCAPMediaSession::OnReceivePacketByTCP(PacketReceiver& source, FrameAssembler& frames) {
    MediaPacketHeader header;
    if (!receiveHeader(source, header)) {
        frames.drop();
        return false;
    }
    const bool forHost = hostOwnsFrames();
    std::uint8_t* const content = frames.prepare(header, forHost);
    if (!content) {
        SESSION_LOG("[U7-Client] [%s:%08d:%s] MediaSession[0x%x] Create Memory Error\n", handle());
        source.interrupt();
        return false;
    }
    if (const auto result = source.receiveContent(content, header.PacketLen); result != TCPSocket::kReceived) {
        if (forHost) {
            SESSION_LOG("[U7-Client] [%s:%08d:%s] MediaSession[0x%x] Recv Packet Content Error(%d)\n", handle(),
                        result);
        } else {
            SESSION_LOG(
                "[U7-Client] [%s:%08d:%s] CtrlSession[0x%x] MediaSession[0x%x] FrameType[%d] PacketCount[%d] "
                "PacketId[%d] PacketLen[%d] FrameLen[%d] Recv Packet Content Error[%d]\n",
                userId(), handle(), header.FrameType, header.PacketCount, header.PacketID, header.PacketLen,
                header.FrameLen, result);
        }
        source.interrupt();
        return false;
    }
    const FrameAssembler::Result result = frames.commit();
    if (result == FrameAssembler::Result::Complete) {
        InputData(frames.take());
    } else if (result == FrameAssembler::Result::WrongCheckWord) {
        SESSION_LOG("[U7-Client] [%s:%08d:%s] CtrlSession[0x%x] MediaSession[0x%x] Invalid Frame\n", userId(),
                    handle());
    }
    return true;
}

// One frame. It goes the way of the model that was set when it began: with a buffer of its own it is the host's.

void CCAPMediaSession::InputData(LiveFrame frame) {
    if (isVideoFrame(frame.type)) {
        inputVideo(frame);
    } else if (frame.type == CLVT_FRAME_AUDIO) {
        inputAudio(frame);
    } else if (!frame.buffer) {
        if (g_lpVexoClientCircularList) {
            g_lpVexoClientCircularList->AddOneFrame(handle(), frame.bytes, frame.size);
        }
        callHost(m_realData, handle(), VEXO_DATA_PRIVATE, frame.bytes, frame.size);
    }
}

void CCAPMediaSession::inputVideo(LiveFrame& frame) {
    const std::optional<FrameView> video = FrameView::of(frame.type, frame.bytes, frame.size);
    if (!video) {
        return;
    }
    m_rates.countFrame(frame.size);
    const bool first = !m_keyFrameDelivered && video->isKey();
    m_keyFrameDelivered = m_keyFrameDelivered || first;
    if (frame.buffer) {
        handOver(VEXO_DATA_VIDEO, frame);
        return;
    }
    feedPlayer(frame);
    m_saver.save(*video);
    if (first) {
        deliverFileHeader();
    }
    deliver(*video);
}

void CCAPMediaSession::inputAudio(LiveFrame& frame) {
    if (!CheckAudioDataValid(frame)) {
        return;
    }
    if (frame.buffer) {
        handOver(VEXO_DATA_AUDIO, frame);
        return;
    }
    feedPlayer(frame);
    AudioUnits units(frame.bytes, frame.size);
    while (const std::optional<FrameView> unit = units.next()) {
        deliver(*unit);
        m_saver.save(*unit);
    }
}

void CCAPMediaSession::feedPlayer(const LiveFrame& frame) {
    for (int tries = 0; tries < kPlayerTries && m_playPort != kNoPlayerPort; ++tries) {
        if (callPlayer(U7_MP4Play_InputData, frame.bytes, frame.size) || !Worker::pause(kPlayerRetryPause)) {
            return;
        }
    }
}

void CCAPMediaSession::deliverFileHeader() {
    VEXO_NET_DVR_REALSTREAMINFO info = m_rates.withRates({});
    info.dwFrameType = VEXO_FRAME_TYPE_FILE_HEADER;
    callHost(m_realData, handle(), VEXO_DATA_FILE_HEADER, FileHeaderCopy().bytes(), FileHeaderCopy::kSize);
    callHost(m_realDataV2, handle(), VEXO_DATA_FILE_HEADER, FileHeaderCopy().bytes(), FileHeaderCopy::kSize, &info);
}

void CCAPMediaSession::deliver(const FrameView& frame) {
    if (!m_keyFrameDelivered) {
        return;
    }
    const VEXO_DATA_TYPE type = frame.isVideo() ? VEXO_DATA_VIDEO : VEXO_DATA_AUDIO;
    const VEXO_DATA_TYPE standardType = frame.isVideo() ? VEXO_DATA_STANDARD_VIDEO : VEXO_DATA_STANDARD_AUDIO;
    VEXO_NET_DVR_REALSTREAMINFO info = m_rates.withRates(frame.info());
    callHost(m_realData, handle(), type, frame.bytes(), frame.size());
    callHost(m_realDataV2, handle(), type, frame.bytes(), frame.size(), &info);
    callHost(m_standardData, handle(), standardType, frame.data(), frame.size() - FrameView::kHeaderSize);
}

void CCAPMediaSession::handOver(VEXO_DATA_TYPE type, LiveFrame& frame) {
    if (m_keyFrameDelivered && callHost(m_realData, handle(), type, frame.bytes, frame.size)) {
        static_cast<void>(frame.buffer.release());
    }
}
