/*
 * Records made-up or encoded frames through the library's C calls and checks that playback returns
 * them, that listings show the expected files and that the booked space fits their size. A
 * recording goes from RecStart through feed or single inputs to RecStop, and queries list a file
 * only once it is closed. The sizes below count 77,824 bytes ahead of the first frame and 1,065
 * for a default frame of madeUp. The fixture supplies the device and the partition, and its
 * teardown compares the indexes with the disk, so a test has to remove or declare what it leaves
 * there.
 */
#include <atomic>
#include <csignal>
#include <thread>

#include "GlobalObj.h"
#include "Playback.h"
#include "support/Command.h"
#include "support/FileSizeLimit.h"
#include "support/Timing.h"

namespace {

using RecordingTest = StoreTest;

TEST_F(RecordingTest, EveryFrameComesBackAfterARestart) {
    FrameSource source(kTenOClock);
    const Frames video = source.encoded(75);
    source.time = std::chrono::seconds(kTenOClock);
    Frames frames;
    for (const test::Frame& picture : video) {
        source.time += 40ms;  // so the last sound lies in the second after the last picture
        frames = frames + Frames{picture, source.audio(test::patternBytes(320, frames.size()))};
    }
    record(2, frames, 3);
    restart();

    const std::string path = inStore("20240318/CAM-A/channel03/100000.avi");
    const auto files = query(kMonday);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].path, path);
    // The 75 pictures run from 10:00:00.000 to 10:00:02.960 and the last sound is at 10:00:03.000,
    // so an end of 2 s shows that pictures set it, not sound. Type 3 comes back as the mask 4.
    EXPECT_EQ(std::tuple(+files[0].start, +files[0].end, +files[0].size, +files[0].typeMask),
              std::tuple(kTenOClock, kTenOClock + 2, fs::file_size(path), 4));
    EXPECT_EQ(Playback(m_device, {2}).playAll(), frames);
    EXPECT_EQ(test::decodedPictures(path).size(), 75);
}

TEST_F(RecordingTest, FramesGetTheirArrivalTimeAndBlocksOfAudioAreSplit) {
    FrameSource camera(7);
    const test::Frame early = camera.video(CLVT_FRAME_P, "early");
    Frames frames{camera.video(CLVT_FRAME_I, "key"), camera.audio("one"), camera.audio("two")};
    test::Frame block = frames[1];
    // The block reads as the first sound's header and data followed by the second sound's header
    // and data, with only the first header passed separately to the call.
    block.data += frames[2].bytes();
    ASSERT_EQ(input(0, early), CLVT_ERR_NOT_STARTED);
    ASSERT_EQ(VEXO_AviFile_RecStart(0, 1, m_device), CLVT_OK);
    // The call is made directly because the input helper would pass the time in the frame's own
    // header. The picture before the key frame and the frame of type 11 are accepted with CLVT_OK,
    // yet neither is stored.
    for (const test::Frame& frame : {early, frames[0], block, camera.video(11, "neither")}) {
        EXPECT_EQ(VEXO_AviFile_DataInput(0, &frame.header, 36, frame.data.data(), frame.data.size(), kTenOClock, 980000,
                                         m_device),
                  CLVT_OK);
    }
    // Three frames are kept, each with three bytes of data and 52 more, which makes 77,824 + 165
    // bytes booked while the file is still open.
    EXPECT_EQ(usedSpace(m_mount), 77824 + 3 * (3 + 52));
    EXPECT_THAT(listed(), IsEmpty());
    VEXO_AviFile_RecStop(0, m_device);

    for (test::Frame& frame : frames) {
        frame.header.seconds = kTenOClock;
        frame.header.microseconds = 980000;
    }
    // The second sound of the block is placed 40 ms after the arrival time: 980,000 + 40,000
    // microseconds carries into the next second and leaves 20,000. The first sound keeps the
    // arrival time itself.
    frames[2].header.seconds = kTenOClock + 1;
    frames[2].header.microseconds = 20000;
    EXPECT_EQ(Playback(m_device, {}).playAll(), frames);
}

