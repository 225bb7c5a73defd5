/*
 * Plays recordings back and compares the delivered frames with those that were fed in. Sources
 * make 25 frames a second, so a second of the recording translates directly into an index for
 * slice(). The tests cover ranges, seeking, record types, key frames, pacing between channels,
 * pausing, and following a recording that is still being written. Handlers run on reader threads,
 * which is why flags and times shared with them are atomic.
 */
#include "Playback.h"

#include <atomic>
#include <thread>

namespace {

class PlaybackTest : public StoreTest {
protected:
    /// Records `seconds` from `start` on, with a key frame every `groupLength` frames.
    Frames recordSeconds(int channel, long start, int seconds, int groupLength = 25) const {
        const Frames frames = FrameSource(start).madeUp(25 * seconds, 1000, groupLength);
        record(channel, frames);
        return frames;
    }

    static std::uint64_t dataSize(const Playback& playback) {
        unsigned long long size = 0;
        EXPECT_EQ(VEXO_AviFile_DataPopGetDataSize(playback.handle(), &size), CLVT_OK);
        return size;
    }
};

TEST_F(PlaybackTest, ARangeIsPlayedAcrossFilesAndMeasured) {
    const Frames frames = recordSeconds(0, kTenOClock, 4) + recordSeconds(0, kTenOClock + 60, 4);
    Playback playback(m_device, {0, kTenOClock + 2, kTenOClock + 60});
    // Second 2 begins at frame 50, and the end second counts in full: frames 50 to 99 of the first
    // file and 100 to 124 of the second, 75 in all. The measured size adds 36 bytes for each of
    // them.
    const Frames expected = slice(frames, 50, 125);
    EXPECT_EQ(dataSize(playback), test::joinedData(expected).size() + 75 * 36);
    EXPECT_EQ(playback.playAll(), expected);

    // An earlier time of the same day widens the range, and measuring does not narrow it again.
    VEXO_AviFile_DataPopTimeSeek(playback.handle(), kTenOClock);
    dataSize(playback);
    EXPECT_EQ(playback.takeAt(CLVT_POP_END, 0), slice(frames, 0, 125));
    // This time lies in the gap between the files, so frame 100, the first of the second file,
    // comes next.
    VEXO_AviFile_DataPopTimeSeek(playback.handle(), kTenOClock + 30);
    EXPECT_EQ(playback.takeAt(CLVT_POP_END, 0), slice(frames, 100, 125));
}

TEST_F(PlaybackTest, SegmentsThatShareASecondAreEachPlayedOnce) {
    const Frames frames = FrameSource(kTenOClock).madeUp(100, 1000, 10);
    // The third change comes in the middle of a group of pictures.
    for (const auto& [type, first, last] : {std::tuple{1, 0, 30}, {2, 30, 40}, {1, 40, 65}, {2, 65, 100}}) {
        ASSERT_EQ(VEXO_AviFile_RecStart(0, type, m_device), CLVT_OK);
        feed(0, slice(frames, first, last));
    }
    VEXO_AviFile_RecStop(0, m_device);
    EXPECT_EQ(Playback(m_device, {}).playAll(), frames);
    EXPECT_EQ(Playback(m_device, {0, kMonday, 0, false, 1}).playAll(), slice(frames, 0, 30) + slice(frames, 40, 65));
    // Frames 65 to 69 belong to the group whose key frame, 60, lies in a segment of type 1.
    // Playing type 2 alone therefore resumes at key frame 70, while playing all types keeps them.
    EXPECT_EQ(Playback(m_device, {0, kMonday, 0, false, 2}).playAll(), slice(frames, 30, 40) + slice(frames, 70));
}

TEST_F(PlaybackTest, ASeekBeforeTheStartGivesItsKeyFrameFirst) {
    const Frames frames = recordSeconds(0, kTenOClock, 30, 250);
    for (const bool paced : {false, true}) {
        Playback playback(m_device, {0, kMonday, 0, paced});
        VEXO_AviFile_DataPopTimeSeek(playback.handle(), kTenOClock + 24);
        // Groups of 250 frames last 10 s. Second 24 is frame 600, and the key frame before it is
        // 500.
        EXPECT_EQ(playback.playAll(), slice(frames, 500));
    }
}

TEST_F(PlaybackTest, KeyFramesOnlyWithASkipCount) {
    const Frames frames = recordSeconds(0, kTenOClock, 7);
    Playback playback(m_device, {});
    ASSERT_EQ(VEXO_AviFile_DataPopSetKeyFrame(playback.handle(), 1, 2), CLVT_OK);
    // The key frames are 0, 25, 50 and so on up to 150. Two are passed over before each one
    // delivered, which leaves 50 and 125.
    EXPECT_EQ(playback.playAll(), (Frames{frames[50], frames[125]}));
}

TEST_F(PlaybackTest, ADamagedFileIsPassedOver) {
    recordSeconds(0, kTenOClock, 1);
    const Frames frames = recordSeconds(0, kTenOClock + 60, 1);
    const std::string path = inStore("20240318/CAM-A/channel01/100000.avi");
    // The size stays the same, so only the contents can give the damage away.
    test::writeFile(path, test::patternBytes(fs::file_size(path)));
    EXPECT_EQ(Playback(m_device, {}).playAll(), frames);
}

TEST_F(PlaybackTest, TodaysRecordingIsFollowedAcrossFilesByASlowReader) {
    const long now = restartAtNoon();
    Playback playback(m_device, {0, now, 0});
    // The end second counts in full, so this playback covers three seconds, or 75 frames, however
    // long the recording goes on.
    Playback bounded(m_device, {0, now, now + 2, false, CLVT_ALL_RECORD_TYPES, 1});
    playback.onFrame = [](int, const test::Frame&) { std::this_thread::sleep_for(2ms); };
    playback.start();
    bounded.start();

    FrameSource source(now);
    ASSERT_EQ(VEXO_AviFile_RecStart(0, 1, m_device), CLVT_OK);
    Frames frames = source.madeUp(5);  // too little to reach the disk yet
    feed(0, frames);
    EXPECT_THAT(playback.takeAt(CLVT_POP_WAITING, 0), IsEmpty());
    for (const int width : {320, 640, 800}) {
        source.width = width;
        const Frames more = source.madeUp(100);
        feed(0, more);
        frames = frames + more;
        // Up to 89 of the newest frames may still be held in memory. The total is at least 105
        // here, so the unsigned subtraction cannot wrap.
        ASSERT_TRUE(test::eventually([&] { return playback.received(0).size() > frames.size() - 90; }));
        if (width == 320) {
            // The last of them reach the disk once they have waited their second in the rings.
            ASSERT_TRUE(test::eventually([&] { return bounded.received(0).size() >= 75; }));
            EXPECT_EQ(bounded.takeAt(CLVT_POP_WAITING, 0), slice(frames, 0, 75));
        }
    }
    VEXO_AviFile_RecStop(0, m_device);
    EXPECT_EQ(playback.takeAt(CLVT_POP_WAITING, 0), frames);
    // Its 75 frames were taken in the first round, and nothing recorded after its end may have
    // been added.
    EXPECT_THAT(bounded.received(0), IsEmpty());
}

TEST_F(PlaybackTest, PacedChannelsStayTogetherAndTheLongerOneFinishes) {
    const Frames reference = recordSeconds(0, kTenOClock, 12);
    const Frames longer = recordSeconds(1, kTenOClock, 20);
    Playback playback(m_device, {0, kMonday, 0, true});
    ASSERT_EQ(VEXO_AviFile_DataPopChanAdd(playback.handle(), 1), CLVT_OK);
    std::atomic<long> reached[2] = {kTenOClock, kTenOClock};
    playback.onFrame = [&](int channel, const test::Frame& frame) {
        reached[channel] = frame.header.seconds;
        // After its twelve seconds the reference channel stops advancing, so the longer one may
        // then run ahead without limit.
        if (frame.header.seconds < kTenOClock + 12) {
            EXPECT_LE(frame.header.seconds - reached[1 - channel], 2);
        }
        std::this_thread::sleep_for(channel * 1ms);
    };
    EXPECT_EQ(playback.playAll(), reference);
    EXPECT_EQ(playback.takeAt(CLVT_POP_END, 1), longer);
}

TEST_F(PlaybackTest, PacingSkipsWhatTheReferenceChannelDidNotRecord) {
    const Frames reference = recordSeconds(0, kTenOClock + 5, 1) + recordSeconds(0, kTenOClock + 15, 1);
    const Frames other = recordSeconds(1, kTenOClock, 17);
    for (const int referenceChannel : {0, -1}) {
        Playback playback(m_device, {referenceChannel, kMonday, 0, true});
        for (const int channel : {0, 1, 2}) {
            // The results are ignored: channel 0 may already be in the playback, and channel 2 has
            // no recordings.
            VEXO_AviFile_DataPopChanAdd(playback.handle(), channel);
        }
        playback.start();
        EXPECT_EQ(playback.takeAt(CLVT_POP_END, 0), reference);
        EXPECT_EQ(playback.takeAt(CLVT_POP_END, 1),
                  referenceChannel == 0 ? slice(other, 3 * 25, 8 * 25) + slice(other, 13 * 25) : other);
    }
}

TEST_F(PlaybackTest, APausedPlaybackResumesWhereItWasOrWhereItWasSent) {
    const Frames frames = recordSeconds(0, kTenOClock, 8);
    Playback playback(m_device, {0, kMonday, 0, true});
    std::atomic<bool> paused = false;
    playback.onFrame = [&](int, const test::Frame& frame) {
        // Holds the reader inside the callback for frame 60 until the stop has returned, so the
        // stop must not wait for a running callback. The 61 frames received by then are numbers 0
        // to 60.
        if (frame.header.sequence == 60) {
            EXPECT_TRUE(test::eventually([&] { return paused.load(); }));
        }
    };
    playback.start();
    ASSERT_TRUE(test::eventually([&] { return playback.received(0).size() == 61; }));
    ASSERT_EQ(VEXO_AviFile_DataPopStop(playback.handle()), CLVT_OK);
    paused = true;
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(playback.received(0).size(), 61);
    // The first 61 frames have not been taken yet, so equality with the whole recording shows that
    // resuming neither repeats nor loses one.
    EXPECT_EQ(playback.playAll(), frames);

    VEXO_AviFile_DataPopStop(playback.handle());
    VEXO_AviFile_DataPopTimeSeek(playback.handle(), kTenOClock + 6);
    EXPECT_EQ(playback.playAll(), slice(frames, 150));
}

TEST_F(PlaybackTest, ChannelsAndStates) {
    recordSeconds(5, kTenOClock, 1);
    Playback playback(m_device, {-1});
    const int handle = playback.handle();
    // Sixteen channels fill the playback. Channel 16 is then refused as already present and
    // channel 5 for lack of a place; it fits only after the failed start has removed the others.
    for (int channel = 16; channel < 32; ++channel) {
        EXPECT_EQ(VEXO_AviFile_DataPopChanAdd(handle, channel), CLVT_OK);
    }
    EXPECT_EQ(VEXO_AviFile_DataPopChanAdd(handle, 16), CLVT_ERR_STARTED);
    EXPECT_EQ(VEXO_AviFile_DataPopChanAdd(handle, 5), CLVT_ERR_FAILED);
    EXPECT_EQ(VEXO_AviFile_DataPopStart(handle), CLVT_ERR_FAILED);  // and the channels without recordings leave
    EXPECT_EQ(VEXO_AviFile_DataPopChanDel(handle, 16), CLVT_ERR_FAILED);

    EXPECT_EQ(VEXO_AviFile_DataPopChanAdd(handle, 5), CLVT_OK);
    // Without this record type the start finds nothing to play, until adding type 1 brings the
    // recording of channel 5 back in.
    EXPECT_EQ(VEXO_AviFile_DataPopRecTypeDel(handle, 8), CLVT_OK);
    EXPECT_EQ(VEXO_AviFile_DataPopStart(handle), CLVT_ERR_FAILED);
    EXPECT_EQ(VEXO_AviFile_DataPopRecTypeAdd(handle, 1), CLVT_OK);
    EXPECT_EQ(VEXO_AviFile_DataPopStart(handle), CLVT_OK);
    EXPECT_EQ(VEXO_AviFile_DataPopStart(handle), CLVT_ERR_STARTED);
    EXPECT_EQ(VEXO_AviFile_DataPopChanDel(handle, 5), CLVT_ERR_STARTED);
    EXPECT_EQ(VEXO_AviFile_DataPopStop(handle), CLVT_OK);
    EXPECT_EQ(VEXO_AviFile_DataPopChanDel(handle, 5), CLVT_OK);
}

}  // namespace
