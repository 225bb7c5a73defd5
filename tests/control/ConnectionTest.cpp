// Keeping a connection alive, losing it and getting it back.

#include <algorithm>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "ControlTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr std::uint32_t kLost = 0x8000;
constexpr std::uint32_t kRestored = 0x9001;

using ConnectionTest = test::SdkTest;

TEST_F(ConnectionTest, HeartbeatsKeepAnIdleLoginAliveAndLeaveTheLastErrorAlone) {
    recorder.refuse(kGetVideoLoss, sim::kNoRight);
    EXPECT_EQ(readVideoLoss(user), 2U);
    const sim::Request heartbeat = recorder.journal().await(sim::kHeartbeat, 3);
    EXPECT_EQ(heartbeat.xml, "<MESSAGE VERSION=\"0\">\n\t<HEADER TYPE=\"4098\" />\n</MESSAGE>\n");
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 2U);
    EXPECT_TRUE(sdk.reports().empty());
}

TEST_F(ConnectionTest, ASilentDeviceDelaysNoOtherAndItsCloseWakesTheCaller) {
    sim::Recorder other;
    const std::int32_t otherUser = test::logIn(other);
    recorder.script(kGetVideoLoss, sim::Script().silent().once());
    std::future<std::uint32_t> stuck = std::async(std::launch::async, [&] { return readVideoLoss(user); });
    recorder.journal().await(kGetVideoLoss);

    EXPECT_EQ(readVideoLoss(otherUser), 0U);
    VEXO_NET_DVR_WORKSTATE state;
    EXPECT_FAILS_WITH(U7_NET_DVR_GetDVRWorkState(user, &state), 24);
    ASSERT_EQ(stuck.wait_for(0s), std::future_status::timeout);

    testing::internal::CaptureStdout();
    recorder.drop();
    EXPECT_EQ(stuck.get(), 10U);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("EventId[16497] TryWait Result[0]"))
        << "woken, not timed out";
}

TEST_F(ConnectionTest, AMuteRecorderIsGivenUp) {
    recorder.setSilent(true);
    ASSERT_TRUE(sdk.awaitReport(kLost));
    recorder.setSilent(false);
    ASSERT_TRUE(sdk.awaitReport(kRestored));
    EXPECT_EQ(readVideoLoss(user), 0U);
}

// A pass lasts a second while nothing comes, and the heartbeats mark the fifth and the tenth after the login's answer.
// The loss follows the second at once, not a pass later.
TEST_F(ConnectionTest, ARecorderThatFallsSilentAfterTheLoginAnswerIsGivenUpTenPassesLater) {
    using Clock = std::chrono::steady_clock;
    struct Stamps {
        std::mutex mutex;
        std::vector<Clock::time_point> times;
    };
    // The handler stays with the recorder after the test's body, so it owns what it writes.
    const auto heartbeats = std::make_shared<Stamps>();
    recorder.on(sim::kHeartbeat, [heartbeats](sim::Exchange& exchange) {
        exchange.answered = false;
        if (exchange.session.number == 1) {
            const std::lock_guard lock(heartbeats->mutex);
            heartbeats->times.push_back(Clock::now());
        }
    });
    ASSERT_TRUE(sdk.awaitReport(kLost));
    const Clock::time_point lost = Clock::now();
    // The recorder serves a connection's requests in turn, so once it has ended the first conversation, it has
    // stamped every heartbeat that the lost connection carried.
    ASSERT_TRUE(test::eventually([&] {
        const std::vector<sim::Session> sessions = recorder.sessions();
        return std::none_of(sessions.begin(), sessions.end(),
                            [](const sim::Session& each) { return each.number == 1; });
    }));

    const std::lock_guard lock(heartbeats->mutex);
    ASSERT_EQ(heartbeats->times.size(), 2U);
    const auto inMs = [](Clock::duration time) { return std::chrono::duration_cast<std::chrono::milliseconds>(time); };
    const auto pass = inMs(heartbeats->times[1] - heartbeats->times[0]) / 5;
    EXPECT_LT(inMs(lost - heartbeats->times[1]).count(), pass.count() / 2);
}

TEST_F(ConnectionTest, ARecorderThatStopsReadingIsGivenUp) {
    constexpr int kMessage = 0x6000;
    std::promise<void> unblock;
    recorder.on(kMessage, [blocked = unblock.get_future().share()](sim::Exchange&) { blocked.wait(); });
    const std::vector<std::uint8_t> data(500'000);
    while (U7_NET_DVR_SendMessage(user, 1, data.data(), data.size())) {
    }
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 8U);
    unblock.set_value();
    ASSERT_TRUE(sdk.awaitReport(kRestored));
    EXPECT_THAT(sdk.reportsOf(0), ElementsAre(0x8000, 0x9000, 0x9001));
    EXPECT_EQ(readVideoLoss(user), 0U);
}

TEST(Reconnection, LogsInAgainWithTheWholeAccountUnderTheSameId) {
    sim::Options options;
    options.password = "longer than fifteen characters";
    sim::Recorder recorder(options);
    recorder.on(sim::kLogin, [&](sim::Exchange& exchange) {
        exchange.session.user = options.user;
        exchange.parameters() = recorder.settings().get(sim::kLogin);
    });
    const test::Sdk sdk;
    const std::int32_t user = test::logIn(recorder);
    EXPECT_EQ(readVideoLoss(-1), 17U);
    recorder.drop();
    ASSERT_TRUE(sdk.awaitReport(kRestored));
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 17U) << "the SDK's own login is not the host's call";
    EXPECT_THAT(sdk.reportsOf(0), ElementsAre(0x8000, 0x9000, 0x9001));
    EXPECT_EQ(sdk.reports().back().userId, user);
    EXPECT_EQ(recorder.journal().await(sim::kLogin, 2).text("P"), options.password);
    EXPECT_EQ(readVideoLoss(user), 0U);
}

