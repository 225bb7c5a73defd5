#include "vexo/RecordChecks.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "trellis/records.h"

namespace {

constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;

constexpr unsigned kLeastDstBias = 30;
constexpr unsigned kMostDstBias = 120;
constexpr unsigned kFourthWeek = 3;
constexpr unsigned kLastWeek = 4;

using Day = VEXO_NET_DVR_SCHEDTIME[VEXO_MAX_SEGMENTS];

int startOf(const VEXO_NET_DVR_SCHEDTIME& segment) {
    return segment.StartHour * kMinutesPerHour + segment.StartMinute;
}

int stopOf(const VEXO_NET_DVR_SCHEDTIME& segment) {
    return segment.StopHour * kMinutesPerHour + segment.StopMinute;
}

// Segments may touch or be the same; none may begin or end inside another.
bool isValidDay(const Day& day) {
    const auto isInsideOne = [&](int minute) {
        return std::any_of(std::begin(day), std::end(day), [&](const VEXO_NET_DVR_SCHEDTIME& other) {
            return startOf(other) < minute && minute < stopOf(other);
        });
    };
    return std::all_of(std::begin(day), std::end(day), [&](const VEXO_NET_DVR_SCHEDTIME& segment) {
        return std::max(segment.StartHour, segment.StopHour) < kHoursPerDay &&
               std::max(segment.StartMinute, segment.StopMinute) < kMinutesPerHour &&
               startOf(segment) <= stopOf(segment) && !isInsideOne(startOf(segment)) && !isInsideOne(stopOf(segment));
    });
}

bool kplTimeTest(const VEXO_NET_DVR_SCHEDULE& week) {
    return std::all_of(std::begin(week), std::end(week), isValidDay);
}

bool kplTimeTest_V2(const VEXO_NET_DVR_RECORDSCHED (&plan)[VEXO_MAX_DAYS][VEXO_MAX_SEGMENTS]) {
    VEXO_NET_DVR_SCHEDULE week;
    for (int day = 0; day < VEXO_MAX_DAYS; ++day) {
        for (int segment = 0; segment < VEXO_MAX_SEGMENTS; ++segment) {
            week[day][segment] = plan[day][segment].SchedTime;
        }
    }
    return kplTimeTest(week);
}

template <class Record>
auto isValid(const Record& record) -> decltype(kplTimeTest(record.ArmSchedule)) {
    return kplTimeTest(record.ArmSchedule);
}

template <class Picture>
auto isValid(const Picture& picture) -> decltype(isValid(picture.VILost)) {
    return isValid(picture.VILost) && isValid(picture.Motion) && isValid(picture.HideAlarm);
}

bool isValid(const VEXO_NET_DVR_RECORD& record) {
    return kplTimeTest_V2(record.struRecordSched);
}

bool isValid(const VEXO_NET_DVR_ZONEANDDST& rule) {
    const unsigned beginMonth = rule.struBegin.iMonth;
    const unsigned endMonth = rule.struEnd.iMonth;
    const unsigned beginWeek = rule.struBegin.iWeek;
    const unsigned endWeek = rule.struEnd.iWeek;
    // The fourth week of a month can be its last.
    const bool weeksInOrder = beginWeek < endWeek && !(beginWeek == kFourthWeek && endWeek == kLastWeek);
    return rule.dwEnableDST == 0 || (rule.byDSTBias >= kLeastDstBias && rule.byDSTBias <= kMostDstBias &&
                                     (beginMonth < endMonth || (beginMonth == endMonth && weeksInOrder)));
}

// Every whole record in the buffer.
template <class Record>
bool checkArray(const unsigned char* bytes, std::uint32_t size) {
    for (; size >= sizeof(Record); bytes += sizeof(Record), size -= sizeof(Record)) {
        Record record;
        std::memcpy(&record, bytes, sizeof record);
        if (!isValid(record)) {
            return false;
        }
    }
    return true;
}

template <class Record>
bool checkSingle(const unsigned char* bytes, std::uint32_t size) {
    return size >= sizeof(Record) && checkArray<Record>(bytes, sizeof(Record));
}

struct Check {
    std::uint32_t command;
    bool (*passes)(const unsigned char* bytes, std::uint32_t size);
};

#define TRELLIS_CHECKED(command, check) {command, check},
#define TRELLIS_UNCHECKED(command, check)
constexpr Check kChecks[] = {
#define U7_RECORD(NAME, get, getType, set, setType, Record, Writer, Reader, channel, check) \
    TRELLIS_##check(set, checkSingle<Record>)
#define U7_ARRAY(NAME, get, getType, set, setType, Record, maskBits, Writer, Reader, channel, check) \
    TRELLIS_##check(set, checkArray<Record>)
#include "trellis/commands.def"
};
#undef TRELLIS_CHECKED
#undef TRELLIS_UNCHECKED

}  // namespace

bool isSettable(std::uint32_t command, const void* buffer, std::uint32_t size) {
    return std::all_of(std::begin(kChecks), std::end(kChecks), [&](const Check& check) {
        return check.command != command || check.passes(static_cast<const unsigned char*>(buffer), size);
    });
}
