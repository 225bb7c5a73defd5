// The log page: searching, paging and exporting.

#include <QDateTime>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>

#include "gui/DialogTest.h"
#include "gui/Screens.h"
#include "simulator/Log.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"
#include "support/SmallDisk.h"
#include "trellis/dialog.h"
#include "vexoMessageBox.h"

namespace test {
namespace {

using sim::Log;
namespace fs = std::filesystem;

const std::string kSearchError = "error: Search日志Error";
const std::string kExported = "Warning: Successfully exported log";
const std::string kExportFailed = "error: export log failure, file creation failed";

/// Entry i is a lost picture on channel i + 1, so that every row and line tells which one it is.
std::vector<Log::Entry> numberedEntries(int count) {
    std::vector<Log::Entry> entries;
    for (int i = 0; i < count; ++i) {
        entries.push_back({"2015-06-01 08:00:05", 2, 0x21, i});
    }
    return entries;
}

// Line i belongs to entry i - 1 of numberedEntries(), whose channel counts from 0 and is shown one
// higher. The lines have to match the export byte for byte, including the two spaces before the
// CRLF.
std::string numberedLines(int count) {
    std::string lines;
    for (int i = 1; i <= count; ++i) {
        lines += "2015-06-01 08:00:05  Exception Video Lost " + std::to_string(i) + "  \r\n";
    }
    return lines;
}

// A test gives the entries to open() or search(), which puts them into the recorder before the
// page asks for them. Unless told otherwise, exports go into m_folder, and exportedFile() expects
// to find exactly one file there, so it suits tests that end with a single export.
class DeviceLog : public DialogTest {
protected:
    void open(std::vector<Log::Entry> entries) {
        recorder().service<Log>().setEntries(std::move(entries));
        openPage("Device Log");
        enter(get("startTime_dateTimeEdit"), "2015-06-01 07:08:09");
    }

    Messages push(const char* name) {
        return messagesFrom([&] { click(get(name)); });
    }

    void search(std::vector<Log::Entry> entries) {
        open(std::move(entries));
        ASSERT_EQ(push("find_pushButton"), Messages{});
    }

    QTableWidget& table() { return get<QTableWidget>("logTable"); }
    QString counters() { return shown(get("currentPage_lineEdit")) + "/" + shown(get("totalPages_label_5")); }

    /// The entries on show by their numbers, from the bottom row up.
    std::vector<int> shownEntries() {
        constexpr int kChannelColumn = 3;
        std::vector<int> numbers;
        // The page puts its first entry in the bottom row, so walking upwards gives ascending
        // numbers: front() is where the page starts and back() where it ends.
        for (int row = table().rowCount() - 1; row >= 0; --row) {
            numbers.push_back(table().item(row, kChannelColumn)->text().toInt());
        }
        return numbers;
    }

    /// Returns the message box, if the export ends that quickly.
    Messages startExport(QWidget& root, const fs::path& folder) {
        return messagesFrom([&] { pickFile([&] { click(find(root, "exportOut_pushButton_2")); }, folder); });
    }
    Messages startExport(QWidget& root) { return startExport(root, m_folder.path()); }

    std::string exportLog(const fs::path& folder) {
        // A short export can report its end while the click is still being handled, a longer one
        // afterwards. Both cases lead to the same single message.
        const Messages early = startExport(dialog(), folder);
        return early.empty() ? awaitMessage() : early.front();
    }
    std::string exportLog() { return exportLog(m_folder.path()); }

    fs::path exportedFile() {
        const std::vector<fs::path> files{fs::directory_iterator(m_folder.path()), {}};
        EXPECT_EQ(files.size(), 1U);
        return files.at(0);
    }

    static bool isExportName(const fs::path& file) {
        // The parts in single quotes are literal text; without them the d of dvrlog would be read
        // as a day. The whole name has to match, so a temporary name with an addition does not
        // count as an export.
        return QDateTime::fromString(file.filename().c_str(), "'dvrlog_'yyyyMMdd_hhmmss'.txt'").isValid();
    }

