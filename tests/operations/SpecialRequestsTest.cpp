// The one-request functions that have rules of their own.
#include <algorithm>

#include <future>

#include "sdk/SdkTest.h"

namespace {

using SpecialRequestsTest = test::SdkTest;

TEST_F(SpecialRequestsTest, TheWorkStateDoesNotQueueBehindASlowRequest) {
    recorder.script(0x3035, sim::Script().answer("<PARAMETERS BadPixelNum='3'/>").hold());
    auto slow = std::async(std::launch::async, [&] {
        int32_t badPixels = 0;
        int32_t threshold = 0;
        return U7_NET_DVR_SensorBadPixelDetect(user, 1, &badPixels, &threshold) == 1 && badPixels == 3;
    });
    recorder.journal().await(0x3035);
    VEXO_NET_DVR_WORKSTATE state{};
    state.dwDisplayState = 7;

    EXPECT_EQ(U7_NET_DVR_GetDVRWorkState(user, &state), 0U);

    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_BUSY);
    EXPECT_EQ(state.dwDisplayState, 0U);
    recorder.release();
    EXPECT_TRUE(slow.get());
    EXPECT_EQ(U7_NET_DVR_GetDVRWorkState(user, &state), 1U);
    EXPECT_EQ(recorder.journal().count(0x300A), 1U);
}

TEST_F(SpecialRequestsTest, AnUnawaitedAnswerDoesNotEndTheNextWait) {
    recorder.answer(0x5015, "<PARAMETERS A='75'/>");
    recorder.answer(0x5008, "<PARAMETERS A='2'/>");
    uint32_t standard = 0;

    EXPECT_EQ(U7_NET_DVR_MatrixSetRemotePlayControl(user, 1, 3, 0, nullptr), 1U);
    EXPECT_EQ(U7_NET_DVR_MatrixGetVideoStandard(user, 1, &standard), 1U);

    EXPECT_EQ(standard, 2U);
}

TEST_F(SpecialRequestsTest, BitRatesFillNoMoreChannelsThanTheirFormHas) {
    recorder.answer(0x301E, "<PARAMETERS MBR0-99='5' SBR0-99='5'/>");
    recorder.answer(0x302B, "<PARAMETERS MBR0-99='5' SBR0-99='5'/>");
    std::vector<uint32_t> main(100);
    std::vector<uint32_t> sub(100);

    EXPECT_EQ(U7_NET_DVR_GetChannelBitrateEx(user, -1, main.data(), sub.data(), 100), 1U);
    EXPECT_EQ(std::count(main.begin(), main.end(), 5U), 16);
    EXPECT_EQ(U7_NET_DVR_GetChannelBitrate_V2(user, -1, -1, main.data(), sub.data(), 100), 1U);
    EXPECT_EQ(std::count(main.begin(), main.end(), 5U), 64);
    EXPECT_EQ(sub, main);

    for (const uint32_t count : {0U, 0x80000000U}) {
        EXPECT_EQ(U7_NET_DVR_GetChannelBitrate_V2(user, -1, -1, main.data(), sub.data(), count), 0U);
        EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);
    }
}

TEST_F(SpecialRequestsTest, SomeMissingArgumentsAreNoParameterError) {
    const std::uint8_t mac[6] = {};
    const std::function<uint32_t()> calls[] = {
        [&] { return U7_NET_DVR_SetOSD(user, nullptr); },
        [&] { return U7_NET_DVR_SensorIrisCalEx(user, 1, nullptr); },
        [&] { return U7_NET_DVR_StartSearchDeviceOnWAN(user, nullptr, 80); },
        [&] { return U7_NET_DVR_ModifyDeviceIP(user, mac, nullptr); },
    };
    for (const auto& call : calls) {
        EXPECT_EQ(call(), 0U);
        EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_SEND);
    }
    // A missing list is one, whatever the call before left.
    EXPECT_EQ(U7_NET_DVR_GetIPCProtoList(user, nullptr), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);
    EXPECT_EQ(U7_NET_DVR_FindFile4Monthly(user, 2024, 2, 1, nullptr), 1U);
    EXPECT_EQ(recorder.journal().types(), (std::vector<int>{sim::kLogin, 0x3025}));
}

TEST_F(SpecialRequestsTest, ADeviceIsValidOnlyWithAllEightModemsInOrder) {
    const auto isValidWith = [&](const std::string& last) {
        std::string modems = "<PARAMETERS COUNT='8'>";
        for (const std::string name : {"Arvel AW210", "Arvel AW260", "Brisko BK7", "Brisko BK9", "Corvane C30",
                                       "Corvane C52", "Delmora DM1", last.c_str()}) {
            modems += "<ND TYPE='0' NAME='" + name + "'/>";
        }
        recorder.answer(0x2009, modems + "</PARAMETERS>");
        return U7_NET_DVR_IsValidDevice(user);
    };
    EXPECT_EQ(isValidWith("Delmora DM4"), 1U);
    EXPECT_EQ(isValidWith("Delmora DM40"), 0U);
    EXPECT_EQ(U7_NET_DVR_IsValidDevice(user + 1), 0U);
}

