// The weekly grid and the dialogs that edit a schedule.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <cstring>

#include "ch_recPlan_time.h"
#include "dlgSchedule.h"
#include "dlgSetTime.h"
#include "gui/Input.h"
#include "gui/Modal.h"
#include "gui/Screens.h"
#include "myCtrlTimePlan.h"

namespace {

using namespace test;

// Drives the weekly grid and the schedule dialogs with mouse and keyboard input, then checks the
// table of days and slots that they edit. The grid works directly on the caller's table, so a
// gesture shows there at once, while the dialogs keep their edits to themselves until OK. Tests
// fill a Plan, hand its days to the widget, act, and compare either the readable text of a day or
// all bytes with a copy taken before. The day constants index the rows of that table, from Monday
// at 0.
enum { kMon, kTue, kWed, kThu, kFri, kSat, kSun };

struct Plan {
    VEXO_NET_DVR_RECORDSCHED days[VEXO_MAX_DAYS][VEXO_MAX_SEGMENTS] = {};

    // Comparing raw bytes also catches a changed type or reserved byte in a blank slot, which
    // day() does not show.
    bool operator==(const Plan& other) const { return std::memcmp(days, other.days, sizeof days) == 0; }

    /// The day's slots as "08:00-11:59/2" (times/type), with "-" for a blank slot before a used one.
    QString day(int index) const {
        QStringList parts;
        for (const VEXO_NET_DVR_RECORDSCHED& segment : days[index]) {
            const auto [h1, m1, h2, m2] = segment.SchedTime;
            // Four zero times make a slot blank, whatever its type says.
            parts << (h1 || m1 || h2 || m2
                          ? QString::asprintf("%02d:%02d-%02d:%02d/%d", h1, m1, h2, m2, segment.RecordType)
                          : "-");
        }
        // Trailing blanks go, so an empty day gives "", while a used slot 1 after a blank slot 0
        // gives "- 10:01-12:00/0".
        while (parts.endsWith("-")) {
            parts.removeLast();
        }
        return parts.join(' ');
    }
};

VEXO_NET_DVR_RECORDSCHED segment(VEXO_NET_DVR_SCHEDTIME time, uint8_t type = 0) {
    return {time, type, {}};
}

/// A grid whose hours are 24 pixels wide and whose rows are 30 high.
class TimePlan : public testing::Test {
protected:
    TimePlan() {
        // The first number is the type that a drag stores while this box is chosen, and the colour
        // is that of its bars.
        CTimeCheckBox first{0, Qt::blue, "Schedule"};
        CTimeCheckBox second{4, Qt::red, "Motion & Alarm"};
        grid.AddCheckBox(&first, 0, 0);
        grid.AddCheckBox(&second, 0, 1);
        grid.SetPlanData(plan.days[0]);
        // At this size the days start 50 pixels from the left and 30 from the top: 24 hours end at
        // x = 626 and seven rows at y = 240.
        grid.resize(650, 300);
        grid.show();
    }

    // Aims at the middle of a day's row: Tuesday at 8 is x = 50 + 192 = 242, y = 45 + 30 = 75.
    // Days and hours out of range give points beside the table.
    static QPoint at(int day, double hour) { return {50 + int(hour * 24), 45 + day * 30}; }

    /// Double-clicks Monday at that hour, types the times that are given and presses the button.
    void edit(double hour, const QString& start, const QString& stop, const QString& ending = "OK") {
        inDialog<DlgSetTime>([&] { doubleClickAt(grid, at(kMon, hour)); },
                             [&](DlgSetTime& dialog) {
                                 for (const auto& [name, text] : {std::pair("startEdit", start), {"stopEdit", stop}}) {
                                     // An empty text leaves the time that the dialog itself filled
                                     // in.
                                     if (!text.isEmpty()) {
                                         type(find(dialog, name), text);
                                     }
                                 }
                                 screenshot(dialog, "editor-segment");
                                 click(button(dialog, ending));
                             });
    }

