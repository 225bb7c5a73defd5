// The pages of the "Alarm" group.

#include <QRegularExpression>

#include "Requests.h"
#include "trellis/records/ability.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Reads back the source text an alarm page shows for each port it lists, so that a test can
// compare a whole list at once. Both helpers reopen their page first, because a page that is shown
// again does not ask the recorder a second time. The tests change the simulated recorder through
// scripts, seeds or edited settings, work the pages through their widgets, and then check what is
// on screen or what the recorder's journal holds.
class AlarmPorts : public PageTest {
protected:
    /// Goes through a page's list, and collects what it gives as each port's source.
    QStringList sources(const QString& list, const QString& source) {
        QStringList texts;
        for (const QString& number : entries(get(list))) {
            choose(get(list), number);
            texts << shown(get(source));
        }
        return texts;
    }

    QStringList inputSources() {
        reopenPage("Alarm Input");
        return sources("comboBoxAlarmIn", "lineEditAlarmInIP");
    }

    QStringList outputSources() {
        reopenPage("Alarm Output");
        return sources("comboBoxAlarmOut", "lineEditAlarmOutIp");
    }
};

TEST_F(AlarmPorts, ThoseOfCamerasFollowTheRecordersOwn) {
    // The recorder has four inputs and two outputs of its own, so positions 4 and 5 of the inputs
    // and position 2 of the outputs belong to cameras and show a camera's address.
    EXPECT_THAT(inputSources(), ElementsAre("Local", "Local", "Local", "Local", "192.0.2.2", "192.0.2.5"));
    EXPECT_THAT(outputSources(), ElementsAre("Local", "Local", "192.0.2.3"));

    // Without the camera list the ports stay listed but their addresses are lost: an input then
    // says "unknown", an output falls back to "Local". Starting at index 3 keeps the last own
    // input in view as a control.
    recorder().refuse(kGetCameras, sim::kNoRight);
    EXPECT_THAT(inputSources().mid(3), ElementsAre("Local", "unknown", "unknown"));
    EXPECT_THAT(outputSources(), ElementsAre("Local", "Local", "Local"));

    // Once the port tables are refused as well, the camera ports drop out and the recorder's own
    // four and two remain.
    recorder().refuse(kGetCameraInputs, sim::kNoRight);
    recorder().refuse(kGetCameraOutputs, sim::kNoRight);
    EXPECT_EQ(inputSources().size(), 4);
    EXPECT_EQ(outputSources().size(), 2);
}

TEST_F(AlarmPorts, TheFirstShowOfTheInputsReadsTheCamerasTheirInputsAndInputOne) {
    // The dialog is opened before the mark is taken, so that requests made by its opening do not
    // count as the page's.
    dialog();
    sim::Journal::Mark mark = recorder().journal().mark();
    openPage("Alarm Input");
    const Requests first = recorder().journal().all(mark);
    // CH is zero-based, so '0' is input 1. The other inputs are not read at this point.
    EXPECT_THAT(first, ElementsAre(Sent(kGetCameras, ""), Sent(kGetCameraInputs, ""), Sent(kGetInput, "CH='0'")));

    openPage("Alarm Output");
    // The mark is taken anew after the output page has done its reading, so the empty journal
    // speaks for the return to the input page alone.
    mark = recorder().journal().mark();
    openPage("Alarm Input");
    EXPECT_THAT(recorder().journal().all(mark), IsEmpty());
}

TEST_F(AlarmPorts, ARecorderWithoutIpChannelsNamesChannels) {
    m_options.serial = "0020SIM";
    EXPECT_THAT(inputSources().mid(4), ElementsAre("CH2", "CH5"));
    EXPECT_THAT(outputSources(), ElementsAre("Local", "Local"));
    EXPECT_EQ(recorder().journal().count(kGetCameras), 0U);
}

TEST_F(AlarmPorts, ACameraBeyondTheTableGivesNoSource) {
    // As unsigned 32 bits the number is 0xFF010000, and its top byte 0xFF is the 255. The IpId
    // values 200 and 65 set below are therefore within the channel count, which alone does not
    // rule them out.
    seed(kGetDevice, "A2='-16711680'");  // 255 channels
    settings().edit(kGetCameraInputs, [](sim::Element& table) {
        table.child("IpAlarmIn1").set("IpId", 200);
        table.child("IpAlarmIn2").set("AlarmIn", 255);
    });
    settings().edit(kGetCameraOutputs, [](sim::Element& table) { table.child("IpAlarmOut1").set("IpId", 65); });
    EXPECT_THAT(inputSources().mid(4), ElementsAre("Local", "Local"));
    EXPECT_THAT(outputSources(), ElementsAre("Local", "Local", "Local"));
}

