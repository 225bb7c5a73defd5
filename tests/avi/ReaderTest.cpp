#include <fcntl.h>

#include <filesystem>
#include <fstream>

#include "AviTest.h"

using namespace vexo_clipvault;
namespace fs = std::filesystem;

namespace {

/// How each of this process's descriptors of the file was opened: O_RDONLY, O_WRONLY or O_RDWR.
std::vector<int> accessModes(const std::string& path) {
    std::vector<int> modes;
    for (const fs::directory_entry& descriptor : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (!fs::equivalent(descriptor.path(), path, error)) {
            continue;
        }
        std::ifstream info("/proc/self/fdinfo/" + descriptor.path().filename().string());
        for (std::string field, value; info >> field >> value;) {
            if (field == "flags:") {
                modes.push_back(std::stoi(value, nullptr, 8) & O_ACCMODE);
            }
        }
    }
    return modes;
}

class ReaderTest : public AviTest {
protected:
    /// The number of the frame that comes first after a seek.
    int firstAfterSeek(long second) {
        std::vector<unsigned char> bytes;
        if (m_reader.open_file(m_path) || m_reader.seek_time(kTenOClock + second) || m_reader.read_data({}, bytes)) {
            return -1;
        }
        return test::Frame::fromBytes(bytes.data(), bytes.size()).header.sequence;
    }

    void expectNearestKeyFrames() {
        for (const auto& [second, frame] :
             {std::pair{-100, 0}, {0, 0}, {2, 0}, {3, 100}, {4, 100}, {21, 500}, {35, 900}, {200000, 900}}) {
            EXPECT_EQ(firstAfterSeek(second), frame) << "second " << second;
        }
    }

    vexo_avi_reader m_reader;
};

TEST_F(ReaderTest, SeeksToTheNearestKeyFrameByTableBySideIndexAndByScanning) {
    const Unfinished unfinished = saveUnfinished(m_source.madeUp(1000, 1000, 100));
    expectNearestKeyFrames();
    put(unfinished);
    expectNearestKeyFrames();
    fs::remove(m_sideIndex);
    expectNearestKeyFrames();
}

TEST_F(ReaderTest, ReadingOpensReadOnly) {
    const test::Frames frames = m_source.madeUp(5);
    save(frames);
    ASSERT_EQ(m_reader.open_file(m_path), CLVT_OK);
    EXPECT_THAT(accessModes(m_path), testing::ElementsAre(O_RDONLY));
    EXPECT_EQ(readOn(m_reader), frames);
}

TEST_F(ReaderTest, SeeksInAFileWithOneKeyFrameAndBeyondAFullTable) {
    save(m_source.madeUp(250, 10, 250));
    EXPECT_EQ(firstAfterSeek(9), 0);
    save(test::FrameSource(kTenOClock).madeUp(4000, 10, 1));
    EXPECT_EQ(firstAfterSeek(150), 3750);
}

TEST_F(ReaderTest, ModesAndMasksFilter) {
    const test::Frames video = m_source.madeUp(14, 10, 2);
    const test::Frames audio{m_source.audio("sound")};
    save(video + audio + test::Frames{m_source.video(CLVT_FRAME_P, "")});
    EXPECT_EQ(framesIn(m_path, {frame_read_mod_e::kVideo}), video);
    EXPECT_EQ(framesIn(m_path, {frame_read_mod_e::kAudio}), audio);
    EXPECT_EQ(framesIn(m_path, {frame_read_mod_e::kKeyFrames, 2}), (test::Frames{video[4], video[10]}));
    EXPECT_THAT(framesIn(m_path, {frame_read_mod_e::kAll, 0, 0x7E}), testing::IsEmpty());
}

TEST_F(ReaderTest, FollowsAFileAsItGrowsAndIsFinished) {
    const test::Frames frames = m_source.madeUp(9);
    start();
    input(test::slice(frames, 0, 2));
    ASSERT_EQ(m_reader.open_file(m_path), CLVT_OK);
    EXPECT_EQ(readOn(m_reader), test::slice(frames, 0, 2));
    input(test::slice(frames, 2));
    stop();
    EXPECT_EQ(readOn(m_reader), test::slice(frames, 2));
}

TEST_F(ReaderTest, DamageCostsOnlyTheFramesThatItHits) {
    test::Frames frames = m_source.madeUp(5, 5000);
    std::string file = save(frames);
    const std::size_t second = 77824 + 5064, fourth = second + 5066 + 5064;
    setWord(file, 77824 + 28, 0xFFFFFFF0);   // a length beyond the chunk
    setWord(file, second + 8, 0);            // no magic
    setWord(file, fourth + 60, 0x7FFFFFFF);  // a chunk beyond any frame, whose length its header gives
    setWord(file, 2228, 0x7FFFFFFF);         // counts beyond their tables
    setWord(file, 74232, 0x7FFFFFFF);
    test::writeFile(m_path, file);
    EXPECT_EQ(framesIn(m_path), (test::Frames{frames[0], frames[2], frames[3], frames[4]}));
    EXPECT_EQ(firstAfterSeek(0), 0);

    for (const std::size_t offset : {0, 8, 16, 20, 24, 77820}) {
        std::string broken = file;
        setWord(broken, offset, 0xFFFFFFFF);
        test::writeFile(m_path, broken);
        EXPECT_EQ(m_reader.open_file(m_path), CLVT_ERR_FAILED) << offset;
    }
}

}  // namespace