    /// The paths of the exports that the next few minutes would name, in order.
    static std::vector<fs::path> exportNames(const fs::path& folder) {
        const QDateTime now = QDateTime::currentDateTime();
        std::vector<fs::path> paths;
        // One name per second for five minutes. The fixed-width date and time make this order the
        // sorted one too, which lets a sorted directory listing be compared with it.
        for (int second = 0; second < 300; ++second) {
            paths.push_back(folder / now.addSecs(second).toString("'dvrlog_'yyyyMMdd_hhmmss'.txt'").toStdString());
        }
        return paths;
    }
    std::vector<fs::path> exportNames() const { return exportNames(m_folder.path()); }

    static std::vector<fs::path> filesIn(const fs::path& folder) {
        // A directory iterator promises no order, so both listings of a comparison are sorted.
        std::vector<fs::path> files{fs::directory_iterator(folder), {}};
        std::sort(files.begin(), files.end());
        return files;
    }

    /// Makes the recorder give no more than `most` entries at a time.
    void limitBlocks(std::size_t most) {
        recorder().extend(Log::kContent, [most](sim::Exchange& exchange) {
            sim::Element& block = exchange.parameters();
            // The minimum keeps resize() from adding empty entries to a block that is shorter
            // already, and COUNT is rewritten to match what is left.
            block.children.resize(std::min(block.children.size(), most));
            block.set("COUNT", block.children.size());
        });
    }

