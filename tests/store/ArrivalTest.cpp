// Files that arrive in the store's folders from elsewhere while it starts, and those that its own writer left empty:
// only the second are its to delete, and nothing is repaired under a program that is still writing.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "GlobalObj.h"
#include "Playback.h"
#include "support/Command.h"
#include "support/Words.h"

using test::setWord;

namespace {

constexpr std::size_t kHeadSize = 77824;
constexpr std::size_t kMoviSize = 77816;
constexpr std::size_t kSegmentTable = 228;
constexpr std::size_t kTablesEnd = 74236;

class ArrivalTest : public StoreTest {
protected:
    std::string pathIn(int channel, const std::string& name) const {
        return inStore("20240318/CAM-A/channel0" + std::to_string(channel + 1) + "/" + name);
    }

    /// Records a finished recording of 24 s at 08:00:00 in channel 0, and keeps its bytes and what a query lists.
    void recordSource() {
        record(0, m_frames);
        m_source = test::readFile(pathIn(0, "080000.avi"));
        m_listed = query(kMonday, 0);
        ASSERT_EQ(m_listed.size(), 1);
    }

    /// The header area of a new file, as the writer makes it before its first frame: the stream descriptions of the
    /// recording, and no size or table entry yet.
    std::string newHeader() const {
        std::string head = m_source.substr(0, kHeadSize);
        head.replace(kSegmentTable, kTablesEnd - kSegmentTable, kTablesEnd - kSegmentTable, '\0');
        setWord(head, 4, 0);
        setWord(head, kMoviSize, 0);
        return head;
    }

    const long m_eight = kMonday + 8 * kHour;
    const Frames m_frames = FrameSource(m_eight).madeUp(600);
    std::string m_source;
    std::vector<tagRecFileInfo> m_listed;
};

/// A plain copier that restores a finished recording into an empty channel folder, under its own name, with the
/// store started when so much of it has arrived; beside it, files of other programs under recording names.
TEST_F(ArrivalTest, ACopyInProgressIsLeftToItsWriterAndListedWholeOnceItHasStoodStill) {
    recordSource();
    const std::size_t steps[] = {64 * 1024, 256 * 1024};
    VEXO_AviFile_UnInit(0);
    fs::remove_all(inStore("20240318"));
    std::vector<int> copiers;
    for (int channel = 0; channel < int(std::size(steps)); ++channel) {
        const std::string path = pathIn(channel, "080000.avi");
        fs::create_directories(fs::path(path).parent_path());
        copiers.push_back(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644));
        ASSERT_EQ(::write(copiers.back(), m_source.data(), steps[channel]), ssize_t(steps[channel]));
    }
    const std::string mp4 = m_dir / "clip.mp4";
    test::outputOf("ffmpeg -v error -nostdin -f lavfi -i testsrc=rate=25:size=320x240 -t 2 -y " + mp4);
    const struct {
        const char* name;
        std::string bytes;
    } others[] = {{"081500.avi", test::readFile(mp4)}, {"083000.avi", "a list of things to do, not a recording\n"}};
    ASSERT_GT(others[0].bytes.size(), 1000u);
    for (const auto& [name, bytes] : others) {
        putForeignFile(pathIn(0, name), bytes);
    }
    startLibrary();

    const auto expectAsWritten = [&](std::size_t copied) {
        for (int channel = 0; channel < int(std::size(steps)); ++channel) {
            SCOPED_TRACE(channel);
            EXPECT_TRUE(test::readFile(pathIn(channel, "080000.avi")) ==
                        m_source.substr(0, copied ? copied : steps[channel]));
        }
        for (const auto& [name, bytes] : others) {
            EXPECT_TRUE(test::readFile(pathIn(0, name)) == bytes) << name;
        }
    };
    expectAsWritten(0);
    EXPECT_THAT(listed(), IsEmpty());
    restart();
    expectAsWritten(0);

    for (int channel = 0; channel < int(std::size(steps)); ++channel) {
        const std::size_t rest = m_source.size() - steps[channel];
        ASSERT_EQ(::write(copiers[channel], m_source.data() + steps[channel], rest), ssize_t(rest));
        ASSERT_EQ(::close(copiers[channel]), 0);
    }
    expectAsWritten(m_source.size());
    EXPECT_THAT(listed(), IsEmpty());

    letStandStill();
    expectAsWritten(m_source.size());
    for (int channel = 0; channel < int(std::size(steps)); ++channel) {
        SCOPED_TRACE(channel);
        const auto files = query(kMonday, channel);
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(std::tuple(std::string(files[0].path), +files[0].start, +files[0].end, +files[0].size),
                  std::tuple(pathIn(channel, "080000.avi"), +m_listed[0].start, +m_listed[0].end, m_source.size()));
        EXPECT_EQ(Playback(m_device, {channel}).playAll(), m_frames);
    }
    EXPECT_EQ(usedSpace(m_mount), 2 * m_source.size());
}

