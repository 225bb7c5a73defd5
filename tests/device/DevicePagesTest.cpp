// The pages of the "Device" group and their dialogs, the RS-232 page and the automatic reboot.

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QScrollArea>
#include <ctime>

#include "Requests.h"
#include "autoreboot.h"
#include "dev_232.h"
#include "dev_qrCode.h"
#include "device.h"
#include "gui/Screens.h"
#include "trellis/commands.h"
#include "trellis/records/ability.h"
#include "vexoMessageBox.h"

namespace {
// Number of the SDK write command that is to fail next, or 0 for none. It stays armed until a
// matching call arrives, across tests too, so whoever sets it has to trigger that write.
uint32_t g_commandToFail = 0;
}

// The linker's --wrap option sends calls of the SDK function to the __wrap_ version and binds this
// __real_ name to the genuine one. Both declarations must keep the SDK's exact signature and C
// linkage.
extern "C" uint32_t __real_U7_NET_DVR_SetDVRConfig(int32_t, uint32_t, uint32_t, const void*, uint32_t);

/// Fails `g_commandToFail`, once.
extern "C" uint32_t __wrap_U7_NET_DVR_SetDVRConfig(int32_t user, uint32_t command, uint32_t channel, const void* record,
                                                   uint32_t size) {
    if (command == g_commandToFail) {
        // Disarming before the return lets a repeated save succeed. The failed call is not passed
        // on, so the recorder's journal shows no trace of it.
        g_commandToFail = 0;
        return 0;
    }
    return __real_U7_NET_DVR_SetDVRConfig(user, command, channel, record, size);
}

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compared character for character, line break included. The page asks this in Chinese even though
// its other texts are in English.
const std::string kRestartQuestion = "提示: 操作完成\n是否现在重启?";

/// Puts the process into Berlin's time zone, which skips from 02:00 to 03:00 on 2027-03-28.
struct InBerlin {
    InBerlin() { setZone("CET-1CEST,M3.5.0,M10.5.0/3"); }
    ~InBerlin() { setZone(former); }

    static void setZone(const QByteArray& zone) {
        // qgetenv gives a null array for a variable that was not set. In that case TZ has to be
        // removed again, because an empty TZ is a setting of its own. tzset then makes the C
        // library take up the change.
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    }
    // Member initialisers run before the constructor's body, so this holds the zone as it was
    // before Berlin's is set, and the destructor can put it back.
    const QByteArray former = qgetenv("TZ");
};

using DevicePages = PageTest;

TEST_F(DevicePages, LookingSendsOnlyTheRebootPlanAndThatUnchanged) {
    seed(kGetDecoder, 0, "B='15' P='3' A='6488364'");  // an unlisted protocol, and the address 300
    // Several of these seeds lie outside what the controls can show, such as hour 25. A form that
    // wrote back what it displays would change them.
    seed(kGetDst, "DB='45' EN='2' BMON='12' EHOU='25'");
    seed(kGetVideoFormat, "VF='3'");
    // The name is not valid UTF-8, so converting it to text and back would damage it. RR is
    // 0x05000000, with the recycle mode 5 in its top byte.
    seed(kGetDevice, "N='\xB2\xE2\xCA\xD4' ID='999' RR='83886080' EnableAuxRecord='2'");
    seed(kGetInput, 0, "N='\xC3\xC5' TYPE='2' EN='2'");
    seed(kGetOutput, 0, "AOD='9'");
    const char* plan = "MODE='2' T='86430' EDT='9999' WD='34' WT0='1' WT1='768' WT2='2' WT5='1054'";
    seed(kGetRebootPlan, plan);

    for (const char* label : {"Device Info", "System Info", "PTZ Setting", "DST Setting", "Alarm Input", "Alarm Output",
                              "Exception", "Auto Reboot"}) {
        // Return and Tab make a control finish editing without any change to its content. Direct
        // children suffice, and the filter keeps to controls a user could reach with the keyboard.
        for (QWidget* control : openPage(label).findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (control->isVisible() && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) != 0) {
                press(*control, Qt::Key_Return);
                press(*control, Qt::Key_Tab);
            }
        }
    }
    // The reboot page sends its plan at each save, edited or not. What matters is that every
    // seeded field returns as it was, the invalid ones included.
    EXPECT_THAT(save(), ElementsAre(Sent(kSetRebootPlan, plan)));
    EXPECT_THAT(save(), ElementsAre(Sent(kSetRebootPlan, plan)));

    openPage("Device Info");
    // Changing the ID sends the device record, and the name inside it must still have its original
    // bytes. Cancel answers the question about a restart.
    enter(get("editYKQID"), "9");
    clickSave({Answer::kCancel});
    EXPECT_EQ(sentSets().at(0).text("N"), "\xB2\xE2\xCA\xD4");
}

