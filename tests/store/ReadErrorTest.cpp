// Recordings that cannot be read for a while, as on a failing disk: a read error is never taken for what a file holds.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "Playback.h"
#include "support/Command.h"
#include "support/FileSizeLimit.h"
#include "support/Words.h"

namespace {

constexpr std::uint64_t kHeadSize = 77824;
constexpr std::uint64_t kOpeningSize = 100;    ///< the RIFF, hdrl and avih headers, before the stream descriptions
constexpr std::uint64_t kSoundStream = 74248;  ///< its description

/// Which reads of a file fail.
enum Failing {
    kFirstFrames,  ///< the first 4 KiB of its frame area
    kFrameArea,
    kSideIndex,
    kStreamDescriptions,  ///< the header from the stream descriptions on
    kSoundDescription,
    kFolder,         ///< the listing of its channel folder
    kFolderEntries,  ///< the listing of its channel folder after the first entry
    kIndex,          ///< its channel's index, and its first frames
};

class ReadErrorTest : public StoreTest {
protected:
    /// Bytes whose reads fail.
    struct Stretch {
        std::string path;
        std::uint64_t from;
        std::uint64_t to;
    };
    /// Of one channel, as a host in another process saw it.
    struct Seen {
        int files;
        long frames;
        bool operator==(const Seen& other) const { return files == other.files && frames == other.frames; }
    };

    std::string pathOf(int channel, const std::string& name) const {
        const std::string number = std::to_string(channel + 1);
        return inStore("20240318/CAM-A/channel" + std::string(2 - std::min<std::size_t>(number.size(), 2), '0') +
                       number + "/" + name);
    }

    /// Records the files of `m_files` into the channel, the middle one, if so asked, as a writer leaves it whose disk
    /// had no room for the index: where its frames end, the first channel's, finished, tells.
    void recordFiles(int channel, bool unfinished) {
        for (std::size_t file = 0; file < m_files.size(); ++file) {
            ASSERT_EQ(VEXO_AviFile_RecStart(channel, 1, m_device), CLVT_OK);
            feed(channel, m_files[file]);
            const std::string finished = test::readFile(pathOf(0, m_names[file]));
            const test::FileSizeLimit noRoomForTheIndex(
                unfinished && file == 1 ? kHeadSize - 4 + test::wordAt(finished, kHeadSize - 8) + 100 : RLIM_INFINITY);
            ASSERT_EQ(VEXO_AviFile_RecStop(channel, m_device), CLVT_OK);
        }
    }

    /// Stops the library, and runs a start and a playback of each channel's day in another process, in which reads of
    /// the stretches fail.
    std::vector<Seen> lookWithFailingReads(const std::vector<Stretch>& stretches, int channels) {
        std::string failing;
        for (const Stretch& stretch : stretches) {
            failing += std::to_string(stretch.from) + ' ' + std::to_string(stretch.to) + ' ' +
                       fs::canonical(stretch.path).string() + '\n';
        }
        VEXO_AviFile_UnInit(0);
        ::setenv("FAILING_READS", failing.c_str(), 1);
        // A sanitizer's runtime wants to be the first library loaded; the fault library only wraps two calls and
        // hands them on, so its place before the runtime does no harm.
        std::istringstream output(
            test::outputOf("ASAN_OPTIONS=\"$ASAN_OPTIONS:verify_asan_link_order=0\" "
                           "LD_PRELOAD=" FAILING_READS_LIBRARY " " LOOK_ONCE_PROGRAM " " +
                           m_mount + ' ' + std::to_string(kMonday) + ' ' + std::to_string(channels)));
        ::unsetenv("FAILING_READS");
        std::vector<Seen> seen;
        for (std::string line; std::getline(output, line);) {
            std::istringstream words(line);
            std::string word;
            int channel = -1;
            Seen channelSeen{};
            if (words >> word >> channel >> channelSeen.files >> channelSeen.frames && word == "seen") {
                EXPECT_EQ(channel, int(seen.size()));
                seen.push_back(channelSeen);
            }
        }
        EXPECT_EQ(seen.size(), channels);
        seen.resize(channels);
        return seen;
    }

