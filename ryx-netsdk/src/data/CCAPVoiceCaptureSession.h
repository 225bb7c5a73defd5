// The uplink of a voice talk. Trellis captures no sound, so it only holds the coder that the audio type calls for.
#pragma once

#include <cstdint>

struct g711_state_s;
struct g726_state_s;

class CCAPVoiceCaptureSession {
public:
    CCAPVoiceCaptureSession() = default;
    CCAPVoiceCaptureSession(const CCAPVoiceCaptureSession&) = delete;
    CCAPVoiceCaptureSession& operator=(const CCAPVoiceCaptureSession&) = delete;
    ~CCAPVoiceCaptureSession() { DestroyEncAudio(); }

    /// Replaces the coder. A type that has none is no failure.
    bool InitializeEncAudio(std::uint8_t voiceType);

private:
    void DestroyEncAudio();

    g711_state_s* m_g711 = nullptr;
    g726_state_s* m_g726 = nullptr;
};
