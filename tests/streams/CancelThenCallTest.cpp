// A callback that cancels its own thread and then calls the SDK: the call runs to its end, so the device hears of it
// and whatever the call gives back is given back; the cancel takes effect only as the callback returns.

#include <pthread.h>

#include <atomic>
#include <functional>

#include "LiveTest.h"
#include "RecordingsTest.h"
#include "simulator/Peripherals.h"
#include "support/Threads.h"

namespace {

using namespace test;

constexpr std::uint8_t kMessage[] = {1};
constexpr int kSendMessage = 0x6000;

/// The handles that a callback's call may use: `other` is a live stream that no callback belongs to.
struct Handles {
    std::int32_t user = -1;
    std::int32_t other = -1;
    std::int32_t alarms = -1;
};

/// What the callback calls once it has cancelled its thread, and the message that the device must then be sent.
struct CallRow {
    const char* name;
    std::uint32_t (*call)(const Handles& handles);
    int message;
};

const CallRow kCalls[] = {
    {"Logout", [](const Handles& h) { return U7_NET_DVR_Logout(h.user); }, sim::kLogout},
    {"StopRealPlay", [](const Handles& h) { return U7_NET_DVR_StopRealPlay(h.other); }, sim::LiveStreams::kStop},
    {"CloseAlarmChan", [](const Handles& h) { return U7_NET_DVR_CloseAlarmChan(h.alarms); }, sim::Alarms::kStop},
};

enum class Source { Live, PlayBack, Alarm, Exception, Platform };

struct Row {
    Source source;
    CallRow call;
};

std::string nameOf(const testing::TestParamInfo<Row>& row) {
    const char* const sources[] = {"Live", "PlayBack", "Alarm", "Exception", "Platform"};
    return std::string(sources[static_cast<int>(row.param.source)]) + "Then" + row.param.call.name;
}

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.call.name;
}

std::vector<Row> allRows() {
    std::vector<Row> rows;
    for (const Source source : {Source::Live, Source::PlayBack, Source::Alarm, Source::Exception, Source::Platform}) {
        for (const CallRow& call : kCalls) {
            rows.push_back({source, call});
        }
    }
    return rows;
}

class CancelThenCall : public RecordingsTest, public testing::WithParamInterface<Row> {
protected:
    CancelThenCall() {
        recorder.service<sim::LiveStreams>().setSource([](int, sim::Connection&) {});
        s_row = GetParam().call;
        s_armed = false;
        s_returned = false;
    }

    void SetUp() override {
        // The SDK and the recorder are up, and nothing is logged in yet. The SDK's threads make their descriptors
        // only once they run, which on a busy machine can be well after the start.
        ASSERT_TRUE(eventually(othersAsleep));
        m_threads = runningThreads();
        m_descriptors = descriptors();
        RecordingsTest::SetUp();
    }

    /// The first callback of the armed kind cancels its thread and makes the row's call.
    static void act() {
        if (s_armed.exchange(false)) {
            pthread_cancel(pthread_self());
            s_result = s_row.call(s_handles);
            s_returned = true;
        }
    }

    static void onLive(std::int32_t, std::uint32_t type, std::uint8_t*, std::uint32_t, void*) {
        if (type == VEXO_DATA_VIDEO) {
            act();
        }
    }
    static void onAlarm(std::int32_t, VEXO_NET_DVR_ALARMER*, char*, std::uint32_t, void*) { act(); }
    static void onException(std::uint32_t type, std::int32_t, std::int32_t, void*) {
        if (type == VEXO_EXCEPTION_LIVE_LOST) {
            act();
        }
    }
    static void onPlatform(std::int32_t, std::uint32_t, std::uint8_t*, std::uint32_t, std::uint32_t) { act(); }

    std::int32_t startLive(VEXO_REALDATA_CALLBACK callback) {
        const std::size_t before = recorder.connections(sim::Port::Live).size();
        const VEXO_NET_DVR_REALPLAYREQ request{kFirstChannel, 0, {}, nullptr};
        const std::int32_t handle = U7_NET_DVR_RealPlay(user, &request, callback, nullptr, 1);
        EXPECT_GT(handle, 0);
        EXPECT_TRUE(eventually([&] { return recorder.connections(sim::Port::Live).size() == before + 1; }));
        return handle;
    }

