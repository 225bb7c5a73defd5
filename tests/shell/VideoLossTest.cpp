// The video-loss page, and through it what every channel page does.
#include <QComboBox>

#include "gui/DialogTest.h"
#include "myCtrlTimePlan.h"

namespace {

using namespace test;

// The simulated recorder is read, edited and refused under this type, while requests that a save
// sends carry the other one. A record stored through the second is looked up through the first.
constexpr int kGet = 0x4071;
constexpr int kSet = 0x416C;

// Helpers that work the page through its own controls. Channel numbers are those of the labels,
// counted from 1, while records and requests count from 0, so Channel2 is record 1.
class VideoLoss : public DialogTest {
protected:
    void showChannel(int number) { choose(get("comboChannelNo"), QString("Channel%1").arg(number)); }

    void copyTo(const QStringList& numbers) {
        inDialogOf(get("btnCopy"), [&](QDialog& picker) {
            for (const QString& number : numbers) {
                click(button(picker, number));
            }
            click(button(picker, "OK"));
        });
    }

    /// Inside the day's row, `hour` hours along.
    static QPoint at(const CTimePlan& grid, int day, int hour) {
        // Both divisions come first, so steps are whole pixels. In a grid of 650 by 300, an hour
        // is 24 wide and a row 30 high: day 2 at 10 o'clock gives x = 50 + 240 = 290 and y = 30 *
        // 7 / 2 = 105, the middle of the row from 90 to 120. The 3 skips the row above day 0.
        return QPoint(50 + (grid.width() - 50) / 25 * hour, grid.height() / 10 * (2 * day + 3) / 2);
    }

    /// The times of the segment that holds 10 o'clock on that day, as "8:00-11:59", or "none".
    static QString segmentAtTen(const CTimePlan& grid, int day) {
        const VEXO_NET_DVR_RECORDSCHED* segment = grid.GetScheduleByPoint(at(grid, day, 10));
        if (segment == nullptr) {
            return "none";
        }
        const VEXO_NET_DVR_SCHEDTIME& time = segment->SchedTime;
        return QString::asprintf("%d:%02d-%d:%02d", time.StartHour, time.StartMinute, time.StopHour, time.StopMinute);
    }

