// The kinds of thing that a handle can name, and how many of each a device may have.
#pragma once

#include <cstddef>

enum class SessionKind {
    Media,
    Alarm,
    PlayBack,  ///< downloads too
    PlayBackV2,
    FindFile,
    FindLog,
    Upgrade,
    Voice,
    VoiceMR,
    CaptureJpeg,
    Logo,
    Configuration,
    PassiveDecode,
    PassiveData,
    // These two have a handle but no data session.
    Serial,
    Format,
};

/// For one device. Where the limit is 1, a new one replaces the old; elsewhere it is refused.
constexpr std::size_t sessionLimit(SessionKind kind) {
    switch (kind) {
    case SessionKind::Media:
        return 255;
    case SessionKind::PlayBack:
    case SessionKind::PlayBackV2:
        return 127;
    case SessionKind::FindFile:
        return 63;
    case SessionKind::PassiveDecode:
        return 64;
    default:
        return 1;
    }
}

/// These keep their handles and are restarted when the control connection is restored; the others end with it.
constexpr bool outlastsLoss(SessionKind kind) {
    return kind == SessionKind::Media || kind == SessionKind::Alarm;
}
