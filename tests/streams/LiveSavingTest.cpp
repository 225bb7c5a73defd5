// Saving live streams: to a named file, to dated files, and on a disk that runs full.
#include <sys/mount.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "LiveTest.h"
#include "support/FileSizeLimit.h"
#include "support/Files.h"

namespace {

using namespace test;
using testing::ElementsAre;
using testing::MatchesRegex;
namespace fs = std::filesystem;

constexpr std::size_t kKiB = 1024;

class LiveSaving : public LiveTest {
protected:
    using LiveTest::LiveTest;

    /// The files below the folder, relative to it and by name.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            if (!entry.is_directory()) {
                names.push_back(entry.path().lexically_relative(folder.path()));
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    int32_t record(uint32_t limitMiB, int channel = 1, uint32_t linkMode = 0) {
        const int32_t stream = play(channel, linkMode);
        EXPECT_EQ(U7_NET_DVR_SetFileRoot(folder.path().c_str(), "site"), 1U);
        EXPECT_EQ(U7_NET_DVR_SaveRealDataV2(stream, limitMiB), 1U);
        return stream;
    }

    TempDir folder;
};

TEST_F(LiveSaving, StartsAndStopsOnlyBetweenTheDevicesRequests) {
    const int32_t stream = play();
    ASSERT_EQ(U7_NET_DVR_SetFileRoot(folder.path().c_str(), "site"), 1U);
    const std::string named = folder / "named.u7";
    const struct {
        const char* name;
        std::function<uint32_t()> call;
    } calls[] = {
        {"SaveRealData", [&] { return U7_NET_DVR_SaveRealData(stream, named.c_str()); }},
        {"StopSaveRealData", [&] { return U7_NET_DVR_StopSaveRealData(stream); }},
        {"SaveRealDataV2", [&] { return U7_NET_DVR_SaveRealDataV2(stream, 1); }},
        {"StopSaveRealDataV2", [&] { return U7_NET_DVR_StopSaveRealDataV2(stream); }},
    };
    for (const auto& [name, call] : calls) {
        bool waited = false;
        EXPECT_EQ(duringARequest(recorder, user, call, waited), 1U) << name;
        EXPECT_TRUE(waited) << name;
    }
}

TEST_F(LiveSaving, ANewNameTakesOverAtTheNextKeyFrame) {
    const Frames frames = camera.madeUp(6, 100, 2);
    const int32_t stream = play();
    const auto saveAs = [&](const char* name) { return U7_NET_DVR_SaveRealData(stream, (folder / name).c_str()); };
    EXPECT_EQ(saveAs("a.u7"), 1U);
    feed({frames[0]});
    EXPECT_EQ(saveAs("a.u7"), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 12U);
    EXPECT_EQ(saveAs("b.u7"), 1U);
    EXPECT_EQ(saveAs("missing/c.u7"), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 34U);
    feed({frames[1], frames[2], frames[3]});
    EXPECT_EQ(U7_NET_DVR_StopSaveRealData(stream), 1U);
    feed({frames[4], frames[5]});

    EXPECT_EQ(readFile(folder / "a.u7"), rawFileOf({frames[0], frames[1]}));
    EXPECT_EQ(readFile(folder / "b.u7"), rawFileOf({frames[2], frames[3]}));
}

TEST_F(LiveSaving, DatedFilesRollOverAtTheFirstKeyFramePastTheLimitAndNeverShareAName) {
    const Frames frames = camera.madeUp(14, 300 * kKiB, 3);
    const int32_t stream = record(1, 7, 0x90000000);
    feed(frames);
    EXPECT_EQ(U7_NET_DVR_StopSaveRealDataV2(stream), 1U);
    EXPECT_EQ(U7_NET_DVR_StopSaveRealDataV2(stream), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 12U);
    feed({frames[0]});

    const std::vector<std::string> names = files();
    ASSERT_EQ(names.size(), 3U);
    EXPECT_THAT(names[0], MatchesRegex("site/" + recorder.options().serial + "/20[0-9]{6}/CH07/sub20[0-9]{12}\\.u7"));
    EXPECT_TRUE(readFile(folder / names[0]) == rawFileOf({&frames[0], &frames[6]}));
    EXPECT_TRUE(readFile(folder / names[1]) == rawFileOf({&frames[6], &frames[12]}));
    EXPECT_TRUE(readFile(folder / names[2]) == rawFileOf({frames[12], frames[13]}));
}

TEST_F(LiveSaving, ADatedAviDecodesToTheCamerasPicturesEvenWithALimitOf4GiB) {
    const Frames frames = camera.encoded(60);
    U7_NET_DVR_SetFileType(VEXO_FILE_TYPE_AVI);
    const int32_t stream = record(4096);
    feed({frames[1]});
    feed(frames);
    U7_NET_DVR_StopRealPlay(stream);

    const std::vector<std::string> names = files();
    ASSERT_THAT(names, ElementsAre(MatchesRegex(".*/CH01/main[0-9]{14}\\.avi")));
    writeFile(folder / "camera.h264", joinedData(frames));
    const std::vector<std::string> pictures = decodedPictures(folder / names[0]);
    EXPECT_EQ(pictures.size(), 60U);
    EXPECT_EQ(pictures, decodedPictures(folder / "camera.h264"));
}

TEST_F(LiveSaving, NothingDatedIsSavedWithoutARootOrInAnUnknownFormat) {
    EXPECT_EQ(U7_NET_DVR_SaveRealDataV2(play(), 1), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 12U);
    EXPECT_EQ(U7_NET_DVR_SetFileRoot("first", nullptr), 0U);
    EXPECT_EQ(U7_NET_DVR_SetFileType(7), 1U);
    record(1);
    feed(camera.madeUp(2));
    EXPECT_THAT(files(), testing::IsEmpty());
}

TEST_F(LiveSaving, TheHostsOwnFramesMakeAnAviUnlessTheyClaimMoreThanTheyHold) {
    const int32_t file = U7_NET_DVR_SaveAviFile((folder / "own.avi").c_str());
    ASSERT_GT(file, 0);
    std::string bytes;
    std::string keyFrame;
    for (const Frame& frame : camera.encoded(5)) {
        bytes = frame.bytes();
        keyFrame = keyFrame.empty() ? bytes : keyFrame;
        for (const int length : {-1, 0, 35, static_cast<int>(bytes.size()) - 1}) {
            EXPECT_EQ(U7_NET_DVR_SaveAviInputData(file, bytes.data(), length), 0U) << length;
            EXPECT_EQ(U7_NET_DVR_GetLastError(), 17U) << length;
        }
        EXPECT_EQ(U7_NET_DVR_SaveAviInputData(file, bytes.data(), bytes.size()), 1U);
    }
    EXPECT_EQ(U7_NET_DVR_StopSaveAviFile(file), 1U);
    // A whole frame for a handle that is stopped, or never was one, is the caller's mistake, not the file's.
    for (const int32_t unknown : {file, 0, 33}) {
        EXPECT_EQ(U7_NET_DVR_SaveAviInputData(unknown, bytes.data(), bytes.size()), 0U) << unknown;
        EXPECT_EQ(U7_NET_DVR_GetLastError(), 17U) << unknown;
    }
    // The file is made at the first key frame, in a folder that has gone by then.
    fs::create_directory(folder / "gone");
    const int32_t lost = U7_NET_DVR_SaveAviFile((folder / "gone/own.avi").c_str());
    ASSERT_GT(lost, 0);
    fs::remove(folder / "gone");
    EXPECT_EQ(U7_NET_DVR_SaveAviInputData(lost, keyFrame.data(), keyFrame.size()), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 77U);
    EXPECT_EQ(U7_NET_DVR_StopSaveAviFile(lost), 1U);
    EXPECT_EQ(decodedPictures(folder / "own.avi").size(), 5U);
    EXPECT_EQ(U7_NET_DVR_SaveAviFile(""), -1);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 34U);
    EXPECT_EQ(U7_NET_DVR_StopSaveAviFile(-1), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 17U);
}

