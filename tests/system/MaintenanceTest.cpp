// The pages that replace the recorder's firmware or its whole configuration.

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <atomic>
#include <set>

#include "gui/DialogTest.h"
#include "gui/Screens.h"
#include "simulator/Backup.h"
#include "simulator/Firmware.h"
#include "support/Files.h"
#include "support/SmallDisk.h"

namespace test {
namespace {

using sim::Backup;
using sim::Firmware;

constexpr int kReboot = 0x3006;

const std::string kUpgraded = "Warning: Upgrade is complete, please reboot now.";
const std::string kUpgradeFailed = "Upgrade fails: Upgrade fails";
const std::string kAskRestore = "Warning: Are you sure to restore?";
const std::string kAskRestart = "提示: 操作完成\n是否现在重启?";

class Maintenance : public DialogTest {
protected:
    // Counts since the start of the test, so the expected numbers add up over its steps.
    std::size_t sent(int type) {
        settle();
        return recorder().journal().count(type);
    }

    TempDir m_folder;
};

class Upgrade : public Maintenance {
protected:
    Firmware& firmware() { return recorder().service<Firmware>(); }

    void chooseFirmware(const std::string& bytes) {
        writeFile(m_file, bytes);
        openPage("Update");
        pickFile([this] { click(get("pushButton_browse")); }, m_file);
    }

    Messages clickUpgrade() {
        return messagesFrom([this] { click(get("pushButton_update")); });
    }

    // Failures that are known at once show their message during the click; an upgrade that gets
    // going ends later.
    std::string upgrade() {
        const Messages early = clickUpgrade();
        return early.empty() ? awaitMessage() : early.front();
    }

    void reportAlways(int state, int progress) {
        recorder().answer(Firmware::kState, "<PARAMETERS ST='" + std::to_string(state) + "'/>");
        recorder().answer(Firmware::kProgress, "<PARAMETERS POS='" + std::to_string(progress) + "'/>");
    }

    const std::string m_file = m_folder / "固件.bin";
};

TEST_F(Upgrade, SendsTheFileToASlowRecorderWithTheDialogLockedAndThenRestartsIt) {
    const std::string image = patternBytes(2560 * 1024);
    setRights({VEXO_REMOTE_RIGHT_UPGRADE_FORMAT});
    firmware().setPace(std::chrono::milliseconds(100));
    // Held, the upgrade cannot finish, so there is time to check the lock; the empty message list
    // below shows that it is still running.
    firmware().hold(true);
    chooseFirmware(image);
    ASSERT_EQ(clickUpgrade(), Messages{});

    press(dialog(), Qt::Key_Escape);
    dialog().close();
    EXPECT_TRUE(dialog().isVisible());
    for (const char* name : {"btnClose", "cfg_btnSave", "lineEdit", "pushButton_update", "pushButton_cancel"}) {
        EXPECT_FALSE(find(dialog(), name).isEnabled()) << name;
    }
    EXPECT_FALSE(button(dialog(), "Update").isEnabled());
    screenshot(dialog(), "update-running");

    firmware().hold(false);
    EXPECT_EQ(awaitMessage(), kUpgraded);
    // Compared with EXPECT_TRUE so that a failure does not print 2.5 MB of bytes.
    EXPECT_TRUE(firmware().upload().image == image);
    EXPECT_EQ(get<QProgressBar>("progressBar").value(), 100);
    EXPECT_EQ(sent(Firmware::kStop), 1U);
    EXPECT_EQ(sent(kReboot), 1U);

    EXPECT_TRUE(button(dialog(), "Update").isEnabled());
    // Unlocking must not open what the rights forbid: the operator has the right to upgrade and no
    // other, so these pages stay locked although Update is open again.
    for (const char* forbidden : {"Device", "Device Log", "HDD Setting", "Configuration Recover"}) {
        EXPECT_FALSE(button(dialog(), forbidden).isEnabled()) << forbidden;
    }
    press(dialog(), Qt::Key_Escape);
    EXPECT_FALSE(dialog().isVisible());
}

TEST_F(Upgrade, RestartsOnlyAfterASuccess) {
    // The progress alone proves nothing: state 3 fails even at 100, while state 1 succeeds at 37.
    const struct {
        int state;
        int progress;
        bool succeeds;
    } cases[] = {{3, 100, false}, {4, 0, false}, {1, 37, true}, {2, 100, true}};

    chooseFirmware("firmware");
    std::size_t restarts = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.state);
        reportAlways(each.state, each.progress);
        EXPECT_EQ(upgrade(), each.succeeds ? kUpgraded : kUpgradeFailed);
        // The bool adds 0 or 1, so the expected total runs 0, 0, 1, 2. The stop, in contrast, is
        // sent once for each case, failed or not.
        restarts += each.succeeds;
        EXPECT_EQ(sent(kReboot), restarts);
    }
    EXPECT_EQ(sent(Firmware::kStop), std::size(cases));
}

