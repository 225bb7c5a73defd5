#include "data/CCAPVoicePlaySession.h"

#include <cstring>

#include "data/Transfer.h"
#include "trellis/player.h"
#include "trellis/sdk/voice.h"

namespace {

constexpr std::size_t kMaxFrame = 8192;
constexpr std::size_t kPlayerBlock = 320;  // 40 ms of G.711

}  // namespace

CCAPVoicePlaySession::CCAPVoicePlaySession(bool plays, Deliver deliver)
    : m_plays(plays), m_deliver(std::move(deliver)) {
    if (m_plays) {
        U7_MP4Play_StopSoundEX();
        U7_MP4Play_PlaySoundEX();
    }
}

CCAPVoicePlaySession::~CCAPVoicePlaySession() {
    U7_MP4Play_StopSoundEX();
}

int CCAPVoicePlaySession::SetVolume(std::uint16_t volume) {
    return U7_MP4Play_SetVolumeEX(volume);
}

void CCAPVoicePlaySession::MainProc(Connection& link) {
    receiveFrames(link, kMaxFrame, [this](const CapFrame& frame) { AudioDataProc(frame); });
}

void CCAPVoicePlaySession::AudioDataProc(const CapFrame& frame) {
    AudioHeader header{};
    if (frame.size < sizeof header) {
        return;
    }
    std::memcpy(&header, frame.payload, sizeof header);
    std::uint8_t* audio = frame.payload + sizeof header;
    const std::size_t size = frame.size - sizeof header;
    if (m_plays && (header.type == U7_AUDIO_G711_ALAW || header.type == U7_AUDIO_G711_ULAW)) {
        for (std::size_t played = 0; size - played >= kPlayerBlock; played += kPlayerBlock) {
            U7_MP4Play_InputAudioEX(audio + played, kPlayerBlock, header.type);
        }
    }
    m_deliver(reinterpret_cast<char*>(audio), static_cast<std::uint32_t>(size));
}
