// Steering a playback: what the recorder is told, by its playback version, and what the queries give.
#include "RecordingsTest.h"

namespace {

using namespace test;

constexpr std::int32_t kUnwritten = -77;

template <int playbackVersion>
class ControlTest : public RecordingsTest {
protected:
    ControlTest() : RecordingsTest(1, playbackVersion) {}

    void SetUp() override {
        RecordingsTest::SetUp();
        record(0, FrameSource(kBeginSeconds).madeUp(80, 64, 80));
        handle = playBack();
    }

    /// The commands that the recorder has been sent since the last call, as "4 26:20240229235950".
    std::string told() {
        roundTrip(user);
        std::string text;
        for (const sim::Request& request : recorder.journal().ofType(0x1006, m_seen)) {
            text += (text.empty() ? "" : " ") + request.text("CMD") +
                    (request.has("PARAM") ? ":" + request.text("PARAM") : "");
        }
        m_seen = recorder.journal().mark();
        return text;
    }

    std::int32_t query(std::uint32_t command) {
        std::int32_t value = kUnwritten;
        std::uint32_t size = 0;
        EXPECT_TRUE(U7_NET_DVR_PlayBackControl(handle, command, nullptr, 0, &value, &size));
        EXPECT_EQ(size, 4u);
        return value;
    }

    void expectEachCommandTold() {
        const std::int32_t nine = 9;
        const std::int32_t minusThree = -3;
        const std::uint16_t volume = 500;
        const struct {
            PLAYBACKCONTROL control;
            const char* version0;
            const char* version1;
        } steps[] = {
            {{1, nullptr, 0}, "1", "1"},
            {{3, nullptr, 0}, "3", "3"},
            {{4, nullptr, 0}, "4 26:20240229235950", "4 26:20240229235950"},
            {{5, nullptr, 0}, "24:0", "24:0"},
            {{5, nullptr, 0}, "24:0", "24:0"},
            {{5, nullptr, 0}, "24:3", "24:3"},
            {{8, nullptr, 0}, "24:0", "24:0"},
            {{8, nullptr, 0}, "24:0", ""},
            {{24, &nine, 4}, "24:4", "24:4"},
            {{24, nullptr, 0}, "24:4", "24:4"},
            {{6, nullptr, 0}, "24:3", "24:3"},
            {{26, &kEnd, 24}, "26:20240301000010", "26:20240301000010"},
            {{5, nullptr, 0}, "24:0", "24:0"},  // the seek went back to normal speed
            {{24, &minusThree, 4}, "24:0", "24:0"},
            {{7, nullptr, 0}, "24:0", "24:0"},
            {{9, nullptr, 0}, "", "9"},
            {{10, nullptr, 0}, "", "10"},
            {{11, &volume, 2}, "", "11:500"},
            {{12, &nine, 4}, "", "12:9"},
            {{14, nullptr, 0}, "", ""},
            {{20, &nine, 4}, "", "20:9"},
            {{25, &nine, 4}, "", "25:9"},
            {{2, nullptr, 0}, "2", "2"},
        };
        // No frame comes, so the playback's time stands still.
        acceptByHand();
        handle = playBack(0, kWindow);
        for (const auto& [command, version0, version1] : steps) {
            SCOPED_TRACE(command.dwCommand);
            EXPECT_TRUE(U7_NET_DVR_PlayBackControl(handle, command.dwCommand, command.pInput, command.dwInputSize,
                                                   nullptr, nullptr));
            EXPECT_EQ(told(), playbackVersion == 0 ? version0 : version1);
        }
    }

    std::int32_t handle = -1;

private:
    sim::Journal::Mark m_seen{};
};

using PlayBackVersion0 = ControlTest<0>;
using PlayBackVersion1 = ControlTest<1>;
using PlayBackVersion5 = ControlTest<5>;

TEST_F(PlayBackVersion0, EachCommandIsToldAsItShouldBe) {
    expectEachCommandTold();
}

TEST_F(PlayBackVersion1, EachCommandIsToldAsItShouldBe) {
    expectEachCommandTold();
}

TEST_F(PlayBackVersion0, ARefusalEndsTheCommand) {
    recorder.refuse(0x1006, sim::kNoRight);
    EXPECT_FALSE(control(handle, VEXO_PLAY_RESUME));
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 2u);
    EXPECT_EQ(told(), "4");
}

TEST_F(PlayBackVersion0, QueriesAreAnsweredWithoutTheRecorder) {
    control(handle, VEXO_PLAY_START);
    ASSERT_TRUE(reaches(handle, 15));
    EXPECT_EQ(query(VEXO_PLAY_GET_PROGRESS), 15);
    EXPECT_EQ(query(VEXO_PLAY_GET_TOTAL_SECONDS), 20);
    EXPECT_EQ(query(VEXO_PLAY_GET_TOTAL_FRAMES), 0);
    EXPECT_EQ(told(), "1");
}

