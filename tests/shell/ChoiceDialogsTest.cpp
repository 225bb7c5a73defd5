// The channel picker and the alarm-linkage dialog.
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QRegularExpression>
#include <cstring>

#include "DlgCopyTo.h"
#include "dlgAlarmAct.h"
#include "gui/Input.h"
#include "gui/Modal.h"
#include "gui/Screens.h"
#include "trellis.h"

namespace {

using namespace test;
using testing::ElementsAre;

int countBoxes(const QWidget& dialog, const QString& namePrefix) {
    return dialog.findChildren<QCheckBox*>(QRegularExpression('^' + namePrefix + "\\d")).size();
}

TEST(CopyTo, OkGivesTheCheckedItemsAndAllFollowsThem) {
    DlgCopyTo dialog;
    dialog.SetChNum(9);
    const int result = run(dialog, [&] {
        QAbstractButton& all = button(dialog, "All");
        click(all);
        click(button(dialog, "9"));
        EXPECT_FALSE(all.isChecked());
        click(button(dialog, "9"));
        EXPECT_TRUE(all.isChecked());
        click(all);
        click(button(dialog, "2"));
        click(find(dialog, "checkBoxCH8"));
        screenshot(dialog, "editor-copy-to");
        click(button(dialog, "OK"));
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.m_baChosen.count(true), 2);
    EXPECT_TRUE(dialog.m_baChosen[1] && dialog.m_baChosen[8]);
}

TEST(CopyTo, ShowsAChoiceThatTheCallerMadeBeforehand) {
    DlgCopyTo dialog;
    dialog.SetChNum(2);
    const auto refreshed = [&] {
        dialog.refreshCheckBox();
        return std::vector{button(dialog, "1").isChecked(), button(dialog, "2").isChecked(),
                           button(dialog, "All").isChecked()};
    };
    dialog.m_baChosen.fill(true, 0, 2);
    EXPECT_THAT(refreshed(), ElementsAre(true, true, true));
    dialog.m_baChosen.clearBit(0);
    EXPECT_THAT(refreshed(), ElementsAre(false, true, false));
}

TEST(CopyTo, CancelOrAnImpossibleCountChoosesNothing) {
    const struct {
        int count, boxes;
        const char* ending;
        int result;
    } cases[] = {{128, 128, "Cancel", 0}, {129, 0, "OK", 1}, {0, 0, "OK", 1}, {-1, 0, "OK", 1}};
    for (const auto& c : cases) {
        DlgCopyTo dialog;
        dialog.SetChNum(c.count);
        const int result = run(dialog, [&] {
            click(button(dialog, "All"));
            click(button(dialog, c.ending));
        });
        EXPECT_EQ(countBoxes(dialog, "checkBoxCH"), c.boxes) << c.count;
        EXPECT_EQ(result, c.result) << c.count;
        EXPECT_EQ(dialog.m_baChosen, QBitArray(128)) << c.count;
    }
}

class Linkage : public testing::Test {
protected:
    Linkage() {
        device.m_device.byChannelCount = 9;
        device.m_device.byAlarmOutCount = 2;
    }

    /// Opens the dialog as the alarm-input page does, and ends it with that button.
    void edit(const QString& ending, const std::function<void(DlgAlarmAct&)>& body) {
        DlgAlarmAct dialog;
        dialog.setParam(&input.AlarmHandle, input.EnableRelRecordChan, &device, &input);
        const int result = run(dialog, [&] {
            body(dialog);
            click(button(dialog, ending));
        });
        EXPECT_EQ(result, 0);
    }

    bool inputIs(const VEXO_NET_DVR_ALARMINCFG_V2& expected) const {
        return std::memcmp(&input, &expected, sizeof input) == 0;
    }

    CSys_D device;
    VEXO_NET_DVR_ALARMINCFG_V2 input{};
};

TEST_F(Linkage, EachActionBoxTogglesItsOwnBit) {
    const std::pair<const char*, uint32_t> cases[] = {{"Alarm On Monitor", 0x20},
                                                      {"Audio Warning", 0x23},
                                                      {"Upload to Center", 0x25},
                                                      {"Trigger Alarm Output", 0x29},
                                                      {"Email Linkage", 0x31}};
    for (const auto& c : cases) {
        input.AlarmHandle.HandleType = 0x21;
        edit("OK", [&](DlgAlarmAct& dialog) { click(button(dialog, c.first)); });
        EXPECT_EQ(input.AlarmHandle.HandleType, c.second) << c.first;
    }
}

TEST_F(Linkage, LookingAndOkChangeNoByte) {
    input.AlarmHandle = {0x21, {2, 0, 1, 7}};
    input.EnableRelRecordChan[0] = input.EnableRelRecordChan[40] = 3;
    input.EnablePreset[0] = input.EnableCruise[0] = input.EnableTrack[1] = input.EnableCruise[2] = 2;
    input.PresetNo[0] = 3;
    input.TrackNo[1] = 200;
    input.CruiseNo[2] = 9;
    const auto before = input;
    edit("OK", [](DlgAlarmAct& dialog) {
        const auto ptzOf = [&](const QString& channel) {
            choose(find(dialog, "comboBoxCh"), channel);
            return shown(find(dialog, "comboBoxType")) + ':' + shown(find(dialog, "comboBoxIndex"));
        };
        EXPECT_EQ(ptzOf("Channel2"), "Enable Pattern:");
        EXPECT_EQ(ptzOf("Channel3"), "Enable Patrol:9");
        EXPECT_EQ(ptzOf("Channel9"), "No Action:");
        EXPECT_FALSE(find(dialog, "comboBoxIndex").isEnabled());
        EXPECT_EQ(ptzOf("Channel1"), "Enable Preset:3");
    });
    EXPECT_TRUE(inputIs(before));
}

TEST_F(Linkage, ChoicesAreWrittenOnOkAndNotOnCancel) {
    input.EnablePreset[0] = input.EnableCruise[1] = 1;
    input.PresetNo[0] = 4;
    const auto chooseMuch = [](DlgAlarmAct& dialog) {
        EXPECT_FALSE(find(dialog, "checkBoxOut1").isEnabled());
        click(button(dialog, "Trigger Alarm Output"));
        click(find(dialog, "checkBoxOut1"));
        click(button(dialog, "All"));
        click(find(dialog, "checkBoxRecord0"));
        EXPECT_FALSE(button(dialog, "All").isChecked());
        choose(find(dialog, "comboBoxType"), "No Action");
        choose(find(dialog, "comboBoxCh"), "Channel2");
        choose(find(dialog, "comboBoxType"), "Enable Preset");
        choose(find(dialog, "comboBoxIndex"), "5");
        screenshot(dialog, "editor-linkage");
    };
    auto expected = input;
    edit("Cancel", chooseMuch);
    EXPECT_TRUE(inputIs(expected));

    edit("OK", chooseMuch);
    expected.AlarmHandle = {0x08, {0, 1, 0, 0}};
    std::fill_n(expected.EnableRelRecordChan + 1, 8, 1);
    expected.EnablePreset[0] = expected.EnableCruise[1] = 0;
    expected.EnablePreset[1] = 1;
    expected.PresetNo[1] = 5;
    EXPECT_TRUE(inputIs(expected));
}

TEST_F(Linkage, CountsAreClampedToTheRecord) {
    device.m_device.byChannelCount = 200;
    device.m_device.byAlarmOutCount = 6;
    edit("OK", [](DlgAlarmAct& dialog) {
        EXPECT_EQ(countBoxes(dialog, "checkBoxOut"), 4);
        EXPECT_EQ(entries(find(dialog, "comboBoxCh")).size(), 64);
        click(button(dialog, "All"));
        screenshot(dialog, "editor-linkage-64");
    });
    EXPECT_EQ(input.EnableRelRecordChan[63], 1);
    EXPECT_EQ(input.EnablePreset[0], 0);
}

TEST_F(Linkage, PartsThatAreNotOfferedAreHiddenAndKept) {
    device.m_abilities[3].AbilityType = device.m_abilities[7].AbilityType = 0x905;
    device.m_abilities[7].Res1 = 2;
    VEXO_NET_DVR_HANDLEEXCEPTION handle = {0x08, {1, 0, 0, 1}};
    DlgAlarmAct dialog;
    dialog.setParam(&handle, nullptr, &device, nullptr);
    run(dialog, [&] {
        for (const char* name : {"checkboAlarmOut", "labelRecord", "checkBoxRecordAll", "labelPTZ", "comboBoxType"}) {
            EXPECT_FALSE(find(dialog, name).isVisible()) << name;
        }
        EXPECT_EQ(countBoxes(dialog, "checkBoxOut"), 0);
        click(button(dialog, "OK"));
    });
    EXPECT_EQ(handle.HandleType, 0x08u);
    EXPECT_THAT(handle.RelAlarmOut, ElementsAre(1, 0, 0, 1));
}

}  // namespace