/// What the writer leaves of a recording that got no frame, found by a start. Having stood still, it is deleted at
/// once; one that may still be written is held back until the storage monitor finds that it has stood still, unless
/// the store's side index marks it as its own. Anything more than that is not the store's to delete.
TEST_F(ArrivalTest, TheStoresOwnEmptyLeftoversAreDeleted) {
    recordSource();
    std::string repaired = newHeader() + "idx1" + std::string(4, '\0');
    setWord(repaired, 4, repaired.size() - 8);
    setWord(repaired, kMoviSize, 4);
    std::string listing = newHeader();
    constexpr std::size_t kSegmentCount = kSegmentTable + 100 * 20;
    setWord(listing, kSegmentTable, 1);
    setWord(listing, kSegmentTable + 4, m_eight);
    setWord(listing, kSegmentTable + 12, m_eight + 9);
    setWord(listing, kSegmentCount, 1);
    enum class Fate { kGoesAtStart, kGoesOnceStill, kKept };
    const struct {
        const char* leftover;
        std::string bytes;
        Fate fate;
        bool sideIndex = false;
    } cases[] = {
        {"a new file's header only", newHeader(), Fate::kGoesAtStart},
        {"a header cut short", newHeader().substr(0, 30000), Fate::kGoesAtStart},
        {"such a file after a repair", repaired, Fate::kGoesAtStart},
        {"a header of zeros", std::string(kHeadSize, '\0'), Fate::kGoesAtStart},
        {"a header with zeros past it", newHeader() + std::string(100000, '\0'), Fate::kGoesAtStart},
        {"a header with its side index, just written", newHeader(), Fate::kGoesAtStart, true},
        {"size 0, just written", "", Fate::kGoesOnceStill},
        {"a header cut short, just written", newHeader().substr(0, 30000), Fate::kGoesOnceStill},
        {"a header with bytes past it that are no frame", newHeader() + "no frame", Fate::kKept},
        {"a header whose table lists a segment", listing, Fate::kKept},
    };
    VEXO_AviFile_UnInit(0);
    for (int channel = 0; channel < int(std::size(cases)); ++channel) {
        const auto& [leftover, bytes, fate, sideIndex] = cases[channel];
        const std::string path = pathIn(channel, "090000.avi");
        if (fate == Fate::kKept) {
            putForeignFile(path, bytes);
        } else {
            test::writeFile(path, bytes);
        }
        if (fate != Fate::kGoesOnceStill && !sideIndex) {
            age(path);
        }
        if (sideIndex) {
            test::writeFile(path + "_idx", "");
        }
    }
    startLibrary();
    const auto expectLeft = [&](bool stoodStill) {
        for (int channel = 0; channel < int(std::size(cases)); ++channel) {
            SCOPED_TRACE(cases[channel].leftover);
            const Fate fate = cases[channel].fate;
            EXPECT_EQ(fs::exists(pathIn(channel, "090000.avi")),
                      fate == Fate::kKept || (fate == Fate::kGoesOnceStill && !stoodStill));
            EXPECT_FALSE(fs::exists(pathIn(channel, "090000.avi_idx")));
        }
        EXPECT_THAT(listed(), ElementsAre("20240318/CAM-A/channel01/080000.avi"));
    };
    expectLeft(false);
    letStandStill();
    expectLeft(true);
}

/// A finished recording whose node agrees with it, found full of zeros just written: the first read leaves it to its
/// writer with its node and booking, and neither the age limit nor a deletion that the host asks for, by name or by
/// query, takes it meanwhile. Once it has stood still it goes, as the store's own file without a frame.
TEST_F(ArrivalTest, AFileHeldBackAtItsFirstReadKeepsItsNodeUntilItHasStoodStill) {
    recordSource();
    const std::string path = pathIn(0, "080000.avi");
    const std::uint64_t booked = usedSpace(m_mount);
    VEXO_AviFile_UnInit(0);
    test::writeFile(path, std::string(m_source.size(), '\0'));
    startLibrary();
    addPartition(m_mount, {256 * kMiB, CLVT_PRIORITY_LOWEST, 1});

    Playback first(m_device, {});
    EXPECT_EQ(VEXO_AviFile_DataPopStart(first.handle()), CLVT_ERR_FAILED);
    vexo_clipvault::library().StorageMan().DelRecByMaxSaveHour();
    EXPECT_EQ(VEXO_AviFile_DelAviFileByName(path.c_str()), CLVT_ERR_FAILED);
    EXPECT_EQ(VEXO_AviFile_DelAviFiles(CLVT_ALL_CHANNELS, kMonday, m_device), CLVT_OK);
    ASSERT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), m_source.size());
    EXPECT_THAT(listed(), ElementsAre("20240318/CAM-A/channel01/080000.avi"));
    EXPECT_EQ(usedSpace(m_mount), booked);

    letStandStill();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_THAT(listed(), IsEmpty());
}

/// A rebuild of a recording whose tables are lost, killed when it has cut the old index off and writes the new one.
/// The next start repairs it at once: a kill leaves no RIFF size past the end, by which a copy in progress is told.
TEST_F(ArrivalTest, ARebuildKilledWhileItCutsIsRepairedAtTheNextStart) {
    recordSource();
    const std::string path = pathIn(0, "080000.avi");
    std::string damaged = m_source;
    damaged.replace(kSegmentTable, kTablesEnd - kSegmentTable, kTablesEnd - kSegmentTable, '\0');
    const std::size_t framesEnd = kHeadSize - 4 + test::wordAt(m_source, kMoviSize);
    VEXO_AviFile_UnInit(0);
    fs::remove(pathIn(0, "rec_index.bin"));
    test::writeFile(path, damaged);
    age(path);
    const auto rebuildAndDie = [&] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{framesEnd + 4, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        startLibrary();
        ::_exit(0);
    };
    EXPECT_EXIT(rebuildAndDie(), testing::KilledBySignal(SIGXFSZ), "");
    ASSERT_EQ(fs::file_size(path), framesEnd + 4);

    startLibrary();
    EXPECT_TRUE(test::readFile(path) == m_source);
    EXPECT_EQ(listed(), std::vector<std::string>{"20240318/CAM-A/channel01/080000.avi"});
    EXPECT_EQ(Playback(m_device, {}).playAll(), m_frames);
}

}  // namespace
