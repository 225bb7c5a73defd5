// The platform callback runs on the thread that reads its device's answers. What it calls must not hold those answers,
// or another device's, up: other callers would be told of a time-out that never was. Nor may a callback that ends that
// thread leave its login's callers waiting, or hold up the other devices' callbacks.

#include <future>
#include <mutex>
#include <thread>

#include "ControlTest.h"
#include "support/ThreadEnds.h"
#include "support/Threads.h"

namespace {

using namespace test;
using namespace std::chrono_literals;

constexpr int kGetWorkState = 0x300A;
constexpr int kGetAlarmOutputs = 0x300C;
constexpr int kStopStream = 0x1004;
constexpr int kStopAlarms = 0x3019;
constexpr int kLogout = 0x1001;
constexpr int kSendMessage = 0x6000;
constexpr std::uint8_t kData[] = {1};
constexpr const char* kReply = R"(<PARAMETERS CMD="7" CONTENT="YWJj" SIZE="3"/>)";
// Far below the time-out of an answer, and far above a turn that sends nothing.
constexpr auto kAtOnce = 5s;

// The callback's user word has no room for a pointer.
std::function<void(std::int32_t userId)> g_onMessage;
std::atomic<int> g_inside{0};
std::atomic<bool> g_overlapped{false};
std::atomic<int> g_delivered{0};

std::mutex g_orderMutex;
std::vector<std::pair<std::int32_t, std::uint32_t>> g_order;  ///< the user ID and command of each call

void onMessage(std::int32_t userId, std::uint32_t command, std::uint8_t*, std::uint32_t, std::uint32_t) {
    g_overlapped = g_overlapped || g_inside++ != 0;
    if (g_onMessage) {
        g_onMessage(userId);
    }
    {
        const std::lock_guard lock(g_orderMutex);
        g_order.emplace_back(userId, command);
    }
    --g_inside;
    ++g_delivered;
}

class PlatformCallback : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        g_delivered = 0;
        g_inside = 0;
        g_overlapped = false;
        g_order.clear();
        U7_NET_DVR_SetPlatformCallBack(onMessage, 0);
        recorder.answer(kSendMessage, kReply);
    }

    void TearDown() override {
        SdkTest::TearDown();
        g_onMessage = nullptr;
    }

    [[nodiscard]] static bool awaitDelivered(int count) {
        return eventually([&] { return g_delivered >= count; });
    }

    [[nodiscard]] static bool awaitDeliveredTo(std::int32_t userId) {
        return eventually([&] {
            const std::lock_guard lock(g_orderMutex);
            return std::any_of(g_order.begin(), g_order.end(), [&](const auto& call) { return call.first == userId; });
        });
    }

    /// Has the callback of the device's next reply do `first`, and then end its thread so; waits until the thread is
    /// gone.
    void endReaderOf(std::int32_t userId, ThreadEnd end, const std::function<void()>& first = nullptr) {
        std::atomic<pid_t> reader{0};
        g_onMessage = [&, userId, end](std::int32_t from) {
            if (from == userId) {
                if (first) {
                    first();
                }
                // Nothing of this callback is read once the test has seen the thread's number, and may replace it.
                const ThreadEnd how = end;
                reader = threadId();
                endThisThread(how);
            }
        };
        U7_NET_DVR_SendMessage(userId, 7, kData, sizeof kData);
        ASSERT_TRUE(eventually([&] { return reader != 0 && !isRunning(reader); }));
        g_onMessage = nullptr;
    }
};

/// The handles that a row's call may use.
struct Handles {
    std::int32_t user;
    std::int32_t stream;
    std::int32_t alarms;
};

/// A call that the callback makes while another thread waits for an answer that the callback holds back.
struct InCallback {
    const char* name;
    std::function<std::uint32_t(const Handles&)> call;
    std::uint32_t result;
    std::uint32_t error;
    /// What the device is told, once the other call is done; 0 for nothing.
    int message;
    /// Fails with U7_ERR_PARAMETER once the call has taken effect; may be null.
    std::function<std::int32_t(const Handles&)> gone;
};

void PrintTo(const InCallback& row, std::ostream* out) {
    *out << row.name;
}

