// What the host pushes to a matrix decoder: streams to one channel, the passive data stream, and logos.

#include <future>

#include "OperationTest.h"
#include "simulator/Peripherals.h"

namespace {

using namespace std::string_literals;
using sim::Decoder;
using sim::le32;
using test::withError;
using testing::ElementsAre;
using testing::Pair;

constexpr int kStartData = 0x5020;
constexpr int kStopData = 0x5021;

class PassiveTest : public test::OperationTest {
protected:
    std::shared_ptr<sim::Connection> startDataStream() {
        EXPECT_EQ(U7_NET_DVR_StartPassiveDataStream(user, &mode), 1U);
        return dataLink();
    }

    int send(const std::string& data, unsigned tries = 15) {
        return U7_NET_DVR_SendPassiveDataStream(user, 3, 7, data.data(), data.size(), tries);
    }

    int uploadLogo(const std::string& image) {
        VEXO_NET_DVR_DISP_LOGOCFG logo{};
        logo.dwLogoSize = image.size();
        return U7_NET_DVR_UploadLogo(user, 2, &logo, image.data());
    }

    VEXO_NET_DVR_MATRIX_PASSIVEMODE mode{};
    Decoder& decoder = recorder.service<Decoder>();
    const sim::Journal& journal = recorder.journal();
};

INSTANTIATE_TEST_SUITE_P(ServerVersion, PassiveTest, testing::Values(0, 1));

// On channel 3 and stream 7.
std::string streamFrame(const std::string& payload) {
    return "\0\0\x01\xC7"s + le32(2) + le32(7) + std::string(32, '\0') + le32(payload.size() + 4) + payload +
           "\0\0\x01\xAB"s;
}

TEST_P(PassiveTest, ADecodeIsNamedByTheRecordersNumberOrElseByItsChannel) {
    const int first = U7_NET_DVR_MatrixStartPassiveDecode(user, 5, &mode);
    EXPECT_EQ(journal.await(Decoder::kStartDecode).channel(), 4);
    EXPECT_EQ(U7_NET_DVR_MatrixSendData(first, "one", 3), 1U);
    EXPECT_EQ(U7_NET_DVR_MatrixSendData(first, "two", 3), 1U);
    EXPECT_TRUE(test::eventually([&] { return testing::Value(decoder.frames(), ElementsAre("one", "two")); }));
    EXPECT_EQ(U7_NET_DVR_MatrixGetPassiveDecodeStatus(first), 1);
    EXPECT_EQ(journal.last(Decoder::kDecodeStatus).channel(), 100);
    recorder.script(Decoder::kDecodeStatus, sim::Script().answer("<PARAMETERS/>").once());
    EXPECT_THAT(withError(U7_NET_DVR_MatrixGetPassiveDecodeStatus(first)), Pair(-1, U7_ERR_BAD_DATA));

    const int otherChannel = U7_NET_DVR_MatrixStartPassiveDecode(user, 6, &mode);
    recorder.answer(Decoder::kStartDecode, "<PARAMETERS/>");
    const int second = U7_NET_DVR_MatrixStartPassiveDecode(user, 5, &mode);
    EXPECT_EQ(journal.await(Decoder::kStopDecode).channel(), 100);
    EXPECT_THAT(withError(U7_NET_DVR_MatrixSendData(first, "x", 1)), Pair(0, 17));
    EXPECT_THAT(withError(U7_NET_DVR_MatrixGetPassiveDecodeStatus(first)), Pair(-1, 17));
    EXPECT_EQ(U7_NET_DVR_MatrixSendData(otherChannel, "x", 1), 1U);
    EXPECT_EQ(U7_NET_DVR_MatrixStopPassiveDecode(second), 1U);
    EXPECT_EQ(journal.await(Decoder::kStopDecode, 2).channel(), 4);
}

TEST_P(PassiveTest, OnlyTcpStartsAStream) {
    mode.wProtocol = 2;
    EXPECT_THAT(withError(U7_NET_DVR_MatrixStartPassiveDecode(user, 1, &mode)), Pair(-1, 23));
    EXPECT_THAT(withError(U7_NET_DVR_StartPassiveDataStream(user, &mode)), Pair(0, 23));
    mode.wProtocol = 3;
    EXPECT_THAT(withError(U7_NET_DVR_StartPassiveDataStream(user, &mode)), Pair(0, 17));
    EXPECT_EQ(send("nowhere"), -3984);
    EXPECT_THAT(withError(send("")), Pair(-3997, 17));
    EXPECT_THAT(withError(U7_NET_DVR_SendPassiveDataStream(user, 1, 0, "x", -1, 1)), Pair(-3997, 17));
    EXPECT_THAT(withError(U7_NET_DVR_SendPassiveDataStream(-1, 1, 0, "x", 1, 1)), Pair(-3996, 17));
}

TEST_P(PassiveTest, TheDataStreamCarriesExactFrames) {
    recorder.answer(kStartData, R"(<PARAMETERS Handle="12"/>)");
    const auto link = startDataStream();
    EXPECT_EQ(journal.await(kStopData).number("Handle"), -1);

    EXPECT_THAT(withError(U7_NET_DVR_SetPassiveDataStreamPause(user, 1)), Pair(0, 0));
    EXPECT_EQ(send("paused"), -3986);
    U7_NET_DVR_SetPassiveDataStreamPause(user, 0);
    EXPECT_EQ(send("raw"), 0);
    VEXO_NET_DVR_H264STREAM_PARAM frame{2, {9, 9, 9}, 1, 20, 30, 40, 50, 0x500, 0x2D0};
    EXPECT_EQ(U7_NET_DVR_SendPassiveH264Stream(user, 3, 7, &frame, "video", 5, 15), 0);
    frame.iFrameType = 8;
    EXPECT_EQ(U7_NET_DVR_SendPassiveH264Stream(user, 3, 7, &frame, "audio", 5, 15), 0);

    const std::string magic = "\0\0\x01\xAB"s;
    const std::string timing = le32(20) + le32(30) + le32(40) + le32(5);
    const std::string expected =
        streamFrame("raw") + streamFrame(magic + le32(1) + timing + le32(0x02D00500) + le32(2) + le32(50) + "video") +
        streamFrame(magic + le32(8) + timing + le32(0x01010102) + le32(1) + le32(50) + "audio");
    EXPECT_EQ(link->receive(expected.size()), expected);

    EXPECT_EQ(U7_NET_DVR_StopPassiveDataStream(user), 1U);
    EXPECT_EQ(journal.await(kStopData, 2).number("Handle"), 12);
    EXPECT_EQ(link->receiveAll(), "");
}

TEST_P(PassiveTest, ATimeOutKeepsTheStreamOnlyBetweenFrames) {
    const auto link = startDataStream();
    U7_NET_DVR_SetPassiveDataStreamSocketBuf(user, 64 * 1024);
    std::string sent;
    int result = 0;
    while ((result = send(std::string(5000, 'a'), 1)) == 0) {
        sent += streamFrame(std::string(5000, 'a'));
    }
    ASSERT_EQ(result, -3986);
    EXPECT_TRUE(link->receive(sent.size()) == sent);
    EXPECT_EQ(send("next"), 0);
    EXPECT_EQ(link->receive(56), streamFrame("next"));

    EXPECT_EQ(send(std::string(test::kMoreThanBuffered, 'b'), 1), -3984);
    EXPECT_EQ(send("after"), -3984);
}

TEST_P(PassiveTest, FramesOfSeveralThreadsNeverMix) {
    const auto link = startDataStream();
    constexpr int kFrames = 20;
    const std::string payloads[] = {std::string(300000, 'a'), std::string(300000, 'b')};
    const auto sendAll = [&](const std::string& payload) {
        for (int i = 0; i < kFrames; ++i) {
            EXPECT_EQ(send(payload), 0);
        }
    };
    const auto a = std::async(std::launch::async, sendAll, payloads[0]);
    const auto b = std::async(std::launch::async, sendAll, payloads[1]);
    for (int i = 0; i < 2 * kFrames; ++i) {
        const std::string frame = link->receive(300052);
        EXPECT_TRUE(frame == streamFrame(payloads[0]) || frame == streamFrame(payloads[1]));
    }
}

TEST_P(PassiveTest, ALogoSucceedsOnlyWhenItHasArrived) {
    const std::string image = test::patternBytes(100000);
    EXPECT_THAT(withError(uploadLogo(image)), Pair(1, 0));
    EXPECT_TRUE(decoder.frames() == std::vector{image});
    EXPECT_EQ(journal.await(Decoder::kLogo).channel(), 1);
    EXPECT_EQ(U7_NET_DVR_LogoSwitch(user, 2, 1), 1U);
    EXPECT_EQ(journal.await(0x501E).print(), R"(<PARAMETERS Channel="1" Switch="1"/>)");

    EXPECT_THAT(withError(uploadLogo("")), Pair(0, 17));
    hangUpOn(Decoder::kLogo);
    EXPECT_THAT(withError(uploadLogo(std::string(test::kMoreThanBuffered, 'l'))), Pair(0, 8));
    recorder.refuseConnections(sim::Port::Data);
    EXPECT_THAT(withError(uploadLogo(image)), Pair(0, 7));
}

}  // namespace
