// A camera that the recorder goes on refusing, while its neighbours and a download of the same login run.
#include <gmock/gmock.h>

#include <chrono>
#include <mutex>

#include "RecordingsTest.h"
#include "simulator/LiveStreams.h"

namespace {

using namespace test;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int kStartStream = sim::LiveStreams::kStart;

class RefusedStream : public RecordingsTest {
protected:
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

}  // namespace