const InCallback kCalls[] = {
    {"StopRealPlay", [](const Handles& h) { return U7_NET_DVR_StopRealPlay(h.stream); }, 1, U7_ERR_TIMEOUT, kStopStream,
     [](const Handles& h) { return static_cast<std::int32_t>(U7_NET_DVR_StopRealPlay(h.stream)); }},
    {"CloseAlarmChan", [](const Handles& h) { return U7_NET_DVR_CloseAlarmChan(h.alarms); }, 1, U7_ERR_TIMEOUT,
     kStopAlarms, [](const Handles& h) { return static_cast<std::int32_t>(U7_NET_DVR_CloseAlarmChan(h.alarms)); }},
    {"Logout", [](const Handles& h) { return U7_NET_DVR_Logout(h.user); }, 1, U7_ERR_TIMEOUT, kLogout,
     [](const Handles& h) { return U7_NET_DVR_IsValidUserID(h.user) + 1; }},
    // To every device, the callback's own included.
    {"SendMessageToAll", [](const Handles&) { return U7_NET_DVR_SendMessage(0, 7, kData, sizeof kData); }, 1,
     U7_ERR_TIMEOUT, kSendMessage, nullptr},
    {"GetRealPlayInfo",
     [](const Handles& h) {
         std::uint32_t bitRate = 0;
         std::uint32_t frameRate = 0;
         return U7_NET_DVR_GetRealPlayInfo(h.stream, &bitRate, &frameRate);
     },
     0, U7_ERR_BUSY, 0, nullptr},
    {"SaveRealDataV2", [](const Handles& h) { return U7_NET_DVR_SaveRealDataV2(h.stream, 1); }, 0, U7_ERR_BUSY, 0,
     nullptr},
    // A request to the callback's own device: its answer could be read only by this thread.
    {"GetDVRConfig",
     [](const Handles& h) {
         VEXO_NET_DVR_NTPCFG ntp{};
         std::uint32_t filled = 0;
         return U7_NET_DVR_GetDVRConfig(h.user, U7_NET_DVR_GET_NTPCFG, U7_NET_DVR_NO_CHANNEL, &ntp, sizeof ntp,
                                        &filled);
     },
     0, U7_ERR_BUSY, 0, nullptr},
    {"SendRemoteControl", [](const Handles& h) { return U7_NET_DVR_SendRemoteControl(h.user, 7, kData, sizeof kData); },
     0, U7_ERR_BUSY, 0, nullptr},
};

class PlatformCallbackCall : public PlatformCallback, public testing::WithParamInterface<InCallback> {};

INSTANTIATE_TEST_SUITE_P(Calls, PlatformCallbackCall, testing::ValuesIn(kCalls),
                         [](const testing::TestParamInfo<InCallback>& row) { return std::string(row.param.name); });

TEST_P(PlatformCallbackCall, TakesEffectAtOnceAndLetsAnotherCallHaveItsAnswer) {
    const InCallback& row = GetParam();
    const VEXO_NET_DVR_REALPLAYREQ request{1, 0, {}, nullptr};
    const Handles handles{user, U7_NET_DVR_RealPlay(user, &request, nullptr, nullptr, 0),
                          U7_NET_DVR_SetupAlarmChan(user)};
    ASSERT_GT(handles.stream, 0);
    ASSERT_GT(handles.alarms, 0);

    const sim::Journal::Mark before = recorder.journal().mark();
    sim::Journal::Mark inCallback{};
    std::atomic<bool> first{true};
    std::promise<void> entered;
    std::uint32_t result = ~0U;
    std::uint32_t error = ~0U;
    g_onMessage = [&](std::int32_t) {
        // A message of the row's own call is answered too.
        if (!first.exchange(false)) {
            return;
        }
        inCallback = recorder.journal().mark();
        entered.set_value();
        // The other call is out, and its answer waits behind this callback.
        recorder.journal().await(kGetWorkState, before);
        result = row.call(handles);
        error = U7_NET_DVR_GetLastError();
    };
    U7_NET_DVR_SendMessage(user, 7, kData, sizeof kData);
    ASSERT_EQ(entered.get_future().wait_for(40s), std::future_status::ready);
    std::future<std::uint32_t> other = std::async(std::launch::async, [&] {
        VEXO_NET_DVR_WORKSTATE state{};
        return U7_NET_DVR_GetDVRWorkState(user, &state);
    });
    ASSERT_TRUE(awaitDelivered(1));
    EXPECT_EQ(other.get(), 1U);

    EXPECT_EQ(result, row.result);
    EXPECT_EQ(error, row.error);
    if (row.message != 0) {
        EXPECT_EQ(recorder.journal().await(row.message, inCallback).type, row.message);
    }
    if (row.gone) {
        EXPECT_EQ(row.gone(handles), 0);
        EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);
    }
}

