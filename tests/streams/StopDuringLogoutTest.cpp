// A stop that meets the logout of its login: whatever the login is doing, the stop returns only once the handle's
// callback has, so that the host may free what the callback uses.

#include <atomic>
#include <functional>
#include <thread>

#include "RecordingsTest.h"
#include "simulator/Peripherals.h"
#include "support/Latch.h"
#include "support/Threads.h"

namespace {

using namespace test;

// Callbacks have no room for a pointer in their user word, or it is taken.
Latch* g_latch = nullptr;

class StopDuringLogout;

/// A kind of handle: how it is started with its callback on the latch, so that data comes, and how it is stopped.
struct Kind {
    const char* name;
    std::function<std::int32_t(StopDuringLogout&)> start;
    std::uint32_t (*stop)(std::int32_t handle);
};

void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

class StopDuringLogout : public RecordingsTest, public testing::WithParamInterface<Kind> {
protected:
    StopDuringLogout() { g_latch = &latch; }
    ~StopDuringLogout() override { g_latch = nullptr; }

public:
    std::int32_t playBack() {
        record(0, source.madeUp(50));
        onCall = [](const Call&) { g_latch->pass(); };
        const std::int32_t handle = RecordingsTest::playBack();
        control(handle, VEXO_PLAY_START);
        return handle;
    }

    std::int32_t playBackV3() {
        record(0, source.madeUp(50));
        const VEXO_NET_DVR_PLAYBACKREQ_V3 request{kFirstChannel, kBegin, kEnd};
        return U7_NET_DVR_PlayBackByTime_V3(
            user, &request, 1,
            [](std::int32_t, std::uint32_t, std::uint32_t, std::uint32_t, std::uint8_t*, std::uint32_t, std::uint32_t) {
                g_latch->pass();
            },
            0);
    }

    std::int32_t live() {
        const VEXO_NET_DVR_REALPLAYREQ request{kFirstChannel, 0, {}, nullptr};
        return U7_NET_DVR_RealPlay(
            user, &request, [](std::int32_t, std::uint32_t, std::uint8_t*, std::uint32_t, void*) { g_latch->pass(); },
            nullptr, 0);
    }

    std::int32_t alarm() {
        U7_NET_DVR_SetDVRMessageCallBack(
            [](std::int32_t, VEXO_NET_DVR_ALARMER*, char*, std::uint32_t, void*) { g_latch->pass(); }, nullptr);
        const std::int32_t handle = U7_NET_DVR_SetupAlarmChan(user);
        EXPECT_TRUE(eventually([&] { return recorder.service<sim::Alarms>().raise(0x4000, "motion"); }));
        return handle;
    }

    std::int32_t voice() {
        const std::int32_t handle = U7_NET_DVR_StartVoiceCom_MR(
            user, 1, [](std::int32_t, char*, std::uint32_t, std::uint8_t, void*) { g_latch->pass(); }, nullptr);
        U7_NET_DVR_VoiceComSendData(handle, "ping", 4);
        return handle;
    }

protected:
    FrameSource source{kBeginSeconds};
    Latch latch;
};

const Kind kKinds[] = {
    {"PlayBack", &StopDuringLogout::playBack, U7_NET_DVR_StopPlayBack},
    {"PlayBackV3", &StopDuringLogout::playBackV3, U7_NET_DVR_StopPlayBack_V3},
    {"Live", &StopDuringLogout::live, U7_NET_DVR_StopRealPlay},
    {"Alarm", &StopDuringLogout::alarm, U7_NET_DVR_CloseAlarmChan},
    {"VoiceMR", &StopDuringLogout::voice, U7_NET_DVR_StopVoiceCom_MR},
};

INSTANTIATE_TEST_SUITE_P(Kinds, StopDuringLogout, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& kind) { return std::string(kind.param.name); });

TEST_P(StopDuringLogout, ReturnsOnlyOnceTheCallbackHas) {
    const std::int32_t handle = GetParam().start(*this);
    ASSERT_GT(handle, 0);
    ASSERT_TRUE(latch.awaitHeld());
    EXPECT_EQ(U7_NET_DVR_Logout(user), 1U);

    std::atomic<pid_t> stopper{0};
    std::atomic<bool> stopped{false};
    bool callbackHadReturned = false;
    std::thread stop([&] {
        stopper = threadId();
        GetParam().stop(handle);
        callbackHadReturned = latch.hasReturned();
        stopped = true;
    });
    // Released once the stop has returned too early, or waits.
    EXPECT_TRUE(eventually([&] { return stopped || (stopper != 0 && sleepsOnFutex(stopper)); }));
    latch.release();
    stop.join();
    EXPECT_TRUE(callbackHadReturned);
}

}  // namespace
