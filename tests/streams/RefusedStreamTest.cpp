// A camera that the recorder goes on refusing, while its neighbours and a download of the same login run.
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>

#include "RecordingsTest.h"
#include "simulator/LiveStreams.h"
#include "support/Latch.h"
#include "support/Threads.h"

namespace {

using namespace test;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kStartStream = sim::LiveStreams::kStart;
constexpr int kSendMessage = 0x6000;

// The platform callback's user word has no room for a pointer.
std::function<void()> g_onPlatformMessage;

void onPlatformMessage(std::int32_t, std::uint32_t, std::uint8_t*, std::uint32_t, std::uint32_t) {
    if (g_onPlatformMessage) {
        g_onPlatformMessage();
    }
}

class RefusedStream : public RecordingsTest {
protected:
    ~RefusedStream() override { g_onPlatformMessage = nullptr; }

    RefusedStream() {
        recorder.extend(kStartStream, [this](sim::Exchange& exchange) {
            if (exchange.request.child("ND0").number("C") == kRefusedIndex) {
                const std::lock_guard lock(m_mutex);
                m_starts.push_back({Clock::now(), exchange.session.number});
            }
        });
    }

    struct Start {
        Clock::time_point when;
        int controlConnection;
    };

    std::vector<Start> refusedStarts() const {
        const std::lock_guard lock(m_mutex);
        return m_starts;
    }

    [[nodiscard]] bool awaitRefusedStarts(std::size_t count) const {
        return eventually([&] { return refusedStarts().size() >= count; });
    }

    std::int32_t play(int channelIndex) {
        const VEXO_NET_DVR_REALPLAYREQ request{kFirstChannel + channelIndex, 0, {}, nullptr};
        return U7_NET_DVR_RealPlay(user, &request, nullptr, nullptr, 1);
    }

