#include <filesystem>

#include "AviTest.h"
#include "avi/Info.h"
#include "support/Command.h"
#include "support/FileSizeLimit.h"

using namespace std::chrono_literals;
using namespace vexo_clipvault;
namespace fs = std::filesystem;

namespace {

class RepairTest : public AviTest {
protected:
    void expectRepairedTo(const std::string& finished) {
        ASSERT_EQ(avi_repair_abnormal_file(m_path), CLVT_OK);
        EXPECT_FALSE(fs::exists(m_sideIndex));
        // Down to the frame rate, as if the file had been closed.
        EXPECT_TRUE(test::readFile(m_path) == finished);
    }
};

TEST_F(RepairTest, AFileCutAnywhereBecomesTheFileOfItsWholeFrames) {
    test::Frames frames = m_source.madeUp(3, 40);
    m_source.time += 10s;
    frames = frames + m_source.madeUp(2, 51);
    const Unfinished whole = saveUnfinished(frames);

    // Within the header, what is left is no recording: it stays as it is, and only the side index goes.
    std::vector<std::size_t> inHeader{77823};
    for (std::size_t end = 0; end < 77823; end += 499) {
        inHeader.push_back(end);
    }
    for (const std::size_t end : inHeader) {
        SCOPED_TRACE(end);
        put({whole.file.substr(0, end), whole.sideIndex});
        EXPECT_EQ(avi_repair_abnormal_file(m_path), CLVT_ERR_FILE);
        EXPECT_EQ(fs::file_size(m_path), end);
        EXPECT_FALSE(fs::exists(m_sideIndex));
    }
    // Without a whole frame, it is an empty recording: its header, the movi list alone, and an empty index.
    std::string empty = whole.file.substr(0, 77824) + "idx1" + std::string(4, '\0');
    setWord(empty, 4, empty.size() - 8);
    setWord(empty, 77816, 4);

    std::size_t end = 77824;
    for (std::size_t count = 0; count < frames.size(); ++count) {
        const std::string finished = count == 0 ? empty : save(test::slice(frames, 0, count));
        const std::size_t nextEnd = end + 64 + (frames[count].data.size() + 1) / 2 * 2;
        for (; end < nextEnd; ++end) {
            SCOPED_TRACE(end);
            put({whole.file.substr(0, end), whole.sideIndex});
            expectRepairedTo(finished);
        }
    }
}

TEST_F(RepairTest, ADamagedSideIndexCostsNoFrame) {
    const Unfinished whole = saveUnfinished(m_source.madeUp(50) + test::Frames{m_source.audio("sound")});
    const std::string finished = test::readFile(m_path);
    std::string wrongSize = whole.sideIndex;
    setWord(wrongSize, 10 * 40 + 12, 2);
    for (const std::string& sideIndex :
         {std::string(), whole.sideIndex.substr(0, 410), test::patternBytes(2000), wrongSize}) {
        put({whole.file, sideIndex});
        expectRepairedTo(finished);
    }
    EXPECT_EQ(wordAt(test::readFile(m_path), 32), 40000);
}

TEST_F(RepairTest, AFinishThatWasCutShortIsDoneAgain) {
    const Unfinished whole = saveUnfinished(m_source.madeUp(50));
    const std::string finished = test::readFile(m_path);
    put({finished.substr(0, finished.size() - 300), whole.sideIndex});
    {
        const test::FileSizeLimit noRoomForTheIndex(finished.size() - 1);
        EXPECT_EQ(avi_repair_abnormal_file(m_path), CLVT_ERR_FAILED);
        EXPECT_EQ(framesIn(m_path).size(), 50);
    }
    expectRepairedTo(finished);
}

TEST_F(RepairTest, ALostHeaderIsMadeAgainFromTheFrames) {
    m_source.width = 640;
    m_source.videoEncoding = CLVT_VIDEO_MJPEG;
    m_source.audioEncoding = CLVT_AUDIO_MULAW;
    test::Frames frames;
    for (const test::Frame& picture : m_source.madeUp(30)) {
        frames = frames + test::Frames{picture, m_source.audio("sound")};
    }
    const Unfinished unfinished = saveUnfinished(frames);
    const std::string finished = test::readFile(m_path);
    const auto damaged = [](std::string file, std::size_t offset, std::size_t count) {
        return file.replace(offset, count, count, '\0');
    };
    // The header list's size, and the whole header area.
    for (const auto& [offset, count] : {std::pair{16, 4}, {0, 77824}}) {
        SCOPED_TRACE(count);
        put({damaged(unfinished.file, offset, count), unfinished.sideIndex});
        expectRepairedTo(finished);
        test::writeFile(m_path, damaged(finished, offset, count));
        EXPECT_EQ(avi_rebuild_lost_tables(m_path), CLVT_OK);
        EXPECT_TRUE(test::readFile(m_path) == finished);
    }
    // With the first frame's code lost too, the rest is found.
    test::writeFile(m_path, damaged(damaged(finished, 0, 77824), 77824, 4));
    EXPECT_EQ(avi_rebuild_lost_tables(m_path), CLVT_OK);
    EXPECT_EQ(framesIn(m_path), test::slice(frames, 50));

    // Without a key frame nothing is changed: when every frame is lost, with the header or without, nothing shows
    // that the file is a recording; when the one frame left is the sound after the key frame, it may be one.
    const std::size_t sound = 77824 + 64 + 1000;
    ASSERT_EQ(finished.substr(sound + 56, 4), "01wb");
    const struct {
        std::string file;
        int result;
    } keyless[] = {
        {damaged(finished, 0, finished.size()), CLVT_ERR_FILE},
        {damaged(finished, 77824, finished.size() - 77824), CLVT_ERR_FILE},
        {damaged(finished, 228, 74008).substr(0, 77824) + finished.substr(sound, 64 + 6), CLVT_ERR_FAILED},
    };
    for (const auto& [file, result] : keyless) {
        test::writeFile(m_path, file);
        EXPECT_EQ(avi_rebuild_lost_tables(m_path), result);
        EXPECT_TRUE(test::readFile(m_path) == file);
    }
}

/// A header that reads, without tables, and puts the movi list where the writer puts padding: not one of the writer's
/// making, so it is not made anew from the frames, finished or unfinished, that follow where the writer puts them.
TEST_F(RepairTest, AReadableHeaderThatPutsTheFramesElsewhereIsNotWrittenOver) {
    const Unfinished unfinished = saveUnfinished(m_source.madeUp(30));
    const std::string finished = test::readFile(m_path);
    const auto elsewhere = [](std::string file) {
        file.replace(212, 4, "JUNK");
        setWord(file, 16, 74340 - 20);
        return file.replace(74340, 12, std::string("LIST\0\0\0\0movi", 12));
    };
    for (const bool withSideIndex : {false, true}) {
        SCOPED_TRACE(withSideIndex);
        const std::string file = elsewhere(withSideIndex ? unfinished.file : finished);
        const std::size_t frames = (withSideIndex ? file.size() : 77820 + wordAt(finished, 77816)) - 77824;
        if (withSideIndex) {
            put({file, unfinished.sideIndex});
            avi_repair_abnormal_file(m_path);
        } else {
            test::writeFile(m_path, file);
            avi_rebuild_lost_tables(m_path);
        }
        const std::string after = test::readFile(m_path);
        EXPECT_EQ(after.substr(12, 12), file.substr(12, 12));
        EXPECT_EQ(after.substr(212, 4), "JUNK");
        EXPECT_EQ(after.substr(74340, 4) + after.substr(74348, 4), "LISTmovi");
        EXPECT_TRUE(after.substr(77824, frames) == file.substr(77824, frames));
    }
}

/// Bytes that hold no frame, between frames, are covered so that players pass over them, and the cover is passed over
/// in turn: a chunk size damaged before it later costs no frame, and a rebuild makes the same file again.
TEST_F(RepairTest, StaleBytesBetweenFramesAreCoveredForGood) {
    const test::Frames frames = m_source.encoded(30);
    const std::string finished = save(frames);
    std::vector<std::size_t> positions{77824};
    while (positions.size() <= frames.size()) {
        positions.push_back(positions.back() + 64 + wordAt(finished, positions.back() + 60));
    }
    const auto withoutTables = [](std::string file) { return file.replace(228, 74008, 74008, '\0'); };
    std::string stale = withoutTables(finished);
    stale.replace(positions[10], positions[20] - positions[10], test::patternBytes(positions[20] - positions[10]));
    test::writeFile(m_path, stale);
    ASSERT_EQ(avi_rebuild_lost_tables(m_path), CLVT_OK);
    const std::string covered = test::readFile(m_path);
    EXPECT_EQ(covered.substr(positions[10], 4), "JUNK");
    EXPECT_EQ(wordAt(covered, positions[10] + 4), positions[20] - positions[10] - 8);
    const test::Frames kept = test::slice(frames, 0, 10) + test::slice(frames, 20);
    EXPECT_EQ(framesIn(m_path), kept);
    EXPECT_EQ(test::outputOf("ffprobe -v error -select_streams v -count_packets -show_entries stream=nb_read_packets "
                             "-of csv=p=0 " +
                             m_path),
              std::to_string(kept.size()) + "\n");

    std::string damaged = withoutTables(covered);
    setWord(damaged, positions[9] + 60, 0x7FFFFFF0);
    test::writeFile(m_path, damaged);
    ASSERT_EQ(avi_rebuild_lost_tables(m_path), CLVT_OK);
    EXPECT_TRUE(test::readFile(m_path) == covered);
}

TEST_F(RepairTest, WhatCannotBeRepairedIsLeftAsItWas) {
    const Unfinished whole = saveUnfinished(m_source.madeUp(2));
    test::writeFile(m_path, whole.file);
    EXPECT_EQ(avi_repair_abnormal_file(m_path), CLVT_ERR_FAILED);
    EXPECT_TRUE(test::readFile(m_path) == whole.file);

    for (const std::string& file : {whole.file.substr(0, 77823), test::patternBytes(80000)}) {
        put({file, whole.sideIndex});
        EXPECT_EQ(avi_repair_abnormal_file(m_path), CLVT_ERR_FILE);
        EXPECT_TRUE(test::readFile(m_path) == file);
        EXPECT_FALSE(fs::exists(m_sideIndex));
    }
}

}  // namespace