    // Saves as a side effect, so a second call lists only what has changed since.
    std::vector<int> savedChannels() {
        std::vector<int> channels;
        for (const sim::Request& request : save()) {
            channels.push_back(request.number("CH"));
        }
        return channels;
    }
};

TEST_F(VideoLoss, AnAlarmIsSetUpCopiedSavedAndFoundAgain) {
    openPage("Video Lost");
    EXPECT_FALSE(get("btnAlarm").isEnabled());
    setChecked(get("checkEnable"));
    inDialogOf(get("btnAlarm"), [](QDialog& dialog) {
        CTimePlan& grid = *dialog.findChild<CTimePlan*>();
        // One drag across three rows marks the same hours on days 0 to 2.
        drag(grid, at(grid, 0, 8), at(grid, 2, 12));
        click(button(dialog, "OK"));
    });
    inDialogOf(get("btmCall"), [](QDialog& dialog) {
        click(find(dialog, "checkboCenter"));
        click(button(dialog, "OK"));
    });
    copyTo({"2", "3"});

    const Requests sent = save();
    ASSERT_EQ(sent.size(), 3u);
    for (int channel = 0; channel < 3; ++channel) {
        EXPECT_EQ(sent[channel].type, kSet);
        // Channel 1, which was edited, and its copies 2 and 3 go out as 0, 1 and 2, in that order.
        EXPECT_EQ(sent[channel].number("CH"), channel);
        const sim::Element stored = settings().get(kGet, channel);
        EXPECT_EQ(stored.number("EN"), 1);
        EXPECT_EQ(stored.number("T"), 4);
        for (int day = 0; day < 7; ++day) {
            // One byte each for start hour, start minute, stop hour and stop minute: 0x0B is 11
            // and 0x3B is 59. The stop is the last minute included, so a drag to 12 ends at 11:59.
            EXPECT_EQ(stored.child("D", day).number("T0"), day < 3 ? 0x08000B3B : 0) << day;  // 08:00-11:59
        }
    }
    // A successful save leaves nothing pending.
    EXPECT_TRUE(save().empty());

    reopenPage("Video Lost");
    // Channel 4 was not copied to and shows that the copy went no further.
    for (int number = 1; number <= 4; ++number) {
        showChannel(number);
        EXPECT_EQ(shown(get("checkEnable")), number < 4 ? "checked" : "unchecked");
    }
    for (const int copy : {2, 3}) {
        SCOPED_TRACE(copy);
        showChannel(copy);
        inDialogOf(get("btnAlarm"), [](QDialog& dialog) {
            const CTimePlan& grid = *dialog.findChild<CTimePlan*>();
            for (int day = 0; day < 7; ++day) {
                EXPECT_EQ(segmentAtTen(grid, day), day < 3 ? "8:00-11:59" : "none") << day;
            }
        });
        inDialogOf(get("btmCall"), [](QDialog& dialog) { EXPECT_EQ(shown(find(dialog, "checkboCenter")), "checked"); });
    }
}

TEST_F(VideoLoss, ALostConnectionGivesOneErrorAndNoSuccess) {
    openPage("Video Lost");
    setChecked(get("checkEnable"));
    copyTo({"2", "3"});
    loseConnection();
    // Three channels wait to be sent, yet the failure is reported once.
    EXPECT_EQ(clickSave(), Messages{"error: Save parameter error"});
    EXPECT_EQ(clickSave(), Messages{"error: Save parameter error"}) << "the edits still wait to be sent";
}

TEST_F(VideoLoss, LookingAndUndoingSendNothingAndReadEachChannelOnce) {
    // A value other than 0 and 1 still shows as checked, and merely displaying it must not count
    // as a change.
    settings().edit(kGet, 1, [](sim::Element& record) { record.set("EN", 2); });
    openPage("Video Lost");
    click(get("checkEnable"));
    // The second click restores the value that was read, so no edit remains.
    click(get("checkEnable"));
    showChannel(2);
    EXPECT_EQ(shown(get("checkEnable")), "checked");
    showChannel(1);
    openPage("Video Lost");
    EXPECT_TRUE(save().empty());
    // One read each for channels 1 and 2, although channel 1 is shown again and the page opened
    // twice.
    EXPECT_EQ(recorder().journal().count(kGet), 2u);
}

TEST_F(VideoLoss, AnUnreadChannelIsNeitherEditedNorCopiedTo) {
    openPage("Video Lost");
    setChecked(get("checkEnable"));
    // Channel 3 is read before the refusal is set up, so it can still take the copy.
    showChannel(3);
    recorder().refuse(kGet, 2);
    showChannel(2);
    for (const char* control : {"checkEnable", "btnAlarm", "btmCall", "btnCopy"}) {
        EXPECT_FALSE(get(control).isEnabled()) << control;
    }
    showChannel(1);
    EXPECT_EQ(messagesFrom([this] {
                  copyTo({"2", "3"});
              }),
              Messages{"error: Not copied to Channel2, which could not be read."});
    // Channel 1 and its copy in channel 3 are sent; record 1 is left out.
    EXPECT_EQ(savedChannels(), (std::vector{0, 2}));

    recorder().clearScripts();
    // A failed read is not remembered as final: showing the channel again reads it and enables the
    // controls.
    showChannel(2);
    EXPECT_TRUE(get("checkEnable").isEnabled());
}

TEST_F(VideoLoss, RowsStayAsTheRecorderWantsThem) {
    setAbility(VEXO_ABILITY_GUI_CHANNEL, "Res8", 2 << 4 | 1 << 6 | 3);
    openPage("Video Lost");
    showChannel(2);
    setChecked(get("checkEnable"));
    // Ticking the box normally enables this button; with the ability set above it stays disabled.
    EXPECT_FALSE(get("btnAlarm").isEnabled());
    EXPECT_FALSE(get("btmCall").isVisible());
}

TEST_F(VideoLoss, ChannelsBeyondTheRecordsAreNotListed) {
    settings().edit(0x4093, [](sim::Element& device) { device.set("A2", 0xC8010000); });
    openPage("Video Lost");
    EXPECT_EQ(get<QComboBox>("comboChannelNo").count(), 64);
}

}  // namespace