    TempDir m_folder;
};

TEST_F(DeviceLog, SearchesForWhatTheOperatorChose) {
    open({{"2015-06-01 08:00:05", 3, 0x54}});
    EXPECT_TRUE(shown(get("endTime_dateTimeEdit_2")).endsWith(" 23:59:59"));
    enter(get("endTime_dateTimeEdit_2"), "2015-06-02 13:14:15");
    choose(get("logType_comboBox"), "Alarm");
    EXPECT_EQ(entries(get("comboBox")).join('|'),
              "All|Alarm Input|MotionAlarmStart|MotionAlarm结束|遮挡AlarmStart|遮挡Alarm结束");
    choose(get("logType_comboBox"), "Operation");
    EXPECT_EQ(entries(get("comboBox")).size(), 34);
    choose(get("comboBox"), "Local Playback");
    EXPECT_EQ(push("find_pushButton"), Messages{});
    // MINOR is the decimal form of 0x54, the code of Local Playback, and the times lose their
    // separators: 2015-06-01 07:08:09 turns into 20150601070809.
    EXPECT_EQ(recorder().journal().last(Log::kStart).print(),
              R"(<PARAMETERS MODE="3" MAJOR="3" MINOR="84" SMART="0" BTM="20150601070809" ETM="20150602131415"/>)");

    openPage("Update");
    openPage("Device Log");
    EXPECT_EQ(table().item(0, 2)->text(), "Local按TimePlayBack和Bottom载");

    const auto since = recorder().journal().mark();
    choose(get("logType_comboBox"), "All Type");
    EXPECT_EQ(push("find_pushButton"), Messages{});
    EXPECT_EQ(recorder().journal().types(since), (std::vector<int>{0x301B, 0x301A, 0x3026, 0x3027}));
    EXPECT_EQ(recorder().journal().last(Log::kStart).number("MINOR"), 0);
}

TEST_F(DeviceLog, ShowsAndExportsEachKindOfEntry) {
    // Which number is shown depends on the kind. The alarm input prints its fifth value plus one,
    // 2 as 3, and the motion entry its fourth, 7 as 8. The user appears for the operation but not
    // for the alarm, and the last entry, 5 with 0xA9, leaves everything but the time blank.
    search({{"2015-06-01 08:00:05", 3, 0x70, 4, 4, "", "admin", "192.168.1.10"},
            {"2015-06-01 09:10:11", 1, 0x01, 7, 2, "门卫", "admin", "10.0.0.5"},
            {"2015-06-01 10:00:00", 1, 0x04, 7, 2, "", "", "10.0.0.5"},
            {"2015-06-01 11:00:00", 4, 0xA1},
            {"2015-06-01 12:00:00", 5, 0xA9}});
    screenshot(table(), "log-found");
    QStringList bottomRow;
    for (int column = 0; column < table().columnCount(); ++column) {
        bottomRow << table().item(4, column)->text();
    }
    EXPECT_EQ(bottomRow.join('|'), "2015-06-01 08:00:05|Operation|Remote Login||admin[192.168.1.10]");

    EXPECT_EQ(exportLog(), kExported);
    EXPECT_TRUE(isExportName(exportedFile()));
    EXPECT_EQ(readFile(exportedFile()),
              "2015-06-01 08:00:05  Operation Remote Login  admin[192.168.1.10] \r\n"
              "2015-06-01 09:10:11  Alarm Alarm Input 3 门卫 \r\n"
              "2015-06-01 10:00:00  Alarm MotionAlarm结束 8  \r\n"
              "2015-06-01 11:00:00  Additional Information Hard information   \r\n"
              "2015-06-01 12:00:00      \r\n");
}

TEST_F(DeviceLog, PagingShowsEveryEntryOnce) {
    search(numberedEntries(1001));
    screenshot(table(), "log-full-page");
    // This repeats the page's own sum, which the counters confirm. With a table 640 high, (640 -
    // 40) / 30 makes 20 rows, and 1001 entries need (1001 + 19) / 20 = 51 pages, the last with a
    // single entry.
    const int rows = (table().height() - 40) / 30;
    const int pages = (1001 + rows - 1) / rows;
    // Going back from the first page must change nothing. The loop's last click on next_btn tries
    // the same at the other end, and the number of content requests, one per page, shows that
    // neither click asked the recorder.
    click(get("pre_btn"));
    int next = 1;
    for (int page = 1; page <= pages; ++page) {
        ASSERT_EQ(counters(), QString("%1/%2").arg(page).arg(pages));
        for (const int number : shownEntries()) {
            ASSERT_EQ(number, next++);
        }
        click(get("next_btn"));
    }
    EXPECT_EQ(next, 1002);
    EXPECT_EQ(recorder().journal().count(Log::kContent), static_cast<std::size_t>(pages));

    click(get("latest_btn"));
    EXPECT_EQ(shownEntries().at(0), 1);
    click(get("oldest_btn"));
    EXPECT_EQ(shownEntries().back(), 1001);
    click(get("pre_btn"));
    EXPECT_EQ(shownEntries().at(0), (pages - 2) * rows + 1);
}

TEST_F(DeviceLog, AnEmptyResultAsksForNoBlockAndExportsAnEmptyFile) {
    search(numberedEntries(3));
    // The recorder loses its entries after a successful search, so the new empty result has old
    // rows and counters to clear.
    recorder().service<Log>().setEntries({});
    const auto since = recorder().journal().mark();
    for (const char* name : {"find_pushButton", "latest_btn", "oldest_btn"}) {
        EXPECT_EQ(push(name), Messages{"Warning: The result is empty!"});
    }
    click(get("next_btn"));
    click(get("pre_btn"));
    EXPECT_EQ(counters(), "0/0");
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_EQ(recorder().journal().count(Log::kContent, since), 0U);

    // An empty result can still be exported, unlike a failed search, after which the export button
    // answers that there is no log.
    EXPECT_EQ(exportLog(), kExported);
    EXPECT_EQ(readFile(exportedFile()), "");
}

TEST_F(DeviceLog, AFailureIsNeverShownAsAnEmptyResult) {
    search(numberedEntries(100));
    const std::vector<int> firstPage = shownEntries();
    const QString firstCounters = counters();
    recorder().script(Log::kContent, sim::Script().refuse(sim::kNoRight).once());
    EXPECT_EQ(push("next_btn"), Messages{kSearchError});
    EXPECT_EQ(shownEntries(), firstPage);
    EXPECT_EQ(counters(), firstCounters);
    // The same click again opens the second page and not the third, so the refused one did not
    // move the position.
    click(get("next_btn"));
    EXPECT_EQ(shownEntries().at(0), firstPage.back() + 1);

    for (const int step : {Log::kStart, Log::kCount}) {
        recorder().script(step, sim::Script().refuse(sim::kNoRight).once());
        EXPECT_EQ(push("find_pushButton"), Messages{kSearchError});
        EXPECT_EQ(push("latest_btn"), Messages{});
        EXPECT_EQ(push("exportOut_pushButton_2"), Messages{"error: No log"});
    }
}

TEST_F(DeviceLog, ExportsBlockByBlockWhileTheDialogGoesOn) {
    search(numberedEntries(1001));
    const auto since = recorder().journal().mark();
    // The hold stops the export at its third block, with 1000 entries already delivered, so there
    // is time to look at the folder and the locked buttons.
    recorder().script(Log::kContent, sim::Script().where("STARTNO", 1000).hold());
    EXPECT_EQ(startExport(dialog()), Messages{});

    recorder().journal().await(Log::kContent, 3, since);
    for (const fs::path& unfinished : fs::directory_iterator(m_folder.path())) {
        EXPECT_FALSE(isExportName(unfinished)) << unfinished;  // an export appears only whole
    }
    EXPECT_FALSE(get("find_pushButton").isEnabled());
    EXPECT_FALSE(get("exportOut_pushButton_2").isEnabled());
    QTimer releasing;
    QObject::connect(&releasing, &QTimer::timeout, [this] { recorder().release(); });
    // The timer fires once the event loop runs in awaitMessage(), so the last blocks arrive while
    // the test is already waiting for the result.
    releasing.start(1);

    EXPECT_EQ(awaitMessage(), kExported);
    EXPECT_TRUE(isExportName(exportedFile()));
    EXPECT_EQ(readFile(exportedFile()), numberedLines(1001));
    std::string blocks;
    for (const sim::Request& request : recorder().journal().ofType(Log::kContent, since)) {
        blocks += request.text("STARTNO") + "+" + request.text("COUNT") + " ";
    }
    // The next start is the last one plus the entries received: the third block brings one, so the
    // fourth starts at 1001. That one comes back empty and ends the export; a short block does
    // not.
    EXPECT_EQ(blocks, "0+500 500+500 1000+500 1001+500 ");
    EXPECT_TRUE(get("find_pushButton").isEnabled());
    EXPECT_TRUE(get("exportOut_pushButton_2").isEnabled());
}

TEST_F(DeviceLog, ShortBlocksLoseNoEntry) {
    limitBlocks(4);
    search(numberedEntries(30));
    const int lastOfFirstPage = shownEntries().back();
    click(get("next_btn"));
    EXPECT_EQ(shownEntries().at(0), lastOfFirstPage + 1);

    EXPECT_EQ(exportLog(), kExported);
    EXPECT_EQ(readFile(exportedFile()), numberedLines(30));
}

TEST_F(DeviceLog, AFailedExportLeavesNoFileAndAnExistingOneAsItWas) {
    search(numberedEntries(1001));
    recorder().script(Log::kContent, sim::Script().where("STARTNO", 1000).refuse(sim::kNoRight));
    EXPECT_EQ(exportLog(), kExportFailed);
    EXPECT_TRUE(fs::is_empty(m_folder.path()));

    // Whichever second the export is named after, its file is there already.
    const std::vector<fs::path> existing = exportNames();
    for (const fs::path& path : existing) {
        writeFile(path, "an earlier export\r\n");
    }
    recorder().script(Log::kContent, sim::Script().where("STARTNO", 500).drop());
    EXPECT_EQ(exportLog(), kExportFailed);
    std::vector<fs::path> left{fs::directory_iterator(m_folder.path()), {}};
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, existing);
    for (const fs::path& path : left) {
        EXPECT_EQ(readFile(path), "an earlier export\r\n") << path;
    }
}

TEST_F(DeviceLog, AFullDiskFailsTheExport) {
    // Whichever second the export is named after, it lands on the device that is always full.
    for (const fs::path& path : exportNames()) {
        // Writing to /dev/full fails on Linux with the error of a full disk, without a real disk
        // being filled.
        fs::create_symlink("/dev/full", path);
    }
    for (const int count : {1, 1001}) {  // One line shows the error only when the file is closed.
        search(numberedEntries(count));
        EXPECT_EQ(exportLog(), kExportFailed) << count;
    }
}

// The whole export fits the file's buffer, so only the flush before the file is committed meets the full disk.
TEST_F(DeviceLog, AnExportOntoAFullDiskFailsAndLeavesTheFolderAsItWas) {
    const SmallDisk disk(2 << 20);
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a file system needs root";
    }
    search(numberedEntries(30));
    for (const bool earlierExports : {false, true}) {
        if (earlierExports) {
            // Whichever second the export is named after, its file is there already.
            for (const fs::path& path : exportNames(disk.path())) {
                writeFile(path, "an earlier export\r\n");
            }
        }
        // The disk is filled after the earlier exports are written, and the filler goes at the end
        // of each pass, or the second pass would have no room to write them.
        disk.fill();
        const std::vector<fs::path> before = filesIn(disk.path());
        EXPECT_EQ(exportLog(disk.path()), kExportFailed) << earlierExports;
        EXPECT_EQ(filesIn(disk.path()), before) << earlierExports;
        for (const fs::path& path : before) {
            if (path.filename() != ".filler") {
                EXPECT_EQ(readFile(path), "an earlier export\r\n") << path;
            }
        }
        fs::remove(disk / ".filler");
    }

