// The disk page with its two dialogs. The recorder has disks 0, 2 and 5.

#include <QCheckBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <cstring>

#include "TableRows.h"
#include "disk_group.h"
#include "disk_info.h"
#include "disk_smart.h"
#include "gui/DialogTest.h"
#include "gui/Screens.h"
#include "titleBar.h"

namespace test {
namespace {

constexpr int kGetDisks = 0x4082;
constexpr int kGetGroups = 0x4069;
constexpr int kGetHealth = 0x408E;
constexpr int kGetForceRecord = 0x408F;
constexpr int kFormat = 0x3003;
constexpr int kDeviceWide = sim::Settings::kDeviceWide;

const std::string kAskFormat = "Warning: Are you sure you want to format the hard drive?";
const std::string kFormatOver = "Warning: format over";
const std::string kAskRestart = ": you must restart device\nAre you sure to restart the device?";
const std::string kNoPermission = "error: You do not have permission, please contact the administrator.";
const std::string kReadFailed = "error: Get parameter error";

// The helpers need an order of calls: open() has to run first, because healthDialog() and
// openGroups() go through m_page, which is null until then, and operations() looks back to the
// mark that the latest format() left in m_since.
class Disks : public DialogTest {
protected:
    void open() { m_page = &openPage("HDD Setting"); }
    QTableWidget& table() { return get<QTableWidget>("tableWidget"); }

    // The mark is taken before the click, so operations() later sees what this click sent and
    // nothing from earlier runs. With no answers given the boxes are accepted, which is how the
    // restart is reached further down.
    Messages format(const std::vector<Answer>& answers = {}) {
        m_since = recorder().journal().mark();
        return messagesFrom([this] { click(get("btnFormat")); }, answers);
    }

    /// The starts, stops and restarts that the last `format` has sent.
    std::string operations() {
        settle();
        std::string sent;
        for (const sim::Request& request : recorder().journal().all(m_since)) {
            // A request that carries a disk number prints it, one that carries none is followed by
            // a space alone: a start for disk 2 and its stop read "0x3003(2) 0x3005 ". The
            // trailing space is part of the expected strings.
            if (request.type >= kFormat && request.type <= 0x3006) {
                sent += sim::typeName(request.type) + (request.has("NO") ? "(" + request.text("NO") + ") " : " ");
            }
        }
        return sent;
    }

    DlgSmartAttr& healthDialog() { return *m_page->findChild<DlgSmartAttr*>(); }
    Rows healthRows() { return rowsOf(*healthDialog().findChild<QTableWidget*>()); }
    void doubleClickRow(int row) {
        // Column 1 is used because column 0 holds a widget of its own, which would take the click.
        // visualItemRect() answers in viewport coordinates, so the click has to go to the viewport
        // and not to the table.
        doubleClickAt(*table().viewport(), table().visualItemRect(table().item(row, 1)).center());
    }

    /// Its button is hidden.
    void openGroups() { static_cast<CDiskInfo*>(m_page)->clickDiskGroup(); }

    QWidget* m_page = nullptr;
    sim::Journal::Mark m_since{};
};

TEST_F(Disks, ListsTheDisks) {
    // The rows keep the order of the reply and show ID + 1, so ID 7 becomes 8 in the first row.
    // Missing PhyPos attributes read as 0.0.0, and type 3, which has no name here, leaves its cell
    // blank.
    settings().put(kGetDisks, kDeviceWide, R"(<PARAMETERS T="3">
        <HD ID="7" CAP="500" FS="20" HDS="3" A="2" GN="1" PhyPos1="1" PhyPos2="2" PhyPos3="3"/>
        <HD ID="0" CAP="600" FS="600" HDS="0" A="1" GN="1"/>
        <HD ID="1" CAP="0" FS="0" HDS="2" A="3" GN="1"/></PARAMETERS>)");
    open();
    EXPECT_EQ(rowsOf(table()), (Rows{"8|500|20|Exception|NFS Hard Drive|1.2.3",
                                     "1|600|600|Normal|ESATA Hard Drive|0.0.0", "2|0|0|Normal||0.0.0"}));
    EXPECT_EQ(table().item(0, 3)->foreground().color(), QColor(220, 50, 50));
    EXPECT_EQ(table().item(1, 3)->foreground().color(), QColor(14, 182, 50));

    // Rows 1 and 2 both say Normal and still differ in their icon, while rows 0 and 2 share one,
    // so the icon does not follow the state text. QImage can be compared by content, QPixmap
    // cannot.
    const auto icon = [this](int row) { return table().item(row, 0)->icon().pixmap(16).toImage(); };
    EXPECT_TRUE(icon(0) == icon(2));
    EXPECT_FALSE(icon(0) == icon(1));
}

TEST_F(Disks, SendsTheSmartFlagOnlyWhenTheOperatorChangesIt) {
    settings().put(kGetForceRecord, kDeviceWide, R"(<PARAMETERS DiskForceRecord="2"/>)");
    open();
    EXPECT_TRUE(save().empty());

    clickCell(table(), 1, 1);
    click(get("checkBoxIgnore"));
    const Requests sent = save();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].type, 0x4188);
    EXPECT_EQ(sent[0].number("DiskForceRecord"), 1);
    EXPECT_EQ(shown(*table().cellWidget(1, 0)), "checked");
}