TEST_F(LiveSaving, ADatedFileThatTheDiskCannotTakeFailsTheStop) {
    const int32_t stream = record(1);
    {
        const FileSizeLimit full(64 * kKiB);
        feed(camera.madeUp(3, 100 * kKiB, 3));
    }
    EXPECT_EQ(U7_NET_DVR_StopSaveRealDataV2(stream), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 77U);

    EXPECT_EQ(U7_NET_DVR_SaveRealDataV2(stream, 1), 1U);
    feed(camera.madeUp(3, kKiB, 3));
    EXPECT_EQ(U7_NET_DVR_StopSaveRealDataV2(stream), 1U);
}

TEST_F(LiveSaving, ASerialNumberIsOneFolderName) {
    const std::pair<const char*, const char*> cases[] = {
        {"..", "_"}, {".", "_"}, {"", "_"}, {"..\\a\x7F/b", ".._a__b"}};
    for (const auto& [serial, name] : cases) {
        sim::Options options;
        options.serial = serial;
        sim::Recorder hostile(options);
        user = logIn(hostile);
        record(1);
        EXPECT_TRUE(fs::is_directory(folder.path() / "site" / name)) << serial;
        U7_NET_DVR_Logout(user);
        fs::rename(folder / "site", folder / ("checked " + std::to_string(user)));
    }
}

