// Navigation, gating, Save and closing, seen through pages that only note what they are asked.

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "cfgPage.h"
#include "gui/DialogTest.h"
#include "trellis/dialog.h"
#include "vexowidget.h"

namespace test {
namespace {

// Drives the main configuration dialog with a table of probe pages in place of the real ones. Each
// probe appends its loads and saves to one shared list, and the tests compare that list, joined to
// a string, with the expected order. The fixture installs the table and empties the list before a
// dialog exists. Abilities, rights and refusals have to be set before the first call that opens
// the dialog, since they are read on opening. Helpers turn the button rows into short strings, so
// one comparison covers visibility, locking and highlight.
constexpr int kGetDeviceRecord = 0x4093;
constexpr int kGetOwnAccount = 0x302A;

// Shared by all probes and it outlives a test, so the fixture clears it, as do tests that check
// one phase at a time.
QStringList calls;

class ProbePage : public cfgPage {
public:
    ProbePage(QWidget* parent, const char* name) : cfgPage(parent) {
        setObjectName(name);
        auto* row = new QHBoxLayout(this);
        // Qt makes a push button in a QDialog auto-default, so Return in the field beside it could
        // press it. The test of Enter relies on this pair.
        auto* action = new QPushButton("Format");
        row->addWidget(new QLineEdit);
        row->addWidget(action);
        connect(action, &QPushButton::clicked, [] { calls.append("format"); });
    }

    int getInfo() override {
        calls.append(QString("get %1 of %2").arg(objectName()).arg(m_poSys_D->channelCount()));
        // Marks the page as loaded, which is what makes Save ask it. The array must not be empty,
        // or the index would be -1.
        m_baLoaded.setBit(m_baLoaded.size() - 1);
        // The page enables itself here, so a page that is found disabled after loading was locked
        // by the dialog.
        setEnabled(true);
        return 1;
    }

    int saveInfo() override {
        calls.append("save " + objectName());
        // A property that was never set reads as false, so a probe succeeds unless a test sets
        // "fails".
        return property("fails").toBool() ? 0 : 1;
    }
};

// The table names the probe functions and they read their labels from the table, so it has to be
// declared ahead of them.
extern const PageTable kProbes;

// The factory is a plain function pointer and is not told its row, so the row is a template
// argument. It must equal the entry's position in kProbes, or the page takes another page's name.
template <int row>
cfgPage* probe(configure& dialog) {
    return new ProbePage(dialog.pageArea(), kProbes[row].label);
}

constexpr VEXO_REMOTE_RIGHT kSettings = VEXO_REMOTE_RIGHT_SETTINGS;
constexpr VEXO_REMOTE_RIGHT kLog = VEXO_REMOTE_RIGHT_LOG;
constexpr VEXO_REMOTE_RIGHT kUpgrade = VEXO_REMOTE_RIGHT_UPGRADE_FORMAT;

// The number after the group is the page's position there, and it may skip values. The ability
// bits are counted by it, not by the row.
const PageTable kProbes = {
    {kDeviceGroup, 0, "Info", kSettings, probe<0>},     {kDeviceGroup, 4, "Zero", kSettings, probe<1>},
    {kChannelGroup, 0, "Display", kSettings, probe<2>}, {kChannelGroup, 1, "Video", kSettings, probe<3>},
    {kChannelGroup, 6, "Mask", kSettings, probe<4>},    {kAlarmGroup, 0, "Input", kSettings, probe<5>},
    {kAlarmGroup, 1, "Output", kSettings, probe<6>},    {kAlarmGroup, 2, "Exception", kSettings, probe<7>},
    {kSystemGroup, 0, "Log", kLog, probe<8>},           {kSystemGroup, 1, "Streams", kSettings, probe<9>},
    {kSystemGroup, 3, "Update", kUpgrade, probe<10>},
};

class MainDialog : public DialogTest {
protected:
    MainDialog() {
        // Has to be set before the dialog is first asked for, because the dialog is built from
        // this table.
        m_pages = &kProbes;
        calls.clear();
    }