TEST_F(Disks, OffersNothingUntilAllThreeRecordsAreRead) {
    // One refusal among the three reads is enough to keep the table empty and the controls locked.
    // It applies once, so the second open() succeeds.
    recorder().script(kGetForceRecord, sim::Script().refuse(sim::kNoRight).once());
    EXPECT_EQ(messagesFrom([this] { open(); }), Messages{kReadFailed});
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_FALSE(get("checkBoxIgnore").isEnabled());
    EXPECT_FALSE(get("btnFormat").isEnabled());

    settings().put(kGetDisks, kDeviceWide, R"(<PARAMETERS T="1">
        <HD ID="4" CAP="700" FS="70" HDS="0" A="1" GN="1" PhyPos1="1" PhyPos2="0" PhyPos3="2"/></PARAMETERS>)");
    open();
    EXPECT_EQ(rowsOf(table()), Rows{"5|700|70|Normal|ESATA Hard Drive|1.0.2"});
    EXPECT_TRUE(get("btnFormat").isEnabled());
    for (const int type : {kGetDisks, kGetGroups, kGetForceRecord}) {
        EXPECT_EQ(recorder().journal().count(type), 2U) << sim::typeName(type);
    }
}

TEST_F(Disks, FormatsTheTickedDisksByTheirOwnNumbers) {
    open();
    EXPECT_EQ(format(), Messages{"error: Please Select HDD"});
    // Clicking a row ticks it, and a second click on row 2 does not untick it. A click on the box
    // itself does, so after row 0's box is clicked rows 1 and 2 stay ticked, which are disks 2 and
    // 5.
    for (const int row : {2, 2, 0, 1}) {
        clickCell(table(), row, 1);
    }
    click(*table().cellWidget(0, 0));
    screenshot(table(), "disks-ticked");
    EXPECT_EQ(format({Answer::kCancel}), Messages{kAskFormat});
    EXPECT_EQ(operations(), "");

    EXPECT_EQ(format({Answer::kOk, Answer::kOk, Answer::kCancel}), (Messages{kAskFormat, kFormatOver, kAskRestart}));
    EXPECT_EQ(operations(), "0x3003(2) 0x3005 0x3003(5) 0x3005 ");
    // The ticks outlast a run, so the same two disks are formatted again. This time the restart is
    // accepted too, and 0x3006 ends the list.
    format();
    EXPECT_EQ(operations(), "0x3003(2) 0x3005 0x3003(5) 0x3005 0x3006 ");
}

TEST_F(Disks, ARefusedFormatIsReportedAndEndsTheRun) {
    // The refusal hits the middle disk. Disk 0 is started and stopped before it, disk 2 gets no
    // stop since its start failed, and disk 5 is not asked at all; the question about a restart is
    // left out as well.
    recorder().script(kFormat, sim::Script().where("NO", 2).refuse(sim::kBadParameter));
    open();
    for (const int row : {0, 1, 2}) {
        clickCell(table(), row, 1);
    }
    EXPECT_EQ(format(), (Messages{kAskFormat, "error: Operation failed"}));
    EXPECT_EQ(operations(), "0x3003(0) 0x3005 0x3003(2) ");
}

