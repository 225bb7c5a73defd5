#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include "ControlTest.h"
#include "clipvault/clipvault.h"
#include "data/SharedState.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

std::size_t entriesIn(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

TEST(Lifecycle, InitAndCleanupAreCounted) {
    const sim::Recorder recorder;
    EXPECT_EQ(test::logIn(recorder), -1);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 3U);
    EXPECT_EQ(U7_NET_DVR_GetErrorMsg(), nullptr);
    EXPECT_FAILS_WITH(U7_NET_DVR_RebootDVR(1), 17);

    // Their reason is the order of the calls, not what the call before left.
    EXPECT_FAILS_WITH(U7_NET_DVR_Cleanup(), U7_ERR_CALL_ORDER);
    EXPECT_FAILS_WITH(U7_NET_DVR_RebootDVR(1), 17);
    EXPECT_FAILS_WITH(U7_NET_DVR_Init(), U7_ERR_CALL_ORDER);
    ASSERT_EQ(U7_NET_DVR_Init(), 1U);
    ASSERT_EQ(U7_NET_DVR_Init(), 1U);
    const std::int32_t user = test::logIn(recorder);
    EXPECT_EQ(U7_NET_DVR_Cleanup(), 1U);
    EXPECT_EQ(readVideoLoss(user), 0U);
    EXPECT_EQ(U7_NET_DVR_Cleanup(), 1U);
    recorder.journal().await(sim::kLogout);
    EXPECT_EQ(readVideoLoss(user), 17U);
}

TEST(Lifecycle, CleanupStopsTheStorageLibraryOnlyIfInitStartedIt) {
    ASSERT_TRUE(U7_NET_DVR_Init());
    EXPECT_EQ(VEXO_AviFile_Init(0), CLVT_ERR_STARTED);
    ASSERT_TRUE(U7_NET_DVR_Cleanup());

    ASSERT_EQ(VEXO_AviFile_Init(0), CLVT_OK);
    ASSERT_TRUE(U7_NET_DVR_Init());
    ASSERT_TRUE(U7_NET_DVR_Cleanup());
    EXPECT_EQ(VEXO_AviFile_UnInit(0), CLVT_OK);
}

TEST(Lifecycle, TheOtherPairsOnlyCount) {
    EXPECT_EQ(U7_NET_DVR_ManagerSVRInit(), 1U);
    EXPECT_EQ(U7_NET_DVR_StartListen(), -1);
    const std::function<std::uint32_t()> surplus[] = {U7_NET_DVR_ManagerSVRCleanup, U7_NET_DVR_StopListen,
                                                      U7_NET_DVR_ManagerSVRInit};
    EXPECT_EQ(U7_NET_DVR_ManagerSVRCleanup(), 1U);
    EXPECT_EQ(U7_NET_DVR_StopListen(), 1U);
    for (const auto& call : surplus) {
        U7_NET_DVR_SetMotionDetectDataCallBack(nullptr, nullptr);
        ASSERT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);
        EXPECT_FAILS_WITH(call(), U7_ERR_CALL_ORDER);
    }
    EXPECT_EQ(U7_NET_DVR_StartListen(), -1);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_CALL_ORDER);
}

TEST(Lifecycle, NoThreadOrDescriptorIsLeftBehind) {
    std::thread([] {}).join();  // A sanitizer starts a thread of its own with the first.
    const std::size_t threads = entriesIn("/proc/self/task");
    const std::size_t descriptors = entriesIn("/proc/self/fd");
    for (const int rounds : {200, 1}) {
        {
            sim::Recorder recorder;
            const test::Sdk sdk;
            std::int32_t previous = 0;
            for (int round = 0; round < rounds; ++round) {
                const std::int32_t user = test::logIn(recorder);
                ASSERT_GT(user, previous);
                ASSERT_EQ(U7_NET_DVR_Logout(previous = user), 1U);
            }
            EXPECT_TRUE(test::eventually([&] { return recorder.connections().empty(); }));
            EXPECT_GT(U7_NET_DVR_SetupAlarmChan(test::logIn(recorder)), 0);
            EXPECT_TRUE(sdk.reports().empty()) << "the recorder's close after a logout is no loss";
        }
        // The kernel lists a thread for a moment after it has been joined.
        EXPECT_TRUE(test::eventually([&] { return entriesIn("/proc/self/task") <= threads; }));
        EXPECT_EQ(entriesIn("/proc/self/fd"), descriptors);
    }
}