TEST_F(ConnectionTest, FailedAttemptsAreASecondApartAndEndWithTheLogout) {
    recorder.refuse(sim::kLogin, sim::kWrongPassword);
    const auto begin = std::chrono::steady_clock::now();
    recorder.drop();
    recorder.journal().await(sim::kLogin, 4);
    EXPECT_GE(std::chrono::steady_clock::now() - begin, 2s);
    EXPECT_TRUE(sdk.awaitReport(kLost, 4));
    EXPECT_EQ(U7_NET_DVR_IsValidUserID(user), 0);
    EXPECT_EQ(readVideoLoss(user), 8U);

    U7_NET_DVR_Logout(user);
    recorder.clearScripts();
    std::this_thread::sleep_for(1500ms);
    EXPECT_THAT(sdk.reportsOf(0), testing::Not(testing::Contains(kRestored)));
    EXPECT_TRUE(test::eventually([&] { return recorder.connections().empty(); }));
}

TEST_F(ConnectionTest, ALossRightAfterTheLoginAnswerIsNotMissedNorRetriedAtFullSpeed) {
    recorder.extend(sim::kLogin, [hangUps = std::make_shared<std::atomic<int>>(3)](sim::Exchange& exchange) {
        exchange.closeAfterAnswer = (*hangUps)-- > 0;
    });
    const auto begin = std::chrono::steady_clock::now();
    const std::int32_t second = test::logIn(recorder);
    ASSERT_TRUE(sdk.awaitReport(kRestored, 3));
    EXPECT_GE(std::chrono::steady_clock::now() - begin, 1900ms);
    EXPECT_EQ(readVideoLoss(second), 0U);
}

TEST_F(ConnectionTest, WithReconnectionOffTheDeviceStaysLost) {
    U7_NET_DVR_SetReconnect(30, 0);
    recorder.drop();
    ASSERT_TRUE(sdk.awaitReport(0x9000));
    EXPECT_EQ(readVideoLoss(user), 8U);
    sdk.stop();
    EXPECT_EQ(recorder.journal().count(sim::kLogin), 1U);
}

TEST_F(ConnectionTest, TheHostMayLogOutOrCleanUpFromTheExceptionCallback) {
    static std::atomic<int> done;
    done = 0;
    U7_NET_DVR_SetExceptionCallBack(
        0, 0,
        [](std::uint32_t, std::int32_t userId, std::int32_t, void*) {
            U7_NET_DVR_Logout(userId);
            if (done == 1) {
                U7_NET_DVR_Cleanup();
            }
            ++done;
        },
        nullptr);
    recorder.drop();
    ASSERT_TRUE(test::eventually([] { return done == 1; }));
    EXPECT_EQ(U7_NET_DVR_IsValidUserID(user), -1);

    test::logIn(recorder);
    recorder.drop();
    ASSERT_TRUE(test::eventually([] { return done == 2; }));
    EXPECT_EQ(U7_NET_DVR_GetErrorMsg(), nullptr);
    ASSERT_EQ(U7_NET_DVR_Init(), 1U);
    EXPECT_EQ(readVideoLoss(test::logIn(recorder)), 0U);
}

// Each channel's record carries the channel's number, so an answer that reaches the wrong caller shows.
TEST(Concurrency, EightThreadsReadWriteAndLogOutWhileLinksDrop) {
    constexpr int kThreads = 8;
    constexpr int kReadsEach = 150;
    sim::Recorder recorders[2];
    const test::Sdk sdk;
    std::atomic<std::int32_t> users[2];
    for (int device = 0; device < 2; ++device) {
        for (int channel = 0; channel < kThreads; ++channel) {
            recorders[device].settings().edit(kGetVideoLoss, channel,
                                              [&](sim::Element& record) { record.child("D").set("T0", channel + 1); });
        }
        users[device] = test::logIn(recorders[device]);
    }
    const auto work = [&](int channel) {
        for (int turn = 0, reads = 0; reads < kReadsEach; ++turn) {
            const int device = (turn + channel) % 2;
            std::int32_t user = users[device];
            VEXO_NET_DVR_VILOST record;
            if (readVideoLoss(user, &record, channel) != 0) {
                std::this_thread::sleep_for(1ms);
                continue;
            }
            EXPECT_EQ(record.ArmSchedule[0][0].StopMinute, channel);
            U7_NET_DVR_SetDVRConfig(user, 510, channel, &record, sizeof record);
            if (++reads % 50 == channel) {
                recorders[device].drop();
            } else if (reads % 50 == 20 + channel) {
                U7_NET_DVR_CloseAlarmChan(U7_NET_DVR_SetupAlarmChan(user));
                U7_NET_DVR_SetupAlarmChan(user);
                if (const std::int32_t fresh = test::logIn(recorders[device]); fresh > 0) {
                    U7_NET_DVR_Logout(users[device].exchange(fresh));
                }
            }
        }
    };
    std::vector<std::future<void>> threads;
    for (int channel = 1; channel <= kThreads; ++channel) {
        threads.push_back(std::async(std::launch::async, work, channel));
    }
    threads.clear();
    for (int device = 0; device < 2; ++device) {
        EXPECT_TRUE(test::eventually([&] { return readVideoLoss(users[device]) == 0; }));
        U7_NET_DVR_Logout(users[device]);
        EXPECT_TRUE(test::eventually([&] { return recorders[device].connections().empty(); }));
    }
}

}  // namespace