TEST_F(DevicePages, AFailedReadLocksThePageUntilALaterShowingSucceeds) {
    const struct {
        const char* page;
        int type;
        const char* control;
        std::vector<const char*> empty;  ///< What the form would otherwise show as if it were read.
    } cases[] = {{"DST Setting", kGetDst, "checkBoxDST", {"comboBoxStaMth", "timeEditEnd", "comboBoxOffT"}},
                 {"Exception", kGetExceptions, "checkBoxSoundAlarm", {}},
                 {"Auto Reboot", kGetRebootPlan, "comboBox", {"comboBox", "lineEdit"}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.page);
        // Each case starts with a fresh dialog, opened before the refusal is set up, so the page
        // under test has not been read yet.
        closeDialog();
        dialog();
        recorder().refuse(each.type, sim::kNoRight);
        EXPECT_THAT(messagesFrom([&] { openPage(each.page); }), testing::Contains(kReadError));
        EXPECT_FALSE(get(each.control).isEnabled());
        for (const char* name : each.empty) {
            EXPECT_EQ(shown(get(name)).trimmed(), "") << name;
        }
        // A page that could not be read has nothing trustworthy to write, so a save must leave the
        // recorder alone.
        EXPECT_THAT(save(), IsEmpty());
        recorder().clearScripts();
        openPage(each.page);
        EXPECT_TRUE(get(each.control).isEnabled());
    }
}

using DeviceInfo = PageTest;

TEST_F(DeviceInfo, ShowsTheRecorderAndItsVersions) {
    openPage("Device Info");
    const std::pair<const char*, const char*> texts[] = {
        {"editDeviceName", "Simulated recorder"},
        {"editDeviceSerialNO", "0010SIM0820240115000001"},
        {"editChannelNum", "8"},
        {"editHDNum", "3"},
        {"editAlarmInNum", "4"},
        {"editAlarmOutNum", "2"},
        {"comboVideoFormat", "PAL"},
    };
    for (const auto& [name, text] : texts) {
        EXPECT_EQ(shown(get(name)), text) << name;
    }
    EXPECT_FALSE(get("editDeviceSerialNO").isEnabled());

    openPage("System Info");
    EXPECT_EQ(shown(get("editSoftV")), "V3.2[20240115]");
    EXPECT_EQ(shown(get("editHardV")), "V2.1");
    EXPECT_FALSE(get("editWeb").isVisible());
}

TEST_F(DeviceInfo, TheVideoFormatIsThatOfTheFirstChannelWhateverItsNumber) {
    m_options.firstChannel = 3;
    openPage("Device Info");
    // The format is requested for channel 0 and written back to channel 0, even though this
    // recorder numbers its channels from 3.
    const Requests asked = recorder().journal().ofType(kGetVideoFormat);
    ASSERT_EQ(asked.size(), 1U);
    EXPECT_EQ(asked[0].channel(), 0);
    EXPECT_EQ(shown(get("comboVideoFormat")), "PAL");

    choose(get("comboVideoFormat"), "NTSC");
    const Requests sent = save();
    ASSERT_THAT(sent, ElementsAre(Sent(kSetVideoFormat, "VF='1'")));
    EXPECT_EQ(sent[0].channel(), 0);
}

TEST_F(DeviceInfo, SystemInfoReadsThroughTheDevicePage) {
    setAbility(VEXO_ABILITY_GUI_DEVICE, "Res1", 1);       // hides the device page
    setAbility(VEXO_ABILITY_GUI_DEVICE, "Res4", 1 << 2);  // hides the hardware version, and shows the maker's rows
    // The device page is hidden, yet the dialog reads it on opening, and this is the read that
    // fails. System Info takes its versions from that page, so opening it has to start the read
    // again, which then succeeds.
    recorder().script(kGetVideoFormat, sim::Script().refuse(sim::kNoRight).once());
    EXPECT_EQ(messagesFrom([&] { dialog(); }), Messages{kReadError});
    EXPECT_EQ(shown(get("editSoftV")), "");

    openPage("System Info");
    EXPECT_EQ(shown(get("editSoftV")), "V3.2[20240115]");
    EXPECT_FALSE(get("editHardV").isVisible());
    EXPECT_TRUE(get("editWeb").isVisible());
}

TEST_F(DeviceInfo, SystemInfoLocksTheVersionRowsThatTheRecorderLocks) {
    // Each row has two bits: 1 hides it, 2 locks it and 3 leaves it open. So the software version
    // is locked and the hardware version is not.
    setAbility(VEXO_ABILITY_GUI_DEVICE, "Res4", 2 << 0 | 3 << 2);
    openPage("System Info");
    const struct {
        const char* label;
        const char* edit;
        const char* text;
        bool locked;
    } rows[] = {{"label", "editSoftV", "V3.2[20240115]", true}, {"label_3", "editHardV", "V2.1", false}};
    for (const auto& row : rows) {
        EXPECT_TRUE(get(row.label).isVisible() && get(row.edit).isVisible()) << row.edit;
        // The edits of both rows are read-only and therefore disabled either way. The label is
        // what tells a locked row from an open one.
        EXPECT_EQ(get(row.label).isEnabled(), !row.locked) << row.edit;
        EXPECT_FALSE(get(row.edit).isEnabled()) << row.edit;
        EXPECT_EQ(shown(get(row.edit)), row.text);
    }
}

TEST_F(DeviceInfo, AReadThatFailedHalfWayStartsOver) {
    recorder().refuse(kGetDevice, sim::kNoRight);
    EXPECT_THAT(messagesFrom([&] { openPage("Device Info"); }), testing::Contains(kReadError));
    EXPECT_FALSE(get("comboVideoFormat").isEnabled());

    recorder().clearScripts();
    // The format changes between the two attempts, so NTSC on screen shows that nothing from the
    // failed attempt was kept.
    seed(kGetVideoFormat, "VF='1'");
    openPage("Device Info");
    EXPECT_EQ(shown(get("comboVideoFormat")), "NTSC");
}

