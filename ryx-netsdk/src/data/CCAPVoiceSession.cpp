#include "data/CCAPVoiceSession.h"

#include <algorithm>
#include <cstring>

#include "data/Log.h"
#include "data/Transfer.h"

namespace {

constexpr std::size_t kMaxSentFrame = 1024;
constexpr std::size_t kMaxAudioPerFrame = kMaxSentFrame - kFrameOverhead - sizeof(AudioHeader);

}  // namespace

bool CCAPVoiceSession::Initialize() {
    return (kind() == SessionKind::VoiceMR || m_uplink.InitializeEncAudio(m_voiceType)) && StartThread();
}

void CCAPVoiceSession::MainProc() {
    CCAPVoicePlaySession downlink(kind() == SessionKind::Voice, [this](char* audio, std::uint32_t size) {
        callHost(m_callback, handle(), audio, size, std::uint8_t{U7_VOICE_FROM_DEVICE});
    });
    downlink.MainProc(*connection());
    Close();
}

bool CCAPVoiceSession::SendVoiceData(const char* audio, std::uint32_t size) {
    SESSION_LOG("[U7-Client] [%s:%d:%s] voiceid[0x%x] size[%d]\n", handle(), size);
    const ConnectionPtr link = connection();
    if (!audio || size == 0 || kind() != SessionKind::VoiceMR || !link->isUp()) {
        SESSION_LOG("[U7-Client] [%s:%d:%s] voiceid[0x%x] size[%d] socket[%d]\n", handle(), size, link->Descriptor());
        return false;
    }
    const LockGuard lock(m_sendLock);
    for (std::size_t sent = 0; sent < size; sent += kMaxAudioPerFrame) {
        if (!sendFrame(*link, audio + sent, std::min(size - sent, kMaxAudioPerFrame))) {
            link->interrupt();
            return false;
        }
    }
    return true;
}

bool CCAPVoiceSession::sendFrame(Connection& link, const char* audio, std::size_t size) {
    struct {
        AudioHeader header;
        char audio[kMaxAudioPerFrame];
    } payload{{m_voiceType}, {}};
    std::memcpy(payload.audio, audio, size);
    encodeCapFrame(m_sendBuffer, &payload, sizeof payload.header + size);

    const int length = static_cast<int>(m_sendBuffer.size());
    const TCPSocket::TransferResult result = link.SendData(m_sendBuffer.data(), length, kTransferTries);
    if (result != TCPSocket::kSent) {
        SESSION_LOG("[U7-Client] [%s:%d:%s] voiceid[0x%x] size[%d] error[%d]\n", handle(), length, result);
        return false;
    }
    SESSION_LOG("[U7-Client] [%s:%d:%s] voiceid[0x%x] size[%d] ok\n", handle(), length);
    return true;
}
