// The alarm channel, and through it how a data session is started, stopped and restarted.

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>

#include "ControlTest.h"
#include "data/CCAPAlarmSession.h"
#include "support/ThreadEnds.h"
#include "support/Threads.h"

namespace {

using sim::le32;
using testing::ElementsAre;

constexpr int kStart = 0x3018;
constexpr int kStop = 0x3019;

sim::Options withServerVersion(int version) {
    sim::Options options;
    options.serverVersion = version;
    return options;
}

class AlarmChannelTest : public test::SdkTest, public testing::WithParamInterface<int> {
protected:
    AlarmChannelTest() : SdkTest(withServerVersion(GetParam())) {
        U7_NET_DVR_SetDVRMessageCallBack(onAlarm, this);
        recorder.on(kStart, [](sim::Exchange&) {});
    }

    // Sends one alarm with no alarmer and waits until it has been delivered.
    void raise(sim::Connection& link, int command) {
        link.send(sim::frame(le32(command) + le32(0), 0x20));
        ASSERT_TRUE(test::eventually(
            [&] { return testing::Value(alarms(), testing::Contains(std::to_string(command) + " - ")); }));
    }

    std::vector<std::string> alarms() {
        const std::lock_guard lock(m_mutex);
        return m_alarms;
    }

    std::function<void()> insideCallback;

private:
    static void onAlarm(std::int32_t command, VEXO_NET_DVR_ALARMER* alarmer, char* info, std::uint32_t size,
                        void* self) {
        auto* test = static_cast<AlarmChannelTest*>(self);
        const std::lock_guard lock(test->m_mutex);
        const bool stamped =
            alarmer && alarmer->dwUserValid == 1 && alarmer->iUserID == test->user && alarmer->byDevice[359] == 'a';
        test->m_alarms.push_back(std::to_string(command) +
                                 (stamped   ? " A "
                                  : alarmer ? " ? "
                                            : " - ") +
                                 std::string(info, info + size));
        if (test->insideCallback) {
            test->insideCallback();
        }
    }

    std::mutex m_mutex;
    std::vector<std::string> m_alarms;
};

// Every version above 0 acts as 1.
INSTANTIATE_TEST_SUITE_P(ServerVersion, AlarmChannelTest, testing::Values(0, 2));

TEST_P(AlarmChannelTest, DeliversWellFormedAlarmsAndIgnoresTheRest) {
    ASSERT_GT(U7_NET_DVR_SetupAlarmChan(user), 0);
    const auto link = recorder.awaitConnection(sim::Port::Data);
    const std::string alarmer(372, 'a');
    const std::string record(164, 'r');
    link->send(sim::frame(le32(1) + alarmer + record) + sim::frame(le32(2) + alarmer + "odd size") +
               sim::frame(le32(3) + alarmer + le32(2) + "xyz", 0x20) + sim::frame(le32(4) + le32(3) + "xyz", 0x20) +
               sim::frame(le32(5) + "short") + sim::frame(le32(6) + le32(4) + "xyz", 0x20) +
               sim::frame(le32(7) + alarmer, 0x20) + sim::frame(le32(8) + le32(0), 0x21) + sim::frame("", 0x20));
    raise(*link, 9);
    EXPECT_THAT(alarms(), ElementsAre("1 A " + record, "2 A ", "3 A xy", "4 - xyz", "9 - "));
}

TEST_P(AlarmChannelTest, ARefusedStartIsRolledBack) {
    recorder.script(kStart, sim::Script().refuse(sim::kNoRight).hold().once());
    std::future<std::int32_t> start = std::async(std::launch::async, U7_NET_DVR_SetupAlarmChan, user);
    recorder.journal().await(kStart);
    if (GetParam() == 0) {
        recorder.awaitConnection(sim::Port::Data);
    } else {
        EXPECT_TRUE(recorder.connections(sim::Port::Data).empty()) << "only version 0 connects before the answer";
    }
    recorder.release();
    EXPECT_EQ(start.get(), -1);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 2U);
    EXPECT_TRUE(test::eventually([&] { return recorder.connections(sim::Port::Data).empty(); }));
    recorder.drop();
    ASSERT_TRUE(sdk.awaitReport(0x9001));
    EXPECT_EQ(sdk.reports().size(), 3U) << "no alarm session is left to be named";
}

TEST_P(AlarmChannelTest, ASecondReplacesTheFirstAndClosesFromItsOwnCallback) {
    std::atomic<std::int32_t> handle{-1};
    insideCallback = [&] { EXPECT_EQ(U7_NET_DVR_CloseAlarmChan(handle), 1U); };
    const std::int32_t first = U7_NET_DVR_SetupAlarmChan(user);
    const auto firstLink = recorder.awaitConnection(sim::Port::Data);
    handle = U7_NET_DVR_SetupAlarmChan(user);
    EXPECT_EQ(firstLink->receiveAll(), "");
    EXPECT_FAILS_WITH(U7_NET_DVR_CloseAlarmChan(first), 17);

    const auto link = recorder.awaitConnection(sim::Port::Data);
    link->send(sim::frame(le32(1) + le32(0), 0x20) + sim::frame(le32(2) + le32(0), 0x20));
    recorder.journal().await(kStop);
    EXPECT_EQ(link->receiveAll(), "");
    sdk.stop();
    EXPECT_THAT(alarms(), ElementsAre("1 - "));
}