TEST_F(AlarmPorts, CountsAreClampedToWhatThePagesHold) {
    m_options.alarmInputs = 200;
    m_options.alarmOutputs = 6;
    // Counts the target boxes while the copy dialog is open and carries the number out by
    // reference. The pattern is not anchored and visibility is not looked at, so each descendant
    // with checkBoxCH in its object name counts.
    const auto offered = [&] {
        int count = 0;
        inDialogOf(get("btnCopy"), [&](QDialog& picker) {
            count = picker.findChildren<QWidget*>(QRegularExpression("checkBoxCH")).size();
        });
        return count;
    };
    openPage("Alarm Input");
    // The 200 inputs are cut to 128 and, further down, the 6 outputs to 4. The list and the copy
    // dialog have to agree, or a port could be a copy target without being selectable.
    EXPECT_EQ(entries(get("comboBoxAlarmIn")).size(), 128);
    EXPECT_EQ(offered(), 128);
    EXPECT_EQ(recorder().journal().count(kGetInput), 1U);  // a cancelled copy reads nothing

    openPage("Alarm Output");
    EXPECT_EQ(entries(get("comboBoxAlarmOut")).size(), 4);
    EXPECT_EQ(offered(), 4);
}

TEST_F(AlarmPorts, WithoutAnyThereIsNothingToReadOrEdit) {
    m_options.alarmInputs = m_options.alarmOutputs = 0;
    settings().put(kGetCameraInputs, sim::Settings::kDeviceWide, "<PARAMETERS/>");
    openPage("Alarm Input");
    EXPECT_FALSE(get("lineEditAlarmInName").isEnabled() || get("btnCopy").isEnabled());
    EXPECT_EQ(recorder().journal().count(kGetInput), 0U);

    openPage("Alarm Output");
    EXPECT_EQ(shown(get("lineEditAlarmOutIp")), "192.0.2.3");
    for (const char* name : {"comboBoxAlarmOut", "comboBoxAlarmOutDelay", "btnPlan", "btnCopy"}) {
        EXPECT_FALSE(get(name).isEnabled()) << name;
    }

    openPage("Exception");
    EXPECT_FALSE(get("checkBoxInvokeAlarmOut").isVisible() || get("checkBox").isVisible());
    EXPECT_THAT(save(), IsEmpty());
}

using AlarmInputs = PageTest;

TEST_F(AlarmInputs, ACopyKeepsNamesAndSkipsWhatCannotBeRead) {
    // Script channels count from zero: channel 3 is the input shown as 4, the one the error
    // message names.
    recorder().script(kGetInput, sim::Script().onChannel(3).refuse(sim::kNoRight));
    openPage("Alarm Input");
    // Forty characters go in and 31 reach the recorder. The name also marks the source of the
    // copy, since inputs 3 and 6 must go out with their own names.
    enter(get("lineEditAlarmInName"), QString(40, 'x'));
    choose(get("comboBoxAlarmInType"), "Normally Close");
    inDialogOf(get("pushButtonPTZ"), [](QDialog& linkage) {
        click(button(linkage, "Audio Warning"));
        click(find(linkage, "checkBoxRecord2"));
        click(button(linkage, "OK"));
    });
    EXPECT_EQ(messagesFrom([this] {
                  copyTo({"3", "4", "6"});
              }),
              Messages{"error: Not copied to 4, which could not be read."});
    EXPECT_EQ(recorder().journal().count(kGetInput), 6U);

    const Requests sent = save();
    ASSERT_THAT(sent, ElementsAre(Sent(kSetInput, "CH='0' TYPE='1' T='3' N='" + std::string(31, 'x') + "'"),
                                  Sent(kSetInput, "CH='2' TYPE='1' T='3' N='Sensor 3'"),
                                  Sent(kSetInput, "CH='5' TYPE='1' T='3' N='Sensor 6'")));
    // The recording channel ticked in the linkage dialog, number 2, has travelled with the copy to
    // input 6.
    EXPECT_EQ(sent[2].child("ER").number("A2"), 1);
    // What was sent counts as saved, so a second save finds no difference.
    EXPECT_THAT(save(), IsEmpty());
}

TEST_F(AlarmInputs, AnUnreadableFirstInputDoesNotHoldBackTheOthers) {
    recorder().script(kGetInput, sim::Script().onChannel(0).refuse(sim::kNoRight));
    EXPECT_THAT(messagesFrom([&] { openPage("Alarm Input"); }), testing::Contains(kReadError));
    EXPECT_FALSE(get("lineEditAlarmInName").isEnabled() || get("btnCopy").isEnabled());

    choose(get("comboBoxAlarmIn"), "2");
    setChecked(get("checkBoxAlarmInHandle"), false);
    EXPECT_FALSE(get("pushButtonAlarmInHandle").isEnabled() || get("pushButtonPTZ").isEnabled());
    type(get("lineEditAlarmInName"), "Gate");
    // Going back to input 1 tries the read again and reports the failure again. The edits made to
    // input 2 have to survive that, as the save below shows.
    EXPECT_EQ(messagesFrom([&] { choose(get("comboBoxAlarmIn"), "1"); }), Messages{kReadError});
    EXPECT_THAT(save(), ElementsAre(Sent(kSetInput, "CH='1' N='Gate' EN='0'")));
}

using AlarmOutputs = PageTest;