TEST_F(RecordingTest, EachRuleSplitsAtTheNextKeyFrameAndLosesNothing) {
    struct Case {
        std::function<void(FrameSource&)> change;
        std::vector<std::string> files;
    };
    // The first 40 frames take 1.6 s and the ten pictures after the change 0.4 s, so the key frame
    // comes at 10:00:02 plus the change: an hour on gives 110002, a second back 100001. Two
    // seconds back gives 100000 again, which is taken, hence the suffix _1.
    const Case cases[] = {
        {[](FrameSource& source) { source.time += 1h; }, {"100000.avi", "110002.avi"}},
        {[](FrameSource& source) { source.width = 640; }, {"100000.avi", "100002.avi"}},
        {[](FrameSource& source) { source.videoEncoding = CLVT_VIDEO_MJPEG; }, {"100000.avi", "100002.avi"}},
        {[](FrameSource& source) { source.time -= 1s; }, {"100000.avi", "100001.avi"}},
        {[](FrameSource& source) { source.time -= 2s; }, {"100000.avi", "100000_1.avi"}},
    };
    int channel = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(channel);
        FrameSource source(kTenOClock);
        Frames frames = source.madeUp(40);
        test.change(source);
        // These ten are not key frames, so they still belong to the first file although the change
        // has already happened.
        for (int i = 0; i < 10; ++i) {
            frames.push_back(source.video(CLVT_FRAME_P, "between the change and the key frame"));
        }
        frames = frames + source.madeUp(50);
        record(channel, frames);

        std::vector<std::string> names;
        for (const fs::path path : listed(kMonday, channel)) {
            names.push_back(path.filename());
        }
        EXPECT_EQ(names, test.files);
        // Frames are expected in the order of recording, even where the clock went back and the
        // two files overlap in time. The increment gives the next case a channel of its own, since
        // all cases start at the same second.
        EXPECT_EQ(Playback(m_device, {channel++}).playAll(), frames);
    }
}

TEST_F(RecordingTest, AFileOverMidnightBelongsToBothDaysAndIsDeletedWithItsOwn) {
    const long tuesday = kMonday + kDay;
    // At 40 ms a frame, 25 frames lie before midnight. The first file goes on to frame 49, because
    // the next key frame is frame 50, at one second past midnight.
    const Frames frames = FrameSource(tuesday - 1).madeUp(100, 1000, 50);
    record(0, frames);
    const std::string late = "20240318/CAM-A/channel01/235959.avi", early = "20240319/CAM-A/channel01/000001.avi";
    // The query over all days lists the late file once for each day it touches, and the early one
    // once.
    EXPECT_THAT(listed(), ElementsAre(late, late, early));
    EXPECT_EQ(Playback(m_device, {}).playAll(), slice(frames, 0, 25));
    EXPECT_EQ(Playback(m_device, {0, tuesday, tuesday + 60}).playAll(), slice(frames, 25));

    _PSS_REGSEG* segments = nullptr;
    // A count of -1 tells a call that found nothing and wrote 0 from one that left the variable
    // alone.
    int count = -1;
    ASSERT_EQ(VEXO_AviFile_GetRecSegList(0, tuesday, tuesday + 60, 2, &segments, &count, m_device), CLVT_OK);
    EXPECT_EQ(count, 0);

    // Deleting by day goes by the day on which a file starts, so the late file stays and is still
    // listed for Tuesday.
    ASSERT_EQ(VEXO_AviFile_DelAviFiles(CLVT_ALL_CHANNELS, tuesday, m_device), CLVT_OK);
    EXPECT_THAT(listed(tuesday), ElementsAre(late));

    // A deleted node of the day before is not listed, though a file has taken its name.
    recordAt(1, kTenOClock);
    record(1, slice(frames, 0, 50));
    const std::string deleted = inStore("20240318/CAM-A/channel02/235959.avi");
    ASSERT_EQ(VEXO_AviFile_DelAviFileByName(deleted.c_str()), CLVT_OK);
    test::writeFile(deleted, "");
    EXPECT_THAT(listed(tuesday), ElementsAre(late));
    // The teardown would take this file for a recording without an index node.
    fs::remove(deleted);
}

TEST_F(RecordingTest, AKilledRecorderLeavesACleanPrefix) {
    const Frames frames = FrameSource(kTenOClock).madeUp(510);
    const std::string path = inStore("20240318/CAM-A/channel01/100000.avi");
    const auto recordAndDie = [&] {
        startLibrary();
        VEXO_AviFile_RecStart(0, 1, m_device);
        feed(0, frames);
        // At this size fewer than 16,384 bytes of the frames are still in memory. If the wait
        // fails, the function returns without a signal and the death test fails.
        if (test::eventually([&] { return fs::file_size(path) > 77824 + 510 * 1065 - 16384; })) {
            std::raise(SIGKILL);
        }
    };
    // The child process has to start the library itself, since a fork copies only the calling
    // thread and would leave the library's own threads behind.
    VEXO_AviFile_UnInit(0);
    EXPECT_EXIT(recordAndDie(), testing::KilledBySignal(SIGKILL), "");
    ASSERT_TRUE(fs::exists(path + "_idx"));
    startLibrary();

    const Frames played = Playback(m_device, {}).playAll();
    EXPECT_EQ(played, slice(frames, 0, played.size()));
    // The bound is the 16 KiB that may have been waiting at the kill, and 4 KiB more.
    EXPECT_LT(test::joinedData(slice(frames, played.size())).size(), 20 * 1024);
}

