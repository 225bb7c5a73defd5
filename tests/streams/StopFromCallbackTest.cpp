// Stops made from inside callbacks: one returns only once the stopped handle's callback has, unless that callback
// waits, directly or through others, for the stopping one.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <future>
#include <map>
#include <mutex>

#include "LiveTest.h"
#include "simulator/Peripherals.h"
#include "support/Threads.h"

namespace {

using namespace test;
using namespace std::chrono_literals;

constexpr int kSendMessage = 0x6000;

// The platform callback's user word has no room for a pointer.
std::function<void()> g_onPlatformMessage;

void onPlatformMessage(std::int32_t, std::uint32_t, std::uint8_t*, std::uint32_t, std::uint32_t) {
    if (g_onPlatformMessage) {
        g_onPlatformMessage();
    }
}

/// A handle whose callback runs `act` once, the first time that it is called with data.
struct Stream {
    void run() {
        if (!acting.exchange(true)) {
            thread = threadId();
            act();
            done = true;
        }
    }

    static void onLive(std::int32_t /*handle*/, std::uint32_t type, std::uint8_t*, std::uint32_t, void* user) {
        if (type == VEXO_DATA_VIDEO) {
            static_cast<Stream*>(user)->run();
        }
    }

    /// Whether its callback has returned from `act` or waits in the kernel.
    bool doneOrWaiting() const { return done || (thread != 0 && sleepsOnFutex(thread)); }

    std::function<void()> act;
    std::int32_t handle = -1;
    std::atomic<bool> acting{false};
    std::atomic<pid_t> thread{0};
    std::atomic<bool> done{false};
};

/// A callback that holds on until it is let go.
class Gate {
public:
    void pass() {
        std::unique_lock lock(m_mutex);
        m_open.wait(lock, [&] { return m_released; });
    }

    void release() {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_open.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_open;
    bool m_released = false;
};

class StopFromCallback : public LiveTest {
public:
    ~StopFromCallback() override { g_onPlatformMessage = nullptr; }

    /// Starts the live streams, each on a live connection of its own in this order.
    void start(std::initializer_list<Stream*> streams) {
        for (Stream* stream : streams) {
            const VEXO_NET_DVR_REALPLAYREQ request{1, 0, {}, nullptr};
            stream->handle = U7_NET_DVR_RealPlay(user, &request, Stream::onLive, stream, 1);
            ASSERT_GT(stream->handle, 0);
            ASSERT_TRUE(awaitLiveConnections(m_connections.size() + 1));
            m_connections[stream] = recorder.connections(sim::Port::Live).back();
        }
    }

    /// A key frame to the live stream's callback.
    void trigger(const Stream& stream) { m_connections.at(&stream)->send(packetsOf(camera.video(1, "key"))); }

    void startVoice(Stream& stream) {
        const auto onVoice = [](std::int32_t, char*, std::uint32_t, std::uint8_t, void* user) {
            static_cast<Stream*>(user)->run();
        };
        stream.handle = U7_NET_DVR_StartVoiceCom_MR(user, 1, onVoice, &stream);
    }

    void startAlarms(Stream& stream) {
        U7_NET_DVR_SetDVRMessageCallBack([](std::int32_t, VEXO_NET_DVR_ALARMER*, char*, std::uint32_t,
                                            void* user) { static_cast<Stream*>(user)->run(); },
                                         &stream);
        stream.handle = U7_NET_DVR_SetupAlarmChan(user);
    }

