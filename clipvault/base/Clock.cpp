/*
 * Provides local seconds, their calendar fields and a steady clock that can be moved forward.
 * Start stores the zone offset in an atomic, which gettimeofday_utc adds to the system's UTC time;
 * before Start it is zero. The calendar conversions use the UTC functions of the C library,
 * because the offset is already in the seconds.
 */
#include "base/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "base/Log.h"

namespace vexo_clipvault {
namespace {

constexpr int kFirstTmYear = 1900;

std::time_t utc_now() {
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

Seconds zone_offset() {
    ::tzset();
    const std::time_t now = utc_now();
    std::tm local{};
    ::localtime_r(&now, &local);
    // Seconds east of UTC, with any daylight saving in force now: one hour east gives 3600.
    return local.tm_gmtoff;
}

}  // namespace

std::atomic<Seconds> StoreClock::s_zoneOffset = 0;
std::atomic<std::chrono::steady_clock::rep> StoreClock::s_steadyAdvance = 0;

std::chrono::steady_clock::time_point StoreClock::steady_now() {
    return std::chrono::steady_clock::now() + std::chrono::steady_clock::duration(s_steadyAdvance.load());
}

void StoreClock::advance_steady(std::chrono::seconds by) {
    s_steadyAdvance += std::chrono::duration_cast<std::chrono::steady_clock::duration>(by).count();
}

Seconds StoreClock::mktime_utc(const tag_clvt_time_info& time) {
    std::tm fields{};
    fields.tm_year = time.year - kFirstTmYear;
    fields.tm_mon = time.month - 1;
    fields.tm_mday = time.day;
    fields.tm_hour = time.hour;
    fields.tm_min = time.minute;
    fields.tm_sec = time.second;
    // timegm carries fields that are out of range, so month 13 becomes January of the next year.
    return ::timegm(&fields);
}

tag_clvt_time_info StoreClock::gmtime_utc(Seconds time) {
    if (time < 0) {
        CLVT_WARN("force dwTime to zero, dwTime = %d\n", as_int(time));
    }
    // Bounds the time to 32 bits: -5 gives 1970-01-01 00:00:00, and anything too large gives the
    // last second that fits, in 2106.
    const std::time_t seconds = std::clamp<Seconds>(time, 0, UINT32_MAX);
    std::tm fields{};
    ::gmtime_r(&seconds, &fields);
    const auto narrow = [](int value) { return static_cast<std::uint16_t>(value); };
    return {narrow(fields.tm_year + kFirstTmYear),
            narrow(fields.tm_mon + 1),
            narrow(fields.tm_mday),
            narrow(fields.tm_hour),
            narrow(fields.tm_min),
            narrow(fields.tm_sec)};
}

void StoreClock::Start() {
    s_zoneOffset = zone_offset();
}

Seconds StoreClock::gettimeofday_utc() {
    return utc_now() + s_zoneOffset;
}

}  // namespace vexo_clipvault