    const Frames m_all = FrameSource(kTenOClock).encoded(600);
    /// Three files of 8 s, each beginning with a key frame.
    const std::vector<Frames> m_files = {slice(m_all, 0, 200), slice(m_all, 200, 400), slice(m_all, 400)};
    const std::vector<std::string> m_names = {"100000.avi", "100008.avi", "100016.avi"};
};

/// The middle file of a recording of three cannot be read in part, at a start or at the first playback, nor its
/// channel's index or folder listing: while that lasts it stays as it is, with its side index, and its node where it
/// has one; once it can be read, a start lists it and plays all its frames.
TEST_F(ReadErrorTest, AFileThatCannotBeReadIsKeptAsItIsAndPlaysOnceItCanBe) {
    const struct {
        const char* damage;
        bool headerLost;  ///< its first 4 KiB zeros, as a power cut during its close leaves it
        bool nodeKept;
        bool unfinished;  ///< left with its side index
        Failing failing;
        Seen seen;  ///< while reads fail
    } cases[] = {
        {"a lost header, without a node", true, false, false, kFirstFrames, {2, 400}},
        {"a lost header behind a node that agrees", true, true, false, kFirstFrames, {3, 400}},
        {"a crashed file with its side index", true, false, true, kFirstFrames, {2, 400}},
        {"the whole frame area", true, false, false, kFrameArea, {2, 400}},
        // Closed without room for its index, it has its tables, which tell all.
        {"the side index of a file closed without room for its index", false, false, true, kSideIndex, {3, 600}},
        {"the stream descriptions of such a file, behind its node", false, true, true, kStreamDescriptions, {3, 400}},
        {"the sound's description of such a file", false, false, true, kSoundDescription, {3, 600}},
        {"the listing of its folder, behind the nodes", false, true, false, kFolder, {3, 600}},
        {"the listing of its folder part of the way", false, true, false, kFolderEntries, {3, 600}},
        {"its channel's index, and its first frames behind its node", true, true, false, kIndex, {2, 400}},
    };
    const int count = std::size(cases);
    std::vector<Stretch> failing;
    std::map<std::string, std::string> before;
    for (int channel = 0; channel < count; ++channel) {
        const auto& row = cases[channel];
        ASSERT_FALSE(channel == 0 && row.unfinished);
        ASSERT_NO_FATAL_FAILURE(recordFiles(channel, row.unfinished));
        const std::string path = pathOf(channel, m_names[1]);
        if (row.headerLost) {
            std::string file = test::readFile(path);
            test::writeFile(path, file.replace(0, 4096, 4096, '\0'));
        }
        if (!row.nodeKept) {
            fs::remove(pathOf(channel, "rec_index.bin"));
        }
        const std::uint64_t size = fs::file_size(path);
        switch (row.failing) {
        case kFirstFrames:
            failing.push_back({path, kHeadSize, kHeadSize + 4096});
            break;
        case kFrameArea:
            failing.push_back({path, kHeadSize, size});
            break;
        case kSideIndex:
            failing.push_back({path + "_idx", 0, fs::file_size(path + "_idx")});
            break;
        case kStreamDescriptions:
            failing.push_back({path, kOpeningSize, kHeadSize});
            break;
        case kSoundDescription:
            failing.push_back({path, kSoundStream, kSoundStream + 64});
            break;
        case kFolder:
            failing.push_back({fs::path(path).parent_path(), 0, 1});
            break;
        case kFolderEntries:
            failing.push_back({fs::path(path).parent_path(), 1, 1000});
            break;
        case kIndex:
            failing.push_back({pathOf(channel, "rec_index.bin"), 0, fs::file_size(pathOf(channel, "rec_index.bin"))});
            failing.push_back({path, kHeadSize, kHeadSize + 4096});
            before[pathOf(channel, "rec_index.bin")] = test::readFile(pathOf(channel, "rec_index.bin"));
            break;
        }
        for (const std::string& kept : {path, path + "_idx"}) {
            if (fs::exists(kept)) {
                before[kept] = test::readFile(kept);
            }
        }
    }

    // Where nothing can be written, what a repair finds is kept in memory: a read error is no less an error there.
    if (::geteuid() == 0 && std::system("unshare -m true") == 0) {
        VEXO_AviFile_UnInit(0);
        const auto lookReadOnly = [&] {
            if (!m_dir.makeReadOnly()) {
                ::_exit(2);
            }
            const std::vector<Seen> seen = lookWithFailingReads(failing, count);
            bool same = true;
            for (int channel = 0; channel < count; ++channel) {
                if (!(seen[channel] == cases[channel].seen)) {
                    same = false;
                    std::fprintf(stderr, "%s: %d files listed, %ld frames played\n", cases[channel].damage,
                                 seen[channel].files, seen[channel].frames);
                }
            }
            ::_exit(same && !HasFailure() ? 0 : 1);
        };
        EXPECT_EXIT(lookReadOnly(), testing::ExitedWithCode(0), "");
    }

    const std::vector<Seen> seen = lookWithFailingReads(failing, count);
    for (int channel = 0; channel < count; ++channel) {
        const auto& row = cases[channel];
        SCOPED_TRACE(row.damage);
        EXPECT_EQ(seen[channel], row.seen);
        for (const std::string& kept :
             {pathOf(channel, m_names[1]), pathOf(channel, m_names[1]) + "_idx", pathOf(channel, "rec_index.bin")}) {
            if (before.count(kept)) {
                EXPECT_TRUE(fs::exists(kept) && test::readFile(kept) == before[kept]) << kept;
            }
        }
    }

    startLibrary();
    for (int channel = 0; channel < count; ++channel) {
        SCOPED_TRACE(cases[channel].damage);
        EXPECT_EQ(listed(kMonday, channel).size(), 3);
        EXPECT_EQ(Playback(m_device, {channel}).playAll(), m_all);
    }
}

}  // namespace