/// Neither channel gathers a write of 64 KiB at its end. Once their bytes have waited a second, each leaves less than
/// the smallest write of 16 KiB in its rings, and what is left reaches the disk with the close.
TEST_F(RecordingTest, WhatWaitsInTheRingsReachesTheDiskWithinASecondAndAtTheClose) {
    const Frames fast = FrameSource(kTenOClock).madeUp(300);  // 319,500 bytes on disk
    const Frames slow = FrameSource(kTenOClock).madeUp(20);   // 21,300
    for (const auto& [channel, frames] : {std::pair{0, &fast}, {1, &slow}}) {
        ASSERT_EQ(VEXO_AviFile_RecStart(channel, 1, m_device), CLVT_OK);
        feed(channel, *frames);
    }
    // The comparison is strict, so less than 16,384 bytes may be waiting: the slow channel passes
    // 82,740 bytes only when at least 4,917 of its 21,300 are written.
    for (const auto& [path, size] :
         {std::pair{"20240318/CAM-A/channel01/100000.avi", std::uintmax_t{77824 + 319500 - 16384}},
          {"20240318/CAM-A/channel02/100000.avi", std::uintmax_t{77824 + 21300 - 16384}}}) {
        EXPECT_TRUE(test::eventually([&] { return fs::file_size(inStore(path)) > size; })) << path;
    }
    for (const int channel : {0, 1}) {
        ASSERT_EQ(VEXO_AviFile_RecStop(channel, m_device), CLVT_OK);
    }
    EXPECT_EQ(Playback(m_device, {0}).playAll(), fast);
    EXPECT_EQ(Playback(m_device, {1}).playAll(), slow);
}

