/*
 * Turns calendar times into seconds since 1970 and back, and measures progress between two of
 * them. Moments are kept within the span by clamped, and both percentages come from percent.
 * Reading and writing the fields both go by UTC, so no zone shifts them.
 */
#include "data/PlaySpan.h"

#include <algorithm>
#include <ctime>
#include <limits>

namespace {

constexpr int kFirstTmYear = 1900;
constexpr int kLastYear = 9999;
constexpr int kMonths = 12;

// A frame's time has 32 bits, so nothing lies outside them, whatever the caller has filled in.
std::int64_t secondsOf(const VEXO_NET_DVR_TIME& time) {
    std::tm fields{};
    // Clamping first keeps the subtraction from overflowing. Months 0 and 13 are let through for
    // timegm to carry over: month 13 of 2023 is January 2024.
    fields.tm_year = std::clamp(time.dwYear, 0, kLastYear) - kFirstTmYear;
    fields.tm_mon = std::clamp(time.dwMonth, 0, kMonths + 1) - 1;
    fields.tm_mday = time.dwDay;
    fields.tm_hour = time.dwHour;
    fields.tm_min = time.dwMinute;
    fields.tm_sec = time.dwSecond;
    return std::clamp<std::int64_t>(timegm(&fields), 0, std::numeric_limits<std::uint32_t>::max());
}

}  // namespace

PlaySpan::PlaySpan(const VEXO_NET_DVR_TIME& begin, const VEXO_NET_DVR_TIME& end)
    : m_begin(secondsOf(begin)), m_end(secondsOf(end)), m_current(m_begin) {}

std::int64_t PlaySpan::clamped(std::int64_t seconds) const {
    // With an end before the beginning this gives the end, where std::clamp would be undefined.
    return std::min(std::max(seconds, m_begin), m_end);
}

VEXO_NET_DVR_TIME PlaySpan::timeAt(std::int64_t seconds) const {
    const std::time_t moment = clamped(seconds);
    std::tm fields{};
    gmtime_r(&moment, &fields);
    return {
        fields.tm_year + kFirstTmYear, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec};
}

int PlaySpan::percent(std::int64_t rounding) const {
    // With 99 of 200 seconds done, a rounding of 0 gives 9900 / 200 = 49, and one of 100 gives
    // 10000 / 200 = 50.
    return length() > 0 ? static_cast<int>(((m_current - m_begin) * kComplete + rounding) / length()) : kComplete;
}

int PlaySpan::percentDone() const {
    return percent(0);
}

int PlaySpan::nearestPercent() const {
    return percent(length() / 2);
}
