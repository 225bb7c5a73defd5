// The record plan and the two kinds of detection that can set a recording off, and what these pages share with the
// encoding and mask pages.

#include <QAbstractButton>
#include <QApplication>
#include <QSlider>

#include "MotionZoneSet.h"
#include "ShelterZoneSet.h"
#include "gui/DialogTest.h"
#include "myCtrlTimePlan.h"

namespace test {
namespace {

constexpr int kGetEncoding = 0x4004;
constexpr int kGetPlan = 0x4005;
constexpr int kSetPlan = 0x4105;
constexpr int kGetMotion = 0x406E;
constexpr int kGetMasks = 0x406F;
constexpr int kGetTampering = 0x4070;
constexpr int kDays = 7;

// Segments as they travel.
constexpr int kWholeDay = 0x0000173B;
constexpr int kMorning = 0x08000C00;

void confirm(QDialog& dialog) {
    click(button(dialog, "OK"));
}

/// The editor of a dialog that has just opened, once it has taken the size of the screen.
template <class Editor>
Editor& maximized(QDialog& dialog) {
    QApplication::processEvents();
    return *dialog.findChild<Editor*>();
}

/// A plan that is on, and empty but for what `days` holds.
std::string plan(const std::string& days = "") {
    return R"-(<PARAMETERS EN="1" RT="0" PRT="0" RD="90" A="pack(1,1,0,0)">)-" + days + "</PARAMETERS>";
}

/// Monday is all-day "Alarm" without a segment to show for it, and Tuesday has "Motion" from 08:00 to 12:00.
const std::string kMixedWeek = R"-(<D ADR="pack(0,1,2,0)"/><D ADR="0" RT0="1" T0="pack(8,0,12,0)"/>)-";

class RecordPlan : public DialogTest {
protected:
    /// Saves, and expects one plan whose days all have these values.
    sim::Request saveWeekOf(std::initializer_list<std::pair<const char*, int>> values) {
        const Requests sent = save();
        EXPECT_EQ(sent.size(), 1U);
        for (int day = 0; day < kDays; ++day) {
            for (const auto& [name, value] : values) {
                EXPECT_EQ(sent.at(0).child("D", day).number(name), value) << name << " of day " << day;
            }
        }
        return sent.at(0);
    }

    QStringList usable() {
        QStringList names;
        for (const char* name : {"checkboAllday", "comboRecType", "timePlan", "pushButton_time", "btnAdvRec"}) {
            if (get(name).isEnabled()) {
                names << name;
            }
        }
        return names;
    }

    /// The colour of the grid at an hour of Monday.
    QColor mondayAt(int hour) {
        auto& grid = get<CTimePlan>("timePlan");
        return grid.grab().toImage().pixelColor(onMonday(hour));
    }

    QPoint onMonday(int hour) {
        auto& grid = get<CTimePlan>("timePlan");
        // Monday is the second of the grid's ten rows, and the point lies clear of the hour's line.
        return {grid.Time2X(hour, 10), grid.height() * 3 / 20};
    }
};

TEST_F(RecordPlan, ATypedSegmentIsCopiedToTheWholeWeek) {
    m_options.firstChannel = 33;
    settings().put(kGetPlan, 2, plan());
    openPage("Scheduled Record");
    choose(get("comboChannelNo"), "Channel3");
    inDialogOf(get("pushButton_time"), [](QDialog& times) {
        setChecked(find(times, "section1_checkBox_2"));
        enter(find(times, "section1_timeEdit"), "08:30");
        enter(find(times, "section11_timeEdit_2"), "17:45");
        choose(find(times, "section1_comboBox_2"), "Motion");
        choose(find(times, "cpy_comboBox_10"), "Whole Week");
        click(button(times, "Copy"));
        confirm(times);
    });

    const sim::Request sent = saveWeekOf({{"T0", 136188205}, {"RT0", 1}, {"T1", 0}, {"ADR", 0}});
    EXPECT_EQ(sent.type, kSetPlan);
    EXPECT_EQ(sent.channel(), 2);
}

TEST_F(RecordPlan, ADragRecordsTheChannelOnShowWithTheLegendsType) {
    settings().put(kGetPlan, 1, plan());
    openPage("Scheduled Record");
    choose(get("comboChannelNo"), "Channel2");
    click(button(get("timePlan"), "Alarm"));
    drag(get("timePlan"), onMonday(8), onMonday(12));
    EXPECT_EQ(mondayAt(10), QColor(180, 75, 29));

    const Requests sent = save();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].channel(), 1);
    EXPECT_EQ(sent[0].child("D").number("T0"), 0x08000B3B);
    EXPECT_EQ(sent[0].child("D").number("RT0"), 2);
}