TEST_F(DeviceInfo, ANewIdAsksForARestartWhichNeedsTheRight) {
    seed(kGetDevice, "RR='0'");
    openPage("Device Info");
    enter(get("editYKQID"), "7");
    choose(get("comboRecyle"), "Replace");
    EXPECT_FALSE(get("editRecycleHour").isEnabled());
    setChecked(get("chkRecycleHour"));
    type(get("editRecycleHour"), "240");
    EXPECT_EQ(clickSave(), (Messages{kRestartQuestion, kSaved}));
    // RR packs the recycle mode into the top byte and the hours below it: mode 1 for Replace and
    // 240 hours make 16777216 + 240 = 16777456.
    EXPECT_THAT(sentSets(), ElementsAre(Sent(kSetDevice, "ID='7' RR='16777456'")));
    EXPECT_EQ(recorder().journal().count(kReboot), 1U);

    // With the settings right alone the record is still written, but agreeing to the restart ends
    // in an error and the reboot count stays at 1.
    setRights({VEXO_REMOTE_RIGHT_SETTINGS});
    setChecked(get("chkAuxRecord"));
    EXPECT_EQ(clickSave(), (Messages{kRestartQuestion, "error: 您没有权限，请联系管理员。", kSaved}));
    EXPECT_THAT(sentSets(), ElementsAre(Sent(kSetDevice, "EnableAuxRecord='1'")));
    EXPECT_EQ(recorder().journal().count(kReboot), 1U);

    setChecked(get("chkRecycleHour"), false);
    choose(get("comboVideoFormat"), "NTSC");
    // Switching the limit off clears the hours and keeps the mode, which leaves 16777216. The
    // format is a record of its own and goes out separately.
    EXPECT_THAT(save(), ElementsAre(Sent(kSetDevice, "RR='16777216'"), Sent(kSetVideoFormat, "VF='1'")));
}

TEST_F(DeviceInfo, TheRestartQuestionWaitsForTheNextGoodSave) {
    openPage("Device Info");
    enter(get("editYKQID"), "7");
    g_commandToFail = U7_NET_DVR_SET_DEVICECFG_V2;
    EXPECT_EQ(clickSave(), Messages{kSendError});
    // Putting the old ID back makes the form equal to the recorder again, because the failed write
    // did not move the state it is compared with.
    enter(get("editYKQID"), "1");
    EXPECT_THAT(save(), IsEmpty());  // the new ID never arrived, so nothing is asked

    enter(get("editYKQID"), "7");
    choose(get("comboVideoFormat"), "NTSC");
    // Now the ID arrives and the format, written after it, fails. The error takes the place of the
    // restart question, which must be remembered until the next save succeeds, even though that
    // one sends nothing but the format.
    g_commandToFail = U7_NET_DVR_SET_VIDEOFORMAT;
    EXPECT_EQ(clickSave(), Messages{kSendError});
    EXPECT_THAT(sentSets(), ElementsAre(Sent(kSetDevice, "ID='7'")));
    EXPECT_EQ(clickSave({Answer::kCancel}), (Messages{kRestartQuestion, kSaved}));
    EXPECT_THAT(sentSets(), ElementsAre(Sent(kSetVideoFormat, "VF='1'")));
    EXPECT_THAT(save(), IsEmpty());
}

TEST_F(DeviceInfo, ALimitSwitchedOnWithoutHoursIsShownOffOnceSaved) {
    seed(kGetDevice, "RR='24'");
    openPage("Device Info");
    // Switching the limit off drops its 24 hours, so switching it on again starts from 0. This is
    // a limit without a value.
    setChecked(get("chkRecycleHour"), false);
    setChecked(get("chkRecycleHour"));
    EXPECT_EQ(shown(get("editRecycleHour")), "0");
    EXPECT_TRUE(get("editRecycleHour").isEnabled());
    g_commandToFail = U7_NET_DVR_SET_DEVICECFG_V2;
    EXPECT_EQ(clickSave(), Messages{kSendError});
    // The box is corrected after a successful save, not after a failed one, so the user's choice
    // is still there for another try.
    EXPECT_EQ(shown(get("chkRecycleHour")), "checked");

    const auto expectOff = [this] {
        EXPECT_EQ(shown(get("chkRecycleHour")), "unchecked");
        EXPECT_FALSE(get("editRecycleHour").isEnabled());
        EXPECT_EQ(shown(get("editRecycleHour")), "0");
    };
    EXPECT_THAT(save(), ElementsAre(Sent(kSetDevice, "RR='0'")));
    expectOff();
    // On with 0 hours is the same RR as the recorder already has. Nothing is sent, but the box
    // must still return to off.
    setChecked(get("chkRecycleHour"));
    EXPECT_THAT(save(), IsEmpty());
    expectOff();
}

