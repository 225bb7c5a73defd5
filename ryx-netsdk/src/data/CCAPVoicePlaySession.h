// The downlink of a voice session: it takes the device's audio out of its frames and hands it on, and keeps none of
// it. It lives on the voice session's thread.
#pragma once

#include <functional>

#include "data/CapFrame.h"
#include "data/Connection.h"

/// What the payload of a voice frame begins with, in both directions.
struct AudioHeader {
    std::uint8_t type;  ///< U7_AUDIO_TYPE
    std::uint8_t fixed[7] = {1, 1, 1, 1, 1, 1, 1};
};
static_assert(sizeof(AudioHeader) == 8);

class CCAPVoicePlaySession {
public:
    using Deliver = std::function<void(char* audio, std::uint32_t size)>;

    /// All audio goes to `deliver`. One that `plays` also gives G.711 to the player.
    CCAPVoicePlaySession(bool plays, Deliver deliver);
    ~CCAPVoicePlaySession();

    /// Returns when the connection ends or the thread is stopped.
    void MainProc(Connection& link);

    /// The player has one volume for all voice sessions.
    static int SetVolume(std::uint16_t volume);

private:
    void AudioDataProc(const CapFrame& frame);

    const bool m_plays;
    const Deliver m_deliver;
};
