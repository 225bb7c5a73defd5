// The store's clock: local seconds, which are UTC moved by the zone offset that held when the library started, and
// the calendar of them. Paths, file rules, partitions and the device table read it without the global object.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "base/Common.h"

namespace vexo_clipvault {

struct tag_clvt_time_info {
    std::uint16_t year;
    std::uint16_t month;  ///< 1..12
    std::uint16_t day;    ///< 1..31
    std::uint16_t hour;
    std::uint16_t minute;
    std::uint16_t second;
};

class StoreClock {
public:
    /// Between local seconds and the local calendar. This is plain arithmetic, in which the zone has no part.
    static Seconds mktime_utc(const tag_clvt_time_info& time);
    static tag_clvt_time_info gmtime_utc(Seconds time);

    /// Takes the zone offset that holds now, for every later `gettimeofday_utc`.
    static void Start();
    /// Now, by the zone offset that `Start` took.
    static Seconds gettimeofday_utc();

    /// The steady clock by which the store tells that a file has stood still. Tests of the internals move it on with
    /// `advance_steady` rather than wait; nothing else does.
    static std::chrono::steady_clock::time_point steady_now();
    static void advance_steady(std::chrono::seconds by);

private:
    static std::atomic<Seconds> s_zoneOffset;  ///< local time minus UTC
    static std::atomic<std::chrono::steady_clock::rep> s_steadyAdvance;
};

}  // namespace vexo_clipvault