    disk.fill();
    bool shown = false;
    const auto exportAndWait = [&] {
        // The failure may come after the click has returned, so this waits until the handler below
        // has seen the box and set the flag.
        pickFile([&] { click(get("exportOut_pushButton_2")); }, disk.path());
        EXPECT_TRUE(waitFor([&] { return shown; }));
    };
    inDialog<QVexoMessageBox>(exportAndWait, [&](QVexoMessageBox& box) {
        shown = true;
        // The word before the colon in kExportFailed is not part of the box's text.
        EXPECT_EQ(box.text(), "export log failure, file creation failed");
        screenshot(box, "message-log-export-failed");
        click(button(box, "OK"));
    });
}

TEST_F(DeviceLog, AnExportBeyondTheFileSizeLimitFailsAndLeavesTheFolderAsItWas) {
    search(numberedEntries(30));
    for (const bool earlierExports : {false, true}) {
        if (earlierExports) {
            for (const fs::path& path : exportNames()) {
                writeFile(path, "an earlier export\r\n");
            }
        }
        const std::vector<fs::path> before = filesIn(m_folder.path());
        {
            // Thirty lines take 9 * 47 + 21 * 48 = 1431 bytes, more than the 1024 allowed, while
            // the earlier exports stay far below. The limit ends with this block, before the next
            // pass writes its files.
            const FileSizeLimit full(1024);
            EXPECT_EQ(exportLog(), kExportFailed) << earlierExports;
        }
        EXPECT_EQ(filesIn(m_folder.path()), before) << earlierExports;
        for (const fs::path& path : before) {
            EXPECT_EQ(readFile(path), "an earlier export\r\n") << path;
        }
    }
}