TEST_F(PlayBackVersion1, SeekGoesOnFromTheTimeGiven) {
    const VEXO_NET_DVR_TIME time{2024, 2, 29, 23, 59, 53};
    control(handle, VEXO_PLAY_START);
    ASSERT_TRUE(awaitCalls(81));
    control(handle, VEXO_PLAY_PAUSE);
    ASSERT_TRUE(U7_NET_DVR_PlayBackControl(handle, VEXO_PLAY_SEEK, &time, sizeof time, nullptr, nullptr));
    ASSERT_TRUE(awaitCalls(86));
    EXPECT_EQ(calls()[81].bytes, calls()[76].bytes);
}

TEST_F(PlayBackVersion1, QueriesForSeveralPlaybacksFillEachCompleteOutput) {
    record(1, FrameSource(kBeginSeconds).madeUp(7));
    std::int32_t values[] = {kUnwritten, kUnwritten, kUnwritten};
    std::uint32_t size = 0;
    VEXO_NET_DVR_PLAYBACKCONTROLREQ request{3,
                                            {playBack(1), playBack(0), handle},
                                            VEXO_PLAY_GET_TOTAL_FRAMES,
                                            0,
                                            nullptr,
                                            {{&values[0], &size}, {&values[1], nullptr}, {&values[2], &size}}};
    ASSERT_TRUE(U7_NET_DVR_PlayBackControlEx(&request));
    EXPECT_EQ(recorder.journal().last(0x1006).print(), R"(<PARAMETERS A0="101" A1="102" A2="100" CMD="16"/>)");
    EXPECT_EQ((std::vector{values[0], values[1], values[2]}), (std::vector{7, kUnwritten, 80}));

    request.dwCommand = VEXO_PLAY_DEVICE_DEFINED;
    request.pInput = &size;
    ASSERT_TRUE(U7_NET_DVR_PlayBackControlEx(&request));
    EXPECT_EQ(told(), "16 25");
    EXPECT_EQ(request.pInput, &size);

    recorder.answer(0x1006, "<PARAMETERS/>");
    request.dwCommand = VEXO_PLAY_GET_SIZE;
    ASSERT_TRUE(U7_NET_DVR_PlayBackControlEx(&request));
    EXPECT_EQ(values[0], 0);
    EXPECT_EQ(query(VEXO_PLAY_GET_SIZE), -1);
}

TEST_F(PlayBackVersion1, BadRequestsAreRefusedUnsent) {
    EXPECT_EQ(U7_NET_DVR_GetPlayBackPos(-1), 200);
    for (const std::uint32_t command : {0, 18, 19, 21, 22, 23, 28}) {
        U7_NET_DVR_GetPlayBackPos(handle);
        EXPECT_FALSE(control(handle, command)) << command;
        EXPECT_EQ(U7_NET_DVR_GetLastError(), 17u) << command;
    }
    VEXO_NET_DVR_PLAYBACKCONTROLREQ request{0, {}, VEXO_PLAY_START, 0, nullptr, {}};
    std::fill(std::begin(request.iPlayHandle), std::end(request.iPlayHandle), handle);
    for (const std::uint32_t count : {0u, 17u, ~0u}) {
        roundTrip(user);
        request.dwCount = count;
        EXPECT_FALSE(U7_NET_DVR_PlayBackControlEx(&request));
        EXPECT_EQ(U7_NET_DVR_GetLastError(), 17u);
    }
    EXPECT_EQ(told(), "");
    EXPECT_FALSE(U7_NET_DVR_PlayBackControlEx(nullptr));
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 17u);
}

// Each time with the first answer's reason.
TEST_F(PlayBackVersion1, TheSizeIsAskedOnceWhateverTheAnswer) {
    const std::int32_t refused = playBack();
    const std::int32_t sizeless = playBack();
    recorder.script(0x1006, sim::Script().refuse(sim::kNoRight).once());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(U7_NET_DVR_GetFileSize(refused), -1);
        EXPECT_EQ(U7_NET_DVR_GetLastError(), 2u);
        EXPECT_EQ(U7_NET_DVR_GetFileSize(handle), 8040);
    }
    recorder.script(0x1006, sim::Script().answer("<PARAMETERS/>").once());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(U7_NET_DVR_GetFileSize(sizeless), -1);
        EXPECT_EQ(U7_NET_DVR_GetLastError(), 11u);
    }
    EXPECT_EQ(told(), "27 27 27");
}

TEST_F(PlayBackVersion5, OnlyTheSizeCanBeAsked) {
    for (const std::uint32_t command : {VEXO_PLAY_START, VEXO_PLAY_GET_PLAYED_SECONDS}) {
        EXPECT_FALSE(control(handle, command));
        EXPECT_EQ(U7_NET_DVR_GetLastError(), 6u);
    }
    EXPECT_EQ(query(VEXO_PLAY_GET_SIZE), 8040);
    EXPECT_EQ(told(), "27");
}

}  // namespace