TEST_F(RecordingTest, AFailedWriteIsTriedAgainAndAFullDiskLeavesWholeFrames) {
    const Frames frames = FrameSource(kTenOClock).madeUp(300);
    const std::string path = inStore("20240318/CAM-A/channel01/100000.avi");
    ASSERT_EQ(VEXO_AviFile_RecStart(0, 1, m_device), CLVT_OK);
    {
        const test::FileSizeLimit full(100'000);
        // The feed returns despite the limit: 77,824 + 106,500 bytes are booked and 100,000 are on
        // disk, and a difference of 84,324 is below the 100,000 that waitForDisk tolerates.
        feed(0, slice(frames, 0, 100));
        ASSERT_TRUE(test::eventually([&] { return fs::file_size(path) == 100'000; }));
    }
    {
        // After 250 frames 1,000 bytes are left, too few for the 1,065 of the next one. The stop
        // happens inside this block, so the last frames never get their room.
        const test::FileSizeLimit full(77824 + 250 * 1065 + 1000);
        feed(0, slice(frames, 100));
        VEXO_AviFile_RecStop(0, m_device);
    }
    // The booking has to come down from all 300 frames to what reached the disk.
    EXPECT_EQ(usedSpace(m_mount), fs::file_size(path));
    EXPECT_EQ(Playback(m_device, {}).playAll(), slice(frames, 0, 250));
    restart();  // there is room for the index by now
}

TEST_F(RecordingTest, AFileWithoutRoomForItsIndexIsBookedAtItsSize) {
    const Frames frames = FrameSource(kTenOClock).madeUp(50);
    const std::string path = inStore("20240318/CAM-A/channel01/100000.avi");
    ASSERT_EQ(VEXO_AviFile_RecStart(0, 1, m_device), CLVT_OK);
    feed(0, frames);
    {
        // All 50 frames fit, and the 100 bytes beyond them are too few for the index. The stop
        // still reports success.
        const test::FileSizeLimit full(77824 + 50 * 1065 + 100);
        ASSERT_EQ(VEXO_AviFile_RecStop(0, m_device), CLVT_OK);
    }
    ASSERT_TRUE(fs::exists(path + "_idx"));
    // Without this the teardown would count the side index left beside the recording as a file
    // that no index knows.
    expectUnfinished(path);
    EXPECT_EQ(usedSpace(m_mount), fs::file_size(path));
    EXPECT_EQ(Playback(m_device, {}).playAll(), frames);
}

/// A minute of pictures at 25 a second, each with the 320 samples of G.711 that belong to it: finished in channel01,
/// and in channel02 left without room for its index, so that it is repaired when the library starts again.
TEST_F(RecordingTest, PlayersShowTheMinuteThatWasRecordedAlsoAfterARepair) {
    FrameSource source(kTenOClock);
    Frames frames;
    std::int64_t stored = 77824;
    for (const test::Frame& picture : source.encoded(1500)) {
        frames = frames + Frames{picture, source.audio(std::string(320, 'a'))};
        // A picture takes 64 bytes and its data rounded up to an even length, so 1,001 bytes of
        // data count as 1,066. A sound takes 64 + 320.
        stored += 64 + (picture.data.size() + 1) / 2 * 2 + 64 + 320;
    }
    for (const int channel : {0, 1}) {
        ASSERT_EQ(VEXO_AviFile_RecStart(channel, 1, m_device), CLVT_OK);
        feed(channel, frames);
    }
    ASSERT_EQ(VEXO_AviFile_RecStop(0, m_device), CLVT_OK);
    {
        const test::FileSizeLimit full(stored + 100);
        ASSERT_EQ(VEXO_AviFile_RecStop(1, m_device), CLVT_OK);
    }
    const std::string repaired = inStore("20240318/CAM-A/channel02/100000.avi");
    ASSERT_TRUE(fs::exists(repaired + "_idx"));
    restart();

    for (const std::string& path : {inStore("20240318/CAM-A/channel01/100000.avi"), repaired}) {
        // One line comes back for each stream: 1,500 pictures at 25 a second and 1,500 × 320
        // samples at 8,000 a second both last 60 s.
        EXPECT_EQ(test::outputOf("ffprobe -v error -show_entries stream=duration -of csv=p=0 " + path),
                  "60.000000\n60.000000\n")
            << path;
    }
}

/// A minute of pictures at 25 a second with G.711 at the time of each picture, but for a stretch of them: none, the
/// five seconds from 20 s left out, the first three seconds left out, the four seconds from 10 s held back until
/// their last picture, and all left out.
TEST_F(RecordingTest, SoundPlaysWithItsPicturesAfterAGapAndALateStart) {
    struct Case {
        int first, last;  // pictures
        bool heldBack;
        long silence;  // frames of 40 ms
    };
    // Sound left out before later sound is replaced by silence, 125 frames for pictures 500 to 624
    // and 75 for 0 to 74. Sound that comes late needs none, and neither does a recording without
    // any sound. A last of -1 leaves nothing out.
    const Case cases[] = {
        {0, -1, false, 0}, {500, 624, false, 125}, {0, 74, false, 75}, {250, 349, true, 0}, {0, 1499, false, 0}};
    FrameSource source(kTenOClock);
    const Frames video = source.encoded(1500);
    for (int channel = 0; channel < 5; ++channel) {
        const auto [first, last, heldBack, silence] = cases[channel];
        Frames frames;
        Frames held;
        for (int i = 0; i < 1500; ++i) {
            frames.push_back(video[i]);
            const test::Frame sound = source.audio(video[i], std::string(320, 'a'));
            if (i < first || i > last) {
                frames.push_back(sound);
            } else if (heldBack) {
                held.push_back(sound);
            }
            // The held sounds follow picture 349 in one run, 100 of them, each made from the
            // picture it belongs to. In the other cases nothing is held and this adds nothing.
            if (i == last) {
                frames = frames + held;
            }
        }
        record(channel, frames);

        const std::string path = inStore("20240318/CAM-A/channel0" + std::to_string(channel + 1) + "/100000.avi");
        EXPECT_EQ(test::expectSoundWithItsPictures(path), silence) << path;
        const std::vector<test::Packet> packets = test::playingByIndex(path).packets;
        EXPECT_EQ(std::count_if(packets.begin(), packets.end(), [](auto& p) { return p.audio && !p.silence; }),
                  frames.size() - video.size())
            << path;
    }
}

TEST_F(RecordingTest, TheFileOfAQuietChannelIsClosed) {
    const long now = restartAtNoon();
    // The ages lie on both sides of the limit for a quiet channel. Noon keeps the times of both on
    // the same day as now.
    for (const auto& [channel, age] : {std::pair{0, 1801}, {1, 1000}}) {
        ASSERT_EQ(VEXO_AviFile_RecStart(channel, 1, m_device), CLVT_OK);
        feed(channel, FrameSource(now - age).madeUp(5));
    }
    // The pass is run directly, so the test does not wait for the library to come round to it.
    vexo_clipvault::library().RecDevMan().ThreadFunc();
    EXPECT_THAT(listed(), ElementsAre(testing::HasSubstr("channel01")));
}

/// Fewer bytes than the smallest write wait in the rings of each channel when its file is closed.
TEST_F(RecordingTest, EveryCloseWritesWhatWaitsInTheRings) {
    const long now = restartAtNoon();
    const Frames frames = FrameSource(now - 1801).madeUp(5);
    // The order matters: the entry's position is the channel it closes, and the stop names channel
    // 0. The second entry works because the frames are 1,801 s old.
    const std::pair<const char*, std::function<void()>> closes[] = {
        {"the channel's stop", [&] { ASSERT_EQ(VEXO_AviFile_RecStop(0, m_device), CLVT_OK); }},
        {"the check of quiet channels", [] { vexo_clipvault::library().RecDevMan().ThreadFunc(); }},
        {"the store's end", [&] { restart(); }},
    };
    for (int channel = 0; channel < 3; ++channel) {
        SCOPED_TRACE(closes[channel].first);
        ASSERT_EQ(VEXO_AviFile_RecStart(channel, 1, m_device), CLVT_OK);
        feed(channel, frames);
        closes[channel].second();
        EXPECT_EQ(Playback(m_device, {channel, now - 1900, now}).playAll(), frames);
    }
}

TEST_F(RecordingTest, InputRacesStopRemovalAndQueries) {
    std::atomic<bool> done = false;
    std::atomic<int> inputs = 0;
    std::vector<std::thread> threads;
    // Two threads feed channel 0 at once, so that inputs also race each other within one channel.
    for (int channel : {0, 0, 1}) {
        threads.emplace_back([&, channel] {
            for (FrameSource source(kTenOClock); !done; ++inputs) {
                // A new width every 50 frames makes the recording split, so files are also closed
                // and opened by the input itself.
                source.width += source.sequence % 50 == 0;
                // Starting again before each input brings the channel back after a stop, a removed
                // partition or a released device. Results are ignored, as an input may meet any of
                // these states.
                VEXO_AviFile_RecStart(channel, 1 + channel, m_device);
                input(channel, source.video(source.sequence % 5 ? CLVT_FRAME_P : CLVT_FRAME_I, std::string(3000, 'x')));
                std::this_thread::sleep_for(100us);
            }
        });
    }
    threads.emplace_back([&] {
        const auto ignore = [](void*, int, int, unsigned short, long, unsigned char*, unsigned long, unsigned long,
                               void*) { return 0; };
        while (!done) {
            unsigned mask = 0;
            unsigned long long size = 0;
            VEXO_AviFile_JudgeIFHaveDataByDays(kMonday, 1, &mask, m_device);
            if (int playback = 0;
                VEXO_AviFile_DataPopCreate(&playback, 0, kMonday, 0, ignore, 0, nullptr, m_device, 1) == CLVT_OK) {
                VEXO_AviFile_DataPopRecTypeAdd(playback, 8);
                VEXO_AviFile_DataPopStart(playback);
                VEXO_AviFile_DataPopGetDataSize(playback, &size);
                VEXO_AviFile_DataPopRelease(playback);
            }
            // Only channel 1 is deleted here, which is why the check at the end can expect files
            // in channel 0.
            VEXO_AviFile_DelAviFiles(1, CLVT_ALL_DAYS, m_device);
        }
    });
    for (int round = 0; round < 30; ++round) {
        const int enough = inputs + 60;
        // Waiting for more than 60 further inputs lets recording get going again before the next
        // disturbance. An ASSERT would leave the test with joinable threads, whose destruction
        // terminates the process.
        EXPECT_TRUE(test::eventually([&] { return inputs > enough; }));
        if (round % 3 == 0) {
            VEXO_AviFile_RecStop(0, m_device);
        } else if (round % 3 == 1) {
            removePartition(m_mount);
            addPartition(m_mount, {});
        } else {
            // The new handle goes into a local variable because the other threads read m_device
            // meanwhile, and writing to it would be a data race.
            int again = 0;
            VEXO_AviFile_ReleaseDevHandle(m_device);
            EXPECT_EQ(VEXO_AviFile_CreateDevHandle(&again, "CAM-A"), CLVT_OK);
        }
    }
    done = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_THAT(listed(kMonday, 0), testing::Not(IsEmpty()));
}

}  // namespace
