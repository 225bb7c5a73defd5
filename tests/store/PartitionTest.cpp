// Choosing partitions, recycling, and deleting.
#include <atomic>

#include "GlobalObj.h"
#include "Playback.h"

using vexo_clipvault::CDisk;

namespace {

// A lambda without captures can count only in a variable that lives outside it. It is atomic
// because the test polls it while the library may be calling back on another thread.
std::atomic<int> fullCalls;

class PartitionTest : public StoreTest {
protected:
    /// Records about `megabytes` into a channel that is recording, in files of 5 MB.
    void fill(int channel, int megabytes) {
        for (int file = 0; file < megabytes / 5; ++file) {
            // madeUp moves the clock on as well, by 2 s for 50 frames, so file n starts at n hours
            // and 2(n - 1) seconds: the thirteenth becomes 130024.avi.
            m_source.time += 1h;
            feed(channel, m_source.madeUp(50, 100'000, 50));
        }
    }

    void startSmall(const Settings& settings) {
        removePartition(m_mount);
        addPartition(m_mount, settings);
        ASSERT_EQ(VEXO_AviFile_RecStart(0, 1, m_device), CLVT_OK);
    }

    /// Two calls, so that a whole pass of the monitor lies between now and the second.
    static bool reportsFull() {
        fullCalls = 0;
        VEXO_AviFile_SetDiskGroupFullCallback([](unsigned user) { return fullCalls += user == 0; }, 7);
        return test::eventually([] { return fullCalls >= 2; });
    }

    FrameSource m_source{kMonday};
    const std::string m_other = m_mount + "0";
};

TEST_F(PartitionTest, TheOldestFilesMakeRoomAndRecordingGoesOn) {
    for (const char* name : {"notes.avi", "20240318/notes.txt", "20240318/CAM-A/channel01/notes.txt"}) {
        putForeignFile(inStore(name));
    }
    startSmall({64 * kMiB});
    fill(0, 100);
    // Of the 64 MiB, 9716804 bytes are kept in reserve (see ReserveTest), which leaves about 57.4
    // MB: eleven files of 5 MB fit, twelve do not. Of the twenty files, those of 10 to 20 o'clock
    // stay. Eleven files lie below 55 MiB and twelve above it, so the wait ends only when the
    // recycling is done.
    EXPECT_TRUE(test::eventually([&] { return usedSpace(m_mount) < 55 * kMiB; }));
    const Frames last = FrameSource(kMonday + 22 * kHour).madeUp(50);
    record(0, last);

    const auto files = query(kMonday);
    ASSERT_EQ(files.size(), 12);
    for (int i = 0; i < 11; ++i) {
        // The division drops the seconds by which the starts drift, up to 38 for the last of the
        // twenty files.
        EXPECT_EQ((files[i].start - kMonday) / kHour, 10 + i);
    }
    EXPECT_EQ(Playback(m_device, {0, kMonday + 22 * kHour}).playAll(), last);

    ASSERT_EQ(VEXO_AviFile_DelAviFiles(CLVT_ALL_CHANNELS, CLVT_ALL_DAYS, m_device), CLVT_OK);
    // Nothing is counted as used although foreign files were put among the recordings.
    EXPECT_EQ(usedSpace(m_mount), 0);
    EXPECT_EQ(dayMask(kMonday), 0);
}

TEST_F(PartitionTest, AFileThatIsPlayedIsSparedAndOneThatIsWrittenIsNot) {
    const Frames kept = m_source.madeUp(50);
    record(1, kept);
    Playback playback(m_device, {1, kMonday, kMonday + 60, true});
    // The flag lives in the mutable lambda, so only the first frame switches the mode. Otherwise
    // the next frame would undo the switch back at the end of the test.
    playback.onFrame = [&, once = true](int, const test::Frame&) mutable {
        if (std::exchange(once, false)) {
            VEXO_AviFile_DataPopSetDirect(playback.handle(), 1);  // stays in its file
        }
    };
    playback.start();
    startSmall({64 * kMiB});
    m_source.time += 1h;
    // 600 frames of 100,000 bytes make 60 MB, more than the 57.4 MB that fit beside the reserve.
    // The oldest file is being played, so the one still being written is what has to go.
    feed(0, m_source.madeUp(600, 100'000, 600));  // one group of pictures, so no rule can end the file

    EXPECT_TRUE(test::eventually([&] { return !fs::exists(inStore("20240318/CAM-A/channel01")); }));
    EXPECT_THAT(listed(), ElementsAre("20240318/CAM-A/channel02/000000.avi"));
    VEXO_AviFile_DataPopSetDirect(playback.handle(), 0);
    EXPECT_EQ(playback.takeAt(CLVT_POP_END, 1), kept);
}

TEST_F(PartitionTest, NothingIsDeletedWhereThatCannotHelp) {
    recordAt(0, kTenOClock);
    // The first partition has room but may not be recycled. In the second, the reserve is larger
    // than the space itself: just below 64 MiB it is already 67108864 bytes, so deleting every
    // file would still not be enough.
    for (const Settings& settings : {Settings{256 * kMiB, CLVT_PRIORITY_NEVER}, Settings{63 * kMiB}}) {
        startSmall(settings);
        EXPECT_TRUE(reportsFull());
        feed(0, m_source.madeUp(25));
        VEXO_AviFile_RecStop(0, m_device);
        EXPECT_THAT(listed(), ElementsAre("20240318/CAM-A/channel01/100000.avi"));
    }
}

TEST_F(PartitionTest, AFullPartitionThatKeepsItsFilesGivesWayToTheNext) {
    startSmall({64 * kMiB, 3, CLVT_KEEP_FOREVER});
    // Eleven files take 55 MB and stay below the limit. The twelfth still goes to the first
    // partition, although the second has been added by then, and fills it past 57.4 MB, so the
    // thirteenth goes to the second.
    fill(0, 55);
    addPartition(m_other, {256 * kMiB, 2});
    fill(0, 5);
    EXPECT_TRUE(test::eventually([&] { return query(kMonday).size() == 12; }));
    EXPECT_EQ(usedSpace(m_other), 0);
    fill(0, 5);
    EXPECT_GT(usedSpace(m_other), 5'000'000);

    removePartition(m_other);
    // Removing the partition finishes the file that was being written there: its side index goes,
    // the recording stays on the disk, and the query below no longer counts it.
    EXPECT_FALSE(fs::exists(m_other + "/avi_av/20240318/CAM-A/channel01/130024.avi_idx"));
    EXPECT_TRUE(fs::exists(m_other + "/avi_av/20240318/CAM-A/channel01/130024.avi"));
    EXPECT_TRUE(reportsFull());
    EXPECT_EQ(query(kMonday).size(), 12);
}

TEST_F(PartitionTest, AVanishedMountIsReportedAndNotMadeAgain) {
    recordAt(0, kTenOClock);
    fs::rename(m_mount, m_other);
    ASSERT_EQ(VEXO_AviFile_RecStart(0, 1, m_device), CLVT_OK);
    // Input is accepted even with nowhere to write it; the loss shows only through the callback.
    EXPECT_EQ(input(0, m_source.video(CLVT_FRAME_I, "key")), CLVT_OK);
    EXPECT_TRUE(reportsFull());
    EXPECT_FALSE(fs::exists(m_mount));
    fs::rename(m_other, m_mount);
    EXPECT_EQ(listed().size(), 1);
}

TEST_F(PartitionTest, MountsMatchWholeAndMayBeLong) {
    // This mount begins with the whole of m_mount, so comparing only the beginnings of paths would
    // mix the two up.
    const std::string longest = (m_mount + std::string(31, '0')).substr(0, 31);
    addPartition(longest, {256 * kMiB, CLVT_PRIORITY_TOP});
    addPartition(m_mount, {256 * kMiB, 2});
    recordAt(0, kTenOClock);
    const std::string path = longest + "/avi_av/20240318/CAM-A/channel01/100000.avi";
    EXPECT_EQ(usedSpace(m_mount + "/"), 0);
    EXPECT_EQ(usedSpace(longest), fs::file_size(path));
    EXPECT_EQ(VEXO_AviFile_DelRecPartition(m_dir.path().c_str()), CLVT_ERR_FAILED);

    ASSERT_EQ(VEXO_AviFile_DelAviFileByName(path.c_str()), CLVT_OK);
    // The emptied folders go along with their last recording, but the mount itself stays.
    EXPECT_TRUE(fs::is_empty(longest));
}

TEST_F(PartitionTest, TheAgeLimitDeletesOnlyWhatIsOlder) {
    const long now = restartAtNoon();
    for (const long age : {30 * kHour, 3 * kHour, kHour}) {
        recordAt(0, now - age);
    }
    // The first two limits overflow 32 bits when turned into seconds: 1193047 h would wrap to 1904
    // s and 0x80000000 h to 0, and either would delete all three files. The limits then shrink,
    // because what one round deletes is missing in the next.
    for (const auto& [hours, left] : {std::pair{1193047u, 3}, {0x80000000u, 3}, {4u, 2}, {2u, 1}}) {
        removePartition(m_mount);
        addPartition(m_mount, {256 * kMiB, 1, hours});
        EXPECT_EQ(listed().size(), left) << hours;
    }
}

TEST_F(PartitionTest, TheMonitorForgetsFilesThatSomebodyElseDeleted) {
    recordAt(0, kTenOClock);
    recordAt(0, kTenOClock + kDay);
    fs::remove(inStore("20240318/CAM-A/channel01/100000.avi"));
    vexo_clipvault::library().StorageMan().UpdateRecNode();
    EXPECT_EQ(usedSpace(m_mount), fs::file_size(inStore("20240319/CAM-A/channel01/100000.avi")));
    EXPECT_FALSE(fs::exists(inStore("20240318")));
}

TEST_F(PartitionTest, TheRecordingsOfAnUnmountedDiskComeBackWithIt) {
    recordAt(0, kTenOClock);
    fs::rename(m_mount, m_other);
    // An empty directory is what an unmounted disk leaves behind. A pass over it must not count as
    // a deletion of the recordings. The rename back works because it may replace an empty
    // directory.
    fs::create_directory(m_mount);
    vexo_clipvault::library().StorageMan().UpdateRecNode();
    fs::rename(m_other, m_mount);
    EXPECT_EQ(listed().size(), 1);
}

TEST_F(PartitionTest, AnUnmountedDiskIsReportedAndRecordedOnAgainWhenItComesBack) {
    recordAt(0, kTenOClock);
    const std::string kept = inStore("20240318/CAM-A/channel01/100000.avi");
    fs::rename(m_mount, m_other);
    fs::create_directory(m_mount);
    ASSERT_EQ(VEXO_AviFile_RecStart(0, 1, m_device), CLVT_OK);
    EXPECT_EQ(input(0, m_source.video(CLVT_FRAME_I, "key")), CLVT_OK);
    EXPECT_TRUE(reportsFull());
    // Adding the partition, applying an age limit of one hour and looking for vanished files all
    // run against the bare mount point. None of them may write there or give up the recordings of
    // the absent disk.
    addPartition(m_mount, {256 * kMiB, CLVT_PRIORITY_LOWEST, 1});
    vexo_clipvault::library().StorageMan().DelRecByMaxSaveHour();
    vexo_clipvault::library().StorageMan().UpdateRecNode();
    addPartition(m_mount, {});
    EXPECT_TRUE(fs::is_empty(m_mount));

    fs::remove_all(m_mount);
    fs::rename(m_other, m_mount);
    // Each call opens a new iterator, since counting uses one up. The old recording and the
    // channel's index make two entries, so a third shows that recording has resumed.
    const auto recording = [&] { return fs::directory_iterator(fs::path(kept).parent_path()); };
    EXPECT_TRUE(test::eventually([&] {
        EXPECT_EQ(input(0, m_source.video(CLVT_FRAME_I, "key")), CLVT_OK);
        return std::distance(recording(), fs::directory_iterator()) > 2;  // with the index
    }));
    VEXO_AviFile_RecStop(0, m_device);
    EXPECT_EQ(listed().size(), 2);
}

TEST_F(PartitionTest, DeletionByNameStaysInsideTheStore) {
    recordAt(0, kTenOClock);
    const std::string elsewhere = m_other + "/avi_av/20240318/CAM-A/channel01";
    putForeignFile(elsewhere + "/100000.avi");
    putForeignFile(inStore("100000.avi"));
    fs::create_directory_symlink(elsewhere, inStore("20240318/CAM-A/channel02"));
    fs::create_directory_symlink(elsewhere, inStore("20240318/CAM-A/channel99"));
    ASSERT_EQ(VEXO_AviFile_RecStart(2, 1, m_device), CLVT_OK);
    feed(2, m_source.madeUp(1));

    // Each path fails for its own reason: it climbs out of the store, lies outside the day
    // folders, belongs to no added partition, passes through a symbolic link, or names the file
    // still being written.
    for (const std::string& path :
         {inStore("../100000.avi"), inStore("100000.avi"), elsewhere + "/100000.avi",
          inStore("20240318/CAM-A/channel02/100000.avi"), inStore("20240318/CAM-A/channel03/000000.avi")}) {
        EXPECT_EQ(VEXO_AviFile_DelAviFileByName(path.c_str()), CLVT_ERR_FAILED) << path;
    }
    // Redundant dots and slashes do not matter as long as the path leads to a recording.
    EXPECT_EQ(VEXO_AviFile_DelAviFileByName(inStore("./20240318//CAM-A/channel01/100000.avi").c_str()), CLVT_OK);
    EXPECT_FALSE(fs::exists(inStore("20240318/CAM-A/channel01")));
}

TEST(ReserveTest, GrowsWithTheRecordSpace) {
    // The pairs lie on both sides of the steps at 64 MiB, 1 GiB and 50 GiB. At 64 MiB the reserve
    // equals a fifteenth of the space plus 5 MiB: 4473924 + 5242880 = 9716804. Just above 1 GiB it
    // drops to 70 MiB, so it does not rise across every step.
    const std::pair<std::uint64_t, std::uint64_t> cases[] = {{67108863, 67108864},      {67108864, 9716804},
                                                             {1073741824, 76825668},    {1073741825, 73400320},
                                                             {53687091200, 2096990680}, {53687091201, 2147483648}};
    for (const auto& [space, reserve] : cases) {
        EXPECT_EQ(CDisk::MinResvSpace(space), reserve) << space;
    }
}

}  // namespace
