/*
 * Checks the periodic thread, the clock that follows the zone beside the calendar that does not,
 * and the deletion that prunes empty folders.
 */
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "AviTest.h"
#include "FileManager.h"
#include "GlobalObj.h"

using namespace vexo_clipvault;
namespace fs = std::filesystem;

namespace {

using UtilityTest = AviTest;

/// Counts its passes.
struct Periodic {
    int ThreadFunc() {
        ++passes;
        return CLVT_OK;
    }
    std::atomic<int> passes = 0;
};

TEST_F(UtilityTest, APeriodicThreadMakesItsFirstPassAtStartAndStopsInItsRest) {
    Periodic owner;
    CThread<Periodic> thread;
    ASSERT_EQ(thread.Start(&owner, std::chrono::minutes(10)), CLVT_OK);
    // Start() returns after the first pass, so the count can be read without waiting. The ten
    // minutes of rest would hold up the test if Stop() did not cut them short.
    EXPECT_EQ(owner.passes, 1);
    EXPECT_EQ(thread.Stop(), CLVT_OK);
    EXPECT_EQ(owner.passes, 1);
}

TEST_F(UtilityTest, TheZoneShiftsTheClockButNotTheCalendar) {
    // POSIX zones count westwards: ZONE-5:30 lies east, and its clock is 5 * 3600 + 30 * 60 =
    // 19800 s ahead.
    for (const auto& [zone, offset] : {std::pair{"ZONE-5:30", 19800}, {"ZONE+5", -18000}, {"ZONE-14", 50400}}) {
        // The library is started anew so that it takes up the new zone.
        VEXO_AviFile_UnInit(0);
        ::setenv("TZ", zone, 1);
        VEXO_AviFile_Init(0);
        const Seconds before = std::time(nullptr);
        EXPECT_THAT(library().gettimeofday_utc() - offset - before, testing::AllOf(testing::Ge(0), testing::Lt(600)));
        EXPECT_EQ(CGlobalObject::mktime_utc({2024, 7, 1, 0, 0, 0}), 1719792000);
    }
    VEXO_AviFile_UnInit(0);
    ::unsetenv("TZ");
    EXPECT_EQ(CGlobalObject::gmtime_utc(-5).year, 1970);
}

TEST_F(UtilityTest, DeletingPrunesEmptyFoldersUpToTheRootAndNoFurther) {
    const std::string root = m_dir / "avi_av_disk/avi_av";
    const std::string first = root + "/a/b/1.avi", second = root + "/a/other";
    test::writeFile(first, "x");
    test::writeFile(second, "x");
    fs::create_directories(root + "/a/b/empty/too");
    {
        CFileIO file;
        ASSERT_EQ(file.open_file(first, file_io_mode::kRead), CLVT_OK);
        EXPECT_EQ(CFileManager::delete_file(first, root), CLVT_ERR_FAILED);
    }
    EXPECT_EQ(CFileManager::delete_file(first, root), CLVT_OK);
    EXPECT_FALSE(fs::exists(root + "/a/b"));
    EXPECT_TRUE(fs::exists(second));
    EXPECT_EQ(CFileManager::delete_file(second, root), CLVT_OK);
    // The root itself went once it was empty; the folder above it stays, though empty too.
    EXPECT_TRUE(fs::is_empty(m_dir / "avi_av_disk"));
}

}  // namespace
