// A recorder may end a schedule segment at 24:00, which no set may carry. Such an end goes out as 23:59, the latest
// time that the editors write and the one that they show for it, so that a recorder's own schedule never blocks a Save.
#pragma once

#include "timeSpan.h"
#include "trellis/records/encoding.h"

inline void endBeforeMidnight(VEXO_NET_DVR_SCHEDTIME& segment) {
    if (segment.StopHour == kHoursPerDay && segment.StopMinute == 0) {
        segment.StopHour = kHoursPerDay - 1;
        segment.StopMinute = kMinutesPerHour - 1;
    }
}

/// A record with an arm schedule.
template <class Record>
auto endSchedulesBeforeMidnight(Record& record, int) -> decltype(void(record.ArmSchedule)) {
    for (auto& day : record.ArmSchedule) {
        for (VEXO_NET_DVR_SCHEDTIME& segment : day) {
            endBeforeMidnight(segment);
        }
    }
}

inline void endSchedulesBeforeMidnight(VEXO_NET_DVR_RECORD& plan, int) {
    for (auto& day : plan.struRecordSched) {
        for (VEXO_NET_DVR_RECORDSCHED& segment : day) {
            endBeforeMidnight(segment.SchedTime);
        }
    }
}

/// Any other record, which has no schedule.
template <class Record>
void endSchedulesBeforeMidnight(Record& /*record*/, long) {}