    /// Starts what calls back of `source`, arms it, and makes it call back.
    void provoke(Source source) {
        switch (source) {
        case Source::Live: {
            m_own = startLive(onLive);
            const auto connection = recorder.connections(sim::Port::Live).back();
            s_armed = true;
            connection->send(packetsOf(camera.video(1, "key")));
            break;
        }
        case Source::PlayBack: {
            acceptByHand();
            onCall = [](const Call&) { act(); };
            m_playBack = playBack();
            ASSERT_EQ(control(m_playBack, VEXO_PLAY_START), 1);
            s_armed = true;
            link()->send(framed(camera.video(1, "key")));
            break;
        }
        case Source::Alarm:
            s_armed = true;
            EXPECT_TRUE(eventually([&] { return recorder.service<sim::Alarms>().raise(0x4000, "motion"); }));
            break;
        case Source::Exception: {
            U7_NET_DVR_SetExceptionCallBack(0, 0, onException, nullptr);
            m_own = startLive(nullptr);
            const auto connection = recorder.connections(sim::Port::Live).back();
            s_armed = true;
            connection->close();
            break;
        }
        case Source::Platform:
            U7_NET_DVR_SetPlatformCallBack(onPlatform, 0);
            recorder.answer(kSendMessage, R"(<PARAMETERS CMD="7" CONTENT="YWJj" SIZE="3"/>)");
            s_armed = true;
            EXPECT_EQ(U7_NET_DVR_SendMessage(user, 7, kMessage, sizeof kMessage), 1U);
            break;
        }
    }

    /// Stops what is left, logs out, and waits until the process holds what it held before the login.
    void expectBackToWhereItWas() {
        U7_NET_DVR_StopRealPlay(m_own);
        U7_NET_DVR_StopRealPlay(s_handles.other);
        U7_NET_DVR_CloseAlarmChan(s_handles.alarms);
        U7_NET_DVR_StopPlayBack(m_playBack);
        U7_NET_DVR_Logout(user);
        const bool back = eventually([&] {
            return recorder.sessions().empty() && recorder.connections(sim::Port::Live).empty() &&
                   recorder.connections(sim::Port::Data).empty() && runningThreads() == m_threads &&
                   descriptors().size() == m_descriptors.size();
        });
        EXPECT_TRUE(back) << runningThreads() << " threads for " << m_threads << "; new:\n"
                          << newDescriptors(m_descriptors, descriptors());
    }

    static inline CallRow s_row{};
    static inline Handles s_handles;
    static inline std::atomic<bool> s_armed{false};
    static inline std::atomic<bool> s_returned{false};
    static inline std::atomic<std::uint32_t> s_result{0};

private:
    FrameSource camera{kBeginSeconds};
    std::size_t m_threads = 0;
    Descriptors m_descriptors;
    std::int32_t m_own = -1;
    std::int32_t m_playBack = -1;
};

INSTANTIATE_TEST_SUITE_P(Rows, CancelThenCall, testing::ValuesIn(allRows()), nameOf);

TEST_P(CancelThenCall, RunsTheCallToItsEndAndEndsTheThreadAsTheCallbackReturns) {
    const Row& row = GetParam();
    U7_NET_DVR_SetDVRMessageCallBack(onAlarm, nullptr);
    s_handles.user = user;
    s_handles.alarms = U7_NET_DVR_SetupAlarmChan(user);
    ASSERT_GT(s_handles.alarms, 0);
    s_handles.other = startLive(nullptr);
    const sim::Journal::Mark before = recorder.journal().mark();

    provoke(row.source);
    ASSERT_TRUE(eventually([] { return s_returned.load(); }));
    EXPECT_EQ(s_result, 1U);
    EXPECT_EQ(recorder.journal().await(row.call.message, before).type, row.call.message);
    if (row.call.message == sim::kLogout) {
        EXPECT_TRUE(eventually([&] { return recorder.sessions().empty(); }));
        EXPECT_EQ(U7_NET_DVR_IsValidUserID(user), -1);
    }
    expectBackToWhereItWas();
}

}  // namespace
