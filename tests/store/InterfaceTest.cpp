// What the exported functions answer to bad arguments.
#include <algorithm>
#include <climits>

#include "StoreTest.h"

namespace {

using InterfaceTest = StoreTest;

// Stands in where a DataPopCreate call needs a callback that is not null. With it in place, the
// -997 for an end before the start, or for a whole day's span, must come from the times and not
// from a missing callback.
int ignoreFrames(void*, int, int, unsigned short, long, unsigned char*, unsigned long, unsigned long, void*) {
    return 0;
}

// One row of the table: the source text of a call for failure messages, the call itself held back
// in a closure so that it can run more than once, and the code it must return.
struct Refusal {
    const char* call;
    std::function<int()> run;
    int result;
};
// The stringised text is the call as written in the row, without the VEXO_AviFile_ prefix. The
// closure captures by reference, so all rows share the test's locals, and a value written by one
// row would be seen by later ones.
#define ANSWERS(result, call)                              \
    Refusal {                                              \
#call, [&] { return VEXO_AviFile_##call; }, result \
    }

// Runs one table twice. In the first pass each row gives its own code, and the last row,
// UnInit(0), stops the library. In the second pass the same calls must all give -999, even those
// that answered 0 before. New rows therefore belong above UnInit.
TEST_F(InterfaceTest, BadArgumentsGetTheirCodesAndAStoppedLibraryRefusesAll) {
    const _tagVexoIPCFrameHeader header{};
    tagRecPartitionInfo relative{"mnt/d1", 1, kMiB, kMiB, 0}, noSpace{"/mnt/none", 1, 0, 0, 0}, endless = relative;
    // Overwrites the whole array, terminator included, so the path has no end within its field.
    std::fill_n(endless.path, sizeof endless.path, '/');
    tagRecFileInfo file{};
    _PSS_REGSEG* list = nullptr;
    // A marker value: the rows that pass &out are all refused, so it must still be 77 after both
    // passes.
    int out = 77;
    unsigned mask = 0;
    unsigned long long size = 0;
    // Many rows sit right at a limit: a header length of 35 is refused whatever else is passed,
    // while 36 gets as far as the other checks; 1048577 is one byte over 1 MiB; 32 days are
    // refused and 31 accepted. The code also tells a number out of range from one not in use:
    // GetNextRecFile gives -991 for 9 but -996 for 129.
    const Refusal refusals[] = {
        ANSWERS(-997, AddRecPartition(nullptr)),
        ANSWERS(-997, AddRecPartition(&relative)),
        ANSWERS(-997, AddRecPartition(&noSpace)),
        ANSWERS(-997, AddRecPartition(&endless)),
        ANSWERS(-997, DelRecPartition(nullptr)),
        ANSWERS(-1000, DelRecPartition("")),
        ANSWERS(-997, GetRecUsedSpace("/", nullptr)),
        ANSWERS(-1000, GetRecUsedSpace("/", &size)),
        ANSWERS(0, SetDiskGroupFullCallback(nullptr, 0)),
        ANSWERS(-997, CreateDevHandle(&out, "")),
        ANSWERS(-997, CreateDevHandle(&out, "..")),
        ANSWERS(-997, CreateDevHandle(&out, ".")),
        ANSWERS(-997, CreateDevHandle(&out, "a/b")),
        ANSWERS(-997, CreateDevHandle(&out, "a\\b")),
        ANSWERS(-990, CreateDevHandle(&out, "CAM-A")),
        ANSWERS(-996, ReleaseDevHandle(256)),
        ANSWERS(0, ReleaseDevHandle(0)),
        ANSWERS(-997, RecStart(64, 1, 0)),
        ANSWERS(-997, RecStart(0, 9, 1)),
        ANSWERS(-996, RecStart(0, 1, 0)),
        ANSWERS(-1000, RecStart(0, 1, 5)),
        ANSWERS(0, RecStop(0, 1)),
        ANSWERS(-997, DataInput(0, &header, 35, "", 0, 0, 0, 1)),
        ANSWERS(-997, DataInput(0, &header, 36, nullptr, 0, 0, 0, 1)),
        ANSWERS(-997, DataInput(0, &header, 36, "", 1048577, 0, 0, 1)),
        ANSWERS(-996, DataInput(0, &header, 36, "", 0, 0, 0, 256)),
        ANSWERS(-997, JudgeIFHaveDataByDays(kMonday, 32, &mask, 1)),
        ANSWERS(0, JudgeIFHaveDataByDays(LONG_MAX, 31, &mask, 1)),
        ANSWERS(-997, GetRecSegList(0, kMonday, kMonday, 8, &list, &out, 1)),
        ANSWERS(-997, GetRecSegList(0, kMonday - 1, kMonday, 8, &list, &out, 1)),
        ANSWERS(-997, GetRecSegList(0, LONG_MIN, LONG_MAX, 8, &list, &out, 1)),
        ANSWERS(-997, ReleaseRecSegList(nullptr)),
        ANSWERS(-997, QueryRecFilesStart(&out, -2, kMonday, 1)),
        ANSWERS(-988, QueryRecFilesStart(&out, -1, -1, 1)),
        ANSWERS(-991, GetNextRecFile(9, &file)),
        ANSWERS(-996, GetNextRecFile(129, &file)),
        ANSWERS(0, QueryRecFilesStop(3)),
        ANSWERS(-996, QueryRecFilesStop(9)),
        ANSWERS(-997, DelAviFileByName("avi")),
        ANSWERS(-995, DelAviFileByName("/dev/null")),
        ANSWERS(-995, DelAviFileByName("/missing.avi")),
        ANSWERS(-988, DelAviFiles(-1, -1, 1)),
        ANSWERS(0, DelAviFiles(-1, LONG_MAX, 1)),
        ANSWERS(-997, DataPopCreate(&out, 0, kMonday, 0, nullptr, 0, nullptr, 1, 0)),
        ANSWERS(-997, DataPopCreate(&out, 0, kTenOClock, kMonday, ignoreFrames, 0, nullptr, 1, 0)),
        ANSWERS(-997, DataPopCreate(&out, 0, kMonday, kMonday + kDay, ignoreFrames, 0, nullptr, 1, 0)),
        ANSWERS(-997, DataPopChanAdd(0, 64)),
        ANSWERS(-996, DataPopChanDel(33, 0)),
        ANSWERS(-997, DataPopRecTypeAdd(1, 0)),
        ANSWERS(-991, DataPopRecTypeDel(1, 1)),
        ANSWERS(-996, DataPopTimeSeek(INT_MIN, 0)),
        ANSWERS(-991, DataPopStart(32)),
        ANSWERS(0, DataPopStop(1)),
        ANSWERS(-991, DataPopRelease(1)),
        ANSWERS(-997, DataPopSetKeyFrame(1, 1, 4)),
        ANSWERS(-996, DataPopSetDirect(-1, 0)),
        ANSWERS(-1000, DataPopGetDataSize(0, nullptr)),
        ANSWERS(-997, SaveStart(nullptr, "/x.avi")),
        ANSWERS(-997, SaveStart_ByName(&out, "")),
        ANSWERS(-997, SaveInput(1, &header, 36, "", -1)),
        ANSWERS(-996, SaveInput(33, &header, 36, "", 0)),
        ANSWERS(-996, SaveStop(0)),
        ANSWERS(0, UnInit(0)),
    };
    for (const Refusal& refusal : refusals) {
        EXPECT_EQ(refusal.run(), refusal.result) << refusal.call;
    }
    for (const Refusal& refusal : refusals) {
        EXPECT_EQ(refusal.run(), -999) << refusal.call;
    }
    EXPECT_EQ(out, 77);
    // Undoes the UnInit(0) from the table, so the test ends with the library running, as it began.
    startLibrary();
}

// Fills each table until it refuses, restarts and does it again. An entry that outlived the
// restart would make the second round's count smaller.
TEST_F(InterfaceTest, TablesFillUpAndDoNotSurviveAStop) {
    int handle = 0;
    // Counts the successful opens; the refused one is not counted, so 8 means that the ninth call
    // failed. The limit of 1000 ends the loop if a table never fills, and the check on the result
    // then fails because it is still CLVT_OK.
    const auto countUntilFull = [](const std::function<int(const std::string& name)>& open) {
        int count = 0, result = 0;
        while (count < 1000 && (result = open("/none/" + std::to_string(count))) == CLVT_OK) {
            ++count;
        }
        EXPECT_EQ(result, CLVT_ERR_NO_SLOT);
        return count;
    };
    for (int run = 0; run < 2; ++run) {
        // Skips the six characters of "/none/", so "/none/12" becomes "12"; a device name with a
        // slash would be refused as a bad argument before the table was full.
        EXPECT_EQ(
            countUntilFull([&](const std::string& name) { return VEXO_AviFile_CreateDevHandle(&handle, &name[6]); }),
            254);
        EXPECT_EQ(
            countUntilFull([&](const std::string&) { return VEXO_AviFile_QueryRecFilesStart(&handle, 0, kMonday, 1); }),
            8);
        // Must follow the step that uses up the queries: with none left, this deletion is refused
        // for want of a slot too.
        EXPECT_EQ(VEXO_AviFile_DelAviFiles(0, CLVT_ALL_DAYS, 1), CLVT_ERR_NO_SLOT);
        EXPECT_EQ(countUntilFull([&](const std::string&) {
                      return VEXO_AviFile_DataPopCreate(&handle, 0, kMonday, 0, ignoreFrames, 0, nullptr, 1, 0);
                  }),
                  32);
        EXPECT_EQ(countUntilFull([&](const std::string& name) {
                      const std::string folder = m_dir / name.substr(6);
                      // The folder has to exist, or the partition would be refused for its path
                      // and not for a full table.
                      fs::create_directories(folder);
                      // The empty braces zero the path, which supplies the terminator that
                      // std::string::copy does not write.
                      tagRecPartitionInfo info{{}, 1, 64 * kMiB, 64 * kMiB, 0};
                      folder.copy(info.path, folder.size());
                      return VEXO_AviFile_AddRecPartition(&info);
                  }),
                  23);
        restart();
    }
}

/// A path is taken as it is given but for its separators and one trailing slash. One that leads to no folder is
/// refused, and leaves the caller's record and the file system as they were.
TEST_F(InterfaceTest, APartitionIsAFolderThatExistsAndItsRecordIsNormalisedForTheCaller) {
    fs::create_directories(m_dir / "a");
    fs::create_directories(m_dir / "b");
    test::writeFile(m_dir / "file", "");
    // Returns the code together with the path and space as the call left them in the record. The
    // unary plus passes a value instead of a reference to the member.
    const auto add = [](std::string path, int priority = CLVT_PRIORITY_LOWEST) {
        tagRecPartitionInfo info{{}, priority, 200 * kMiB, 100 * kMiB, 0};
        path.copy(info.path, path.size());
        const int result = VEXO_AviFile_AddRecPartition(&info);
        return std::tuple(result, std::string(info.path), +info.recordSpace);
    };
    std::string backslashed = m_dir / "a\\";
    // Turns every separator round, not just the last, so the first case checks both the conversion
    // and the loss of the trailing slash.
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    const struct {
        std::string path;
        int result;
        std::string kept;
    } cases[] = {
        {backslashed, CLVT_OK, m_dir / "a"},
        {m_dir / "b/../a//", CLVT_OK, m_dir / "b/../a/"},
        {m_dir / "gone", CLVT_ERR_ARGUMENT, m_dir / "gone"},
        {m_dir / "gone/", CLVT_ERR_ARGUMENT, m_dir / "gone/"},
        {m_dir / "file", CLVT_ERR_ARGUMENT, m_dir / "file"},
    };
    for (const auto& [path, result, kept] : cases) {
        SCOPED_TRACE(path);
        // An accepted record comes back with its space cut from 200 to 100 MiB; a refused one
        // keeps its 200.
        EXPECT_EQ(add(path, CLVT_PRIORITY_TOP), std::tuple(result, kept, result == CLVT_OK ? 100 * kMiB : 200 * kMiB));
        unsigned long long used = 0;
        // Looking up the kept path shows whether the partition was really registered, and under
        // which spelling.
        EXPECT_EQ(VEXO_AviFile_GetRecUsedSpace(kept.c_str(), &used), result == CLVT_OK ? CLVT_OK : CLVT_ERR_FAILED);
        // Removes the partition before the next case, since the first two lead to the same folder.
        EXPECT_EQ(VEXO_AviFile_DelRecPartition(kept.c_str()), result == CLVT_OK ? CLVT_OK : CLVT_ERR_FAILED);
    }
    // A store may record on the root file system, and adding it writes nothing there.
    EXPECT_EQ(std::get<0>(add("/", CLVT_PRIORITY_NEVER)), CLVT_OK);
    // Records while "/" is a partition, so the check for /avi_av below covers recording as well as
    // adding.
    recordAt(0, kTenOClock);
    EXPECT_EQ(VEXO_AviFile_DelRecPartition("/"), CLVT_OK);
    std::set<std::string> made;
    for (const auto& entry : fs::recursive_directory_iterator(m_dir.path())) {
        // Reduces each entry to its first component below the test folder, so the set would show
        // "gone" if a refused call had created it.
        made.insert(entry.path().lexically_relative(m_dir.path()).begin()->string());
    }
    EXPECT_EQ(made, (std::set<std::string>{"a", "b", "d1", "file"}));
    EXPECT_FALSE(fs::exists("/avi_av"));
}

TEST_F(InterfaceTest, AFailureNamesItsFunctionInTheLog) {
    testing::internal::CaptureStdout();
    VEXO_AviFile_SaveStop(0);
    VEXO_AviFile_RecStop(0, 256);
    // The pattern must match the whole output, so one extra line fails the test. SaveStop(0) is
    // refused with -996 yet logs only its entry, while RecStop logs an error with the bad index.
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::MatchesRegex("\\[clvt: clipvault/clipvault: VEXO_AviFile_SaveStop\\] [0-9]+ entered\n"
                                      "ERR. \\[clvt: clipvault/clipvault::VEXO_AviFile_RecStop : [0-9]+\\]\n"
                                      "nDevIdx = 256 \n"));
}

}  // namespace