TEST_F(PlatformCallback, OnItsOwnDeviceARequestIsBusyAtOnceAndOneThatOnlySendsGoesOutWhenTheTurnIsFree) {
    std::uint32_t asked = ~0U;
    std::uint32_t askError = ~0U;
    std::uint32_t sent = ~0U;
    // The answer may come before the message's own call has let go of the turn, which is then not free.
    std::promise<void> turnFree;
    g_onMessage = [&, freed = turnFree.get_future().share()](std::int32_t userId) {
        freed.wait();
        VEXO_NET_DVR_WORKSTATE state{};
        asked = U7_NET_DVR_GetDVRWorkState(userId, &state);
        askError = U7_NET_DVR_GetLastError();
        sent = U7_NET_DVR_SendRemoteControl(userId, 7, kData, sizeof kData);
    };
    const sim::Journal::Mark before = recorder.journal().mark();
    U7_NET_DVR_SendMessage(user, 7, kData, sizeof kData);
    turnFree.set_value();
    ASSERT_TRUE(awaitDelivered(1));
    EXPECT_EQ(asked, 0U);
    EXPECT_EQ(askError, U7_ERR_BUSY);
    EXPECT_EQ(sent, 1U);
    EXPECT_EQ(recorder.journal().await(0x6001, before).type, 0x6001);
    // Nothing of the refused request went out: the next one is answered as its own.
    VEXO_NET_DVR_WORKSTATE state{};
    EXPECT_EQ(U7_NET_DVR_GetDVRWorkState(user, &state), 1U);
    EXPECT_EQ(recorder.journal().count(kGetWorkState, before), 1U);
}

// A request made meanwhile sets the answer that it awaits, and then none.
TEST_F(PlatformCallback, AReplyThatComesOnlyAfterTheNextRequestStillReachesIt) {
    recorder.script(kSendMessage, sim::Script().answer(kReply).hold().once());
    U7_NET_DVR_SendMessage(user, 7, kData, sizeof kData);
    roundTrip(user);
    recorder.release();
    // The reply comes ahead of this answer, and the thread that reads both runs the callback before it reads on.
    roundTrip(user);
    EXPECT_EQ(g_delivered, 1);
}

TEST_F(PlatformCallback, AnotherDevicesAnswerComesWhileOneDevicesCallbackRuns) {
    const std::int32_t second = logIn(recorder);
    ASSERT_GT(second, 0);
    std::atomic<bool> first{true};
    std::uint32_t result = ~0U;
    g_onMessage = [&](std::int32_t userId) {
        if (first.exchange(false)) {
            // The other device's message has come too, ahead of the answer below.
            EXPECT_TRUE(eventually([&] { return recorder.journal().count(kSendMessage) == 2; }));
            VEXO_NET_DVR_WORKSTATE state{};
            result = U7_NET_DVR_GetDVRWorkState(userId == user ? second : user, &state);
        }
    };
    EXPECT_EQ(U7_NET_DVR_SendMessage(0, 7, kData, sizeof kData), 1U);
    ASSERT_TRUE(awaitDelivered(2));
    EXPECT_EQ(result, 1U);
    EXPECT_FALSE(g_overlapped);
}

