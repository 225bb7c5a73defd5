// LAN discovery against simulated cameras.
#include <gmock/gmock.h>

#include <atomic>
#include <cstring>
#include <mutex>

#include "OwnNetwork.h"
#include "sdk/SdkTest.h"
#include "simulator/Camera.h"
#include "support/Command.h"
#include "support/ThreadEnds.h"

namespace {

using sim::Camera;
using Form = Camera::Form;
using Record = VEXO_NET_DVR_DISCOVERYCFG;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::UnorderedElementsAre;
using namespace std::string_literals;

constexpr uint32_t kUserWord = 0xC0FFEE;
const std::string kTrailer = "\x00\x00\x01\xC7\x27\x00\x00\x00"s;

std::mutex g_mutex;
std::vector<std::string> g_reported;

void onCamera(Record* camera, uint32_t user) {
    EXPECT_EQ(user, kUserWord);
    const std::lock_guard lock(g_mutex);
    g_reported.push_back(camera->szSerialNumber);
}

/// The serial numbers that the callback was given, once there are so many.
std::vector<std::string> reported(std::size_t atLeast) {
    EXPECT_TRUE(test::eventually([&] {
        const std::lock_guard lock(g_mutex);
        return g_reported.size() >= atLeast;
    }));
    const std::lock_guard lock(g_mutex);
    return g_reported;
}

std::vector<std::string> receivedBy(const Camera& camera, std::size_t atLeast) {
    EXPECT_TRUE(test::eventually([&] { return camera.received().size() >= atLeast; }));
    return camera.received();
}

class DiscoveryTest : public testing::Test {
protected:
    void SetUp() override {
        if (!hasOwnNetwork()) {
            GTEST_SKIP() << "no network namespace can be made here, and these tests broadcast";
        }
        g_reported.clear();
        ASSERT_EQ(U7_NET_DVR_SetDiscoveryCallBack(onCamera, kUserWord), 1U);
    }

