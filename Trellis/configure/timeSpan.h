// A schedule segment as a pair of minutes of the day, in which the schedule editors compute.
#pragma once

#include <cstdint>

#include "trellis/types.h"

constexpr int kMinutesPerHour = 60;
constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerDay = kHoursPerDay * kMinutesPerHour;

struct TimeSpan {
    int start = 0;
    int stop = 0;

    static TimeSpan of(const VEXO_NET_DVR_SCHEDTIME& time) {
        return {time.StartHour * kMinutesPerHour + time.StartMinute, time.StopHour * kMinutesPerHour + time.StopMinute};
    }

    VEXO_NET_DVR_SCHEDTIME toSegment() const {
        return {uint8_t(start / kMinutesPerHour), uint8_t(start % kMinutesPerHour), uint8_t(stop / kMinutesPerHour),
                uint8_t(stop % kMinutesPerHour)};
    }

    /// All four time bytes are 0: the recorder's "no segment".
    bool isBlank() const { return start == 0 && stop == 0; }
    /// Blank, or some other time twice. Such a slot is free for a new segment.
    bool isEmpty() const { return start == stop; }
    bool runsForward() const { return start < stop; }

    /// True strictly between the ends.
    bool surrounds(int minute) const { return start < minute && minute < stop; }
    /// The two share more than an end.
    bool overlaps(const TimeSpan& other) const { return start < other.stop && other.start < stop; }
    /// The two overlap or touch.
    bool meets(const TimeSpan& other) const { return start <= other.stop && other.start <= stop; }
};
