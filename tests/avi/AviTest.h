// The started library with a scratch folder, and ways to get frames into a file and out again.
#pragma once

#include <gmock/gmock.h>

#include "avi/Reader.h"
#include "support/Files.h"
#include "support/Frames.h"
#include "support/Words.h"

using test::setWord;
using test::wordAt;

/// 2024-03-18 10:00:00.
constexpr long kTenOClock = 1710756000;

/// What is left to read.
inline test::Frames readOn(vexo_clipvault::vexo_avi_reader& reader, const vexo_clipvault::FrameFilter& filter = {}) {
    test::Frames frames;
    std::vector<unsigned char> bytes;
    int result = 0;
    while ((result = reader.read_data(filter, bytes)) == CLVT_OK) {
        frames.push_back(test::Frame::fromBytes(bytes.data(), bytes.size()));
    }
    EXPECT_EQ(result, CLVT_ERR_END_OF_FILE);
    return frames;
}

inline test::Frames framesIn(const std::string& path, const vexo_clipvault::FrameFilter& filter = {}) {
    vexo_clipvault::vexo_avi_reader reader;
    EXPECT_EQ(reader.open_file(path), CLVT_OK) << path;
    return readOn(reader, filter);
}

class AviTest : public testing::Test {
protected:
    AviTest() { EXPECT_EQ(VEXO_AviFile_Init(0), CLVT_OK); }
    ~AviTest() override { VEXO_AviFile_UnInit(0); }

    int input(const test::Frame& frame) const {
        return VEXO_AviFile_SaveInput(m_save, &frame.header, 36, frame.data.data(), frame.data.size());
    }

    void input(const test::Frames& frames) const {
        for (const test::Frame& frame : frames) {
            ASSERT_EQ(input(frame), CLVT_OK) << frame;
        }
    }

    void start() { ASSERT_EQ(VEXO_AviFile_SaveStart_ByName(&m_save, m_path.c_str()), CLVT_OK); }
    void stop() const { ASSERT_EQ(VEXO_AviFile_SaveStop(m_save), CLVT_OK); }

    /// Saves the frames as `m_path` and returns the file.
    std::string save(const test::Frames& frames) {
        start();
        input(frames);
        stop();
        return test::readFile(m_path);
    }

    /// A file and its side index as a writer that dies after the last frame leaves them.
    struct Unfinished {
        std::string file;
        std::string sideIndex;
    };

    Unfinished saveUnfinished(const test::Frames& frames) {
        start();
        input(frames);
        Unfinished unfinished{test::readFile(m_path), test::readFile(m_sideIndex)};
        stop();
        return unfinished;
    }

    void put(const Unfinished& unfinished) const {
        test::writeFile(m_path, unfinished.file);
        test::writeFile(m_sideIndex, unfinished.sideIndex);
    }

    test::TempDir m_dir;
    const std::string m_path = m_dir / "clip.avi";
    const std::string m_sideIndex = m_path + "_idx";
    test::FrameSource m_source{kTenOClock};
    int m_save = 0;
};