TEST_F(Upgrade, ARejectionBetweenTheTwoQuestionsOfAPollIsNoSuccess) {
    // The recorder keeps both handlers, so they own the flag together instead of referring to a
    // local of the test.
    const auto rejected = std::make_shared<std::atomic<bool>>(false);
    // The state is 2 until the first progress reply and 3 from then on. A page that pairs an
    // earlier 2 with the 100 would report success, so the state that counts is one read after the
    // progress.
    recorder().extend(Firmware::kState,
                      [rejected](sim::Exchange& exchange) { exchange.parameters().set("ST", *rejected ? 3 : 2); });
    recorder().extend(Firmware::kProgress, [rejected](sim::Exchange& exchange) {
        *rejected = true;
        exchange.parameters().set("POS", 100);
    });
    chooseFirmware("firmware");
    EXPECT_EQ(upgrade(), kUpgradeFailed);
    EXPECT_EQ(sent(kReboot), 0U);
}

TEST_F(Upgrade, WhatCannotBeSentIsReportedAndLeavesThePageUsable) {
    openPage("Update");
    // The failures follow one another on the same page, so each also shows that the one before
    // left it usable. With an empty field the upgrade stops before any start request.
    EXPECT_EQ(upgrade(), "Warning: Not select the upgrade file, can not be upgraded");
    EXPECT_EQ(sent(Firmware::kStart), 0U);

    enter(get("lineEdit"), QString::fromStdString(m_folder / "missing.bin"));
    EXPECT_EQ(upgrade(), kUpgradeFailed);
    recorder().refuse(Firmware::kStart, sim::kNoRight);
    EXPECT_EQ(upgrade(), "error: No HDD.Invalid file, upgrade failed");
    EXPECT_EQ(sent(kReboot), 0U);
    EXPECT_TRUE(save().empty());
}

TEST_F(Upgrade, ALostRecorderEndsItAsAFailure) {
    // Without the hold the upgrade could be over before the connection goes.
    firmware().hold(true);
    chooseFirmware("firmware");
    ASSERT_EQ(clickUpgrade(), Messages{});
    loseConnection();
    EXPECT_EQ(awaitMessage(), kUpgradeFailed);
    EXPECT_TRUE(find(dialog(), "btnClose").isEnabled());
}

TEST_F(Upgrade, ALongPathScrollsInsideItsFieldAndMovesNothingBesideIt) {
    // The path has 15 + 20 * 9 + 6 = 201 characters.
    const QString path = "/home/operator/" + QString("firmware-").repeated(20) + "v2.bin";
    ASSERT_GE(path.size(), 200);
    for (const bool smallest : {false, true}) {
        SCOPED_TRACE(smallest ? "at the smallest size" : "at the first size");
        if (smallest) {
            // Qt keeps a window from shrinking below its minimum, so this gives the smallest size
            // the dialog allows.
            dialog().resize(1, 1);
        }
        QWidget& page = openPage("Update");
        const char* const beside[] = {"pushButton_setnetworktype", "pushButton_browse", "pushButton_update",
                                      "pushButton_cancel"};
        QList<QRect> places;
        for (const char* name : beside) {
            places.append({get(name).mapTo(&dialog(), QPoint()), get(name).size()});
        }
        auto& field = get<QLineEdit>("lineEdit");
        type(field, path);
        // A layout change caused by the text is carried out in the event loop, so the places are
        // compared after it has run.
        QApplication::processEvents();
        EXPECT_EQ(field.text(), path);
        EXPECT_EQ(field.toolTip(), path);
        // Enough of it to tell one file from another.
        EXPECT_GT(field.width(), field.fontMetrics().horizontalAdvance(path.right(20)));
        for (int index = 0; index < places.size(); ++index) {
            EXPECT_EQ(QRect(get(beside[index]).mapTo(&dialog(), QPoint()), get(beside[index]).size()), places[index])
                << beside[index];
        }
        EXPECT_FALSE(find<QScrollArea>(dialog(), "pageScroller").horizontalScrollBar()->isVisible());
        screenshot(page, QString(smallest ? "smallest-" : "") + "page-update-long-path");
        expectUsable(page, "Update");
        // The field is emptied so that the next pass notes its places beside an empty field.
        type(field, {});
    }
}

