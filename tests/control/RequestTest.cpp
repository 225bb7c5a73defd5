#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include "ControlTest.h"
#include "vexo/DeviceLease.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using RequestTest = test::SdkTest;

TEST_F(RequestTest, ColoursComeBackOnBothScales) {
    recorder.answer(0x300E, R"x(<PARAMETERS VE="pack(255,128,13,12)"/>)x");
    std::uint32_t v[4] = {};
    ASSERT_EQ(U7_NET_DVR_GetVideoEffectV2(user, 1, &v[0], &v[1], &v[2], &v[3]), 1U);
    EXPECT_THAT(v, ElementsAre(10, 5, 1, 0));
    ASSERT_EQ(U7_NET_DVR_GetVideoEffectV3(user, 1, &v[0], &v[1], &v[2], &v[3]), 1U);
    recorder.refuse(0x300E, sim::kNoRight);
    EXPECT_FAILS_WITH(U7_NET_DVR_GetVideoEffect(user, 1, &v[0], &v[1], &v[2], &v[3]), 2);
    EXPECT_THAT(v, ElementsAre(255, 128, 13, 12));
}

TEST_F(RequestTest, ARemoteControlAnswerWithoutPayloadFails) {
    std::uint8_t answer[8] = {};
    std::uint32_t size = 0;
    recorder.answer(0x6002, R"(<PARAMETERS Command="1" Parameter="YWJj" Size="3"/>)");
    ASSERT_EQ(U7_NET_DVR_RecvRemoteControl(user, 1, nullptr, 0, answer, sizeof answer, &size), 1U);
    EXPECT_EQ(std::string(answer, answer + size), "abc");
    recorder.answer(0x6002, "");
    EXPECT_FAILS_WITH(U7_NET_DVR_RecvRemoteControl(user, 1, nullptr, 0, answer, sizeof answer, &size), 11);
}

TEST_F(RequestTest, TheTwoRequestsWithoutAPublicFunctionWork) {
    const DeviceLease device = kplGetLockByUserId(user);
    recorder.answer(0x3030, R"(<PARAMETERS B="300" C="2" S="3" H="4"/>)");
    VEXO_NET_DVR_COLOR_V2 color{};
    EXPECT_TRUE(device.request([&] { return device->OnSendPacket_GetVideoEffectV2Req(2, &color); }));
    EXPECT_EQ(recorder.journal().await(0x3030).print(), R"(<PARAMETERS CH="1"/>)");
    EXPECT_EQ(color.iBrightness, 300);

    ENABLE_AUDIO_PARAM entries[VEXO_ENABLE_AUDIO_ENTRIES];
    const auto enableAudio = [&] { return device->OnSendPacket_EnableAudioReq(entries); };
    std::fill(std::begin(entries), std::end(entries), ENABLE_AUDIO_PARAM{0, 0, 0, 3});
    EXPECT_FALSE(device.sendOnly(enableAudio));
    entries[7] = {7, 1, 0, 2};
    EXPECT_TRUE(device.sendOnly(enableAudio));
    EXPECT_EQ(recorder.journal().await(0x302D).print(),
              R"(<PARAMETERS><CH A0="7" A1="1" A2="0" A3="2"/></PARAMETERS>)");
}

// A request outside the turn would take another's answer as its own, so it ends the process, which says why.
TEST_F(RequestTest, ARequestWithoutTheTurnEndsTheProcess) {
    if (!kChecksTurns) {
        GTEST_SKIP() << "the turn is checked only in builds without NDEBUG";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const DeviceLease device = kplGetLockByUserId(user);
    VEXO_NET_DVR_COLOR_V2 color{};
    const char* const kWhy = "ask on device [0-9]+: this thread does not hold the device's turn";
    EXPECT_DEATH(device->OnSendPacket_GetVideoEffectV2Req(2, &color), kWhy) << "nobody's turn";
    EXPECT_DEATH(
        {
            const Turns::Turn turn(device->turns());
            std::thread([&] { device->OnSendPacket_GetVideoEffectV2Req(2, &color); }).join();
        },
        kWhy)
        << "another thread's turn";
    EXPECT_TRUE(device.request([&] { return device->OnSendPacket_GetVideoEffectV2Req(2, &color); }));
}

std::mutex g_repliesMutex;
std::vector<std::string> g_replies;

TEST_F(RequestTest, AMessageReachesEveryDeviceAndTheirRepliesTheCallback) {
    g_replies.clear();
    const std::int32_t second = test::logIn(recorder);
    U7_NET_DVR_SetPlatformCallBack(
        [](std::int32_t userId, std::uint32_t command, std::uint8_t* data, std::uint32_t size, std::uint32_t word) {
            const std::lock_guard lock(g_repliesMutex);
            g_replies.push_back(std::to_string(userId) + ":" + std::to_string(command + word) +
                                std::string(data, data + size));
        },
        100);
    recorder.answer(0x6000, R"(<PARAMETERS CMD="7" CONTENT="YWJj" SIZE="100000"/>)");
    const std::uint8_t data[] = {1};
    EXPECT_EQ(U7_NET_DVR_SendMessage(0, 7, data, sizeof data), 1U);
    ASSERT_TRUE(test::eventually([] {
        const std::lock_guard lock(g_repliesMutex);
        return g_replies.size() == 2;
    }));
    EXPECT_THAT(g_replies,
                testing::UnorderedElementsAre(std::to_string(user) + ":107abc", std::to_string(second) + ":107abc"));
}

// The platform callbacks of the test below count their calls. The first waits to be let go, and then sets the second.
std::atomic<int> g_platformCalls[3];
std::promise<void> g_firstEntered;
std::promise<void> g_releaseFirst;
const std::shared_future<void> g_firstReleased = g_releaseFirst.get_future().share();

TEST_F(RequestTest, ANewPlatformCallbackWaitsForTheOldOneWhichMaySetOneItself) {
    U7_NET_DVR_SetPlatformCallBack(
        [](std::int32_t, std::uint32_t, std::uint8_t*, std::uint32_t, std::uint32_t) {
            if (++g_platformCalls[0] == 1) {
                g_firstEntered.set_value();
            }
            g_firstReleased.wait();
            U7_NET_DVR_SetPlatformCallBack(
                [](std::int32_t, std::uint32_t, std::uint8_t*, std::uint32_t, std::uint32_t) { ++g_platformCalls[1]; },
                0);
        },
        0);
    recorder.answer(0x6000, R"(<PARAMETERS CMD="7" CONTENT="YWJj" SIZE="3"/>)");
    const std::uint8_t data[] = {1};
    ASSERT_EQ(U7_NET_DVR_SendMessage(user, 7, data, sizeof data), 1U);
    ASSERT_EQ(g_firstEntered.get_future().wait_for(40s), std::future_status::ready);

    std::future<void> set = std::async(std::launch::async, [] {
        U7_NET_DVR_SetPlatformCallBack(
            [](std::int32_t, std::uint32_t, std::uint8_t*, std::uint32_t, std::uint32_t) { ++g_platformCalls[2]; }, 0);
    });
    EXPECT_EQ(set.wait_for(50ms), std::future_status::timeout);
    g_releaseFirst.set_value();
    set.get();

    ASSERT_EQ(U7_NET_DVR_SendMessage(user, 7, data, sizeof data), 1U);
    ASSERT_TRUE(test::eventually([] { return g_platformCalls[2] == 1; }));
    EXPECT_EQ(g_platformCalls[0], 1);
    EXPECT_EQ(g_platformCalls[1], 0);
}

}  // namespace