TEST_F(AlarmOutputs, ACopyKeepsNamesAndACamerasOutputIsSentToo) {
    // A recognisable value in the plan of output 1 makes it possible to tell, at the end, that the
    // copy took the plan along with the delay.
    settings().edit(kGetOutput, 0, [](sim::Element& output) { output.child("D").set("T0", 0x08001200); });
    openPage("Alarm Output");
    choose(get("comboBoxAlarmOutDelay"), "Manual");
    copyTo({"2"});
    choose(get("comboBoxAlarmOut"), "3");
    choose(get("comboBoxAlarmOutDelay"), "5s");

    const Requests sent = save();
    ASSERT_THAT(sent, ElementsAre(Sent(kSetOutput, "CH='0' AOD='7'"), Sent(kSetOutput, "CH='1' AOD='7' N='Relay 2'"),
                                  Sent(kSetOutput, "CH='2' AOD='0'")));
    EXPECT_EQ(sent[1].child("D").number("T0"), 0x08001200);
}

TEST_F(AlarmOutputs, OneFailedReadLeavesTheWholePageUnread) {
    // Channel 2 is the third output, the camera's. Its one failed read locks the page for the
    // recorder's own two outputs as well, although these could be read.
    recorder().script(kGetOutput, sim::Script().onChannel(2).refuse(sim::kNoRight).once());
    EXPECT_EQ(messagesFrom([&] { openPage("Alarm Output"); }), Messages{kReadError});
    EXPECT_THAT(entries(get("comboBoxAlarmOut")), ElementsAre("1", "2"));
    EXPECT_FALSE(get("comboBoxAlarmOutDelay").isEnabled() || get("btnCopy").isEnabled());

    // Output 1 was read without trouble the first time. Changing its delay now proves that the
    // next opening reads it again and does not keep the earlier result.
    seed(kGetOutput, 0, "AOD='3'");
    openPage("Alarm Output");
    EXPECT_EQ(entries(get("comboBoxAlarmOut")).size(), 3);
    EXPECT_EQ(shown(get("comboBoxAlarmOutDelay")), "1m");
}

using Exceptions = PageTest;

TEST_F(Exceptions, OneWriteCarriesEveryEditedTypeAndKeepsUnknownBits) {
    // All 32 entries start with bits that the test does not touch, among them 0x100 in T and bit 3
    // in P. They must come back unchanged.
    settings().put(kGetExceptions, sim::Settings::kDeviceWide,
                   "<PARAMETERS><EXC repeat='32' T='0x111' P='8'/></PARAMETERS>");
    QWidget& page = openPage("Exception");
    EXPECT_EQ(entries(get("comboBoxExceptionType")).size(), 6);
    setChecked(get("checkBoxMontiorAlarm"), false);
    setChecked(get("checkBoxCenterAlarm"));
    EXPECT_FALSE(get("checkBox").isEnabled() || button(page, "1").isEnabled());

    choose(get("comboBoxExceptionType"), "Video Signal Exception");
    setChecked(get("checkBoxSoundAlarm"));
    setChecked(get("checkBoxInvokeAlarmOut"));
    // The box for all outputs ticks 1 and 2. Taking 1 away again clears that box too, since it
    // stands for the complete set.
    click(get("checkBox"));
    EXPECT_EQ(shown(button(page, "2")), "checked");
    click(button(page, "1"));
    EXPECT_EQ(shown(get("checkBox")), "unchecked");

    // Back at the first type its own edits reappear and output 2 is off, so the edits of one type
    // neither get lost nor leak into another.
    choose(get("comboBoxExceptionType"), "HDD Full");
    EXPECT_EQ(shown(get("checkBoxCenterAlarm")), "checked");
    EXPECT_EQ(shown(button(page, "2")), "unchecked");

    const Requests sent = save();
    ASSERT_THAT(sent, ElementsAre(Sent(kSetExceptions, "")));
    // Entry 0 loses bit 0x1 and gains 0x4: 0x111 becomes 0x114. Entry 6 gains 0x2 and 0x8, giving
    // 0x11B, and its outputs go from 8 to 8 + 2 = 10. The list offers six types, yet the video
    // signal one is entry 6, so a position in the list is not an index into the record.
    for (int type = 0; type < 32; ++type) {
        const sim::Element& entry = sent[0].child("EXC", type);
        EXPECT_EQ(entry.number("T"), type == 0 ? 0x114 : type == 6 ? 0x11B : 0x111) << type;
        EXPECT_EQ(entry.number("P"), type == 6 ? 10 : 8) << type;
    }
}

TEST_F(Exceptions, OutputsAreNotOfferedWhileTheirPageIsHidden) {
    // The recorder still has its outputs here; hiding their page is enough to remove them from
    // this one.
    setAbility(VEXO_ABILITY_GUI_ALARM, "Res1", 2);
    QWidget& page = openPage("Exception");
    EXPECT_FALSE(get("checkBoxInvokeAlarmOut").isVisible() || get("checkBox").isVisible());
    EXPECT_FALSE(button(page, "1").isVisible());
}

}  // namespace
}  // namespace test
