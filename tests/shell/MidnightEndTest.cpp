// A recorder's schedule segment that ends at 24:00, which no set may carry, on every page that sends a schedule.
#include "dlgSetTime.h"
#include "gui/DialogTest.h"
#include "myCtrlTimePlan.h"

namespace {

using namespace test;

// Segments as they travel: start hour, start minute, stop hour, stop minute.
constexpr int kToMidnight = 0x00001800;
constexpr int kToLastMinute = 0x0000173B;
constexpr int kFromOneToLastMinute = 0x0100173B;
constexpr int kMorning = 0x08000900;

/// The record plan's get, whose page edits the schedule itself; the others open the arm schedule.
constexpr int kGetPlan = 0x4005;

struct SchedulePage {
    const char* label;
    int getType;
    int setType;
    const char* opener;  ///< Opens the schedule: the record-time dialog, or the arm schedule.
    bool switchedOff;    ///< The factory record has the schedule's button locked.
};

const SchedulePage kPages[] = {
    {"Scheduled Record", kGetPlan, 0x4105, "pushButton_time", false},
    {"Motion", 0x406E, 0x4169, "btnAlarm", false},
    {"Video Lost", 0x4071, 0x416C, "btnAlarm", true},
    {"Tampering Alarm", 0x4070, 0x416B, "btnAlarm", false},
    {"Alarm Input", 0x4068, 0x4165, "pushButtonAlarmInHandle", false},
    {"Alarm Output", 0x4009, 0x4109, "btnPlan", false},
};

/// Whether any segment of the record's week begins or ends at hour 24 or later.
bool reachesHour24(const sim::Request& record) {
    for (int day = 0; day < VEXO_MAX_DAYS; ++day) {
        for (int segment = 0; segment < VEXO_MAX_SEGMENTS; ++segment) {
            const unsigned time = record.child("D", day).number("T" + std::to_string(segment));
            if ((time >> 24) >= 24 || ((time >> 8) & 0xFF) >= 24) {
                return true;
            }
        }
    }
    return false;
}

class MidnightEnd : public DialogTest {
public:
    /// Runs `body` in the dialog that types the schedule as clock times, and confirms what encloses it.
    void inTimes(const SchedulePage& page, const std::function<void(QDialog&)>& body) {
        if (page.getType == kGetPlan) {
            inDialogOf(get(page.opener), body);
            return;
        }
        inDialogOf(get(page.opener), [&](QDialog& schedule) {
            inDialogOf(button(schedule, "Setting"), body);
            click(button(schedule, "OK"));
        });
    }

    /// Runs `body` on the weekly grid, and confirms what encloses it.
    void inGrid(const SchedulePage& page, const std::function<void(CTimePlan&)>& body) {
        if (page.getType == kGetPlan) {
            body(get<CTimePlan>("timePlan"));
            return;
        }
        inDialogOf(get(page.opener), [&](QDialog& schedule) {
            body(*schedule.findChild<CTimePlan*>());
            click(button(schedule, "OK"));
        });
    }
};

TEST_F(MidnightEnd, GoesOutAsTheLastMinuteInAnySaveThatSendsItsRecord) {
    using Edit = std::function<void(MidnightEnd&, const SchedulePage&)>;
    const struct {
        const char* name;
        Edit edit;
        int monday;  ///< 0: nothing is sent.
        int tuesday;
    } cases[] = {
        {"another segment unticked",
         [](MidnightEnd& test, const SchedulePage& page) {
             test.inTimes(page, [](QDialog& times) {
                 choose(find(times, "week_comboBox"), "Tue.");
                 setChecked(button(times, "Period2"), false);
                 click(button(times, "OK"));
             });
         },
         kToLastMinute, 0},
        {"its stop edited back to what it shows",
         [](MidnightEnd& test, const SchedulePage& page) {
             test.inTimes(page, [](QDialog& times) {
                 EXPECT_EQ(shown(find(times, "section11_timeEdit_2")), "23:59");
                 type(find(times, "section11_timeEdit_2"), "23:58");
                 type(find(times, "section11_timeEdit_2"), "23:59");
                 click(button(times, "OK"));
             });
         },
         kToLastMinute, kMorning},
        {"its start edited in the grid",
         [](MidnightEnd& test, const SchedulePage& page) {
             test.inGrid(page, [](CTimePlan& grid) {
                 inDialog<DlgSetTime>(
                     [&] {
                         doubleClickAt(grid, {grid.Time2X(12, 0), grid.height() * 3 / 20});
                     },
                     [](DlgSetTime& segment) {
                         EXPECT_EQ(shown(find(segment, "stopEdit")), "00:00");
                         type(find(segment, "startEdit"), "01:00");
                         click(button(segment, "OK"));
                     });
             });
         },
         kFromOneToLastMinute, kMorning},
        {"only looked at",
         [](MidnightEnd& test, const SchedulePage& page) {
             test.inTimes(page, [](QDialog& times) { click(button(times, "OK")); });
         },
         0, 0},
    };
    for (const SchedulePage& page : kPages) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(page.label) + ", " + c.name);
            // Monday runs to midnight, and Tuesday has its second segment alone.
            settings().edit(page.getType, 0, [&](sim::Element& record) {
                if (page.switchedOff) {
                    record.set("EN", 1);
                }
                for (int segment = 0; segment < VEXO_MAX_SEGMENTS; ++segment) {
                    const std::string name = "T" + std::to_string(segment);
                    record.child("D", 0).set(name, segment == 0 ? kToMidnight : 0);
                    record.child("D", 1).set(name, segment == 1 ? kMorning : 0);
                }
            });
            openPage(page.label);
            c.edit(*this, page);

            const Requests sent = save();
            EXPECT_EQ(sent.size(), c.monday == 0 ? 0U : 1U);
            if (c.monday != 0 && !sent.empty()) {
                EXPECT_EQ(sent[0].type, page.setType);
                EXPECT_EQ(sent[0].child("D", 0).number("T0"), c.monday);
                EXPECT_EQ(sent[0].child("D", 1).number("T1"), c.tuesday);
                EXPECT_FALSE(reachesHour24(sent[0])) << sent[0].xml;
            }
            closeDialog();
        }
    }
}

}  // namespace
