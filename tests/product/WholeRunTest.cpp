// A host's whole run, through what the two shared libraries export and nothing else.

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <atomic>
#include <memory>
#include <mutex>

#include "clipvault/clipvault.h"
#include "gui/Input.h"
#include "gui/Modal.h"
#include "product/Pages.h"
#include "simulator/LiveStreams.h"
#include "simulator/Recorder.h"
#include "support/Files.h"
#include "support/Frames.h"
#include "support/Wait.h"
#include "trellis/dialog.h"
#include "trellis/sdk.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using Pictures = std::vector<std::string>;

constexpr long kMorning = 1709280000;  // 2024-03-01 08:00
constexpr long kTakeSeconds = 600;
constexpr int kGroupLength = 25;
constexpr int kChannel = 0;

std::string picture(int take, int number) {
    return "take " + std::to_string(take) + ", picture " + std::to_string(number);
}

/// Each connection is a new take, whose frames are numbered from 0 again.
void film(int take, sim::Connection& connection) {
    FrameSource camera(kMorning + take * kTakeSeconds);
    int number = 0;
    do {
        const Frame frame =
            camera.video(number % kGroupLength == 0 ? CLVT_FRAME_I : CLVT_FRAME_P, picture(take, number));
        connection.send(sim::livePackets(frame.header.type, frame.bytes()));
        ++number;
    } while (connection.pause(40ms));
}

/// Collects pictures from a library's thread.
class Reel {
public:
    void add(const Frame& frame) {
        const std::lock_guard lock(m_mutex);
        m_pictures.push_back(frame.data);
    }
    Pictures pictures() const {
        const std::lock_guard lock(m_mutex);
        return m_pictures;
    }
    bool holds(const std::string& picture) const { return testing::Value(pictures(), testing::Contains(picture)); }

private:
    mutable std::mutex m_mutex;
    Pictures m_pictures;
};

/// The texts of the buttons that an operator sees in a part of the dialog.
QStringList offered(const QWidget& area) {
    QStringList texts;
    for (const QAbstractButton* each : area.findChildren<QAbstractButton*>()) {
        if (each->isVisible()) {
            texts << each->text();
        }
    }
    return texts;
}

QWidget& openPage(QDialog& dialog, const Page& page) {
    click(button(find(dialog, "cfg_title"), page.group));
    QStringList listed;
    for (const Page& each : pages()) {
        if (qstrcmp(each.group, page.group) == 0) {
            listed << each.label;
        }
    }
    QWidget& column = find(dialog, "WidgetSubBtn");
    EXPECT_EQ(offered(column), listed);
    click(button(column, page.label));
    for (QWidget* each : find(dialog, "WidgetPage").findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (each->isVisible()) {
            return *each;
        }
    }
    throw std::logic_error("No page is on show");
}

void changeEveryPage(QDialog& dialog) {
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.label);
        QWidget& widget = openPage(dialog, page);
        if (page.setting.edit) {
            EXPECT_NE(page.setting.look(widget), page.setting.expected) << "The edit would change nothing";
            page.setting.edit(widget);
        }
    }
}

void checkEveryPage(QDialog& dialog) {
    for (const Page& page : pages()) {
        SCOPED_TRACE(page.label);
        QWidget& widget = openPage(dialog, page);
        if (page.setting.look) {
            EXPECT_EQ(page.setting.look(widget), page.setting.expected);
        }
    }
}

class WholeRun : public testing::Test {
protected:
    void SetUp() override {
        m_recorder.service<sim::LiveStreams>().setSource([this](int, sim::Connection& to) { film(m_takes++, to); });
        ASSERT_EQ(U7_NET_DVR_Init(), 1U);  // It starts libclipvault too.
        const sim::Options& account = m_recorder.options();
        m_user = U7_NET_DVR_Login(sim::Recorder::kAddress, m_recorder.port(), account.user.c_str(),
                                  account.password.c_str(), &m_info);
        ASSERT_GT(m_user, 0);
    }

    void TearDown() override {
        m_dialogs.clear();
        U7_NET_DVR_Logout(m_user);
        EXPECT_EQ(U7_NET_DVR_Cleanup(), 1U);
    }

    /// Runs `body` in a new dialog, and closes that with its button.
    void configure(const std::function<void(QDialog&)>& body) {
        inDialog([this] { showConfigMain(m_user); },
                 [&](QDialog& dialog) {
                     m_dialogs.emplace_back(&dialog);
                     body(dialog);
                     click(find(dialog, "btnClose"));
                     EXPECT_FALSE(dialog.isVisible());
                 });
    }

