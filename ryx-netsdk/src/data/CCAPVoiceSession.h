// Two-way voice over one connection. The session's thread runs the downlink; the host's threads send.
#pragma once

#include "ThreadSafety.h"
#include "data/CCAPVoiceCaptureSession.h"
#include "data/CCAPVoicePlaySession.h"
#include "data/DataSession.h"
#include "trellis/sdk/voice.h"

class CCAPVoiceSession : public DataSession {
public:
    /// `kind` is Voice, which plays what it receives, or VoiceMR, on which the host sends.
    CCAPVoiceSession(std::int32_t userId, SessionKind kind) : DataSession(kind, userId) {}

    // These three come in this order, once, after SetSocket().
    void SetVoiceType(std::uint8_t type) { m_voiceType = type; }
    void SetVoiceDataCallBack(VEXO_VOICE_CALLBACK callback, void* user) { m_callback.set(callback, user); }
    bool Initialize();

    /// Sends as many frames as the audio needs. A failure ends the connection, and with it the downlink.
    bool SendVoiceData(const char* audio, std::uint32_t size);
    int SetVoiceVolume(std::uint16_t volume) { return CCAPVoicePlaySession::SetVolume(volume); }

private:
    void MainProc() override;
    bool sendFrame(Connection& link, const char* audio, std::size_t size) REQUIRES(m_sendLock);

    std::atomic<std::uint8_t> m_voiceType{U7_AUDIO_G711_ALAW};
    CallbackSlot<VEXO_VOICE_CALLBACK> m_callback;
    CCAPVoiceCaptureSession m_uplink;

    StdMutex m_sendLock;  ///< held for all the frames of one call
    std::vector<std::uint8_t> m_sendBuffer GUARDED_BY(m_sendLock);
};