TEST_F(DeviceLog, AnExportEndsBeforeTheHostGetsControlBack) {
    recorder().service<Log>().setEntries(numberedEntries(1001));
    setRights({VEXO_REMOTE_RIGHT_LOG});
    // 1001 entries take four requests for 500, so the export lasts some 600 ms and is still
    // running when the window is closed.
    recorder().script(Log::kContent, sim::Script().where("COUNT", 500).delay(std::chrono::milliseconds(150)));

    std::unique_ptr<configure> left;
    Messages messages;
    const auto exportAndClose = [&](configure& window) {
        // The window is owned here from now on, so it lives until the test ends, after
        // showConfigMain() has returned.
        left.reset(&window);
        enter(find(window, "startTime_dateTimeEdit"), "2015-06-01 00:00:00");
        click(find(window, "find_pushButton"));
        messages = startExport(window);
        click(find(window, "btnClose"));
    };
    for (const std::string& message :
         messagesFrom([&] { inDialog<configure>([this] { showConfigMain(userId()); }, exportAndClose); })) {
        // The message can come from startExport() or during the close; both are gathered in one
        // list, which must hold it once.
        messages.push_back(message);
    }
    // Nothing waits here: the file has to be complete the moment showConfigMain() returns.
    EXPECT_EQ(readFile(exportedFile()), numberedLines(1001));
    EXPECT_EQ(messages, Messages{kExported});
}

}  // namespace
}  // namespace test