TEST_F(RecordPlan, AtTheSmallestSizeAClickOnTheLegendsSecondRowPicksItsType) {
    settings().put(kGetPlan, 0, plan());
    dialog().resize(1, 1);
    openPage("Scheduled Record");
    QAbstractButton& entry = button(get("timePlan"), "Motion | Alarm");
    // The press goes to whatever is on show at the middle of the entry, as it would from a window system.
    const QPoint middle = entry.mapTo(&dialog(), entry.rect().center());
    QWidget* under = dialog().childAt(middle);
    ASSERT_NE(under, nullptr);
    clickAt(*under, under->mapFrom(&dialog(), middle));
    drag(get("timePlan"), onMonday(8), onMonday(12));

    const Requests sent = save();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].child("D").number("T0"), 0x08000B3B);
    EXPECT_EQ(sent[0].child("D").number("RT0"), 3);
}

TEST_F(RecordPlan, AllDayRewritesTheWeekOnlyWhenItIsChanged) {
    settings().put(kGetPlan, 0, plan(kMixedWeek));
    openPage("Scheduled Record");
    EXPECT_EQ(usable(), QStringList({"checkboAllday", "comboRecType", "btnAdvRec"}));
    const QColor allDayBar = mondayAt(10);
    choose(get("comboRecType"), "Alarm");
    setChecked(get("checkboVideoRecord"), false);
    EXPECT_EQ(usable(), QStringList());
    const sim::Request switchedOff = save().at(0);
    EXPECT_EQ(switchedOff.number("EN"), 0);
    EXPECT_EQ(switchedOff.child("D", 0).number("T0"), 0);
    EXPECT_EQ(switchedOff.child("D", 1).number("T0"), kMorning);

    setChecked(get("checkboVideoRecord"));
    choose(get("comboRecType"), "Motion & Alarm");
    saveWeekOf({{"ADR", 0x00010400}, {"T0", kWholeDay}, {"RT0", 4}});

    setChecked(get("checkboAllday"), false);
    EXPECT_EQ(usable(), QStringList({"checkboAllday", "timePlan", "pushButton_time", "btnAdvRec"}));
    saveWeekOf({{"ADR", 0x00000400}, {"T0", 0}, {"RT0", 4}});
    setChecked(get("checkboVideoRecord"), false);
    EXPECT_NE(mondayAt(10), allDayBar);

    choose(get("comboChannelNo"), "Channel2");
    setChecked(get("checkboAllday"));
    EXPECT_EQ(save().at(1).child("D", 4).print(),
              R"(<D ADR="65536" RT0="0" T0="5947" RT1="0" T1="0" RT2="1" T2="0" RT3="0" T3="0" RT4="0" T4="0" )"
              R"(RT5="0" T5="0" RT6="0" T6="0" RT7="0" T7="0"/>)");
}

