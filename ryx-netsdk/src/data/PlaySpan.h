// The stretch of time that a playback covers, and how far it has come. Times are the recorder's, with no zone.
#pragma once

#include <atomic>
#include <cstdint>

#include "trellis/types.h"

/// One thread moves it; any may read it.
class PlaySpan {
public:
    static constexpr int kComplete = 100;

    PlaySpan(const VEXO_NET_DVR_TIME& begin, const VEXO_NET_DVR_TIME& end);

    /// `seconds` since 1970 are kept within the span.
    void SetPlayBackCurTime(std::int64_t seconds) { m_current = clamped(seconds); }

    std::int64_t current() const { return m_current; }
    /// The calendar fields of the moment within the span that is nearest to `seconds`.
    VEXO_NET_DVR_TIME timeAt(std::int64_t seconds) const;
    std::int64_t length() const { return m_end - m_begin; }

    /// Both are complete for a span without length.
    int percentDone() const;
    int nearestPercent() const;

private:
    std::int64_t clamped(std::int64_t seconds) const;
    int percent(std::int64_t rounding) const;

    const std::int64_t m_begin;
    const std::int64_t m_end;
    std::atomic<std::int64_t> m_current;
};