using LoginTest = test::SdkTest;

TEST_F(LoginTest, SendsTheAccountAndReturnsTheDeviceRecord) {
    recorder.settings().edit(sim::kLogin, [](sim::Element& answer) {
        answer.set("SN", "SERIAL")
            .set("A0", 0x01020304)
            .set("A1", 0x05060708)
            .set("A2", 0x090A0B0C)
            .set("A3", 0x0D0E0F10);
    });
    VEXO_NET_DVR_DEVICEINFO info;
    std::memset(&info, 0xEE, sizeof info);
    const VEXO_NET_DVR_LOGIN_INFO login{"admin", "trellis", "127.0.0.1", 0, recorder.port()};
    EXPECT_GT(U7_NET_DVR_LoginV2(&login, &info), user);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&info), sizeof info),
              "SERIAL" + std::string(42, 0) + "\x01\x02\x07\x08\x09\x0A\x0F\x10");

    sim::Request request = recorder.journal().last(sim::kLogin);
    EXPECT_EQ(request.version, 1);
    EXPECT_EQ(request.text("N") + "/" + request.text("P"), "admin/trellis");
    EXPECT_EQ(request.number("PlayThreadDisable"), 0);

    EXPECT_GT(
        U7_NET_DVR_LoginV3("127.0.0.1", recorder.port(), "admin", reinterpret_cast<const uint8_t*>("trellis"), &info),
        0);
    EXPECT_EQ(recorder.journal().last(sim::kLogin).number("PlayThreadDisable"), 1);
}

TEST_F(LoginTest, AFailedLoginSaysWhyAndLeavesNothing) {
    const auto errorOf = [&](const char* name, const char* password, std::uint16_t port) {
        VEXO_NET_DVR_DEVICEINFO info;
        EXPECT_EQ(U7_NET_DVR_Login("127.0.0.1", port, name, password, &info), -1);
        return U7_NET_DVR_GetLastError();
    };
    testing::internal::CaptureStdout();
    EXPECT_EQ(errorOf("admin", "s3cret", recorder.port()), 1U);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_THAT(log, HasSubstr(":VEXO_NET_DVR_Login] call\n"));
    EXPECT_THAT(log, HasSubstr("user[admin] resultcode[1]"));
    EXPECT_THAT(log, Not(HasSubstr("s3cret")));
    EXPECT_STREQ(U7_NET_DVR_GetErrorMsg(), "User name or password error");

    EXPECT_EQ(errorOf("nobody", "trellis", recorder.port()), 47U);
    EXPECT_EQ(errorOf("admin", nullptr, recorder.port()), 17U);
    EXPECT_EQ(errorOf("admin", "trellis", 0), 17U);
    recorder.script(sim::kLogin, sim::Script().drop().once());
    EXPECT_EQ(errorOf("admin", "trellis", recorder.port()), 10U);
    EXPECT_TRUE(test::eventually([&] { return recorder.connections().size() == 1; }));

    sim::Recorder closed;
    closed.stop();
    EXPECT_EQ(errorOf("admin", "trellis", closed.port()), 7U);
    EXPECT_TRUE(sdk.reports().empty());
}