TEST_F(RecordPlan, AdvancedChangesItsTwoTimesAndOnlyOnOk) {
    settings().put(kGetPlan, 0, plan());
    openPage("Scheduled Record");
    const auto editThen = [this](const char* answer) {
        inDialogOf(get("btnAdvRec"), [answer](QDialog& advanced) {
            EXPECT_EQ(shown(find(advanced, "comboPreRecordTime")), "No PreRecorded");
            choose(find(advanced, "comboPreRecordTime"), "No limit");
            choose(find(advanced, "comboRecordDelay"), "2m");
            click(button(advanced, answer));
        });
    };
    editThen("Cancel");
    EXPECT_TRUE(save().empty());

    editThen("OK");
    const sim::Request sent = save().at(0);
    EXPECT_EQ(sent.number("PRT"), 7);
    EXPECT_EQ(sent.number("RT"), 4);
    EXPECT_EQ(sent.number("RD"), 90);
    EXPECT_EQ(sent.number("A"), 0x01010000);
}

using Motion = DialogTest;

TEST_F(Motion, ADragArmsItsCellsAndLeavesThoseBeyondTheGrid) {
    constexpr int kColumn22 = 1 << 22;
    settings().edit(kGetMotion, 1, [](sim::Element& record) {
        record.set("S00", kColumn22).set("S02", -1).set("S180", 5).set("S632", 9);
    });
    openPage("Motion");
    choose(get("comboChannelNo"), "Channel2");
    const auto dragThen = [this](const char* answer) {
        inDialogOf(get("btnZone"), [answer](QDialog& zones) {
            auto& grid = maximized<MotionZoneSet>(zones);
            const QPoint cell(grid.width() / 22, grid.height() / 18);
            const QRgb idle = grid.grab().toImage().pixel(cell / 2);
            drag(grid, {1, 1}, {3 * cell.x(), 2 * cell.y()});
            EXPECT_NE(grid.grab().toImage().pixel(cell / 2), idle);
            click(button(zones, answer));
        });
    };
    dragThen("Cancel");
    EXPECT_TRUE(save().empty());

    dragThen("OK");
    const sim::Request sent = save().at(0);
    EXPECT_EQ(sent.channel(), 1);
    const std::pair<const char*, int> words[] = {
        {"S00", kColumn22 | 0b111}, {"S10", 0b111}, {"S20", 0}, {"S02", -1}, {"S180", 5}, {"S632", 9}};
    for (const auto& [name, value] : words) {
        EXPECT_EQ(sent.number(name), value) << name;
    }
}

TEST_F(Motion, SensitivityAndLinkageOutlastSwitchingOff) {
    openPage("Motion");
    auto& slider = get<QSlider>("horizontalSlider");
    EXPECT_EQ(slider.toolTip(), "3");
    slide(slider, -1);
    inDialogOf(get("btmCall"), [](QDialog& linkage) {
        setChecked(button(linkage, "8"));
        confirm(linkage);
    });
    setChecked(get("checkEnable"), false);
    for (const char* name : {"horizontalSlider", "btnZone", "btnAlarm", "btmCall"}) {
        EXPECT_FALSE(get(name).isEnabled()) << name;
    }

    const sim::Request sent = save().at(0);
    EXPECT_EQ(sent.number("A"), 0x00FF0000);
    EXPECT_EQ(sent.number("CHR0"), 1 << 7);
    reopenPage("Motion");
    EXPECT_EQ(get<QSlider>("horizontalSlider").value(), -1);
}

using Tampering = DialogTest;

TEST_F(Tampering, TheLevelIsBothSwitchAndSensitivity) {
    openPage("Tampering Alarm");
    auto& slider = get<QSlider>("horizontalSlider");
    EXPECT_EQ(slider.value(), 2);
    setChecked(get("checkEnable"), false);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_FALSE(slider.isEnabled());
    const sim::Request off = save().at(0);
    EXPECT_EQ(off.number("EN"), 0);
    EXPECT_EQ(off.number("LT"), 176 << 16 | 144);

    choose(get("comboChannelNo"), "Channel2");
    EXPECT_EQ(shown(get("checkEnable")), "checked");
    choose(get("comboChannelNo"), "Channel1");
    EXPECT_EQ(shown(get("checkEnable")), "unchecked");
    setChecked(get("checkEnable"));  // what is ticked is on, and so the lowest level
    EXPECT_EQ(slider.value(), 1);
    EXPECT_EQ(save().at(0).number("EN"), 1);
    slide(slider, 3);
    EXPECT_EQ(save().at(0).number("EN"), 3);
    press(slider, Qt::Key_Home);  // 0 would be off, which only the box switches
    EXPECT_EQ(slider.value(), 1);
    EXPECT_EQ(save().at(0).number("EN"), 1);

    reopenPage("Tampering Alarm");
    EXPECT_EQ(shown(get("checkEnable")), "checked");
    EXPECT_EQ(get<QSlider>("horizontalSlider").value(), 1);
}

