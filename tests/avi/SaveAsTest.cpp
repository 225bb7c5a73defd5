/*
 * Drives the exported saving calls from start to stop and judges them by the files they leave.
 * Frames made by m_source go in through input() under the handle m_save, stop() finishes the file,
 * and framesIn() reads it back to compare with what was given. A save is started with a file name
 * or with a folder, and the two differ in when a new file begins. File size limits play the part
 * of a full disk.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>

#include "AviTest.h"
#include "support/FileSizeLimit.h"

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using SaveAsTest = AviTest;

TEST_F(SaveAsTest, AFileBeginsAtAKeyFrameAndIsNeverSplit) {
    start();
    input({m_source.video(CLVT_FRAME_P, "early"), m_source.audio("early")});
    EXPECT_FALSE(fs::exists(m_path));

    test::Frames frames = m_source.madeUp(3);
    // A new width, a jump of two hours ahead and one of three hours back would each begin a new
    // file in a folder; a named file takes them in, along with a frame of the largest size.
    m_source.width = 640;
    m_source.time += 2h;
    frames = frames + m_source.madeUp(3);
    m_source.time -= 3h;
    frames = frames + m_source.madeUp(1, CLVT_MAX_FRAME_DATA);
    input(frames);
    ASSERT_EQ(VEXO_AviFile_UnInit(0), CLVT_OK);
    EXPECT_FALSE(fs::exists(m_sideIndex));
    EXPECT_EQ(framesIn(m_path), frames);
}

TEST_F(SaveAsTest, AFolderGetsANewFileAtTheKeyFrameAfterEachRule) {
    const std::string folder = m_dir / (std::string(200, 'a') + '/' + std::string(200, 'b'));
    ASSERT_EQ(VEXO_AviFile_SaveStart(&m_save, folder.c_str()), CLVT_OK);
    std::map<std::string, test::Frames> expected;
    const auto put = [&](const std::string& name, int type, long second) {
        // Seconds count from ten o'clock, and a file is named after the time of its first frame:
        // second 3602 gives 110002.avi.
        m_source.time = std::chrono::seconds(kTenOClock + second);
        expected[name].push_back(m_source.video(type, name));
        ASSERT_EQ(input(expected[name].back()), CLVT_OK);
    };
    put("100000.avi", CLVT_FRAME_I, 0);
    put("100000.avi", CLVT_FRAME_I, 3599);
    put("110000.avi", CLVT_FRAME_I, 3600);
    m_source.width = 640;
    // The width has changed already, but a P frame cannot begin a file, so the change waits for
    // the key frame at 3602.
    put("110000.avi", CLVT_FRAME_P, 3601);
    put("110002.avi", CLVT_FRAME_I, 3602);
    m_source.videoEncoding = CLVT_VIDEO_MJPEG;
    put("110003.avi", CLVT_FRAME_I, 3603);
    // Time goes back to a name that is taken, so the new file gets a suffix and the earlier one is
    // kept.
    put("100000_1.avi", CLVT_FRAME_I, 0);
    // With the key frame at 0 s these make a hundred, up to 594 s. The next, at 600 s, begins a
    // new file although the hour is far from over.
    for (int segment = 1; segment < 100; ++segment) {
        put("100000_1.avi", CLVT_FRAME_I, segment * 6);
    }
    put("101000.avi", CLVT_FRAME_I, 600);
    stop();

    std::map<std::string, test::Frames> found;
    for (const auto& file : fs::directory_iterator(folder)) {
        found[file.path().filename()] = framesIn(file.path());
    }
    EXPECT_EQ(found, expected);
}

TEST_F(SaveAsTest, AnAudioBlockIsSplitIntoItsFrames) {
    const test::Frames frames{m_source.video(CLVT_FRAME_I, "key"), m_source.audio("one"), m_source.audio("two"),
                              m_source.audio("333")};
    // The block's header is that of its first frame; the others follow with headers of their own.
    // The four bytes of "rest" are too few for a header and are dropped.
    test::Frame block = frames[1];
    block.data += frames[2].bytes() + frames[3].bytes() + "rest";
    start();
    input({frames[0], block});
    // A length of 1000 runs past the data. The other one wraps: 4294967260 plus the 36 bytes of a
    // header is 0 in 32 bits, so their sum would seem to fit.
    for (const std::uint32_t length : {1000u, 0u - 36}) {
        block.header.length = length;
        EXPECT_EQ(input(block), CLVT_ERR_ARGUMENT);
    }
    stop();
    EXPECT_EQ(framesIn(m_path), frames);
}

TEST_F(SaveAsTest, AMissingFolderIsReportedAndTriedAgain) {
    const std::string path = m_dir / "later/clip";
    ASSERT_EQ(VEXO_AviFile_SaveStart_ByName(&m_save, path.c_str()), CLVT_OK);
    const test::Frames frames = m_source.madeUp(2);
    EXPECT_EQ(input(frames[0]), CLVT_ERR_FAILED);
    fs::create_directory(m_dir / "later");
    input(frames);
    stop();
    EXPECT_EQ(framesIn(path), frames);
    EXPECT_EQ(VEXO_AviFile_SaveStart(&m_save, "relative/folder"), CLVT_ERR_ARGUMENT);
}

/// A name that the caller gives may be a device, which has no size to cut and keeps what it is.
TEST_F(SaveAsTest, ADeviceTakesTheFramesAsTheyCome) {
    fs::create_symlink("/dev/null", m_path);
    start();
    input(m_source.madeUp(3) + test::Frames{m_source.audio("sound")});
    stop();
    EXPECT_TRUE(fs::is_character_file(m_path));
    EXPECT_FALSE(fs::exists(m_sideIndex));
}

TEST_F(SaveAsTest, AFullDiskIsReportedAndLeavesWholeFrames) {
    const test::Frames frames = m_source.madeUp(11);
    start();
    {
        const test::FileSizeLimit noRoomForTheHeader(50000);
        EXPECT_EQ(input(frames[0]), CLVT_ERR_FAILED);
        EXPECT_TRUE(fs::is_empty(m_dir.path()));
    }
    // Ten frames take 10,650 bytes. The eleventh does not fit into the 500 left, but the index of
    // 8 + 10 * 16 = 168 bytes does, so the file can still be finished.
    const test::FileSizeLimit roomForTenFrames(77824 + 10 * 1065 + 500);
    input(test::slice(frames, 0, 10));
    EXPECT_EQ(input(frames[10]), CLVT_ERR_FAILED);
    stop();
    EXPECT_FALSE(fs::exists(m_sideIndex));
    EXPECT_EQ(fs::file_size(m_path), 77824 + 10 * 1065 + 8 + 10 * 16);
    EXPECT_EQ(framesIn(m_path), test::slice(frames, 0, 10));
}

// A file of that name is replaced only by a finished file that lost no frame. The stop tells when frames that were
// taken are lost with the new file; a file that could not even begin is told by its first frame.
TEST_F(SaveAsTest, AFileThatReplacesAnotherTakesItsPlaceOnlyWhole) {
    test::writeFile(m_path, "an earlier clip");
    ASSERT_EQ(::chmod(m_path.c_str(), 0604), 0);
    const test::Frames frames = m_source.madeUp(3);
    // The first row has room for two of the three frames, which are then lost, so the stop fails.
    // The second has less than the header's 77,824 bytes: no frame was taken, and the stop has no
    // loss to report.
    const struct {
        std::size_t room;
        std::size_t taken;
        int stopped;
    } rows[] = {{77824 + 2 * 1065 + 500, 2, CLVT_ERR_FAILED}, {50000, 0, CLVT_OK}};
    for (const auto& [room, taken, stopped] : rows) {
        start();
        {
            const test::FileSizeLimit full(room);
            input(test::slice(frames, 0, taken));
            EXPECT_EQ(input(frames[taken]), CLVT_ERR_FAILED) << room;
        }
        EXPECT_EQ(VEXO_AviFile_SaveStop(m_save), stopped) << room;
        EXPECT_EQ(test::readFile(m_path), "an earlier clip") << room;
        // The one entry is the earlier clip: the failed attempt leaves neither a part of the new
        // file nor a side index.
        EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.path()), {}), 1) << room;
    }
    start();
    input(frames);
    stop();
    EXPECT_EQ(framesIn(m_path), frames);
    EXPECT_EQ(fs::status(m_path).permissions(), fs::perms(0604));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.path()), {}), 1);
}

TEST_F(SaveAsTest, AFileTakesNoFramesBeyondTwoGibibytes) {
    // The frames begin behind the file's header, each a prefix and then its data.
    constexpr std::int64_t kFirstFrame = 77824;
    constexpr std::int64_t kPrefix = 64;
    constexpr std::int64_t kFrameBytes = kPrefix + 1048576;
    test::Frame frame = m_source.video(CLVT_FRAME_I, test::patternBytes(CLVT_MAX_FRAME_DATA));
    start();
    ASSERT_EQ(input(frame), CLVT_OK);
    const int file = ::open(m_path.c_str(), O_WRONLY);
    int accepted = 1;
    for (; ++frame.header.seconds, accepted < 3000 && input(frame) == CLVT_OK; ++accepted) {
        // The data of the frame before is given back to the disk at once; its prefix stays, to be indexed.
        ::fallocate(file, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE,
                    kFirstFrame + (accepted - 1) * kFrameBytes + kPrefix, CLVT_MAX_FRAME_DATA);
    }
    ::close(file);
    // With header and index, 2047 frames come to 2,146,676,664 bytes. That is 806,984 short of 2
    // GiB, less than another frame needs.
    EXPECT_EQ(accepted, 2047);
    EXPECT_EQ(input(m_source.video(CLVT_FRAME_P, "small")), CLVT_ERR_NO_ROOM);
    stop();

    // Behind the frames, the idx1 chunk's header and an entry of 16 bytes for each frame.
    EXPECT_EQ(fs::file_size(m_path), kFirstFrame + 2047 * (kFrameBytes + 16) + 8);
    vexo_clipvault::vexo_avi_reader reader;
    ASSERT_EQ(reader.open_file(m_path), CLVT_OK);
    // The time lies beyond the end, so the reader goes to the last key frame. Its data is whole,
    // since the loop punches out the frame before the newest one.
    ASSERT_EQ(reader.seek_time(kTenOClock + 9999), CLVT_OK);
    --frame.header.seconds;
    EXPECT_EQ(readOn(reader), test::Frames{frame});
}

TEST_F(SaveAsTest, FramesWhoseHeadersLackTheMagicAreKept) {
    test::Frames frames = m_source.madeUp(3, 101);
    std::string expected = save(frames);
    // The frame header lies 8 bytes into the 64-byte prefix and begins with the magic; the word at
    // 60 gives the size that leads to the next frame.
    for (std::size_t i = 0, position = 77824; i < frames.size(); ++i) {
        frames[i].header.magic = 0;
        setWord(expected, position + 8, 0);
        position += 64 + wordAt(expected, position + 60);
    }
    EXPECT_TRUE(save(frames) == expected);
}

TEST_F(SaveAsTest, ThirtyTwoHandlesLowestFirst) {
    for (int handle = 1; handle <= 32; ++handle) {
        start();
        EXPECT_EQ(m_save, handle);
    }
    EXPECT_EQ(VEXO_AviFile_SaveStart_ByName(&m_save, "x"), CLVT_ERR_NO_SLOT);
    m_save = 7;
    stop();
    EXPECT_EQ(VEXO_AviFile_SaveStop(7), CLVT_ERR_NOT_STARTED);
    EXPECT_EQ(input(m_source.audio("late")), CLVT_ERR_NOT_STARTED);
    // Handle 7 is the one gap among the 32, so it is given out again.
    start();
    EXPECT_EQ(m_save, 7);
}

}  // namespace