TEST_F(DeviceInfo, EditsAdmitOnlyWhatTheirFieldsHold) {
    openPage("Device Info");
    setChecked(get("chkRecycleHour"));
    const Messages refusedId{"error: DeviceID takes a number from 1 to 255"};
    // An empty or zero ID is reported and replaced by the last good one. A digit that would exceed
    // the range is not accepted while typing, so 999 stops at 99 and 65537 at 6553. The name is
    // limited to 32 bytes, not characters: é takes two in UTF-8, so 16 fit.
    const struct {
        const char* edit;
        QString typed;
        QString kept;
        Messages messages;
    } cases[] = {{"editYKQID", "", "1", refusedId},
                 {"editYKQID", "0", "1", refusedId},
                 {"editYKQID", "999", "99", {}},
                 {"editRecycleHour", "", "0", {"error: Record Time(Hour) takes a number from 1 to 65535"}},
                 {"editRecycleHour", "65537", "6553", {}},
                 {"editDeviceName", QString(40, 'x'), QString(32, 'x'), {}},
                 {"editDeviceName", QString("é").repeated(20), QString("é").repeated(16), {}}};
    for (const auto& each : cases) {
        EXPECT_EQ(messagesFrom([&] { enter(get(each.edit), each.typed); }), each.messages) << each.edit;
        EXPECT_EQ(shown(get(each.edit)), each.kept) << each.edit;
    }
    clickSave({Answer::kCancel});
    // The hours kept above are added to mode 1: 16777216 + 6553 = 16783769.
    EXPECT_THAT(sentSets(), ElementsAre(Sent(kSetDevice, "N='éééééééééééééééé' ID='99' RR='16783769'")));
}

TEST_F(DeviceInfo, ANameTakesTheWholeFieldAndARefusedIdIsToldInsteadOfASuccess) {
    openPage("Device Info");
    const QString name(32, 'n');
    // The text is typed without leaving the field, so the save itself has to finish the edit. The
    // 33rd character is dropped, and the other 32 fill the field completely.
    type(get("editDeviceName"), name + "x");
    type(get("editYKQID"), "0");
    // One refused edit stops the save before anything is sent, so the valid new name has to wait
    // for the next one.
    EXPECT_EQ(clickSave(), Messages{"error: DeviceID takes a number from 1 to 255"});
    EXPECT_THAT(sentSets(), IsEmpty());
    EXPECT_EQ(shown(get("editYKQID")), "1");

    const Requests sent = save();
    ASSERT_THAT(sent, ElementsAre(Sent(kSetDevice, "ID='1'")));
    EXPECT_EQ(sent[0].text("N"), name.toStdString());
}

TEST_F(DeviceInfo, AFailedReadShowsNothingOfTheRecorder) {
    m_options.serial = "0132AB";
    // An earlier dialog reads the recorder successfully. The later failure must not bring back any
    // of the values from that time.
    dialog();
    closeDialog();
    recorder().refuse(kGetDevice, sim::kNoRight);
    EXPECT_THAT(messagesFrom([&] { openPage("Device Info"); }), testing::Contains(kReadError));
    for (const char* name : {"editDeviceName", "editYKQID", "comboRecyle", "editDeviceSerialNO", "editChannelNum",
                             "editAlarmInNum", "comboVideoFormat"}) {
        EXPECT_EQ(shown(get(name)), "") << name;
        EXPECT_FALSE(get(name).isEnabled()) << name;
    }
    EXPECT_EQ(shown(get("chkAuxRecord")), "unchecked");
    // The class is the start of the serial number, 0132, taken as hexadecimal. It outlives the
    // failed read even though the form is blank.
    EXPECT_EQ(m_oSys_D.m_deviceClass, 0x132);
    screenshot(dialog(), "page-device-info-unread");
}

TEST_F(DeviceInfo, TheRecorderHidesAndLocksRows) {
    // These are two-bit fields again, with 1 to hide, 2 to lock and 3 to leave open; 1 << 22, for
    // instance, hides the row of the twelfth field.
    setAbility(VEXO_ABILITY_GUI_DEVICE, "Res2", 2 << 0 | 3 << 2 | 2 << 6 | 1 << 22);
    setAbility(VEXO_ABILITY_GUI_DEVICE, "Res3", 1 << 2);
    setAbility(VEXO_ABILITY_GUI_DEVICE, "Res4", 0);
    setAbility(VEXO_ABILITY_GUI_OTHER, "Res3", 2 << 2);
    // A limit of 24 hours and a chosen mode would normally leave the hours open for editing, so
    // their being disabled is due to the recorder's lock.
    seed(kGetDevice, "RR='24'");
    openPage("Device Info");
    choose(get("comboRecyle"), "Replace");
    for (const char* name : {"editDeviceName", "editRecycleHour", "chkRecycleHour", "label_14"}) {
        EXPECT_TRUE(get(name).isVisible() && !get(name).isEnabled()) << name;
    }
    for (const char* name : {"comboVideoFormat", "chkAuxRecord", "btnProtocolSet", "btnQRCode", "sbAutoLogout"}) {
        EXPECT_FALSE(get(name).isVisible()) << name;
    }
    EXPECT_TRUE(get("editYKQID").isEnabled());
}

using DeviceTime = PageTest;

// Finds the editor by type, since the dialog has to contain one for the result to be valid. A
// dialog without a date and time editor would yield a null pointer here.
QDateTimeEdit& timeEditor(QDialog& dialog) {
    return *dialog.findChild<QDateTimeEdit*>();
}

Messages clickIn(QDialog& dialog, const QString& text) {
    return messagesFrom([&] { click(button(dialog, text)); });
}