TEST_F(Tampering, TheOneAreaIsReplaced) {
    openPage("Tampering Alarm");
    inDialogOf(get("btnZone"), [](QDialog& zones) {
        auto& editor = maximized<ShelterZoneSet>(zones);
        clickAt(editor, editor.rect().center(), Qt::RightButton);
        drag(editor, {0, 0}, {editor.width() / 4, editor.height() / 4});
        drag(editor, editor.rect().center(), editor.rect().bottomRight());
        confirm(zones);
    });

    const sim::Request sent = save().at(0);
    EXPECT_LE(sent.number("LT"), 1 << 16 | 1);
    EXPECT_NEAR(sent.number("A") >> 16, 704 / 4, 2);
    EXPECT_NEAR(sent.number("A") & 0xFFFF, 576 / 4, 2);
    EXPECT_EQ(sent.number("T"), 5);
}

TEST_F(Tampering, ADeviceClassWithoutItSeesThePageLocked) {
    m_options.serial = "0504SIM";
    EXPECT_FALSE(openPage("Tampering Alarm").isEnabled());
    EXPECT_EQ(shown(get("checkEnable")), "checked");
    openPage("Motion");
    EXPECT_FALSE(openPage("Tampering Alarm").isEnabled());
}

struct Page {
    const char* label;
    int getType;
    const char* editor;  ///< Changed by a click, or by choosing its first entry.
    const char* word;
    std::vector<std::pair<int, const char*>> rows;  ///< The first bit of each row's state, and its control.
};

const Page kPages[] = {
    {"Video Parameters",
     kGetEncoding,
     "comboResolution",
     "Res5",
     {{0, "comboChannelNo"},
      {2, "comboPressType"},
      {4, "comboStreamType"},
      {6, "comboResolution"},
      {8, "comboBitrateType"},
      {10, "comboVideoBit"},
      {12, "comboVideoFrameRate"},
      {14, "comboPicQuality"},
      {16, "editIntervalFrameI"}}},
    {"Scheduled Record", kGetPlan, "checkboVideoRecord", "Res6", {{6, "pushButton_time"}, {8, "btnAdvRec"}}},
    {"Motion",
     kGetMotion,
     "checkEnable",
     "Res7",
     {{0, "comboChannelNo"},
      {2, "checkEnable"},
      {4, "btnZone"},
      {6, "horizontalSlider"},
      {8, "btnAlarm"},
      {10, "btmCall"}}},
    {"Tampering Alarm",
     kGetTampering,
     "checkEnable",
     "Res9",
     {{0, "comboChannelNo"}, {2, "checkEnable"}, {4, "btnZone"}, {6, "btnAlarm"}, {8, "btmCall"}}},
    {"Video Mask", kGetMasks, "checkEnable", "Res10", {{0, "comboChannelNo"}, {2, "checkEnable"}, {4, "btnZone"}}},
};

using RecordingPages = DialogTest;