    // Declared before the grid and so destroyed after it, since the grid holds a pointer into this
    // table.
    Plan plan;
    CTimePlan grid;
};

TEST_F(TimePlan, APointOnTheScaleOrADayGivesItsNearestHalfHour) {
    // The hour is in the high byte and the minute in the low one, so 0x051E is 05:30. A half hour
    // is 12 pixels: 5.24 lands 5 pixels past five o'clock and rounds down, 5.25 lands 6 past and
    // rounds up.
    const std::pair<QPoint, int> cases[] = {
        {{50, 0}, 0x0000},    {at(kMon, 5.24), 0x0500}, {at(kMon, 5.25), 0x051E}, {at(kMon, 5.75), 0x0600},
        {{626, 239}, 0x1800}, {{49, 45}, -1},           {{627, 45}, -1},          {{100, 240}, -1},
    };
    for (const auto& [point, time] : cases) {
        EXPECT_EQ(grid.Point2Time(&point), time) << point.x() << ", " << point.y();
    }
}

TEST_F(TimePlan, ALeftDragAddsWhatFitsBesideTheSegmentsThatAreThere) {
    const struct {
        double from, to;
        const char* added;
    } cases[] = {
        {12, 14, " 12:00-13:59/0"},
        {14, 12, " 12:00-13:59/0"},
        {12.2, 12.8, " 12:00-12:59/0"},  // snaps to the half hour
        {12.3, 13.7, " 12:30-13:29/0"},
        {12.3, 12.7, ""},
        {6, 9, " 06:00-07:59/0"},  // trimmed at either end
        {9, 11, " 10:00-10:59/0"},
        {7, 11, ""},  // would cover the segment
        {8.5, 9.5, ""},
        {-1.5, 2, " 00:00-01:59/0"},  // clamped at either edge
        {24.5, 22, " 22:00-23:59/0"},
        {22, 40, " 22:00-23:59/0"},
    };
    for (const auto& c : cases) {
        // Overwrites the contents in place, so the grid's pointer stays good for the next case.
        plan = {};
        plan.days[kMon][0] = segment({8, 0, 9, 59});
        drag(grid, at(kMon, c.from), at(kMon, c.to));
        EXPECT_EQ(plan.day(kMon), QString("08:00-09:59/0") + c.added) << c.from << " to " << c.to;
    }
}

TEST_F(TimePlan, ADragOverSeveralDaysAddsOneRangeToAllOrToNone) {
    plan.days[kTue][0] = segment({7, 0, 8, 29});
    plan.days[kWed][0] = {{5, 0, 5, 0}, 3, {7, 8, 9}};  // free, as it starts where it stops
    click(button(grid, "Motion && Alarm"));
    drag(grid, at(kWed, 8), at(kMon, 12));
    // Tuesday's segment ends at 08:29, which moves the start from 08:00 to 08:30 on all three
    // days.
    EXPECT_EQ(plan.day(kMon), "08:30-11:59/4");
    EXPECT_EQ(plan.day(kTue), "07:00-08:29/0 08:30-11:59/4");
    EXPECT_EQ(plan.day(kWed), "08:30-11:59/4");
    // The free slot is reused with new times and type, but its reserved bytes stay.
    EXPECT_EQ(plan.days[kWed][0].Res[2], 9);
    EXPECT_EQ(plan.day(kThu), "");

    // With no free slot on Sunday, the drag must leave Friday and Saturday alone too. It ends
    // below the last row, which counts as Sunday.
    for (uint8_t hour = 0; hour < VEXO_MAX_SEGMENTS; ++hour) {
        plan.days[kSun][hour] = segment({hour, 0, hour, 30});
    }
    const Plan before = plan;
    drag(grid, at(kFri, 20), at(kSun + 3, 22));
    EXPECT_EQ(plan, before);
}

TEST_F(TimePlan, OtherButtonsClearTheSegmentsTheyMeetAndNothingFromOutsideTheDays) {
    plan.days[kMon][0] = plan.days[kSun][0] = segment({0, 0, 23, 59}, 4);
    plan.days[kTue][0] = segment({6, 0, 8, 0});
    plan.days[kTue][1] = segment({10, 1, 12, 0});
    plan.days[kWed][0] = segment({10, 0, 12, 0});

    const Plan before = plan;
    // In turn left of the days, right of them, on the scale above and just below Sunday's row.
    for (const QPoint outside : {at(kMon, -1), at(kMon, 24.5), at(kMon - 1, 12), QPoint(300, 241)}) {
        clickAt(grid, outside, Qt::RightButton);
        drag(grid, outside, outside + QPoint(2, 2), Qt::RightButton);
    }
    EXPECT_EQ(plan, before);

    // Touching is enough to meet: 08:00 ends Tuesday's first segment and 10:00 starts Wednesday's.
    // The one from 10:01 is a minute clear and stays.
    drag(grid, at(kTue, 8), at(kWed, 10), Qt::MiddleButton);
    clickAt(grid, at(kMon, 12), Qt::RightButton);
    EXPECT_EQ(plan.day(kMon), "");
    // Clearing zeroes the times and leaves the type in the slot.
    EXPECT_EQ(plan.days[kMon][0].RecordType, 4);
    EXPECT_EQ(plan.day(kTue), "- 10:01-12:00/0");
    EXPECT_EQ(plan.day(kWed), "");
    EXPECT_EQ(plan.day(kSun), "00:00-23:59/4");
}

TEST_F(TimePlan, TheTipNamesTheTimesThatAreAdded) {
    // During the drag the tip shows times without leading zeros; after it they are padded.
    drag(grid, at(kMon, 10), at(kMon, 8), Qt::LeftButton, [&] { EXPECT_EQ(grid.tip(), "8:0-9:59"); });
    EXPECT_EQ(grid.tip(), "08:00-09:59(Double click for detail)");
    clickAt(grid, at(kTue, 9));
    EXPECT_EQ(grid.tip(), "");
}

TEST_F(TimePlan, BarsTakeTheColourOfTheirType) {
    grid.setCurCheckBox(1);
    // There are only boxes 0 and 1, so this call must leave box 1 chosen, and the new bar comes
    // out red.
    grid.setCurCheckBox(2);
    drag(grid, at(kTue, 2), at(kTue, 4));
    // No check box has type 9, so its bar is drawn black.
    plan.days[kMon][0] = segment({2, 0, 24, 0}, 9);
    const QImage image = grid.grab().toImage();
    EXPECT_EQ(image.pixelColor(at(kTue, 3.5)), Qt::red);
    EXPECT_NE(image.pixelColor(at(kTue, 4.5)), Qt::red);
    EXPECT_EQ(image.pixelColor(at(kMon, 23.9)), Qt::black);
}

TEST_F(TimePlan, ADoubleClickEditsASegmentUnlessItWouldRunBackwardsOrOverlap) {
    plan.days[kMon][0] = segment({8, 0, 9, 59}, 4);
    plan.days[kMon][1] = segment({20, 0, 24, 0});
    const Plan before = plan;
    edit(9, "07:15", "", "Cancel");
    // 10:00 lies after the segment's own stop at 09:59.
    edit(9, "10:00", "");
    // 20:01 runs one minute into the next segment.
    edit(9, "", "20:01");
    // An OK without typing must keep the stop at 24:00.
    edit(22, "", "");
    doubleClickAt(grid, at(kMon, 15));
    EXPECT_EQ(plan, before);

    // Stopping at the very minute the next segment starts is accepted here, unlike in the dialog
    // with rows.
    edit(9, "07:15", "20:00");
    edit(22, "21:05", "");
    EXPECT_EQ(plan.day(kMon), "07:15-20:00/4 21:05-24:00/0");
}

TEST_F(TimePlan, WithoutATableGesturesDoNothing) {
    grid.SetPlanData(nullptr);
    drag(grid, at(kMon, 8), at(kTue, 12));
    clickAt(grid, at(kMon, 9), Qt::RightButton);
    doubleClickAt(grid, at(kMon, 9));
    // Painting has to cope with the absent table as well.
    grid.grab();
    EXPECT_EQ(plan, Plan());
}

class TimeSegments : public testing::Test {
protected:
    void open(const Action& body) {
        dialog.SetStruRecord(plan.days);
        // The result is 0 after OK and Cancel alike, so only the plan tells them apart.
        EXPECT_EQ(run(dialog, body), 0);
    }

