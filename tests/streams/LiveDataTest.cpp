// What becomes of a live stream's packets, good and bad.
#include <atomic>

#include "LiveTest.h"
#include "data/CCircularList.h"
#include "data/RateMeter.h"
#include "support/Files.h"

namespace {

using namespace test;
using namespace std::chrono_literals;
using sim::le32;
using sim::livePacket;
using sim::livePackets;

using LiveDelivery = LiveVersionsTest;
using LiveData = LiveTest;

TEST_P(LiveDelivery, FramesReachTheCallbackAndTheFileByteForByteFromTheFirstKeyFrame) {
    const TempDir folder;
    const Frame early = camera.video(9, "too early");
    const Frame key = camera.video(1, patternBytes(1048576 - 36));
    const Frame units[] = {camera.audio(patternBytes(320, 2)), camera.audio(patternBytes(160, 3))};
    const Frame next = camera.video(9, patternBytes(5000, 4));
    ASSERT_EQ(packetsOf(key).size(), 1048576U + 32 * 20);

    const int32_t stream = play();
    ASSERT_GT(stream, 0);
    ASSERT_EQ(U7_NET_DVR_SaveRealData(stream, (folder / "live.u7").c_str()), 1U);
    send(packetsOf(early) + packetsOf(units[0]) + packetsOf(key) + livePackets(8, units[0].bytes() + units[1].bytes()));
    EXPECT_EQ(
        feed({next}),
        (Deliveries{
            {1, kRawFileHeader}, {2, key.bytes()}, {3, units[0].bytes()}, {3, units[1].bytes()}, {2, next.bytes()}}));

    EXPECT_EQ(U7_NET_DVR_StopRealPlay(stream), 1U);
    EXPECT_TRUE(readFile(folder / "live.u7") ==
                kRawFileHeader + key.bytes() + units[0].bytes() + units[1].bytes() + next.bytes());
    EXPECT_EQ(recorder.journal().await(kStop).print(), R"(<PARAMETERS A0="100"/>)");
    EXPECT_TRUE(awaitLiveConnections(0));
}

INSTANTIATE_TEST_SUITE_P(ServerVersion, LiveDelivery, testing::Values(0, 1));

TEST_F(LiveData, PacketsMayArriveInAnyPieces) {
    const Frame key = camera.video(1, patternBytes(200));
    play();
    feed({key});
    for (const std::size_t pieceSize : {1, 7, 61, 75}) {
        recorder.connections(sim::Port::Live).back()->send(livePackets(1, key.bytes(), 50), pieceSize);
        EXPECT_EQ(viewer.take(1), (Deliveries{{2, key.bytes()}})) << pieceSize;
    }
}

TEST_F(LiveData, TheOtherCallbacksGetTheDescriptionAndTheBareData) {
    Viewer described;
    Viewer standard;
    const auto onDescribed = [](int32_t handle, uint32_t type, uint8_t*, uint32_t, VEXO_NET_DVR_REALSTREAMINFO* info,
                                void* self) {
        info->dwBitRate = info->dwFrameRate = 0;
        Viewer::onData(handle, type, reinterpret_cast<uint8_t*>(info), sizeof *info, self);
    };
    const auto words = [](uint32_t type, uint32_t ms, uint32_t streamWord, uint32_t picture) {
        return le32(0) + le32(0) + le32(type) + le32(ms) + le32(streamWord) + le32(picture) + std::string(64, '\0');
    };
    const int32_t stream = play();
    ASSERT_EQ(U7_NET_DVR_SetRealDataCallBackV2(stream, onDescribed, &described), 1U);
    ASSERT_EQ(U7_NET_DVR_SetStandardDataCallBack(stream, Viewer::onData, &standard), 1U);

    camera.time = 7s + 8999us;
    Frames frames = {camera.video(18, "picture"), camera.audio("sound")};
    frames[0].header.video.streamWord = 55;
    frames[1].header.audio.streamWord = 66;
    feed(frames);
    EXPECT_EQ(
        described.take(3),
        (Deliveries{{1, words(14, 0, 0, 0)}, {2, words(18, 7008, 55, 240 << 16 | 320)}, {3, words(8, 7048, 66, 0)}}));
    EXPECT_EQ(standard.take(2), (Deliveries{{4, "picture"}, {5, "sound"}}));
    // Else the stream would outlast its viewers, which go with the body.
    EXPECT_EQ(U7_NET_DVR_StopRealPlay(stream), 1U);
}

TEST_F(LiveData, AStreamCanBeStoppedFromItsOwnCallback) {
    static std::atomic<int> calls;
    calls = 0;
    const auto stopAtOnce = [](int32_t handle, uint32_t, uint8_t*, uint32_t, void*) {
        EXPECT_EQ(handle % 2 ? U7_NET_DVR_StopRealPlay(handle) : U7_NET_DVR_StopRealPlay4Block(handle), 1U);
        ++calls;
    };
    const std::string frames = packetsOf(camera.video(1, "key")) + packetsOf(camera.video(9, "next"));
    recorder.service<sim::LiveStreams>().setSource([=](int, sim::Connection& connection) { connection.send(frames); });
    VEXO_NET_DVR_STREAMREQ requests[2] = {{1, 0, {}, nullptr, stopAtOnce, nullptr, 1, 0},
                                          {2, 0, {}, nullptr, stopAtOnce, nullptr, 1, 0}};
    ASSERT_EQ(U7_NET_DVR_RealPlayEx(user, requests, 2), 1U);

    recorder.journal().await(kStop, 2);
    EXPECT_TRUE(awaitLiveConnections(0));
    sdk.stop();
    EXPECT_EQ(calls, 2);
}

/// The parameter is the process model.
class LiveModels : public LiveTest, public testing::WithParamInterface<VEXO_PROCESS_MODEL> {
protected:
    static void onOwnedData(int32_t handle, uint32_t type, uint8_t* bytes, uint32_t size, void* viewer) {
        Viewer::onData(handle, type, bytes, size, viewer);
        vexo_free(bytes);
    }