    test::Sdk sdk;
};

TEST_F(DiscoveryTest, AsksInBothFormsAndKeepsEachCameraOnce) {
    const Camera older({"ab1", "10.0.0.1"}, {Form::V1});
    const Camera newer({"Zz9", "10.0.0.2"}, {Form::V2});
    // With no wired interface the own address is unknown, and equals nothing.
    const Camera both({"B2", "10.0.0.3", "00:00:00:00:00:00"});

    ASSERT_EQ(U7_NET_DVR_StartDiscoveryIPC(), 1U);

    const std::string text = "<MESSAGE VERSION=\"1\">\n\t<HEADER TYPE=\"4117\" />\n</MESSAGE>\n";
    const std::string v2 = "\x00\x00\x01\xCA\x39\0\0\0"s + text + std::string(1024 - text.size(), '\0') + kTrailer;
    const std::string v1 = "\xE8\x02\x00\x00\x39\0\0\0"s + text + std::string(2048 - text.size(), '\0') + kTrailer;
    EXPECT_THAT(receivedBy(both, 4), ElementsAre(v2, v2, v1, v1));
    reported(3);
    both.send(Camera::reply({"AB1", "10.0.0.4"}, Form::V2));
    both.send(Camera::reply({"c3"}, Form::V2));
    EXPECT_THAT(reported(4), UnorderedElementsAre("ab1", "Zz9", "B2", "c3"));

    EXPECT_EQ(U7_NET_DVR_StopDiscoveryIPC(), 1U);
    EXPECT_EQ(U7_NET_DVR_GetIPCCount(), 4U);
    Record found[3] = {};
    uint32_t count = 0;
    EXPECT_EQ(U7_NET_DVR_GetIPCArray(found, 2, &count), 1U);
    EXPECT_EQ(count, 2U);
    EXPECT_STREQ(found[0].struWired.szIP, "10.0.0.1");
    EXPECT_STREQ(found[1].szSerialNumber, "B2");
    EXPECT_STREQ(found[2].szSerialNumber, "");
    EXPECT_EQ(U7_NET_DVR_GetIPCContent(3, found), 1U);
    EXPECT_STREQ(found[0].struWired.szIP, "10.0.0.2");

    EXPECT_EQ(U7_NET_DVR_GetIPCContent(4, found), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);
    EXPECT_EQ(U7_NET_DVR_GetIPCContent(0, nullptr), 0U);
    EXPECT_EQ(U7_NET_DVR_GetIPCContent(-1, found), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);
}

TEST_F(DiscoveryTest, DropsWhatIsNoSoundReplyOfAnotherDevice) {
    const std::string ownMac = "02:00:00:00:00:99";
    const auto rename = [](const std::string& from, const std::string& to) {
        test::outputOf("ip link set " + from + " down && ip link set " + from + " name " + to +
                       " up && ip route add 255.255.255.255/32 dev " + to.substr(0, to.find(' ')) + " src 127.0.0.1");
    };
    rename("lo", "eth0 address " + ownMac);
    const Camera camera({"own", "10.0.0.1", ownMac});
    EXPECT_EQ(U7_NET_DVR_StartDiscoveryIPC(), 1U);

    const std::string sound = Camera::reply({"bad"}, Form::V1);
    const auto unterminated = [](const std::string& reply) {
        std::string datagram = reply.substr(0, reply.find('\0', 8));
        datagram.resize(3072, ' ');
        return datagram;
    };
    const std::string unsound[] = {
        "",
        sound.substr(0, 8),
        sound.substr(0, 60),
        sim::le32(745) + sound.substr(4),
        std::string(sound).replace(4, 4, sim::le32(0)),
        std::string(sound).replace(sound.find("CODE=\"0\""), 8, "CODE=\"1\""),
        sound.substr(0, 8) + std::string(4000, '<'),
        sound.substr(0, 8) + "<MESSAGE A='" + std::string(3052, 'x'),
    };
    for (const std::string& datagram : unsound) {
        camera.send(datagram);
    }
    camera.send(unterminated(Camera::reply({std::string(60, 's')}, Form::V1)));

    EXPECT_THAT(reported(1), ElementsAre(std::string(47, 's')));
    rename("eth0", "lo");
}

TEST_F(DiscoveryTest, ANewStartForgetsAndACallbackMayStop) {
    {
        const Camera gone({"gone"});
        ASSERT_EQ(U7_NET_DVR_StartDiscoveryIPC(), 1U);
        reported(1);
    }
    const Camera camera({"new"}, {});
    ASSERT_EQ(U7_NET_DVR_StartDiscoveryIPC(), 1U);
    Record record{};
    uint32_t count = 9;
    EXPECT_EQ(U7_NET_DVR_GetIPCArray(&record, 1, &count), 0U);
    EXPECT_EQ(count, 0U);

    const auto stopAtFirst = [](Record* found, uint32_t user) {
        EXPECT_EQ(U7_NET_DVR_GetIPCCount(), 1U);
        EXPECT_EQ(U7_NET_DVR_SetDiscoveryCallBack(onCamera, user), 1U);
        EXPECT_EQ(U7_NET_DVR_StopDiscoveryIPC(), 1U);
        onCamera(found, user);
    };
    U7_NET_DVR_SetDiscoveryCallBack(stopAtFirst, kUserWord);
    camera.send(Camera::reply({"gone"}, Form::V1));
    camera.send(Camera::reply({"late"}, Form::V1));
    reported(2);
    sdk.stop();
    EXPECT_THAT(reported(2), ElementsAre("gone", "gone"));
}

class DiscoveryEndedByHost : public DiscoveryTest, public testing::WithParamInterface<test::ThreadEnd> {};

INSTANTIATE_TEST_SUITE_P(Ends, DiscoveryEndedByHost, test::kThreadEnds, test::nameOf);

TEST_P(DiscoveryEndedByHost, ReportsEachCameraThoughEveryCallbackEndsItsThread) {
    static std::atomic<test::ThreadEnd> end;
    end = GetParam();
    const auto endingItsThread = [](Record* found, uint32_t user) {
        onCamera(found, user);
        test::endThisThread(end);
    };
    ASSERT_EQ(U7_NET_DVR_SetDiscoveryCallBack(endingItsThread, kUserWord), 1U);
    const Camera camera({"quiet"}, {});
    ASSERT_EQ(U7_NET_DVR_StartDiscoveryIPC(), 1U);
    camera.send(Camera::reply({"first"}, Form::V1));
    camera.send(Camera::reply({"second"}, Form::V2));
    EXPECT_THAT(reported(2), ElementsAre("first", "second"));
    camera.send(Camera::reply({"third"}, Form::V1));
    EXPECT_THAT(reported(3), ElementsAre("first", "second", "third"));
    EXPECT_EQ(U7_NET_DVR_GetIPCCount(), 3U);
    EXPECT_EQ(U7_NET_DVR_StopDiscoveryIPC(), 1U);
}

TEST_F(DiscoveryTest, ModifiesACameraOfEitherFormUnlessTheTextOutgrowsAPacket) {
    const Camera older({"ab1"}, {Form::V1});
    const Camera newer({"ab1"}, {Form::V2});
    Record settings{};
    std::strcpy(settings.szSerialNumber, "ab1");
    std::strcpy(settings.szPassword, "s3cret");
    std::strcpy(settings.struWired.szIP, "10.0.0.77");

    Record outgrown = settings;
    std::memset(outgrown.szSerialNumber, '"', sizeof outgrown.szSerialNumber);
    std::memset(outgrown.szUserName, '"', sizeof outgrown.szUserName);
    std::memset(outgrown.szModel, '"', sizeof outgrown.szModel);
    EXPECT_EQ(U7_NET_DVR_ModifyIPC(&outgrown), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_NO_RESOURCE);

    testing::internal::CaptureStdout();
    EXPECT_EQ(U7_NET_DVR_ModifyIPC(&settings), 1U);
    EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::Not(HasSubstr("s3cret")));

    for (const Camera* camera : {&older, &newer}) {
        const auto packets = receivedBy(*camera, 2);
        ASSERT_THAT(packets, ElementsAre(SizeIs(1040), SizeIs(2064)));
        EXPECT_THAT(packets, testing::Each(HasSubstr("s3cret")));
        EXPECT_EQ(camera->identity().ip, "10.0.0.77");
    }
}

TEST_F(DiscoveryTest, FailsWhenNothingCanBeSent) {
    test::outputOf("ip route del 255.255.255.255/32");
    const Record settings{};

    EXPECT_EQ(U7_NET_DVR_StartDiscoveryIPC(), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_SEND);
    EXPECT_EQ(U7_NET_DVR_GetIPCCount(), 0U);
    EXPECT_EQ(U7_NET_DVR_ModifyIPC(&settings), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_SEND);

    test::outputOf("ip route add 255.255.255.255/32 dev lo src 127.0.0.1");
}

TEST_F(DiscoveryTest, NeedsAStartedSdk) {
    sdk.stop();
    EXPECT_EQ(U7_NET_DVR_SetDiscoveryCallBack(onCamera, kUserWord), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);
    for (const auto call : {U7_NET_DVR_StartDiscoveryIPC, U7_NET_DVR_StopDiscoveryIPC, U7_NET_DVR_GetIPCCount}) {
        EXPECT_EQ(call(), 0U);
        EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);
    }
}

}  // namespace