TEST_F(DeviceTime, ModifySendsAtOnceAndOkSendsWhatIsStillUnsent) {
    const InBerlin zone;
    openPage("Device Info");
    inDialogOf(get("btnTimeSet"), [&](QDialog& dialog) {
        type(timeEditor(dialog), "2015-03-01 08:05:09");
        EXPECT_EQ(clickIn(dialog, "Modify"), Messages{": Operation Complete"});
        // Modify has already sent this time, so OK closes the dialog without sending it again; the
        // journal holds a single write.
        EXPECT_EQ(clickIn(dialog, "OK"), Messages{kSaved});
    });
    EXPECT_THAT(sentSets(), ElementsAre(Sent(kSetTime, "T='20150301080509'")));

    // On reopening, the editor offers the computer's current time. Accepting it untouched sends
    // nothing.
    inDialogOf(get("btnTimeSet"), [&](QDialog& dialog) {
        const QDateTime offered(timeEditor(dialog).date(), timeEditor(dialog).time());
        EXPECT_LT(qAbs(offered.secsTo(QDateTime::currentDateTime())), 3700);  // an hour may occur twice
        EXPECT_EQ(clickIn(dialog, "OK"), Messages{kSaved});
    });
    EXPECT_THAT(sentSets(), IsEmpty());

    inDialogOf(get("btnTimeSet"), [&](QDialog& dialog) {
        // Half past two does not exist in Berlin on this day. It must reach the recorder as typed,
        // without being moved to a valid local time.
        type(timeEditor(dialog), "2027-03-28 02:30:00");
        g_commandToFail = U7_NET_DVR_SET_TIME;
        // A failed write keeps the dialog open and the time unsent, so pressing OK again repeats
        // the write.
        EXPECT_EQ(clickIn(dialog, "OK"), Messages{": Operation Fail"});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(clickIn(dialog, "OK"), Messages{kSaved});
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_THAT(sentSets(), ElementsAre(Sent(kSetTime, "T='20270328023000'")));
}

/// The buttons of these two stay hidden, so the tests call the page's slots.
class HiddenDialogs : public PageTest {
protected:
    // The cast is unchecked and relies on this label opening a CDevice page.
    CDevice& devicePage() { return static_cast<CDevice&>(openPage("Device Info")); }
};

TEST_F(HiddenDialogs, TheProtocolListIsReadAtEachOpeningAndNeverSent) {
    CDevice& page = devicePage();
    const Action open = [&] { page.setProtocol(); };
    inDialog(open, [](QDialog& dialog) {
        screenshot(dialog, "dialog-camera-protocols");
        EXPECT_EQ(shown(button(dialog, "ONVIF")), "checked");
        EXPECT_EQ(shown(button(dialog, "RTSP")), "unchecked");
        // Boxes are named by their index from 0, and those without a protocol in the list are
        // hidden.
        EXPECT_FALSE(find(dialog, "3").isVisible());
        QWidget& option = button(dialog, "U7S Plug and Play");
        EXPECT_EQ(shown(option), "checked");
        click(button(dialog, "ONVIF"));
        EXPECT_TRUE(option.isEnabled());
        click(button(dialog, "U7S"));
        // The plug and play option depends on the U7S protocol: it stays available when ONVIF is
        // switched off and is locked when U7S is.
        EXPECT_FALSE(option.isEnabled());
        click(button(dialog, "OK"));
        EXPECT_TRUE(dialog.isVisible());
    });

    // The list claims 500 protocols but holds 128, so the last box is 127. None of them is U7S,
    // which is why the option that depends on it is hidden.
    recorder().answer(
        kGetCameraProtocols,
        "<PARAMETERS ProtocolNum='500'><Protocol1-128 Describe='0123456789abcdef' Enable='1'/></PARAMETERS>");
    inDialog(open, [](QDialog& dialog) {
        screenshot(dialog, "dialog-camera-protocols-full");
        // Each description shows whole: its box lies within the width, and is as tall as its lines.
        const QScrollArea& area = *dialog.findChild<QScrollArea*>();
        EXPECT_LE(area.widget()->width(), area.viewport()->width());
        for (const QWidget* box : area.widget()->findChildren<QCheckBox*>()) {
            const std::string name = box->objectName().toStdString();
            EXPECT_TRUE(area.widget()->rect().contains(box->geometry())) << name;
            EXPECT_GE(box->height(), box->heightForWidth(box->width())) << name;
        }
        // Five to a row: box 7 is under box 2, in the row of box 5.
        EXPECT_EQ(find(dialog, "7").pos(), QPoint(find(dialog, "2").x(), find(dialog, "5").y()));
        EXPECT_EQ(find(dialog, "127").property("text"), "0123456789abcdef");
        EXPECT_FALSE(button(dialog, "U7S Plug and Play").isVisible());
    });

    // The dialog reads the list at each opening, so after a refusal not even the first box of the
    // previous list may remain.
    recorder().refuse(kGetCameraProtocols, sim::kNoRight);
    inDialog(open, [](QDialog& dialog) { EXPECT_FALSE(find(dialog, "0").isVisible()); });
    EXPECT_THAT(save(), IsEmpty());
}

TEST_F(HiddenDialogs, TheQrAreaPaintsAnImageAsACentredSquare) {
    CDevice& page = devicePage();
    inDialog([&] { page.onQRCode(); },
             [](QDialog& dialog) {
                 screenshot(dialog, "dialog-qr-code");
                 auto& area = *dialog.findChild<QImageWiget*>();
                 // The image is far from square, so a plain copy of it or a scaling that kept its
                 // proportions would fail the checks below.
                 QImage image(3, 500, QImage::Format_RGB32);
                 image.fill(Qt::red);
                 area.setImage(&image);
                 const QImage painted = area.grab().toImage();
                 // The area was given the address of a local image, so it is taken back before
                 // that image goes out of scope.
                 area.setImage(nullptr);

                 const QPoint corner((area.width() - 140) / 2, (area.height() - 140) / 2);
                 // Points along the diagonal at both edges of the 140-pixel square: 0 and 139 are
                 // its first and last pixels, while -1 and 140 lie just outside and must not be
                 // red.
                 for (const int along : {-1, 0, 139, 140}) {
                     EXPECT_EQ(painted.pixelColor(corner + QPoint(along, along)) == Qt::red,
                               along == 0 || along == 139);
                 }
                 click(button(dialog, "OK"));
                 EXPECT_FALSE(dialog.isVisible());
             });
}

using DaylightSaving = PageTest;

TEST_F(DaylightSaving, SendsTheRuleUnlessTheSdkRefusesIt) {
    openPage("DST Setting");
    choose(get("comboBoxStaMth"), "November");
    choose(get("comboBoxStaWN"), "2 Week");
    choose(get("comboBoxStaWD"), "Sat.");
    enter(get("timeEditStart"), "01:15");
    EXPECT_EQ(clickSave(), Messages{kSendError});  // it would end, in October, before it begins

    choose(get("comboBoxEndMth"), "December");
    choose(get("comboBoxEndWN"), "1 Week");
    choose(get("comboBoxEndWD"), "Mon.");
    enter(get("timeEditEnd"), "23:45");
    choose(get("comboBoxOffT"), "90Minute");
    // Months and weeks count from 0 and weekdays from Sunday as 0: November is 10, the second week
    // 1 and Saturday 6.
    EXPECT_THAT(save(), ElementsAre(Sent(kSetDst,
                                         "EN='1' DB='90' BMON='10' BWN='1' BWD='6' BHOU='1' BMIN='15' "
                                         "EMON='11' EWN='0' EWD='1' EHOU='23' EMIN='45'")));

    // With daylight saving off, a start in November and an end in March are accepted, although the
    // same order was refused while it was on.
    choose(get("comboBoxEndMth"), "March");
    setChecked(get("checkBoxDST"), false);
    for (const char* name : {"comboBoxStaMth", "timeEditEnd", "comboBoxOffT"}) {
        EXPECT_FALSE(get(name).isEnabled()) << name;
    }
    EXPECT_THAT(save(), ElementsAre(Sent(kSetDst, "EN='0' BMON='10' EMON='2'")));
}

TEST_F(DaylightSaving, ARefusedRuleIsOnScreenWhenSaveSaysSo) {
    openPage("DST Setting");
    choose(get("comboBoxStaMth"), "October");
    choose(get("comboBoxEndMth"), "March");
    QWidget* const rulePage = shownPage();
    openPage("Scheduled Record");
    // Inverting whatever the box shows guarantees an unsaved edit on this second page.
    setChecked(get("checkboVideoRecord"), shown(get("checkboVideoRecord")) != "checked");

    inDialog<QVexoMessageBox>([&] { click(find(dialog(), "cfg_btnSave")); },
                              [&](QVexoMessageBox& box) {
                                  EXPECT_EQ(box.text(), "Save parameter error");
                                  // The dialog must have gone back to the page with the refused
                                  // rule before the message appears, with both its group and its
                                  // page button marked, so the user sees what the error is about.
                                  EXPECT_EQ(shownPage(), rulePage);
                                  screenshot(dialog(), "save-refused-on-its-page");
                                  EXPECT_TRUE(rulePage->isVisible());
                                  EXPECT_TRUE(static_cast<QMToolButton&>(button(dialog(), "Device")).hasChose());
                                  const auto& pageButton = static_cast<QMToolButton&>(button(dialog(), "DST Setting"));
                                  EXPECT_TRUE(pageButton.isVisible() && pageButton.hasChose());
                                  EXPECT_FALSE(static_cast<QMToolButton&>(button(dialog(), "Channel")).hasChose());
                                  click(button(box, "OK"));
                              });
    // The failure ends the save, so the edit on the recording page is not sent either.
    EXPECT_THAT(sentSets(), IsEmpty());
}

using SerialLines = PageTest;

TEST_F(SerialLines, APtzDecoderIsCopiedWithoutItsAddress) {
    // Although the recorder's channels start at 33, the requests count from 0: Channel2 is CH='1'
    // and Channel5 is CH='4'.
    m_options.firstChannel = 33;
    recorder().script(kGetPtzProtocols, sim::Script().onChannel(3).refuse(sim::kNoRight));
    openPage("PTZ Setting");
    choose(get("comboBoxChanIndex"), "Channel2");
    choose(get("comboBoxDECODETYPE"), "Dome P");
    enter(get("lineEditDECODEADDRESS"), "300");
    // A third digit would go beyond the largest address, so it is not accepted.
    EXPECT_EQ(shown(get("lineEditDECODEADDRESS")), "30");
    enter(get("lineEditDECODEADDRESS"), "7");
    choose(get("comboBox485BAUD"), "115200");
    choose(get("comboBox485DATABIT"), "5");
    choose(get("comboBox485STOPBIT"), "2");
    choose(get("comboBox485CHECKBIT"), "Even");
    choose(get("comboBox485FLOW"), "Software");
    EXPECT_EQ(messagesFrom([this] {
                  copyTo({"2", "4", "5"});
              }),
              Messages{"error: Not copied to Channel4, which could not be read."});
    // A holds the protocol in its upper 16 bits and the address in the lower: 3 * 65536 + 7 =
    // 196615. The copy for Channel5 takes protocol 3 but keeps its own address 5, giving 196613.
    EXPECT_THAT(save(), ElementsAre(Sent(kSetDecoder, "CH='1' A='196615' B='14' D='0' S='1' P='2' F='1'"),
                                    Sent(kSetDecoder, "CH='4' A='196613' B='14' D='0' S='1' P='2' F='1'")));
}

TEST_F(SerialLines, EachChannelHasItsOwnProtocolsAndLocksOutlastASwitch) {
    // The 2 locks the baud rate and the 1 hides the address. Both must still apply after the
    // unreadable Channel3 has disabled the controls and Channel2 has enabled them again.
    setAbility(VEXO_ABILITY_GUI_DEVICE, "Res5", 2 << 2 | 1 << 14);
    // The number 65537 needs more than the 16 bits that the address field leaves for a protocol
    // and would be cut to 1, so that entry is not offered.
    settings().put(kGetPtzProtocols, 1,
                   "<PARAMETERS TOTAL='2'><PTZ T='65537' N='Wide'/><PTZ T='9' N='Other'/></PARAMETERS>");
    recorder().script(kGetDecoder, sim::Script().onChannel(2).refuse(sim::kNoRight));
    openPage("PTZ Setting");
    choose(get("comboBoxChanIndex"), "Channel3");
    EXPECT_FALSE(get("comboBoxDECODETYPE").isEnabled() || get("btnCopy").isEnabled());

    choose(get("comboBoxChanIndex"), "Channel2");
    EXPECT_EQ(entries(get("comboBoxDECODETYPE")), QStringList{"Other"});
    // The decoder's current protocol is not in this channel's list. The box stays empty and the
    // save must not replace the stored value with one from the list.
    EXPECT_EQ(shown(get("comboBoxDECODETYPE")), "");
    EXPECT_TRUE(get("comboBox485FLOW").isEnabled());
    EXPECT_FALSE(get("comboBox485BAUD").isEnabled());
    EXPECT_FALSE(get("lineEditDECODEADDRESS").isVisible());
    EXPECT_THAT(save(), IsEmpty());
}

TEST_F(SerialLines, TheRs232PageSendsOnlyWhatWasChosen) {
    // The seeded parity P='3' must go back unchanged in the first write and is replaced once a
    // parity has been chosen.
    seed(kGetRs232, "B='15' P='3' W='0'");
    CDev232 page(nullptr);
    // The page stands alone here, outside the dialog, and therefore has to be given the dialog's
    // style.
    page.setStyleSheet(dialog().styleSheet());
    ASSERT_EQ(page.getInfo(), 1);
    page.show();
    EXPECT_EQ(page.saveInfo(), 1);
    EXPECT_THAT(sentSets(), IsEmpty());

    choose(find(page, "comboBox232DATABIT"), "7");
    choose(find(page, "comboBox232STOPBIT"), "2");
    choose(find(page, "comboBox232FLOW"), "None");
    choose(find(page, "comboBox232workstate"), "Transparent Channel");
    EXPECT_EQ(page.saveInfo(), 1);
    choose(find(page, "comboBox232BAUD"), "50");
    choose(find(page, "comboBox232CHECKBIT"), "Odd");
    choose(find(page, "comboBox232FLOW"), "Hardware");
    EXPECT_EQ(page.saveInfo(), 1);
    screenshot(page, "page-rs-232");

    const Requests sent = sentSets();
    ASSERT_THAT(sent, ElementsAre(Sent(kSetRs232, "B='15' D='2' S='1' P='3' F='0' W='2'"),
                                  Sent(kSetRs232, "B='0' P='1' F='2'")));
    EXPECT_EQ(sent[1].child("PPP").text("MIP"), "255.255.255.0");
}

using Reboot = PageTest;

TEST_F(Reboot, EachModeEditsItsOwnTimes) {
    openPage("Auto Reboot");
    setChecked(get("checkBox_7"), false);
    // Unchecking the last day leaves a weekly plan that has no next time. The time entered now is
    // taken over by the days checked afterwards.
    EXPECT_EQ(shown(get("lineEdit")), "Auto-maintenance illegal time");
    enter(get("timeEdit"), "04:30");
    setChecked(get("checkBox_1"));
    setChecked(get("checkBox_5"));
    EXPECT_TRUE(shown(get("lineEdit")).endsWith(" 04:30"));
    // Times are the hour times 256 plus the minute: 04:30 is 4 * 256 + 30 = 1054, and 03:00 is
    // 768. WD has one bit for each day, so days 1 and 5 make 2 + 32 = 34. Unchecked days keep
    // their old times.
    EXPECT_THAT(save(),
                ElementsAre(Sent(kSetRebootPlan, "MODE='2' WD='34' WT0='768' WT1='1054' WT5='1054' WT6='768'")));

    enter(get("timeEdit"), "05:00");
    choose(get("comboBox"), "Every Day");
    EXPECT_FALSE(get("checkBox_1").isVisible());
    enter(get("timeEdit"), "23:59");
    // The weekly 05:00, entered before the mode changed, is stored as 1280 for days 1 and 5. The
    // daily time is kept apart from it: 23 * 256 + 59 = 5947.
    EXPECT_THAT(save(),
                ElementsAre(Sent(kSetRebootPlan, "MODE='1' EDT='5947' WD='34' WT0='768' WT1='1280' WT5='1280'")));

    choose(get("comboBox"), "Disable");
    EXPECT_FALSE(get("timeEdit").isVisible() || get("lineEdit").isVisible());
    g_commandToFail = U7_NET_DVR_SET_AUTOREBOOTCFG;
    EXPECT_EQ(clickSave(), Messages{kSendError});
}

TEST_F(Reboot, AModeWithoutAValidTimeTakesTheOneOnScreen) {
    // Taken apart, 9999 is hour 39 and minute 15, which is no time of day. Choosing the daily mode
    // therefore keeps the 03:00 already on screen and stores it as 768.
    seed(kGetRebootPlan, "EDT='9999'");
    openPage("Auto Reboot");
    choose(get("comboBox"), "Every Day");
    EXPECT_EQ(shown(get("timeEdit")), "03:00");
    EXPECT_THAT(save(), ElementsAre(Sent(kSetRebootPlan, "MODE='1' EDT='768'")));
}

TEST_F(Reboot, TheOnceDateIsWallClockTimeWithinTheFieldsSpan) {
    const InBerlin zone;
    // One day after the epoch must read as midnight in Berlin too, because the recorder's seconds
    // stand for wall clock time and no zone offset may be added.
    seed(kGetRebootPlan, "T='86400'");
    openPage("Auto Reboot");
    choose(get("comboBox"), "Once");
    QWidget& edit = get("dateTimeEdit");
    EXPECT_EQ(shown(edit), "1970/01/02 00:00");
    EXPECT_EQ(shown(get("lineEdit")), "Auto-maintenance illegal time");
    enter(edit, "2027/03/28 02:30");
    screenshot(edit, "page-auto-reboot-once");
    // The hour that Berlin skips is stored as typed: 20905 days and 9000 seconds make 1806201000.
    EXPECT_THAT(save(), ElementsAre(Sent(kSetRebootPlan, "MODE='3' T='1806201000'")));

    enter(edit, "2027/02/07 06:28");  // first the day, since 28 March 2106 is out of reach
    enter(edit, "2106");
    // A step up has nowhere to go: 06:28 on 7 February 2106 is the last full minute that 32 bits
    // of seconds can reach. It is 4294967280, which reads as -16 when signed.
    press(edit, Qt::Key_Up);
    EXPECT_EQ(shown(get("lineEdit")), "2106-02-07 06:28");
    EXPECT_THAT(save(), ElementsAre(Sent(kSetRebootPlan, "T='-16'")));
}

TEST(NextMaintenance, NeverLiesInThePast) {
    // 0x300 is 03:00, 0x900 is 09:00 and 0x41E is 04:30. The weekly arrays begin with Sunday, so
    // the third plan runs on Sunday and Tuesday.
    const VEXO_NET_DVR_AUTOREBOOTCFG daily{VEXO_REBOOT_EVERY_DAY, {}, 0, 0x300, {}, {}};
    const VEXO_NET_DVR_AUTOREBOOTCFG sundays{VEXO_REBOOT_EVERY_WEEK, {}, 0, 0, {1}, {0x900}};
    const VEXO_NET_DVR_AUTOREBOOTCFG twice{VEXO_REBOOT_EVERY_WEEK, {}, 0, 0, {1, 0, 1}, {0x900, 0, 0x41E}};
    const VEXO_NET_DVR_AUTOREBOOTCFG once{VEXO_REBOOT_ONCE, {}, 1806201000, 0, {}, {}};
    const struct {
        const VEXO_NET_DVR_AUTOREBOOTCFG& plan;
        const char* now;  // 28 March 2027 is a Sunday
        const char* next;
    } cases[] = {
        {daily, "28T03:00:59", "28 03:00"},   {daily, "28T03:01:00", "29 03:00"},
        {sundays, "27T23:00:00", "28 09:00"}, {sundays, "28T09:00:30", "28 09:00"},
        {sundays, "28T10:00:00", "04 09:00"}, {twice, "28T10:00:00", "30 04:30"},
        {once, "28T02:30:00", "28 02:30"},    {once, "28T02:30:01", ""},
    };
    for (const auto& each : cases) {
        // The moments are read as UTC, so the result does not depend on the zone of the machine or
        // on its skipped hours.
        const QDateTime now = QDateTime::fromString(QString("2027-03-%1Z").arg(each.now), Qt::ISODate);
        EXPECT_EQ(AutoReboot::nextMaintenance(each.plan, now).toString("dd hh:mm"), each.next) << each.now;
    }
}

}  // namespace
}  // namespace test