    void raiseAlarm(const Stream& /*stream*/) {
        EXPECT_TRUE(eventually([&] { return recorder.service<sim::Alarms>().raise(0x4000, "motion"); }));
    }

private:
    /// Kept from the start, since the open ones that the recorder lists change as callbacks stop streams.
    std::map<const Stream*, std::shared_ptr<sim::Connection>> m_connections;
};

/// A kind of handle: how it is started with its callback on a Stream, made to call it, and stopped.
struct Kind {
    const char* name;
    std::function<void(StopFromCallback&, Stream&)> start;
    std::function<void(StopFromCallback&, const Stream&)> trigger;
    std::uint32_t (*stop)(std::int32_t handle);
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

const Kind kKinds[] = {
    {"Live", [](StopFromCallback& test, Stream& stream) { test.start({&stream}); }, &StopFromCallback::trigger,
     U7_NET_DVR_StopRealPlay},
    {"VoiceMR", &StopFromCallback::startVoice,
     [](StopFromCallback&, const Stream& stream) { U7_NET_DVR_VoiceComSendData(stream.handle, "ping", 4); },
     U7_NET_DVR_StopVoiceCom_MR},
    {"Alarm", &StopFromCallback::startAlarms, &StopFromCallback::raiseAlarm, U7_NET_DVR_CloseAlarmChan},
};

class StopFromCallbackOf : public StopFromCallback, public testing::WithParamInterface<Kind> {};

INSTANTIATE_TEST_SUITE_P(Kinds, StopFromCallbackOf, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& kind) { return std::string(kind.param.name); });

// A (live) stops B, whose callback stops C (live), whose callback holds on.
TEST_P(StopFromCallbackOf, WaitsForACallbackThatWaitsForAnotherStop) {
    const Kind& kind = GetParam();
    Stream a, b, c;
    Gate cHeld;
    // What B's callback works on once its own stop has returned; A frees it once B is stopped.
    auto* bContext = new std::string("context of B");
    bool bHadReturned = false;
    c.act = [&] { cHeld.pass(); };
    b.act = [&] {
        EXPECT_EQ(U7_NET_DVR_StopRealPlay(c.handle), 1U);
        bContext->append(", used after the stop");
    };
    a.act = [&] {
        EXPECT_EQ(kind.stop(b.handle), 1U);
        bHadReturned = b.done;
        delete bContext;
    };
    start({&a, &c});
    kind.start(*this, b);
    ASSERT_GT(b.handle, 0);

    trigger(c);
    ASSERT_TRUE(eventually([&] { return c.acting.load(); }));
    kind.trigger(*this, b);
    ASSERT_TRUE(eventually([&] { return b.doneOrWaiting(); }));
    trigger(a);
    ASSERT_TRUE(eventually([&] { return a.doneOrWaiting(); }));
    cHeld.release();
    ASSERT_TRUE(eventually([&] { return a.done.load(); }));
    EXPECT_TRUE(bHadReturned);
}

TEST_F(StopFromCallback, CallbacksThatStopEachOtherOrThemselvesReturn) {
    Stream a, b, itself;
    std::atomic<int> arrived{0};
    const auto stopOnceBothHaveArrived = [&](const Stream& other) {
        ++arrived;
        EXPECT_TRUE(eventually([&] { return arrived == 2; }));
        EXPECT_EQ(U7_NET_DVR_StopRealPlay(other.handle), 1U);
    };
    a.act = [&] { stopOnceBothHaveArrived(b); };
    b.act = [&] { stopOnceBothHaveArrived(a); };
    itself.act = [&] { EXPECT_EQ(U7_NET_DVR_StopRealPlay(itself.handle), 1U); };
    start({&a, &b, &itself});

    trigger(a);
    trigger(b);
    trigger(itself);
    EXPECT_TRUE(eventually([&] { return a.done && b.done && itself.done; }));
    recorder.journal().await(kStop, 3);
}

// The device is told to stop the stream that it sends: here the one that a restart has just started, whose number the
// stop, made in the platform callback while the restart awaited the device's answer, could not know yet.
TEST_F(StopFromCallback, AStopDuringARestartStopsTheStreamThatTheRestartStarted) {
    const VEXO_NET_DVR_REALPLAYREQ request{1, 0, {}, nullptr};
    const std::int32_t stream = U7_NET_DVR_RealPlay(user, &request, nullptr, nullptr, 1);
    ASSERT_GT(stream, 0);
    ASSERT_TRUE(awaitLiveConnections(1));
    std::promise<std::uint32_t> stopped;
    g_onPlatformMessage = [&] { stopped.set_value(U7_NET_DVR_StopRealPlay(stream)); };
    U7_NET_DVR_SetPlatformCallBack(onPlatformMessage, 0);
    const sim::Journal::Mark before = recorder.journal().mark();
    recorder.script(kStart, sim::Script().hold().once());

    recorder.drop(sim::Port::Live);
    recorder.journal().await(kStart, before);
    recorder.push(kSendMessage, R"(<PARAMETERS CMD="7" CONTENT="YWJj" SIZE="3"/>)");
    std::future<std::uint32_t> stop = stopped.get_future();
    ASSERT_EQ(stop.wait_for(40s), std::future_status::ready);
    EXPECT_EQ(stop.get(), 1U);
    recorder.release();

    // The first stop is the restart's own, of the stream that was lost.
    EXPECT_EQ(recorder.journal().await(kStop, before).number("A0"), sim::LiveStreams::kFirstHandle);
    EXPECT_EQ(recorder.journal().await(kStop, 2, before).number("A0"), sim::LiveStreams::kFirstHandle + 1);
    EXPECT_TRUE(eventually([&] { return recorder.service<sim::LiveStreams>().running().empty(); }));
}

}  // namespace