TEST_F(Disks, FormattingAndRestartingEachNeedTheirRight) {
    setRights({VEXO_REMOTE_RIGHT_SETTINGS});
    open();
    clickCell(table(), 0, 1);
    EXPECT_EQ(format(), Messages{kNoPermission});
    EXPECT_EQ(operations(), "");

    // The rights change while the page stays open, so it has to look them up at the click. The
    // restart needs a further right, and its lack is reported after the operator has agreed to
    // restart.
    setRights({VEXO_REMOTE_RIGHT_SETTINGS, VEXO_REMOTE_RIGHT_UPGRADE_FORMAT});
    EXPECT_EQ(format(), (Messages{kAskFormat, kFormatOver, kAskRestart, kNoPermission}));
    EXPECT_EQ(operations(), "0x3003(0) 0x3005 ");
}

TEST_F(Disks, TheHealthDialogNeverShowsOneDiskUnderAnothersName) {
    // The bits of Flag pick the letters by position: 0x33 has bits 0, 1, 4 and 5 and gives PO--CK,
    // 0x0C has bits 2 and 3 and gives --SR--, and 0xFFC0 has none of the lowest six, so it gives
    // dashes. The table puts Threshold before Current and Worst, hence 36, 31, 30.
    settings().put(kGetHealth, 5, R"(<PARAMETERS Count="3">
        <DiskSmartAttr1 ID="5" Flag="0x33" Current="31" Worst="30" Threshold="36" Status="1"/>
        <DiskSmartAttr2 ID="14" Flag="0xFFC0" Current="1" Worst="2" Threshold="3" Status="0"/>
        <DiskSmartAttr3 ID="250" Flag="0x0C" Current="4" Worst="5" Threshold="6" Status="2"/></PARAMETERS>)");
    const Rows lastDisk = {"5|Reallocated_Sector_Ct|PO--CK|36|31|30|Failed", "14|Unknown_Attribute|------|3|1|2|OK",
                           "250|Read_Error_Retry_Rate|--SR--|6|4|5|Warning"};
    open();
    click(get("btnSmartAttr"));
    EXPECT_FALSE(healthDialog().isVisible());
    doubleClickRow(2);
    EXPECT_EQ(healthRows(), lastDisk);

    // The dialog still holds the disk with number 5 when the read for row 0 fails. Its refresh
    // must therefore ask for channel 5 again, and title and rows must stay with that disk, shown
    // as 5 + 1 = 6.
    recorder().script(kGetHealth, sim::Script().refuse(sim::kBadParameter).once());
    clickCell(table(), 0, 1);
    EXPECT_EQ(messagesFrom([this] { click(get("btnSmartAttr")); }), Messages{kReadFailed});
    click(button(healthDialog(), "refresh"));
    EXPECT_EQ(recorder().journal().last(kGetHealth).channel(), 5);
    EXPECT_EQ(healthDialog().titleBar()->text(), " Smart Attributes of disk 6");
    EXPECT_EQ(healthRows(), lastDisk);

    click(button(healthDialog(), "OK"));
    EXPECT_FALSE(healthDialog().isVisible());
}

TEST_F(Disks, TheHealthDialogHoldsThirtyAttributesAndGoesWithTheMainDialog) {
    settings().edit(kGetHealth, 0, [](sim::Element& health) { health.set("Count", 1000); });
    open();
    doubleClickRow(2);
    screenshot(healthDialog(), "dialog-smart");
    doubleClickRow(0);
    EXPECT_EQ(healthRows().size(), 30U);

    dialog().finishPages();
    EXPECT_FALSE(healthDialog().isVisible());
}