class Recover : public Maintenance {
protected:
    // The file dialog is served within the click, while messagesFrom() around it collects the
    // message boxes.
    Messages clickAndPick(const char* name, const std::string& path, const std::vector<Answer>& answers = {}) {
        return messagesFrom([&] { pickFile([&] { click(get(name)); }, path); }, answers);
    }

    Messages restore(const std::vector<Answer>& answers = {}) {
        return messagesFrom([this] { click(get("btn_default")); }, answers);
    }
};

TEST_F(Recover, AnImportBringsBackWhatWasExportedBeforeTheFactoryDefault) {
    // One setting that differs from the factory state makes the reset and the import visible: EN
    // goes from 1 to 0 and back to 1.
    settings().edit(0x4071, 2, [](sim::Element& videoLoss) { videoLoss.set("EN", 1); });
    const std::string configured = settings().save();
    openPage("Configuration Recover");

    EXPECT_EQ(clickAndPick("btn_export", m_folder.path()), Messages{"Warning: Operation complete"});
    ASSERT_FALSE(std::filesystem::is_empty(m_folder.path()));
    const std::filesystem::path file = *std::filesystem::directory_iterator(m_folder.path());
    EXPECT_TRUE(QDateTime::fromString(file.filename().c_str(), "'dvrCFG_'yyyyMMdd_hhmmss'.cfg'").isValid());
    EXPECT_TRUE(readFile(file) == configured);

    EXPECT_EQ(restore({Answer::kCancel}), Messages{kAskRestore});
    EXPECT_EQ(sent(Backup::kFactoryDefault), 0U);
    // The factory default is carried out although the restart is declined; the second question is
    // about the restart alone.
    EXPECT_EQ(restore({Answer::kOk, Answer::kCancel}), (Messages{kAskRestore, kAskRestart}));
    EXPECT_EQ(sent(kReboot), 0U);
    EXPECT_EQ(settings().get(0x4071, 2).number("EN"), 0);

    // Importing asks no question beforehand, so the single box here is the one about the restart,
    // and accepting it sends the first reboot.
    EXPECT_EQ(clickAndPick("btn_inport", file), Messages{kAskRestart});
    EXPECT_EQ(sent(kReboot), 1U);
    EXPECT_TRUE(recorder().service<Backup>().imported() == configured);
    EXPECT_EQ(settings().get(0x4071, 2).number("EN"), 1);
}

TEST_F(Recover, AFailureIsSaidAndOffersNoRestart) {
    // The stream breaks off after 3000 bytes of a longer frame, so the export has begun when it
    // fails and must leave no file behind.
    recorder().service<Backup>().exportRaw(sim::frame(patternBytes(5000), 1).substr(0, 3000));
    openPage("Configuration Recover");
    EXPECT_EQ(clickAndPick("btn_export", m_folder.path()), Messages{"Warning: Operation Failed"});
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));
    Backup& backup = recorder().service<Backup>();
    // The import is cut after 64 << 10 = 65536 bytes, so it is counted as sent while nothing is
    // kept as imported.
    backup.cutImports(64 << 10);
    writeFile(m_folder / "large.cfg", patternBytes(kMoreThanBuffered));
    // The export says "Failed" with a capital, import and restore "failed" without, and the
    // comparison heeds case.
    EXPECT_EQ(clickAndPick("btn_inport", m_folder / "large.cfg"), Messages{"Warning: Operation failed"});
    EXPECT_EQ(sent(Backup::kImport), 1U);
    EXPECT_EQ(backup.imported(), std::nullopt);
    EXPECT_EQ(sent(kReboot), 0U);

    loseConnection();
    EXPECT_EQ(restore(), (Messages{kAskRestore, "Warning: Operation failed"}));
}

