// A device's MAC address is read and written without a login, and without the SDK having been started.
#include <gmock/gmock.h>

#include "simulator/Recorder.h"
#include "trellis/sdk.h"

namespace {

using testing::Each;
using testing::ElementsAre;

constexpr int kGet = 0x7000;
constexpr int kSet = 0x7001;

class MacExchangeTest : public testing::Test {
protected:
    uint32_t read() { return U7_NET_DVR_GetDVRMacAddr(sim::Recorder::kAddress, recorder.port(), mac, this); }
    uint32_t write() { return U7_NET_DVR_SetDVRMacAddr(sim::Recorder::kAddress, recorder.port(), mac, this); }

    sim::Recorder recorder;
    uint8_t mac[6] = {9, 9, 9, 9, 9, 9};
};

TEST_F(MacExchangeTest, ReadsAndWritesOnAConnectionEach) {
    const sim::Answer answer{kGet, sim::kOk, sim::Element{}.set("MAC", "0x02:0x00:0xab:0x0c:0x10:0xff")};
    recorder.script(kGet, sim::Script().raw(answer.bytes()).split(5));

    EXPECT_EQ(read(), 1U);
    EXPECT_THAT(mac, ElementsAre(0x02, 0x00, 0xAB, 0x0C, 0x10, 0xFF));
    mac[1] = 0x7E;
    EXPECT_EQ(write(), 1U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_NONE);

    const auto requests = recorder.journal().all();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].xml, "<MESSAGE VERSION=\"0\">\n\t<HEADER TYPE=\"28672\" />\n</MESSAGE>\n");
    EXPECT_EQ(requests[1].type, kSet);
    EXPECT_EQ(requests[1].text("MAC"), "0x02:0x7e:0xab:0x0c:0x10:0xff");
    EXPECT_NE(requests[0].session, requests[1].session);
}

TEST_F(MacExchangeTest, ABadAnswerFailsAndLeavesTheAddress) {
    for (const int type : {kGet, kSet}) {
        const sim::Answer sound{type, sim::kOk, sim::Element{}.set("MAC", "0x01:0x01:0x01:0x01:0x01:0x01")};
        const std::string frame = sound.bytes();
        const std::string text = frame.substr(12, frame.size() - 16);
        const auto padded = [&](std::size_t length) {
            return sim::frame(text + std::string(length - 4 - text.size(), ' '));
        };
        const struct {
            const char* fault;
            sim::Script script;
            U7_NET_DVR_ERROR writeError = U7_ERR_BAD_DATA;
        } cases[] = {
            {"closed", sim::Script().drop(), U7_ERR_RECEIVE},
            {"refused", sim::Script().refuse(sim::kNoRight)},
            {"other type", sim::Script().raw(sim::Answer{kGet + kSet - type, sim::kOk, sound.parameters}.bytes())},
            {"start code", sim::Script().raw("X" + frame.substr(1))},
            {"end code", sim::Script().raw(frame.substr(0, frame.size() - 1) + "X")},
            {"length 3", sim::Script().raw(frame.substr(0, 8) + sim::le32(3) + "abc")},
            {"too long", sim::Script().raw(padded(131073))},
            {"no XML", sim::Script().raw(sim::frame("<MESSAGE"))},
        };
        for (const auto& each : cases) {
            SCOPED_TRACE(each.fault);
            recorder.script(type, each.script);
            EXPECT_EQ(type == kGet ? read() : write(), 0U);
            EXPECT_EQ(U7_NET_DVR_GetLastError(), type == kGet ? U7_ERR_BAD_DATA : each.writeError);
            EXPECT_THAT(mac, Each(9));
        }
        recorder.script(type, sim::Script().raw(padded(131072)));
        EXPECT_EQ(type == kGet ? read() : write(), 1U);
        std::fill(std::begin(mac), std::end(mac), 9);
    }
    recorder.answer(kGet, "<PARAMETERS/>");
    EXPECT_EQ(read(), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_BAD_DATA);
}

TEST_F(MacExchangeTest, NeedsAllItsArgumentsAndAListener) {
    EXPECT_EQ(U7_NET_DVR_GetDVRMacAddr(sim::Recorder::kAddress, recorder.port(), mac, nullptr), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);
    recorder.stop();
    EXPECT_EQ(write(), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_CONNECT);
}

}  // namespace