TEST_F(Disks, GroupsAreEditedOnACopy) {
    m_options.channels = 4;
    settings().put(kGetGroups, kDeviceWide, R"(<PARAMETERS T="2">
        <GN CHR0-63="2"/><GN repeat="15" CHR0-62="0" CHR63="1"/></PARAMETERS>)");
    open();
    // Both runs start from the same expectations, so the second one also shows that Cancel has
    // thrown the first edit away: All is ticked again before channel 3 is cleared.
    const auto edit = [this](const char* ending) {
        inDialog([this] { openGroups(); },
                 [&](QDialog& groups) {
                     // The recorder does not send a group's number.
                     EXPECT_EQ(entries(find(groups, "comboBoxGroup")).join('|'), "0|0");
                     EXPECT_EQ(shown(button(groups, "All")), "checked");
                     click(button(groups, "3"));
                     EXPECT_EQ(shown(button(groups, "All")), "unchecked");
                     screenshot(groups, "dialog-disk-groups");
                     chooseIndex(find(groups, "comboBoxGroup"), 1);
                     click(button(groups, "All"));
                     click(button(groups, ending));
                 });
    };
    edit("Cancel");
    EXPECT_TRUE(save().empty());

    edit("OK");
    const Requests sent = save();
    ASSERT_EQ(sent.size(), 1U);
    // The samples cover the four channels of the recorder and two beyond them. In group 0 clearing
    // channel 3 turns CHR2 to 0 and leaves the other values at 2, not 1: 220222. In group 1 All
    // sets CHR0 to CHR3, while CHR4 keeps 0 and CHR63 keeps 1: 111101.
    const auto flags = [&](int group) {
        std::string text;
        for (const int channel : {0, 1, 2, 3, 4, 63}) {
            text += sent[0].child("GN", group).text("CHR" + std::to_string(channel));
        }
        return text;
    };
    EXPECT_EQ(flags(0), "220222");
    EXPECT_EQ(flags(1), "111101");
}

TEST(DiskGroups, AreListedByTheirNumbersWithTheChannelsInOneColumnAndAllBelow) {
    VEXO_NET_DVR_HDGROUP_CFG_V2 record{};
    record.dwGroupCount = 3;
    record.struGroup[0].dwGroupNo = 4;
    record.struGroup[1].dwGroupNo = 9;
    record.struGroup[2].dwGroupNo = 2;
    record.struGroup[1].byRecordChan[40] = 1;
    // SetParam() gets a pointer to the record, so this copy is what shows, after Cancel in both
    // runs, that the dialog changed nothing in it.
    const VEXO_NET_DVR_HDGROUP_CFG_V2 before = record;
    for (const int channels : {8, int{VEXO_MAX_CHANNELS_V2}}) {
        DlgDiskGroup dialog;
        dialog.SetParam(&record, channels);
        EXPECT_EQ(run(dialog,
                      [&] {
                          EXPECT_EQ(entries(find(dialog, "comboBoxGroup")).join('|'), "4|9|2");
                          chooseIndex(find(dialog, "comboBoxGroup"), 1);
                          const QRect all = find(dialog, "checkBoxAll").geometry();
                          const auto boxes = dialog.findChildren<QCheckBox*>(QRegularExpression("^checkBoxCH"));
                          ASSERT_EQ(boxes.size(), channels);
                          for (int i = 0; i < channels; ++i) {
                              const QPoint corner = boxes[i]->mapTo(&dialog, QPoint());
                              EXPECT_EQ(corner.x(), all.x()) << i;
                              if (i > 0) {
                                  EXPECT_GT(corner.y(), boxes[i - 1]->mapTo(&dialog, QPoint()).y()) << i;
                              }
                          }
                          // Scrolled, where the dialog has no room for them all.
                          EXPECT_GT(all.top(), find(dialog, "scrollArea").geometry().bottom());
                          EXPECT_EQ(boxes.last()->visibleRegion().isEmpty(), channels > 8);
                          if (channels > 40) {
                              EXPECT_EQ(shown(*boxes[40]), "checked");
                          }
                          screenshot(dialog, QString("dialog-disk-groups-%1").arg(channels));
                          click(button(dialog, "Cancel"));
                      }),
                  0);
    }
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}

TEST_F(Disks, WithoutAGroupThereIsNothingToEdit) {
    settings().edit(kGetGroups, [](sim::Element& groups) { groups.set("T", 0); });
    open();
    EXPECT_EQ(messagesFrom([this] { openGroups(); }), Messages{"error: Disk Group Empty"});
}

}  // namespace
}  // namespace test