// The export names its file after the second of the click, so every name of the next minutes is taken beforehand.
TEST_F(Recover, AnExportOntoAFullDiskFailsAndLeavesTheFolderAsItWas) {
    const SmallDisk disk(2 << 20);
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a file system needs root";
    }
    recorder().service<Backup>().exportRaw(sim::frame(patternBytes(20000), 1));
    openPage("Configuration Recover");
    // The first pass has nothing at the target, the second an older file under each name the
    // export can choose, so both creating and replacing are covered. The disk is filled after
    // those files are written, and the filler is removed before the next pass.
    for (const bool earlierExports : {false, true}) {
        if (earlierExports) {
            const QDateTime now = QDateTime::currentDateTime();
            for (int second = 0; second < 300; ++second) {
                const QString name = now.addSecs(second).toString("'dvrCFG_'yyyyMMdd_hhmmss'.cfg'");
                writeFile(disk / name.toStdString(), "an earlier configuration");
            }
        }
        disk.fill();
        const std::vector<std::filesystem::path> before{std::filesystem::directory_iterator(disk.path()), {}};
        EXPECT_EQ(clickAndPick("btn_export", disk.path()), Messages{"Warning: Operation Failed"}) << earlierExports;
        const std::vector<std::filesystem::path> after{std::filesystem::directory_iterator(disk.path()), {}};
        // Sets, because the order of a directory iterator is unspecified and may differ between
        // the two listings.
        EXPECT_EQ(std::set(after.begin(), after.end()), std::set(before.begin(), before.end())) << earlierExports;
        for (const std::filesystem::path& path : after) {
            if (path.filename() != ".filler") {
                EXPECT_EQ(readFile(path), "an earlier configuration") << path;
            }
        }
        std::filesystem::remove(disk / ".filler");
    }
}

TEST_F(Recover, AFileThatCannotBeReadOrIsEmptyIsNotImported) {
    writeFile(m_folder / "empty.cfg", "");
    std::filesystem::create_symlink("looped.cfg", m_folder / "looped.cfg");  // fails to open for every user
    openPage("Configuration Recover");
    for (const char* name : {"empty.cfg", "looped.cfg", "missing.cfg"}) {
        EXPECT_EQ(clickAndPick("btn_inport", m_folder / name), Messages{"Warning: Operation failed"}) << name;
    }
    // Checked once for all three files: each must fail before an import request is made.
    EXPECT_EQ(sent(Backup::kImport), 0U);
    EXPECT_EQ(sent(kReboot), 0U);
}

TEST_F(Recover, ACancelledFileDialogSendsNothing) {
    openPage("Configuration Recover");
    for (const char* name : {"btn_export", "btn_inport"}) {
        inDialogOf(get(name), [](QDialog& files) { files.reject(); });
    }
    EXPECT_EQ(sent(Backup::kExport) + sent(Backup::kImport), 0U);
}

TEST_F(Recover, TheRecorderHidesAndLocksButtons) {
    // Each button has two bits: 1 hides it, 2 shows it locked and 3 shows it usable. The three
    // fields have different values, so a mix-up of the buttons would be noticed.
    setAbility(VEXO_ABILITY_GUI_SYSTEM, "Res1", 1 << 14 | 2 << 16 | 3 << 18);
    openPage("Configuration Recover");
    EXPECT_FALSE(get("btn_export").isVisible());
    EXPECT_TRUE(get("btn_inport").isVisible() && !get("btn_inport").isEnabled());
    EXPECT_TRUE(get("btn_default").isVisible() && get("btn_default").isEnabled());
}

}  // namespace
}  // namespace test