TEST_F(PlatformCallback, OnAnotherDevicesHandleACallAnswersBusyAndAStopTakesEffect) {
    sim::Recorder other;
    const std::int32_t otherUser = logIn(other);
    const VEXO_NET_DVR_REALPLAYREQ request{1, 0, {}, nullptr};
    const std::int32_t stream = U7_NET_DVR_RealPlay(otherUser, &request, nullptr, nullptr, 0);
    ASSERT_GT(stream, 0);
    other.script(kGetAlarmOutputs, sim::Script().hold().once());
    std::future<std::uint32_t> held = std::async(std::launch::async, [&] {
        VEXO_NET_DVR_ALARMOUTSTATUS outputs;
        return U7_NET_DVR_GetAlarmOut(otherUser, &outputs);
    });
    other.journal().await(kGetAlarmOutputs);

    std::uint32_t info = ~0U;
    std::uint32_t infoError = ~0U;
    std::uint32_t stopped = ~0U;
    g_onMessage = [&](std::int32_t) {
        std::uint32_t bitRate = 0;
        std::uint32_t frameRate = 0;
        info = U7_NET_DVR_GetRealPlayInfo(stream, &bitRate, &frameRate);
        infoError = U7_NET_DVR_GetLastError();
        stopped = U7_NET_DVR_StopRealPlay(stream);
    };
    U7_NET_DVR_SendMessage(user, 7, kData, sizeof kData);
    ASSERT_TRUE(awaitDelivered(1));
    EXPECT_EQ(info, 0U);
    EXPECT_EQ(infoError, U7_ERR_BUSY);
    EXPECT_EQ(stopped, 1U);

    other.release();
    EXPECT_EQ(held.get(), 1U);
    other.journal().await(kStopStream);
    EXPECT_EQ(U7_NET_DVR_StopRealPlay(stream), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);
}

TEST_F(PlatformCallback, EachDevicesRepliesComeInTheirOrderOneCallbackAtATime) {
    sim::Recorder other;
    const std::int32_t otherUser = logIn(other);
    for (const int command : {1, 2}) {
        const std::string reply = R"(<PARAMETERS CMD=")" + std::to_string(command) + R"(" CONTENT="YWJj" SIZE="3"/>)";
        other.script(kSendMessage, sim::Script().where("CMD", command).answer(reply));
    }
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    g_onMessage = [&](std::int32_t userId) {
        if (userId == user) {
            entered.set_value();
            released.wait();
        }
    };
    U7_NET_DVR_SendMessage(user, 7, kData, sizeof kData);
    ASSERT_EQ(entered.get_future().wait_for(40s), std::future_status::ready);
    U7_NET_DVR_SendMessage(otherUser, 1, kData, sizeof kData);
    U7_NET_DVR_SendMessage(otherUser, 2, kData, sizeof kData);
    other.journal().await(kSendMessage, 2);
    // A round trip: the replies came before its answer, which the other device's thread has read by now.
    VEXO_NET_DVR_WORKSTATE state{};
    EXPECT_EQ(U7_NET_DVR_GetDVRWorkState(otherUser, &state), 1U);
    release.set_value();

    ASSERT_TRUE(awaitDelivered(3));
    EXPECT_FALSE(g_overlapped);
    const std::lock_guard lock(g_orderMutex);
    EXPECT_THAT(g_order, testing::ElementsAre(std::pair(user, 7U), std::pair(otherUser, 1U), std::pair(otherUser, 2U)));
}

class PlatformCallbackEndingItsThread : public PlatformCallback, public testing::WithParamInterface<ThreadEnd> {};

INSTANTIATE_TEST_SUITE_P(Ends, PlatformCallbackEndingItsThread, kThreadEnds, nameOf);