    /// The visible buttons of an area: a disabled one in brackets, the highlighted one with a star.
    QString buttons(const char* area) {
        QStringList texts;
        for (const QMToolButton* each : find(dialog(), area).findChildren<QMToolButton*>()) {
            if (each->isVisible()) {
                texts.append(QString(each->isEnabled() ? "%1" : "(%1)").arg(each->text()) +
                             (each->property("m_bHasChose").toBool() ? "*" : ""));
            }
        }
        return texts.join(' ');
    }
    QString groups() { return buttons("cfg_title"); }
    QString pages() { return buttons("WidgetSubBtn"); }
    QString current() { return shownPage() != nullptr ? shownPage()->objectName() : "none"; }
    void clickButton(const char* text) { click(button(dialog(), text)); }
};

// Asking for the groups opens the dialog, which loads its first page at once. By then the channel
// count is known, hence "of 8" from the first call on. Choosing Mask twice loads it twice, while
// Network leaves page and highlight as they were.
TEST_F(MainDialog, LoadsAPageEachTimeItIsChosenAndKnowsTheDeviceFromTheFirst) {
    EXPECT_EQ(groups(), "Device* Channel Network Alarm Account System Save");
    EXPECT_EQ(pages(), "Info*");

    clickButton("Channel");
    clickButton("Mask");
    clickButton("Mask");
    clickButton("Network");  // It has no page here.
    EXPECT_EQ(groups(), "Device Channel* Network Alarm Account System Save");
    EXPECT_EQ(pages(), "Display Video Mask*");
    EXPECT_EQ(current(), "Mask");
    EXPECT_EQ(calls.join(", "), "get Info of 8, get Display of 8, get Mask of 8, get Mask of 8");
}

TEST_F(MainDialog, TheRecorderHidesGroupsAndHidesOrLocksPages) {
    setAbility(VEXO_ABILITY_GUI_DEVICE, "Supported", 0);
    // Two bits a page, the upper for shown and the lower for enabled. Display at position 0 has 01
    // and is hidden, Video at 1 has 10 and is shown but locked, Mask at 6 has 11 and is open.
    setAbility(VEXO_ABILITY_GUI_CHANNEL, "Res1", 0b11'00'00'00'00'10'01);
    // Here it is one bit a page, and a set bit hides it: bit 1 takes away Output.
    setAbility(VEXO_ABILITY_GUI_ALARM, "Res1", 0b010);

    EXPECT_EQ(groups(), "Channel* Network Alarm Account System Save");
    EXPECT_EQ(pages(), "Video* Mask");
    EXPECT_TRUE(openPage("Mask").isEnabled());
    EXPECT_FALSE(openPage("Video").isEnabled());
    clickButton("Alarm");
    EXPECT_EQ(pages(), "Input* Exception");
}

TEST_F(MainDialog, WithoutAUsableAbilityTableNoPageOpens) {
    const auto expectNoPage = [this] {
        clickButton("Channel");
        EXPECT_EQ(groups(), "Device Channel Network Alarm Account System Save");
        EXPECT_EQ(current(), "none");
        EXPECT_EQ(m_oSys_D.m_customGui, 0);
        // With no page loaded there is nobody to ask, and Save still reports success.
        EXPECT_EQ(clickSave(), Messages{kSaved});
        closeDialog();
    };
    // First a table with a type of 0, then a refused request. The dialog is closed in between, so
    // the next one asks the recorder afresh.
    setAbility(VEXO_ABILITY_GUI_DEVICE, "AbilityType", 0);
    expectNoPage();
    recorder().refuse(sim::kAbility, sim::kNoRight);
    expectNoPage();
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(MainDialog, RightsDecideWhichPagesOpenEvenByTheGroupButton) {
    const char* const systemOnly = "(Device) (Channel) (Network) (Alarm) (Account) System* Save";
    const struct {
        VEXO_REMOTE_RIGHT right;
        const char* groups;
        const char* pages;
        const char* calls;
    } cases[] = {
        {kUpgrade, systemOnly, "(Log) (Streams) Update*", "get Update of 8, get Update of 8"},
        {kLog, systemOnly, "Log* (Streams) (Update)", "get Log of 8, get Log of 8"},
        {kSettings, "Device Channel Network Alarm Account System* Save", "(Log) Streams* (Update)",
         "get Info of 8, get Streams of 8"},
    };
    for (const auto& row : cases) {
        setRights({row.right});
        clickButton("System");
        // Unlocking must bring back the state that the rights allow, not enable everything.
        dialog().setNavigationEnabled(false);
        dialog().setNavigationEnabled(true);
        EXPECT_EQ(groups(), row.groups);
        EXPECT_EQ(pages(), row.pages);
        EXPECT_EQ(calls.join(", "), row.calls);
        closeDialog();
        calls.clear();
    }

    // When the rights cannot be read, none are assumed: all groups are locked and no page opens.
    recorder().refuse(kGetOwnAccount, sim::kNoRight);
    EXPECT_EQ(groups(), "(Device) (Channel) (Network) (Alarm) (Account) (System) Save");
    EXPECT_EQ(current(), "none");
}

TEST_F(MainDialog, SaveAsksTheLoadedPagesInOrderAndStopsAtAFailure) {
    openPage("Update");
    QWidget& input = openPage("Input");
    calls.clear();
    EXPECT_EQ(clickSave(), Messages{kSaved});
    // The order is that of the table, not of opening: Input was opened last and is asked second.
    // Log is there because it loaded on the way to Update.
    EXPECT_EQ(calls.join(", "), "save Info, save Input, save Log, save Update");

    input.setProperty("fails", true);
    calls.clear();
    // Input fails, so Log and Update are not asked, and the success message does not appear.
    EXPECT_EQ(clickSave(), Messages{});
    EXPECT_EQ(calls.join(", "), "save Info, save Input");
}

TEST_F(MainDialog, EnterInAFieldPressesNoButton) {
    QWidget& field = *openPage("Info").findChild<QLineEdit*>();
    type(field, "name");
    press(field, Qt::Key_Return);
    EXPECT_FALSE(calls.contains("format"));
}

TEST_F(MainDialog, ClosesInEveryWayButNotWhileItsNavigationIsLocked) {
    configure& window = dialog();
    const Action ways[] = {[&] { press(window, Qt::Key_Escape); }, [&] { window.close(); },
                           [&] { find<QToolButton>(window, "btnClose").click(); }};
    for (const Action& close : ways) {
        window.hide();
        const int result = run(window, [&] {
            // While locked, the attempt must leave the window open. After unlocking, the same
            // attempt closes it, which shows that the lock was what held it.
            window.setNavigationEnabled(false);
            close();
            EXPECT_TRUE(window.isVisible());
            EXPECT_EQ(pages(), "(Info)*");
            window.setNavigationEnabled(true);
            close();
            EXPECT_FALSE(window.isVisible());
        });
        EXPECT_EQ(result, 0);
    }
}

TEST_F(MainDialog, IsDraggedByItsTitleAreaOnly) {
    const QPoint start = dialog().pos();
    drag(*dialog().pageArea(), {5, 5}, {50, 50});
    drag(find(dialog(), "cfg_title"), {650, 40}, {680, 60});
    // Both drags are measured together. Had the page area moved the window, its (45, 45) would be
    // added to the (30, 20) of the title.
    EXPECT_EQ(dialog().pos() - start, QPoint(30, 20));
}

TEST_F(MainDialog, KeepsOnlyTheDeviceClassOfAnEarlierDeviceRecord) {
    m_options.serial = "0132AB";
    m_options.channels = 4;
    setAbility(VEXO_ABILITY_GUI_DEVICE, "Res4", 0xCF);
    dialog();
    // The class equals the first four characters of the serial, "0132", read as hexadecimal.
    EXPECT_EQ(m_oSys_D.m_deviceClass, 0x132);
    EXPECT_TRUE(m_oSys_D.hasIpChannels());
    EXPECT_EQ(m_oSys_D.m_customGui, 1);

    closeDialog();
    setAbility(VEXO_ABILITY_GUI_DEVICE, "Res4", 0x30);
    recorder().refuse(kGetDeviceRecord, sim::kNoRight);
    dialog();
    // The second dialog gets no device record. The class survives from the first one, but the
    // channel count falls to 0 and does not stay at 4.
    EXPECT_EQ(m_oSys_D.m_deviceClass, 0x132);
    EXPECT_EQ(m_oSys_D.channelCount(), 0);
    EXPECT_EQ(m_oSys_D.m_customGui, 0);
    EXPECT_EQ(calls.join(", "), "get Info of 4, get Info of 0");
}

TEST_F(MainDialog, TheEntryRunsAStyledDialogUntilItIsClosed) {
    std::unique_ptr<configure> left;
    inDialog<configure>([this] { showConfigMain(userId()); },
                        [&](configure& window) {
                            // The test takes ownership, so the window is still valid for the
                            // checks after the click and is deleted when the test ends.
                            left.reset(&window);
                            EXPECT_EQ(window.windowTitle(), "Remote Config");
                            // The exact colour shows that the style sheet was applied, and the
                            // icon below that the images were found.
                            EXPECT_EQ(window.grab().toImage().pixelColor(650, 40).name(), "#1d2b3a");
                            EXPECT_FALSE(button(window, "Device").icon().pixmap(32).isNull());
                            click(find(window, "btnClose"));
                            EXPECT_FALSE(window.isVisible());
                        });
    EXPECT_EQ(m_oSys_D.m_userId, userId());
}

/// Whether a pixel in the middle of the widget stands out from the one at the left end of its row.
bool marked(QWidget& widget) {
    constexpr int kContrast = 96;
    const QImage picture = widget.grab().toImage();
    // The reference is taken from the same row, so shading from top to bottom does not count as a
    // mark. At a width of 32 it is column 4, compared with columns 10 to 20.
    const int edge = picture.width() / 8;
    for (int y = picture.height() / 3; y < picture.height() * 2 / 3; ++y) {
        for (int x = picture.width() / 3; x < picture.width() * 2 / 3; ++x) {
            if (std::abs(picture.pixelColor(x, y).lightness() - picture.pixelColor(edge, y).lightness()) >= kContrast) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(MainDialog, TheCloseButtonsShowACrossWithoutTheStyleSheet) {
    VexoWidget secondary;
    // The two pointers differ in type, so the list has to name the common base.
    for (QWidget* window : std::initializer_list<QWidget*>{&dialog(), &secondary}) {
        window->setStyleSheet({});  // As without the host's res/ folder.
        window->show();
        EXPECT_TRUE(marked(find(*window, "btnClose"))) << window->metaObject()->className();
    }
}

}  // namespace
}  // namespace test