TEST_P(AlarmChannelTest, ComesBackUnderItsHandleAfterEitherConnectionIsLost) {
    const std::int32_t handle = U7_NET_DVR_SetupAlarmChan(user);
    // Half a frame, which must not swallow the first alarm of the next connection.
    const auto link = recorder.awaitConnection(sim::Port::Data);
    link->send(sim::frame(std::string(3000, 'x')).substr(0, 100));
    link->finish();
    ASSERT_TRUE(sdk.awaitReport(0x8016));
    raise(*recorder.awaitConnection(sim::Port::Data), 1);
    EXPECT_THAT(recorder.journal().types(), ElementsAre(sim::kLogin, kStart, kStop, kStart));

    recorder.drop(sim::Port::Control);
    ASSERT_TRUE(sdk.awaitReport(0x8016, 2));
    raise(*recorder.awaitConnection(sim::Port::Data), 2);
    EXPECT_THAT(sdk.reportsOf(handle), ElementsAre(0x8002, 0x8006, 0x8016, 0x8002, 0x8006, 0x8002, 0x8006, 0x8016));
    EXPECT_EQ(U7_NET_DVR_CloseAlarmChan(handle), 1U);
}

TEST_P(AlarmChannelTest, TwoFailedRestartsRebuildTheControlConnection) {
    U7_NET_DVR_SetupAlarmChan(user);
    recorder.script(kStart, sim::Script().refuse(sim::kNoRight).times(2));
    recorder.awaitConnection(sim::Port::Data)->close();
    ASSERT_TRUE(sdk.awaitReport(0x8016));
    EXPECT_THAT(sdk.reportsOf(0), ElementsAre(0x8000, 0x9000, 0x9001));
    EXPECT_EQ(recorder.journal().count(kStart), 4U);
    recorder.journal().await(sim::kLogout);
}

class AlarmCallbackEndingItsThread : public test::SdkTest, public testing::WithParamInterface<test::ThreadEnd> {
protected:
    AlarmCallbackEndingItsThread() {
        end = GetParam();
        const std::lock_guard lock(s_mutex);
        s_threads.clear();
    }

    void SetUp() override {
        SdkTest::SetUp();
        recorder.on(kStart, [](sim::Exchange&) {});
    }

    static void onAlarm(std::int32_t command, VEXO_NET_DVR_ALARMER*, char*, std::uint32_t, void*) {
        {
            const std::lock_guard lock(s_mutex);
            s_threads.push_back({command, test::threadId()});
        }
        test::endThisThread(end);
    }

    /// The command of each alarm delivered, and the thread that delivered it.
    static std::vector<std::pair<std::int32_t, pid_t>> threads() {
        const std::lock_guard lock(s_mutex);
        return s_threads;
    }

    static inline std::atomic<test::ThreadEnd> end{test::ThreadEnd::Exit};
    static inline std::mutex s_mutex;
    static inline std::vector<std::pair<std::int32_t, pid_t>> s_threads;
};

INSTANTIATE_TEST_SUITE_P(Ends, AlarmCallbackEndingItsThread, test::kThreadEnds, test::nameOf);

TEST_P(AlarmCallbackEndingItsThread, HasTheNextAlarmsDeliveredAndLeavesTheChannelToBeClosed) {
    U7_NET_DVR_SetDVRMessageCallBack(onAlarm, nullptr);
    const std::int32_t handle = U7_NET_DVR_SetupAlarmChan(user);
    const auto link = recorder.awaitConnection(sim::Port::Data);
    // The second arrives with the first, the third only after the first thread has gone.
    link->send(sim::frame(le32(1) + le32(0), 0x20) + sim::frame(le32(2) + le32(0), 0x20));
    ASSERT_TRUE(test::eventually([] { return threads().size() == 2; }));
    link->send(sim::frame(le32(3) + le32(0), 0x20));
    ASSERT_TRUE(test::eventually([] { return threads().size() == 3; }));

    const auto delivered = threads();
    EXPECT_THAT(delivered,
                ElementsAre(testing::Pair(1, testing::_), testing::Pair(2, testing::_), testing::Pair(3, testing::_)));
    for (const auto& [command, thread] : delivered) {
        EXPECT_TRUE(test::eventually([thread = thread] {
            return !std::filesystem::exists("/proc/self/task/" + std::to_string(thread));
        })) << "the thread of alarm "
            << command << " ends as its callback returns";
    }
    EXPECT_EQ(U7_NET_DVR_CloseAlarmChan(handle), 1U);
    recorder.journal().await(kStop);
    EXPECT_EQ(U7_NET_DVR_Logout(user), 1U);
    recorder.journal().await(sim::kLogout);
}

TEST(AlarmSession, AsksForARestartAfterThreeSilentMinutes) {
    const sim::Recorder recorder;
    const auto link = std::make_shared<Connection>();
    ASSERT_TRUE(link->Connect(sim::Recorder::kAddress, recorder.port(sim::Port::Data)));
    CCAPAlarmSession session(1);
    session.SetSocket(link);
    int seconds = 0;
    for (; seconds < 1000 && !session.IsReconnect(); ++seconds) {
        session.OnDetectTime();
    }
    EXPECT_EQ(seconds, 181);
}

}  // namespace