TEST_P(PlatformCallbackEndingItsThread, LeavesItsLoginFailingAtOnceAndTheOtherDevicesCallbacksGoingOn) {
    sim::Recorder other;
    other.answer(kSendMessage, kReply);
    const std::int32_t otherUser = logIn(other);
    ASSERT_GT(otherUser, 0);
    // The recorder never answers: a request that awaits an answer ends with a lost connection, or with its time-out.
    recorder.script(kGetVideoLoss, sim::Script().silent());
    const sim::Journal::Mark before = recorder.journal().mark();
    // One is under way as the thread ends.
    std::future<std::uint32_t> underWay;
    ASSERT_NO_FATAL_FAILURE(endReaderOf(user, GetParam(), [&] {
        underWay = std::async(std::launch::async, [&] { return readVideoLoss(user); });
        recorder.journal().await(kGetVideoLoss, before);
    }));
    ASSERT_EQ(underWay.wait_for(kAtOnce), std::future_status::ready) << "it waits for its answer";
    EXPECT_EQ(underWay.get(), U7_ERR_TIMEOUT);

    // Those that come afterwards are not sent.
    std::future<std::uint32_t> asked = std::async(std::launch::async, [&] { return readVideoLoss(user); });
    ASSERT_EQ(asked.wait_for(kAtOnce), std::future_status::ready) << "it waits for an answer";
    EXPECT_EQ(asked.get(), U7_ERR_SEND);
    EXPECT_FAILS_WITH(U7_NET_DVR_SendRemoteControl(user, 7, kData, sizeof kData), U7_ERR_SEND);
    // As on a lost connection, a live-stream start is the exception.
    const VEXO_NET_DVR_REALPLAYREQ live{1, 0, {}, nullptr};
    EXPECT_EQ(U7_NET_DVR_RealPlay(user, &live, nullptr, nullptr, 0), -1);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);

    // Were it to wait for the callback that ended its thread, it would never return; so it has a thread of its own.
    const auto set = std::make_shared<std::promise<void>>();
    std::thread setter([set] {
        U7_NET_DVR_SetPlatformCallBack(onMessage, 0);
        set->set_value();
    });
    const bool returned = set->get_future().wait_for(40s) == std::future_status::ready;
    if (returned) {
        setter.join();
    } else {
        setter.detach();
    }
    EXPECT_TRUE(returned) << "SetPlatformCallBack waits for the callback that ended its thread";
    U7_NET_DVR_SendMessage(otherUser, 7, kData, sizeof kData);
    EXPECT_TRUE(awaitDeliveredTo(otherUser));
}

// The stop waits for no answer, so that it goes out although no thread reads this login's answers any more.
TEST_P(PlatformCallbackEndingItsThread, SendsTheStopThatItHandedOverBeforeItEndedTheThread) {
    const std::int32_t alarms = U7_NET_DVR_SetupAlarmChan(user);
    ASSERT_GT(alarms, 0);
    recorder.script(kGetVideoLoss, sim::Script().silent());
    const sim::Journal::Mark before = recorder.journal().mark();
    std::future<std::uint32_t> underWay;
    std::uint32_t stopped = ~0U;
    ASSERT_NO_FATAL_FAILURE(endReaderOf(user, GetParam(), [&] {
        // The request has the device's turn, so the stop is handed over.
        underWay = std::async(std::launch::async, [&] { return readVideoLoss(user); });
        recorder.journal().await(kGetVideoLoss, before);
        stopped = U7_NET_DVR_CloseAlarmChan(alarms);
    }));
    EXPECT_EQ(stopped, 1U);
    EXPECT_EQ(underWay.get(), U7_ERR_TIMEOUT);
    EXPECT_EQ(recorder.journal().await(kStopAlarms, before).type, kStopAlarms);
}

// A stream whose restart fails calls for a new login, which would let the login's requests be answered again.
TEST_F(PlatformCallback, ALoginWithoutItsReaderIsNotRestoredWhenItsStreamIsLost) {
    static std::atomic<pid_t> s_streamThread{0};
    s_streamThread = 0;
    const auto onData = [](std::int32_t, std::uint32_t, std::uint8_t*, std::uint32_t, void*) {
        s_streamThread = threadId();
    };
    const VEXO_NET_DVR_REALPLAYREQ request{1, 0, {}, nullptr};
    const std::int32_t stream = U7_NET_DVR_RealPlay(user, &request, onData, nullptr, 0);
    ASSERT_GT(stream, 0);
    ASSERT_TRUE(eventually([&] { return s_streamThread != 0; }));
    ASSERT_NO_FATAL_FAILURE(endReaderOf(user, ThreadEnd::Exit));

    recorder.drop(sim::Port::Live);
    // The stream's thread asks for the restart, and then ends.
    ASSERT_TRUE(eventually([&] { return !isRunning(s_streamThread); }));
    // Restoring another login comes after that restart, which would have been reported first.
    sim::Recorder other;
    const std::int32_t otherUser = logIn(other);
    ASSERT_GT(otherUser, 0);
    other.drop();
    ASSERT_TRUE(sdk.awaitReport(VEXO_EXCEPTION_CONTROL_RESTORED));
    EXPECT_THAT(sdk.reportsOf(stream), testing::IsEmpty());
}

}  // namespace