TEST_F(LoginTest, ALogoutEndsTheIdAtOnceButLetsARunningCallFinish) {
    recorder.script(kGetVideoLoss, sim::Script().hold().once());
    std::thread caller([&] { EXPECT_EQ(readVideoLoss(user), 0U); });
    recorder.journal().await(kGetVideoLoss);
    std::thread leaver([&] { EXPECT_EQ(U7_NET_DVR_Logout(user), 1U); });
    EXPECT_TRUE(test::eventually([&] { return U7_NET_DVR_IsValidUserID(user) == -1; }));
    recorder.release();
    caller.join();
    leaver.join();

    EXPECT_EQ(U7_NET_DVR_Logout(user), 1U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 17U);
    recorder.journal().await(sim::kLogout);
    EXPECT_THAT(recorder.journal().types(), ElementsAre(sim::kLogin, kGetVideoLoss, sim::kLogout));
}

TEST_F(LoginTest, ACleanupLetsARunningCallFinishAndThenLogsOut) {
    recorder.script(kGetVideoLoss, sim::Script().hold().once());
    std::thread caller([&] { EXPECT_EQ(readVideoLoss(user), 0U); });
    recorder.journal().await(kGetVideoLoss);
    std::thread cleaner([&] { sdk.stop(); });
    EXPECT_TRUE(test::eventually([&] { return U7_NET_DVR_IsValidUserID(user) == -1; }));
    recorder.release();
    caller.join();
    cleaner.join();

    EXPECT_TRUE(test::eventually([&] { return recorder.connections().empty(); }));
    recorder.journal().await(sim::kLogout);
}

TEST(Settings, AreClampedAndANullCallbackIsRefused) {
    EXPECT_EQ(U7_NET_DVR_SetConnectTime(0, 9), 1U);
    EXPECT_EQ(g_dwVexoClientWaitTime, 300U) << "0 would wait for ever";
    U7_NET_DVR_SetConnectTime(UINT32_MAX, 0);
    EXPECT_EQ(g_dwVexoClientWaitTime, 75000U);
    U7_NET_DVR_SetConnectTime(3000, 3);

    // This one's callback is never called, and a setting of it clears the last error.
    const auto clearLastError = [] { U7_NET_DVR_SetMotionDetectDataCallBack([] {}, nullptr); };
    for (const auto set : {U7_NET_DVR_SetRegisterCallBack, U7_NET_DVR_SetPassivePlatformCallBack,
                           U7_NET_DVR_SetRealStreamPaintCallBack}) {
        EXPECT_EQ(set([] {}, nullptr), 1U);
        clearLastError();
        EXPECT_EQ(set(nullptr, nullptr), 0U);
        EXPECT_EQ(U7_NET_DVR_GetLastError(), 17U);
    }
    clearLastError();
    EXPECT_EQ(U7_NET_DVR_SetDVRMessageCallBackV2(nullptr, 0), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 17U);
}

TEST(FixedResults, ReturnTheirNumberAndTouchTheLastErrorOnlyWhereStated) {
    EXPECT_FAILS_WITH(U7_NET_DVR_SetMotionDetectDataCallBack(nullptr, nullptr), 17);
    EXPECT_EQ(U7_NET_DVR_AddDVR(1, "ignored"), -1);
    EXPECT_EQ(U7_NET_DVR_FindNextDirectory(), 1004);
    EXPECT_EQ(U7_NET_DVR_ManagerSVRSendMessage(), 0);
    EXPECT_EQ(VEXO_NET_DVR_ManagerSVRSendMessage(), 1);
    EXPECT_EQ(U7_NET_DVR_SetCheckUserCallBack([] {}, nullptr), 0U);
    EXPECT_EQ(VEXO_NET_DVR_SetCheckUserCallBack([] {}, nullptr), 1U);
    EXPECT_EQ(U7_NET_DVR_GetSDKVersion(), 0x20140404U);
    EXPECT_EQ(U7_NET_DVR_GetSDKBuildVersion(), 0x20140404U);
    EXPECT_EQ(U7_MP4Play_GetSdkVersion(), 0x20110819);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 17U);
    EXPECT_EQ(U7_NET_DVR_SetPictureDir("ignored"), 1);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 0U);
}

}  // namespace
