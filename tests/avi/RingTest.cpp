#include <filesystem>

#include "AviTest.h"
#include "avi/Writer.h"
#include "support/Timing.h"

using namespace vexo_clipvault;

namespace {

/// The rings' clock, which only the test moves.
Instant g_now;
Instant now() {
    return g_now;
}

class RingTest : public AviTest {
protected:
    RingTest() { g_now = Instant(std::chrono::hours(1)); }

    /// Writes what is due, as the writer thread does, until the rest is due later.
    static void drain(vexo_avi_writer& writer) {
        for (Due due = writer.write_blocks(); due && *due <= g_now; due = writer.write_blocks()) {
        }
    }

    int offer(const test::Frame& frame) {
        vexo_avi_frame_head head = vexo_avi::make_frame_head({frame.header, frame.data}, 1, 0);
        return m_rings.SetFrameData(head, frame.data, {});
    }

    int offer(int type, std::size_t size) { return offer(m_source.video(type, std::string(size, 'x'))); }

    CPacketManager m_rings{&now};
};

TEST_F(RingTest, FramesWrapAtAnyByte) {
    for (const std::size_t roomAtEnd : {2, 62, 64, 66, 164, 166}) {
        m_rings.ClearAllData();
        ASSERT_EQ(offer(CLVT_FRAME_I, 1048576 - 64 - roomAtEnd), CLVT_OK);
        m_rings.ReleaseFrameData(1048576 - roomAtEnd - 20000);
        const test::Frame frame = m_source.video(CLVT_FRAME_P, test::patternBytes(101));
        ASSERT_EQ(offer(frame), CLVT_OK);
        m_rings.ReleaseFrameData(20000);
        const RingBytes bytes = m_rings.GetFrameData(false);
        EXPECT_EQ(bytes.first.size(), roomAtEnd);
        const std::string stored = std::string(bytes.first) + std::string(bytes.second);
        EXPECT_EQ(stored.substr(8, 36) + stored.substr(64), frame.bytes() + '\0');
    }
}

TEST_F(RingTest, TheConsumerGetsWholeBlocksOf64KiBOrWhatHasWaitedASecond) {
    using namespace std::chrono_literals;
    const struct {
        std::size_t unread;
        std::chrono::milliseconds waited;
        std::size_t given;
    } cases[] = {
        {16382, 5s, 0},     {20000, 999ms, 0},  {20000, 1s, 16384},  {65534, 999ms, 0},
        {65534, 1s, 61440}, {65536, 0s, 65536}, {100000, 0s, 65536},
    };
    for (const auto& [unread, waited, given] : cases) {
        SCOPED_TRACE(unread);
        m_rings.ClearAllData();
        ASSERT_EQ(offer(CLVT_FRAME_I, unread - 64), CLVT_OK);
        g_now += waited;
        EXPECT_EQ(m_rings.GetFrameData(true).size(), given);
    }
}

/// Small frames would fill the index ring long before 64 KiB gather, and frames without room for a record are lost.
TEST_F(RingTest, ARingHalfFullOfRecordsIsDueAtOnce) {
    for (int i = 0; i < 249; ++i) {
        ASSERT_EQ(offer(CLVT_FRAME_I, 2), CLVT_OK);
    }
    EXPECT_EQ(m_rings.GetFrameData(true).size(), 0);
    ASSERT_EQ(offer(CLVT_FRAME_I, 2), CLVT_OK);
    EXPECT_EQ(m_rings.NewDue(), Instant::min());
    EXPECT_EQ(m_rings.GetFrameData(true).size(), 16384);
}

TEST_F(RingTest, AfterALossNothingIsTakenUntilAKeyFrame) {
    EXPECT_EQ(offer(CLVT_FRAME_I, 1048576 - 63), CLVT_ERR_FAILED);
    EXPECT_EQ(offer(CLVT_FRAME_I, 1048576 - 64), CLVT_OK);
    EXPECT_EQ(offer(CLVT_FRAME_P, 1), CLVT_ERR_NO_ROOM);
    m_rings.ClearAllData();
    EXPECT_EQ(offer(CLVT_FRAME_P, 1), CLVT_ERR_FAILED);
    EXPECT_EQ(offer(m_source.audio("sound")), CLVT_ERR_FAILED);
    EXPECT_EQ(offer(CLVT_FRAME_I, 1), CLVT_OK);
    ++m_source.sequence;
    EXPECT_EQ(offer(CLVT_FRAME_P, 1), CLVT_ERR_FAILED);
}

TEST_F(RingTest, AFrameWithoutRoomForItsRecordIsRefusedWhole) {
    for (int i = 0; i < 500; ++i) {
        ASSERT_EQ(offer(CLVT_FRAME_I, 2), CLVT_OK);
    }
    EXPECT_EQ(offer(CLVT_FRAME_I, 2), CLVT_ERR_NO_ROOM);
    EXPECT_EQ(m_rings.GetFrameData(false).size(), 500 * 66);
}

TEST_F(RingTest, ARefusedFrameLeavesNoTraceInTheFile) {
    const test::Frames frames = m_source.madeUp(2, 1001);
    test::Frame wrongLength = frames[1];
    wrongLength.data = "short";
    vexo_avi_writer writer;
    ASSERT_EQ(writer.open_file(m_path, {320, 240}, {&m_rings, std::make_shared<WriterThread>()}), CLVT_OK);
    EXPECT_EQ(writer.write_data({frames[0].header, frames[0].data}), CLVT_OK);
    EXPECT_EQ(writer.write_data({wrongLength.header, wrongLength.data}), CLVT_ERR_FAILED);
    EXPECT_EQ(writer.write_data({frames[1].header, frames[1].data}), CLVT_OK);
    ASSERT_EQ(writer.close_file(), CLVT_OK);

    EXPECT_EQ(framesIn(m_path), frames);
    const std::string file = test::readFile(m_path);
    EXPECT_EQ(wordAt(file, 77824 + 52), 77824);
    EXPECT_EQ(wordAt(file, 78890 + 48), 1130);
    EXPECT_EQ(wordAt(file, 78890 + 52), 78890);
}

/// Thirty seconds without sound call for more silence than the rings can take at once.
TEST_F(RingTest, SilenceWaitsForRoomInTheRingsAndTakesNoneFromRealFrames) {
    test::Frames frames;
    for (int second = 0; second < 40; ++second) {
        for (const test::Frame& picture : m_source.madeUp(25)) {
            frames.push_back(picture);
            if (second < 5 || second >= 35) {
                frames.push_back(m_source.audio(picture, std::string(320, 'a')));
            }
        }
    }
    vexo_avi_writer writer;
    // The thread never runs: the disk keeps up only when the test writes out what has gathered, once a second.
    ASSERT_EQ(writer.open_file(m_path, {320, 240}, {&m_rings, std::make_shared<WriterThread>()}), CLVT_OK);
    for (const test::Frame& frame : frames) {
        ASSERT_EQ(writer.write_data({frame.header, frame.data}), CLVT_OK) << frame;
        if (frame.header.type != CLVT_FRAME_AUDIO && frame.header.sequence % 25 == 24) {
            g_now += std::chrono::seconds(1);
            drain(writer);
        }
    }
    ASSERT_EQ(writer.close_file(), CLVT_OK);

    EXPECT_EQ(framesIn(m_path), frames);
    long silence = 0;
    for (const test::Packet& packet : test::playingByIndex(m_path).packets) {
        silence += packet.silence;
        if (packet.audio && !packet.silence && packet.recorded > kTenOClock + 36.5) {
            ASSERT_NEAR(packet.played, packet.recorded - kTenOClock, 0.1) << std::fixed << packet.recorded;
        }
    }
    EXPECT_EQ(silence, 750);
}

/// A stream of 256 kbit/s: frames of 1,344 bytes on disk, 25 a second. Each write leaves a part of a block behind,
/// which waits its second from when the frame that holds its first byte arrived.
TEST_F(RingTest, ASlowStreamReachesTheDiskOnceItsOldestFrameHasWaitedASecond) {
    const test::Frames frames = m_source.madeUp(50, 1279);
    const Instant start = g_now;
    vexo_avi_writer writer;
    ASSERT_EQ(writer.open_file(m_path, {320, 240}, {&m_rings, std::make_shared<WriterThread>()}), CLVT_OK);
    std::vector<std::uintmax_t> sizes;
    for (const test::Frame& frame : frames) {
        ASSERT_EQ(writer.write_data({frame.header, frame.data}), CLVT_OK);
        if (frame.header.sequence == 12) {  // 17,472 bytes: a write's worth, but young
            EXPECT_EQ(m_rings.NewDue(), start + std::chrono::seconds(1));
        }
        drain(writer);
        sizes.push_back(std::filesystem::file_size(m_path));
        g_now += std::chrono::milliseconds(40);
    }
    // At 1 s, 34,944 bytes have come and 32,768 go. The rest begins in the frame that came at 960 ms, and goes at
    // 1,960 ms, when 34,432 bytes are left.
    std::vector<std::uintmax_t> expected(25, 77824);
    expected.resize(49, 77824 + 32768);
    expected.push_back(77824 + 65536);
    EXPECT_EQ(sizes, expected);
    ASSERT_EQ(writer.close_file(), CLVT_OK);
    EXPECT_EQ(framesIn(m_path), frames);
}

}  // namespace
