#include "data/CCAPVoiceCaptureSession.h"

#include <spandsp.h>

#include <utility>

#include "trellis/sdk/voice.h"

namespace {

constexpr int kG726BitRate = 24000;

}  // namespace

bool CCAPVoiceCaptureSession::InitializeEncAudio(std::uint8_t voiceType) {
    DestroyEncAudio();
    switch (voiceType) {
    case U7_AUDIO_G711_ALAW:
    case U7_AUDIO_G711_ULAW:
        m_g711 = g711_init(nullptr, voiceType == U7_AUDIO_G711_ALAW ? G711_ALAW : G711_ULAW);
        return m_g711 != nullptr;
    case U7_AUDIO_G726:
        m_g726 = g726_init(nullptr, kG726BitRate, G726_ENCODING_LINEAR, G726_PACKING_RIGHT);
        return m_g726 != nullptr;
    default:
        return true;
    }
}

void CCAPVoiceCaptureSession::DestroyEncAudio() {
    if (m_g711) {
        g711_release(m_g711);
        g711_free(std::exchange(m_g711, nullptr));
    }
    if (m_g726) {
        g726_release(m_g726);
        g726_free(std::exchange(m_g726, nullptr));
    }
}