TEST_F(RecordingPages, LookingAtOddValuesSendsNothing) {
    m_options.channels = 3;
    m_options.serial = "0020SIM";
    settings().edit(kGetEncoding, 1, [](sim::Element& record) {
        record.child("NOR").set("A0", 0x07630509).set("A1", 0x09010200).set("BR", 0x80002328LL).set("IF", 0);
        record.child("NET").set("BR", 777).set("FR", 99).set("IF", 999);
    });
    settings().put(kGetPlan, 1, plan(kMixedWeek));
    settings().edit(kGetPlan, 2, [](sim::Element& record) {
        record.set("EN", 7).set("RT", 9).set("PRT", 8).set("RD", 90).set("A", 0x05060000);
        record.child("D").set("ADR", 0x00000900).set("RT0", 9);
    });
    settings().edit(kGetMotion, 1, [](sim::Element& record) { record.set("A", 0x07C80300).set("T", 0x7004); });
    settings().edit(kGetTampering, 1, [](sim::Element& record) { record.set("EN", 9).set("A", 0x7FFF7FFF); });

    for (const Page& each : kPages) {
        QWidget& page = openPage(each.label);
        for (int channel = 0; channel < m_options.channels; ++channel) {
            chooseIndex(get("comboChannelNo"), channel);
            for (const char* name : {"pushButton_time", "btnAdvRec", "btnZone", "btnAlarm", "btmCall"}) {
                if (auto* opener = page.findChild<QWidget*>(name); opener != nullptr && opener->isEnabled()) {
                    inDialogOf(*opener, confirm);
                }
            }
            if (auto* streams = page.findChild<QWidget*>("comboPressType")) {
                chooseIndex(*streams, 1);
                chooseIndex(*streams, 2);
            }
        }
    }
    for (const sim::Request& request : save()) {
        ADD_FAILURE() << "Looking changed " << request.xml;
    }
}

TEST_F(RecordingPages, AnUnreadChannelIsNeitherEditedNorCopied) {
    for (const Page& each : kPages) {
        SCOPED_TRACE(each.label);
        recorder().script(each.getType, sim::Script().onChannel(0).refuse(sim::kBadParameter));
        openPage(each.label);
        EXPECT_FALSE(get("btnCopy").isEnabled());

        choose(get("comboChannelNo"), "Channel2");
        if (QWidget& editor = get(each.editor); editor.inherits("QComboBox")) {
            chooseIndex(editor, 0);
        } else {
            click(editor);
        }
        const Messages told = messagesFrom([this] {
            inDialogOf(get("btnCopy"), [](QDialog& picker) {
                click(button(picker, "1"));
                click(button(picker, "3"));
                confirm(picker);
            });
        });
        EXPECT_EQ(told, Messages{"error: Not copied to Channel1, which could not be read."});
        choose(get("comboChannelNo"), "Channel1");
        EXPECT_FALSE(get(each.editor).isEnabled());

        Requests sent = save();
        ASSERT_EQ(sent.size(), 2U);
        EXPECT_EQ(sent[0].channel(), 1);
        EXPECT_EQ(sent[1].channel(), 2);
        EXPECT_EQ(sent[0].erase("CH").print(), sent[1].erase("CH").print());
    }
}

TEST_F(RecordingPages, EachRowFollowsItsOwnState) {
    // The rows take the states shown, hidden and locked in turn, in each of the three rotations.
    constexpr int kStates = 3;
    for (int rotation = 0; rotation < kStates; ++rotation) {
        const auto stateAt = [rotation](int bit) { return (bit / 2 + rotation) % kStates; };
        for (const Page& each : kPages) {
            uint32_t word = 0;
            for (const auto& [bit, control] : each.rows) {
                word |= stateAt(bit) << bit;
            }
            setAbility(VEXO_ABILITY_GUI_CHANNEL, each.word, word);
        }
        closeDialog();
        for (const Page& each : kPages) {
            openPage(each.label);
            if (stateAt(0) == 0) {
                choose(get("comboChannelNo"), "Channel2");
            }
            for (const auto& [bit, control] : each.rows) {
                EXPECT_EQ(get(control).isHidden(), stateAt(bit) == 1) << each.label << ": " << control;
                EXPECT_EQ(get(control).isEnabled(), stateAt(bit) != 2) << each.label << ": " << control;
            }
        }
    }
}

}  // namespace
}  // namespace test