// The number is the result, so one that the answer does not give is a failure with a reason.
TEST_F(SpecialRequestsTest, TheDevicesClientProtocolsGiveTheirNumber) {
    const struct {
        const char* parameters;
        int32_t result;
        U7_NET_DVR_ERROR error;
    } cases[] = {{"<PARAMETERS A='Onvif' B='6'/>", 6, U7_ERR_NONE},
                 {"<PARAMETERS A='Onvif' B='0'/>", 0, U7_ERR_NONE},
                 {"<PARAMETERS A='Onvif'/>", -1, U7_ERR_BAD_DATA},
                 {"<PARAMETERS A='Onvif' B='-1'/>", -1, U7_ERR_BAD_DATA}};
    for (const auto& each : cases) {
        recorder.answer(0x302F, each.parameters);
        char text[8];
        uint32_t size = sizeof text;
        EXPECT_EQ(U7_NET_DVR_GetSupportClientProtocol_V2(user, 4, text, &size), each.result) << each.parameters;
        EXPECT_EQ(U7_NET_DVR_GetLastError(), each.error) << each.parameters;
        EXPECT_STREQ(text, "Onvif");
    }
}

TEST(ClientProtocolTest, NamesAreCutToTheBuffer) {
    const struct {
        uint32_t index;
        uint32_t size;
        const char* name;
        uint32_t sizeAfter;
    } cases[] = {{1, 20, "U7", 3}, {1, 3, "U7", 3},      {1, 2, "U", 2},
                 {1, 0, "", 0},    {0, ~0U, "Onvif", 6}, {5, 9, "K5", 3}};
    char name[20];
    uint32_t size = 0;
    for (const auto& each : cases) {
        size = each.size;
        EXPECT_EQ(U7_NET_DVR_GetSupportClientProtocol(each.index, name, &size), 0);
        EXPECT_STREQ(name, each.name);
        EXPECT_EQ(size, each.sizeAfter);
    }
    EXPECT_EQ(U7_NET_DVR_GetSupportClientProtocol(9, nullptr, nullptr), 6);
    for (const uint32_t index : {6U, 0U}) {
        U7_NET_DVR_SetMotionDetectDataCallBack([] {}, nullptr);  // whose callback is never called: no last error
        EXPECT_EQ(U7_NET_DVR_GetSupportClientProtocol(index, name, index == 0 ? nullptr : &size), -1);
        EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);
    }
}

class CameraSearchTest : public test::SdkTest {
protected:
    /// The first poll gets status 1 and two cameras, later ones the end of the search and one.
    void scriptPolls(int type) {
        recorder.script(
            type, sim::Script().answer("<PARAMETERS COUNT='2' ST='1'><ND A='7' repeat='2'/></PARAMETERS>").once());
        recorder.answer(type, "<PARAMETERS COUNT='1' ST='5'><ND A='8'/></PARAMETERS>");
    }

    VEXO_NET_DVR_REARCH_DEVICE_INFO cameras[2] = {};
    uint32_t count = 0;
};

TEST_F(CameraSearchTest, StatusOneMeansRunningOnTheWanAndFailedOnTheLan) {
    scriptPolls(0x7005);
    scriptPolls(0x7006);

    EXPECT_EQ(U7_NET_DVR_SearchDeviceOnLAN(user, nullptr, 0, cameras, 2, &count), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_DEVICE_OPERATION);

    EXPECT_EQ(U7_NET_DVR_SearchDeviceOnWAN(user, "10.1.0.1", 80, cameras, 2, &count), 1U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_NONE);
    EXPECT_EQ(count, 1U);
    EXPECT_EQ(cameras[0].dwValue1, 8U);
    EXPECT_EQ(cameras[1].dwValue1, 0U);
    EXPECT_EQ(recorder.journal().types(), (std::vector<int>{sim::kLogin, 0x7002, 0x7005, 0x7003, 0x7006, 0x7006}));
}

TEST_F(CameraSearchTest, ASearchThatDoesNotStartIsNotPolled) {
    recorder.refuse(0x7002, sim::kNoRight);

    EXPECT_EQ(U7_NET_DVR_SearchDeviceOnLAN(user, nullptr, 0, cameras, 0, &count), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);
    EXPECT_EQ(U7_NET_DVR_SearchDeviceOnLAN(user, nullptr, 0, cameras, 2, &count), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_NO_RIGHT);

    EXPECT_EQ(recorder.journal().types(), (std::vector<int>{sim::kLogin, 0x7002}));
}

}  // namespace