    void SetUp() override {
        LiveTest::SetUp();
        U7_NET_DVR_RealPlayDataProcessModel(GetParam());
        const int32_t stream = play();
        U7_NET_DVR_SetRealDataCallBack(stream, hostOwns() ? onOwnedData : Viewer::onData, &viewer);
        send(packetsOf(camera.video(9, "too early")) + packetsOf(camera.audio("too early")) + packetsOf(key));
        Deliveries expected = {{1, kRawFileHeader}, {2, key.bytes()}};
        expected.erase(expected.begin(), expected.begin() + hostOwns());
        ASSERT_EQ(viewer.take(expected.size()), expected);
    }

    bool hostOwns() const { return GetParam() == VEXO_PROCESS_BY_HOST; }

    const Frame key = camera.video(1, patternBytes(40000));
};

TEST_P(LiveModels, ABrokenFrameIsDroppedAndTheNextOneArrives) {
    const std::string frame = camera.video(9, patternBytes(264)).bytes();
    const std::string unit = camera.audio("sound").bytes();
    const auto piece = [&](int number) { return livePacket(9, 3, number, 300, frame.substr((number - 1) * 100, 100)); };
    const auto spoiled = [](std::string packet) { return packet.replace(packet.size() - 1, 1, "?"); };
    const std::pair<const char*, std::string> cases[] = {
        {"a packet is missing", piece(1) + piece(3)},
        {"the beginning is missing", piece(2) + piece(3)},
        {"the end is missing", piece(1) + piece(2)},
        {"a wrong check word", piece(1) + spoiled(piece(2)) + piece(3)},
        {"the type changes", piece(1) + livePacket(1, 3, 2, 300, frame.substr(100, 100)) + piece(3)},
        {"too little in all", piece(1) + piece(2) + livePacket(9, 3, 3, 300, "short")},
        {"a first packet longer than its frame", livePacket(9, 1, 1, 1, frame + patternBytes(32000))},
        {"a later packet passes the end", piece(1) + piece(2) + livePacket(9, 3, 3, 300, patternBytes(32768))},
        {"shorter than a frame header", livePackets(9, frame.substr(0, 35))},
        {"less data than the header claims", livePackets(9, frame.substr(0, 299))},
        {"a byte behind the last unit", livePackets(8, unit + unit + "x")},
        {"a unit is cut", livePackets(8, unit + unit.substr(0, unit.size() - 1))},
        {"a unit's header is cut", livePackets(8, unit + unit.substr(0, 10))},
        {"no unit at all", livePackets(8, "noise")},
    };
    for (const auto& [what, packets] : cases) {
        const Frame good = camera.video(9, what);
        send(packets + livePackets(9, good.bytes(), 20));
        EXPECT_EQ(viewer.take(1), (Deliveries{{2, good.bytes()}})) << what;
    }

    send(livePackets(8, unit + "gap" + unit));
    const Deliveries audio = hostOwns() ? Deliveries{{3, unit + "gap" + unit}} : Deliveries{{3, unit}, {3, unit}};
    EXPECT_EQ(viewer.take(audio.size()), audio);
    EXPECT_THAT(sdk.reports(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, LiveModels, testing::Values(VEXO_PROCESS_BY_SDK, VEXO_PROCESS_BY_HOST));

TEST_F(LiveData, AnImpossiblePacketHeaderEndsTheConnection) {
    U7_NET_DVR_SetReconnect(30, 0);
    const std::pair<const char*, std::string> cases[] = {
        {"33 packets", livePacket(9, 33, 1, 100, "x")},
        {"packet 0", livePacket(9, 2, 0, 100, "x")},
        {"packet 3 of 2", livePacket(9, 2, 3, 100, "x")},
        {"no payload", livePacket(9, 1, 1, 100, "")},
        {"too much payload", livePacket(9, 2, 1, 100000, std::string(32769, 'x'))},
        {"too long a frame", livePacket(9, 32, 1, 1048577, "x")},
        {"type 10", livePacket(10, 1, 1, 1, "x")},
    };
    for (const auto& [what, packet] : cases) {
        ASSERT_GT(play(), 0);
        send(packet);
        ASSERT_TRUE(eventually([&] { return recorder.connections(sim::Port::Live).empty(); }, 15s)) << what;
    }
}

TEST(LiveRates, AreTakenOverFiveSecondsAndRounded) {
    const RateMeter::Clock::time_point start{};
    RateMeter meter;
    meter.restart(7, 8, start);
    for (int i = 0; i < 123; ++i) {
        meter.countFrame(10000);
    }
    const auto ratesAt = [&](std::chrono::milliseconds time) {
        meter.StatisticalRate(start + time);
        return std::pair<int, int>(meter.GetBitRate(), meter.GetFrameRate());
    };
    EXPECT_EQ(ratesAt(4999ms), std::pair(7, 8));
    EXPECT_EQ(ratesAt(5000ms), std::pair(1922, 25));
    EXPECT_EQ(ratesAt(9999ms), std::pair(1922, 25));
    EXPECT_EQ(ratesAt(10000ms), std::pair(0, 0));
}

TEST_F(LiveData, TheFrameRingKeepsTheNewestPrivateFrames) {
    g_lpVexoClientCircularList = std::make_unique<CCircularList>(3, 4);
    const int32_t stream = play();
    for (const char* frame : {"a", "bbbb", "cc", "too long"}) {
        send(livePackets(11, frame));
    }
    viewer.take(4);

    int32_t owner = 0;
    uint8_t buffer[3];
    std::size_t size = 0;
    const auto read = [&] { return g_lpVexoClientCircularList->ReadOneFrame(owner, buffer, sizeof buffer, size); };
    EXPECT_FALSE(read()) << "the oldest that is left does not fit";
    ASSERT_TRUE(read());
    EXPECT_EQ(std::string(buffer, buffer + size), "cc");
    EXPECT_EQ(owner, stream);
    EXPECT_FALSE(read());
}

}  // namespace
