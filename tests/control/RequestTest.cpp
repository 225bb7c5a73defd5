#include <functional>
#include <mutex>

#include "ControlTest.h"

namespace {

using testing::ElementsAre;

using RequestTest = test::SdkTest;

TEST_F(RequestTest, EachFunctionSendsItsOwnRequest) {
    const std::uint8_t data[] = {'a', 'b', 'c'};
    const auto state = std::make_unique<VEXO_NET_DVR_WORKSTATE_V3>();
    VEXO_NET_DVR_PTZCFG protocols;
    VEXO_NET_DVR_3GDEVICE_CFG modems;
    VEXO_NET_DVR_USER_INFO_V2 account;
    VEXO_NET_DVR_RTSPCFG rtsp;
    const struct {
        std::function<std::uint32_t()> call;
        int type;
        int version;
        std::string parameters;
    } cases[] = {
        {[&] { return U7_NET_DVR_RebootDVR(user); }, 0x3006, 0, ""},
        {[&] { return U7_NET_DVR_ShutDownDVR(user); }, 0x3007, 0, ""},
        {[&] { return U7_NET_DVR_RestoreConfig(user); }, 0x3008, 0, ""},
        {[&] { return U7_NET_DVR_SaveConfig(user); }, 0x3009, 0, ""},
        {[&] { return U7_NET_DVR_StartDVRRecord(user, 3, 2); }, 0x100C, 0, "CH=2 TYPE=2 "},
        {[&] { return U7_NET_DVR_StopDVRRecord(user, 64); }, 0x100D, 0, "CH=63 "},
        {[&] { return U7_NET_DVR_EnableAlarm(user, 1); }, 0x3020, 1, "EN=1 "},
        {[&] { return U7_NET_DVR_SetAlarmOut(user, 1, 1); }, 0x300D, 0, "CH=1 ST=1 "},
        {[&] { return U7_NET_DVR_SetVideoEffectV3(user, 1, 255, 256, 1, 2); }, 0x300F, 0, "CH=0 PARAM=-16776958 "},
        {[&] { return U7_NET_DVR_SetVideoEffectV2(user, 1, 0, 0, 5, 10); }, 0x300F, 0, "CH=0 PARAM=33023 "},
        {[&] { return U7_NET_DVR_SetVideoEffectV4(user, 2, 1, 2, 3, 400); }, 0x3031, 0, "CH=1 B=1 C=2 S=3 H=400 "},
        {[&] { return U7_NET_DVR_SendRemoteControl(user, 9, data, 3); }, 0x6001, 0, "Command=9 Parameter=YWJj Size=3 "},
        {[&] { return U7_NET_DVR_GetDVRWorkState_V3(user, state.get()); }, 0x302E, 1, ""},
        {[&] { return U7_NET_DVR_GetPTZProtocol(user, &protocols); }, 0x2007, 1, ""},
        {[&] { return U7_NET_DVR_GetPTZProtocol_Ex(user, 2, &protocols); }, 0x200A, 1, "CH=1 "},
        {[&] { return U7_NET_DVR_Get3gDeviceSet(user, &modems); }, 0x2009, 1, ""},
        {[&] { return U7_NET_DVR_GetUserInfo_V2(user, &account); }, 0x302A, 1, ""},
        {[&] { return U7_NET_DVR_GetRtspConfig(user, 0, &rtsp, 1); }, 0x3010, 0, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(sim::typeName(each.type));
        recorder.on(each.type, [](sim::Exchange&) {});
        const auto mark = recorder.journal().mark();
        ASSERT_EQ(each.call(), 1U);
        const sim::Request request = recorder.journal().await(each.type, mark);
        std::string parameters;
        for (const auto& [name, value] : request.attributes) {
            parameters += name + "=" + value + " ";
        }
        EXPECT_EQ(parameters, each.parameters);
        EXPECT_EQ(request.version, each.version);
    }
}

TEST_F(RequestTest, AChannelOutsideTheSixtyFourIsNotSent) {
    EXPECT_FAILS_WITH(U7_NET_DVR_StopDVRRecord(user, 0), 8);
    EXPECT_FAILS_WITH(U7_NET_DVR_StopDVRRecord(user, 65), 8);
    test::roundTrip(user);
    EXPECT_EQ(recorder.journal().count(0x100D), 0U);
}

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

}  // namespace