    void fillFirstRow(const QString& start, const QString& stop) {
        // Comes first, because the time fields of an unticked period are disabled.
        setChecked(button(dialog, "Period1"));
        type(find(dialog, "section1_timeEdit"), start);
        type(find(dialog, "section11_timeEdit_2"), stop);
    }

    // Leaving a day checks its rows first; wrong ones bring an error and the old day stays.
    void showDay(const QString& day) { choose(find(dialog, "week_comboBox"), day); }

    void copyTo(const QString& target) {
        choose(find(dialog, "cpy_comboBox_10"), target);
        click(button(dialog, "Copy"));
    }

    Plan plan;
    ch_recPlan_time dialog;
};

TEST_F(TimeSegments, LookingAtEveryDayChangesNoByte) {
    plan.days[kMon][0] = {{8, 0, 12, 0}, 4, {1, 2, 3}};
    // A blank slot with a type left in it, which a dialog that rewrites blank rows would lose.
    plan.days[kMon][5] = segment({}, 3);
    plan.days[kTue][0] = segment({18, 0, 24, 0}, 7);
    const Plan before = plan;
    open([&] {
        screenshot(dialog, "editor-time-segments");
        // Tuesday comes round twice, so its 24:00 is loaded again after the dialog has read the
        // fields back once.
        for (const char* day : {"Tue.", "Wed.", "Thu.", "Fri.", "Sat.", "Sun.", "Tue."}) {
            showDay(day);
        }
        // The field cannot show 24:00 and gives 23:59 instead, yet the table must keep 24:00.
        EXPECT_EQ(shown(find(dialog, "section11_timeEdit_2")), "23:59");
        click(button(dialog, "OK"));
    });
    EXPECT_EQ(plan, before);
}

TEST_F(TimeSegments, EditsAndCopiesReachTheirOwnDays) {
    plan.days[kMon][1] = segment({20, 0, 21, 0}, 2);
    plan.days[kSun][3] = {{1, 0, 2, 0}, 1, {0, 0, 9}};
    open([&] {
        fillFirstRow("08:30", "17:45");
        choose(find(dialog, "section1_comboBox_2"), "Motion");
        // Takes the rows as they stand on screen, before any OK, and replaces whole days: Sunday's
        // 01:00-02:00 goes.
        copyTo("Whole Week");
        showDay("Tue.");
        setChecked(button(dialog, "Period2"), false);
        EXPECT_FALSE(find(dialog, "section2_timeEdit_3").isEnabled());
        copyTo("Thu.");
        showDay("Wed.");
        fillFirstRow("06:00", "19:59");
        click(button(dialog, "OK"));
    });
    for (const int day : {kMon, kFri, kSat, kSun}) {
        EXPECT_EQ(plan.day(day), "08:30-17:45/1 20:00-21:00/2") << day;
    }
    EXPECT_EQ(plan.day(kTue), "08:30-17:45/1");
    // Unticking a period clears its type too, where the grid's clearing leaves it.
    EXPECT_EQ(plan.days[kTue][1].RecordType, 0);
    EXPECT_EQ(plan.day(kWed), "06:00-19:59/1 20:00-21:00/2");
    EXPECT_EQ(plan.day(kThu), "08:30-17:45/1");
    EXPECT_EQ(plan.days[kSun][3].Res[2], 9);
}

TEST_F(TimeSegments, WrongRowsAreRefusedAndStayWithTheirDay) {
    plan.days[kMon][1] = segment({12, 0, 14, 0});
    plan.days[kTue][0] = segment({1, 0, 2, 0});
    const Messages refusal = {"error: Time Error!"};
    open([&] {
        // Period 2 runs 12:00-14:00. The pairs are empty, backwards, sharing the minute 12:00, and
        // overlapping.
        for (const auto& [start, stop] :
             {std::pair("00:00", "00:00"), {"23:00", "00:00"}, {"08:00", "12:00"}, {"11:00", "15:00"}}) {
            fillFirstRow(start, stop);
            EXPECT_EQ(messagesFrom([&] { click(button(dialog, "OK")); }), refusal) << start << '-' << stop;
        }
        // The last pair, 11:00-15:00, is still in the row, so copying and changing the day are
        // refused as well.
        EXPECT_EQ(messagesFrom([&] { copyTo("Tue."); }), refusal);
        EXPECT_EQ(messagesFrom([&] { showDay("Tue."); }), refusal);
        EXPECT_EQ(shown(find(dialog, "week_comboBox")), "Mon.");
        fillFirstRow("08:00", "11:59");
        click(button(dialog, "OK"));
    });
    EXPECT_EQ(plan.day(kMon), "08:00-11:59/0 12:00-14:00/0");
    EXPECT_EQ(plan.day(kTue), "01:00-02:00/0");
}

TEST_F(TimeSegments, CancelWritesNothing) {
    open([&] {
        fillFirstRow("08:00", "12:00");
        // Copying and changing the day both store edits inside the dialog, and Cancel must drop
        // them all.
        copyTo("Whole Week");
        showDay("Tue.");
        click(button(dialog, "Cancel"));
    });
    EXPECT_EQ(plan, Plan());
}

TEST(ArmSchedule, DrawnAndTypedSegmentsReachTheCallerOnlyOnOk) {
    for (const QString ending : {"Cancel", "OK"}) {
        VEXO_NET_DVR_SCHEDULE schedule = {};
        VEXO_NET_DVR_SCHEDULE expected = {};
        // A segment that no step touches, to show that slot 7 and a stop at 24:00 come through
        // unchanged.
        schedule[kSun][7] = expected[kSun][7] = {22, 0, 24, 0};
        DlgSchedule dialog;
        dialog.setParam(schedule);
        const int result = run(dialog, [&] {
            auto& grid = *dialog.findChild<CTimePlan*>();
            const int row = grid.height() / 10;
            // The scale takes the first tenth of the height, so 2.5 rows down is the middle of
            // Tuesday and 3.5 that of Wednesday.
            drag(grid, {grid.Time2X(8, 0), row * 5 / 2}, {grid.Time2X(12, 0), row * 7 / 2});
            inDialogOf(button(dialog, "Setting"), [](QDialog& times) {
                // These slots hold times without a type, so the type list is hidden.
                EXPECT_FALSE(find(times, "section1_comboBox_2").isVisible());
                click(button(times, "Period2"));
                type(find(times, "section22_timeEdit_4"), "18:00");
                screenshot(times, "editor-arm-times");
                // The inner dialog ends with OK in both rounds; the outer button alone decides
                // what the caller gets.
                click(button(times, "OK"));
            });
            screenshot(dialog, "editor-arm-schedule");
            click(button(dialog, ending));
        });
        if (ending == "OK") {
            // Only the stop was typed, so the start stays 00:00, and the period keeps slot 1
            // although slot 0 is blank.
            expected[kMon][1] = {0, 0, 18, 0};
            expected[kTue][0] = expected[kWed][0] = {8, 0, 11, 59};
        }
        EXPECT_EQ(result, 0);
        EXPECT_EQ(std::memcmp(schedule, expected, sizeof schedule), 0) << ending.toStdString();
    }
}

}  // namespace