/// A disk of 8 MiB. Mounting it takes a namespace, in which the test runs itself again.
class LiveSmallDisk : public LiveSaving {
protected:
    LiveSmallDisk() : LiveSaving(hostileOptions()) {}
    ~LiveSmallDisk() override { umount2(folder.path().c_str(), MNT_DETACH); }

    static sim::Options hostileOptions() {
        sim::Options options;
        options.serial = "../../x";
        return options;
    }

    void leaveFree(std::size_t bytes, const std::string& ballast) {
        writeFile(folder / ballast, std::string(fs::space(folder.path()).available - bytes, 'b'));
    }

    // Only time can show that the disk manager does nothing: ten of its passes.
    static void letTheManagerRun() { std::this_thread::sleep_for(std::chrono::milliseconds(400)); }
};

TEST_F(LiveSmallDisk, TheOldestFinishedFilesGoAndNothingElse) {
    if (!std::getenv("TRELLIS_OWN_MOUNTS")) {
        if (std::system("unshare -rm true") != 0) {
            GTEST_SKIP() << "this system offers no mount namespace";
        }
        const std::string self = fs::read_symlink("/proc/self/exe");
        EXPECT_EQ(
            std::system(("TRELLIS_OWN_MOUNTS=1 unshare -rm '" + self + "' --gtest_filter='LiveSmallDisk.*'").c_str()),
            0);
        return;
    }
    ASSERT_EQ(mount("tmpfs", folder.path().c_str(), "tmpfs", 0, "size=8m"), 0);
    const int32_t stream = record(0);
    feed(camera.madeUp(4, 256 * kKiB, 1));
    letTheManagerRun();
    const std::vector<std::string> names = files();
    ASSERT_THAT(names, testing::AllOf(testing::SizeIs(4), testing::Each(testing::StartsWith("site/.._.._x/"))));
    const std::string foreign = fs::path(names[0]).replace_filename("main20010101000000.u7");
    const auto awaitGone = [&](const std::string& name) {
        EXPECT_TRUE(eventually([&] { return !fs::exists(folder / name); })) << name;
        letTheManagerRun();
    };

    leaveFree((4096 - 384) * kKiB, foreign);
    awaitGone(names[1]);
    EXPECT_THAT(files(), testing::UnorderedElementsAre(foreign, names[2], names[3]));

    leaveFree(1024 * kKiB, "ballast");
    awaitGone(names[2]);
    EXPECT_THAT(files(), testing::UnorderedElementsAre("ballast", foreign, names[3]));

    // Deleting from another disk would make no room on this one. Its files are kept for when it runs short itself.
    const TempDir otherDisk;
    ASSERT_EQ(mount("tmpfs", otherDisk.path().c_str(), "tmpfs", 0, "size=8m"), 0);
    fs::create_directory_symlink(otherDisk.path(), folder / "linked");
    U7_NET_DVR_StopSaveRealDataV2(stream);
    U7_NET_DVR_SetFileRoot(folder.path().c_str(), "linked");
    U7_NET_DVR_SaveRealDataV2(stream, 0);
    feed(camera.madeUp(3, kKiB, 1));
    letTheManagerRun();
    std::vector<std::string> linked;
    for (const auto& entry : fs::recursive_directory_iterator(otherDisk.path())) {
        if (entry.is_regular_file()) {
            linked.push_back(entry.path());
        }
    }
    std::sort(linked.begin(), linked.end());
    ASSERT_EQ(linked.size(), 3);

    writeFile(otherDisk / "ballast", std::string(fs::space(otherDisk.path()).available - 1024 * kKiB, 'b'));
    for (const std::string& finished : {linked[0], linked[1]}) {
        EXPECT_TRUE(eventually([&] { return !fs::exists(finished); })) << finished;
    }
    letTheManagerRun();
    EXPECT_TRUE(fs::exists(linked[2]));  // still being written
    umount2(otherDisk.path().c_str(), MNT_DETACH);
}

}  // namespace