    static constexpr int kRefusedIndex = 1;
    /// For a data callback. It outlives the test's body, which releases it, since the callback may still be waking.
    Latch callbackHeld;

private:
    mutable std::mutex m_mutex;
    std::vector<Start> m_starts;
};

TEST_F(RefusedStream, CallsForOneNewLoginAtMostAndNeitherCutsTheDownloadNorAsksMoreOftenThanEveryFiveSeconds) {
    acceptByHand();
    const Frames frames = FrameSource(kBeginSeconds).madeUp(40, 7000);
    const std::string path = folder / "kept.u7";
    const std::int32_t download = U7_NET_DVR_GetFileByTime(user, kFirstChannel, &kBegin, &kEnd, path.c_str());
    ASSERT_GT(download, 0);
    const auto data = link();
    const std::int32_t good = play(0);
    const std::int32_t refused = play(kRefusedIndex);
    ASSERT_TRUE(eventually([&] { return recorder.connections(sim::Port::Live).size() == 2; }));
    const std::size_t half = frames.size() / 2;
    for (std::size_t i = 0; i < half; ++i) {
        data->send(framed(frames[i]));
    }

    recorder.service<sim::LiveStreams>().refuse(kRefusedIndex, -5);
    // Two attempts at once, and the third no sooner than five seconds on.
    ASSERT_TRUE(awaitRefusedStarts(1 + 3));
    for (std::size_t i = half; i < frames.size(); ++i) {
        data->send(framed(frames[i]));
    }
    data->finish();
    ASSERT_TRUE(reaches(download, 100));
    EXPECT_EQ(readFile(path), rawFileOf(frames));
    EXPECT_TRUE(U7_NET_DVR_StopGetFile(download));

    // Fifteen seconds at least since the refusal, two attempts at least on the new login's connection.
    std::vector<Start> starts;
    const auto onTheLatestLogin = [&] {
        return std::find_if(starts.begin(), starts.end(), [&](const Start& start) {
            return start.controlConnection == starts.back().controlConnection;
        });
    };
    ASSERT_TRUE(eventually([&] {
        starts = refusedStarts();
        return starts.size() >= 7 && starts.back().controlConnection > 1 && starts.end() - onTheLatestLogin() >= 2;
    }));
    EXPECT_LE(recorder.journal().count(sim::kLogin), 2U);
    for (auto start = onTheLatestLogin() + 1; start != starts.end(); ++start) {
        EXPECT_GE(start->when - start[-1].when, 5s) << "attempt " << (start - starts.begin());
    }
    EXPECT_GE(starts[3].when - starts[2].when, 5s) << "held back while the download ran";

    EXPECT_THAT(sdk.reportsOf(download), Not(Contains(0x8010)));
    EXPECT_THAT(sdk.reportsOf(refused), Not(Contains(0x8015)));
    const std::vector<std::uint32_t> goodReports = sdk.reportsOf(good);
    EXPECT_TRUE(goodReports.empty() || goodReports == (std::vector<std::uint32_t>{0x8003, 0x8005, 0x8015}))
        << "restarted by the one new login, if any, and by nothing else";

    // A control connection that is really lost is still restored.
    const std::size_t restorations = sdk.reportsOf(0).size();
    recorder.drop(sim::Port::Control);
    EXPECT_TRUE(eventually([&] {
        const std::vector<std::uint32_t> reports = sdk.reportsOf(0);
        return reports.size() > restorations && reports.back() == 0x9001;
    }));
    EXPECT_EQ(U7_NET_DVR_StopRealPlay(refused), 1U);
}

// A download that is stopped, but whose running callback its end still waits for, is no session that a new login would
// end: the stream that the recorder refuses calls for its new login all the same.
TEST_F(RefusedStream, ADownloadOnItsWayOutHoldsBackNoNewLogin) {
    acceptByHand();
    sim::Recorder other;
    ASSERT_GT(logIn(other), 0);
    const struct LetGo {
        Latch& latch;
        ~LetGo() { latch.release(); }
    } letGo{callbackHeld};
    onCall = [&](const Call&) { callbackHeld.pass(); };
    const std::string path = folder / "stopped.u7";
    const std::int32_t download = U7_NET_DVR_GetFileByTime(user, kFirstChannel, &kBegin, &kEnd, path.c_str());
    ASSERT_GT(download, 0);
    ASSERT_TRUE(U7_NET_DVR_SetPlayDataCallBack(download, collect, kUserWord));
    const auto data = link();
    ASSERT_GT(play(kRefusedIndex), 0);
    data->send(framed(FrameSource(kBeginSeconds).madeUp(1).front()));
    ASSERT_TRUE(callbackHeld.awaitHeld());

    // The second restart's answer waits, and the restart holds the turn meanwhile.
    const sim::Journal::Mark before = recorder.journal().mark();
    recorder.script(kStartStream, sim::Script().after(1).hold().once());
    recorder.service<sim::LiveStreams>().refuse(kRefusedIndex, -5);
    recorder.journal().await(kStartStream, 2, before);
    // So a stop made in the other login's platform callback ends the download at once, and then waits for its
    // callback. Should the test fail, the stop returns only after the test, once the latch lets the callback go.
    static std::atomic<pid_t> stopper{0};
    static std::atomic<bool> stopped{false};
    g_onPlatformMessage = [download] {
        stopper = threadId();
        // Whether the recorder is told depends on when the new login cuts the connection.
        U7_NET_DVR_StopGetFile(download);
        stopped = true;
    };
    U7_NET_DVR_SetPlatformCallBack(onPlatformMessage, 0);
    other.push(kSendMessage, R"(<PARAMETERS CMD="7" CONTENT="YWJj" SIZE="3"/>)");
    ASSERT_TRUE(eventually([] { return stopper != 0 && sleepsOnFutex(stopper); }));
    recorder.release();

    // The new login begins by logging out, while the download's end is still held.
    recorder.journal().await(sim::kLogout, before);
    callbackHeld.release();
    recorder.journal().await(sim::kLogin, before);
    EXPECT_TRUE(eventually([] { return stopped.load(); }));
}

}  // namespace