    void startRecording() {
        constexpr std::uint64_t kSpace = 40'000'000'000;
        tagRecPartitionInfo partition{{}, CLVT_PRIORITY_TOP, kSpace, kSpace, 0};
        m_disk.path().string().copy(partition.path, sizeof partition.path - 1);
        ASSERT_EQ(VEXO_AviFile_AddRecPartition(&partition), CLVT_OK);
        ASSERT_EQ(VEXO_AviFile_CreateDevHandle(&m_device, "yard"), CLVT_OK);
        ASSERT_EQ(VEXO_AviFile_RecStart(kChannel, 1, m_device), CLVT_OK);
        const VEXO_NET_DVR_REALPLAYREQ request{m_info.byFirstChannel + kChannel, 0, {}, nullptr};
        m_stream = U7_NET_DVR_RealPlay(m_user, &request, record, this, 0);
        ASSERT_GT(m_stream, 0);
    }

    void stopRecording() {
        EXPECT_EQ(U7_NET_DVR_StopRealPlay4Block(m_stream), 1U);
        EXPECT_EQ(VEXO_AviFile_RecStop(kChannel, m_device), CLVT_OK);
    }

    Pictures playBack() {
        int playback = 0;
        const long end = kMorning + m_takes * kTakeSeconds;
        EXPECT_EQ(VEXO_AviFile_DataPopCreate(&playback, kChannel, kMorning, end, play, 0, this, m_device, 0), CLVT_OK);
        EXPECT_EQ(VEXO_AviFile_DataPopRecTypeAdd(playback, CLVT_ALL_RECORD_TYPES), CLVT_OK);
        EXPECT_EQ(VEXO_AviFile_DataPopStart(playback), CLVT_OK);
        EXPECT_TRUE(eventually([this] { return m_ended.load(); }));
        EXPECT_EQ(VEXO_AviFile_DataPopRelease(playback), CLVT_OK);
        return m_played.pictures();
    }

    /// Runs the event loop until a whole group of pictures of that take has come in.
    [[nodiscard]] bool awaitTake(int take) {
        return waitFor([&] { return m_received.holds(picture(take, kGroupLength)); });
    }

    std::atomic<int> m_takes = 0;
    sim::Recorder m_recorder;
    Reel m_received;

private:
    static void record(int32_t, uint32_t type, uint8_t* bytes, uint32_t size, void* user) {
        auto* self = static_cast<WholeRun*>(user);
        if (type == VEXO_DATA_VIDEO) {
            const Frame frame = Frame::fromBytes(bytes, size);
            const _tagVexoIPCFrameHeader& header = frame.header;
            EXPECT_EQ(VEXO_AviFile_DataInput(kChannel, &header, sizeof header, frame.data.data(), header.length,
                                             header.seconds, header.microseconds, self->m_device),
                      CLVT_OK);
            self->m_received.add(frame);
        }
    }

    static int play(void*, int, int, unsigned short, long, unsigned char* bytes, unsigned long size,
                    unsigned long status, void* user) {
        auto* self = static_cast<WholeRun*>(user);
        if (status == CLVT_POP_FRAME) {
            self->m_played.add(Frame::fromBytes(bytes, size));
        }
        self->m_ended = status == CLVT_POP_END;
        return 0;
    }

    TempDir m_disk;
    VEXO_NET_DVR_DEVICEINFO m_info{};
    int32_t m_user = -1;
    int32_t m_stream = -1;
    int m_device = 0;
    Reel m_played;
    std::atomic<bool> m_ended = false;
    std::vector<std::unique_ptr<QDialog>> m_dialogs;  ///< They outlive `showConfigMain`.
};

TEST_F(WholeRun, SettingsAndFootageOutlastTheRecordersRestart) {
    ASSERT_NO_FATAL_FAILURE(startRecording());
    ASSERT_TRUE(awaitTake(0));

    configure([this](QDialog& dialog) {
        changeEveryPage(dialog);
        m_recorder.restart();
        ASSERT_TRUE(awaitTake(1));
        EXPECT_EQ(messagesFrom([&] { click(find(dialog, "cfg_btnSave")); }), Messages{"Warning: Save successfully"});
    });
    configure(checkEveryPage);

    stopRecording();
    EXPECT_EQ(playBack(), m_received.pictures());
}

}  // namespace
}  // namespace test
