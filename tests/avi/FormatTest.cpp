// The bytes of a recording, which stored files and other readers rely on.
#include <filesystem>

#include "AviTest.h"
#include "avi/Info.h"
#include "avi/Writer.h"

using namespace std::chrono_literals;
using namespace vexo_clipvault;

namespace {

using FormatTest = AviTest;

void expectWords(const std::string& file, std::size_t offset, const std::vector<std::uint32_t>& words) {
    for (const std::uint32_t word : words) {
        EXPECT_EQ(wordAt(file, offset), word) << "at " << offset;
        offset += 4;
    }
}

std::uint32_t code(const std::string& text) {
    return wordAt(text, 0);
}

TEST_F(FormatTest, AFileWithoutFramesIsTheHeaderAreaAndAnEmptyIndex) {
    vexo_avi_writer writer;
    ASSERT_EQ(writer.open_file(m_path, {320, 240}), CLVT_OK);
    const std::string file = test::readFile(m_path);
    ASSERT_EQ(file.size(), 77824);
    expectWords(file, 0, {code("RIFF"), 0, code("AVI "), code("LIST"), 77792, code("hdrl")});
    expectWords(file, 24, {code("avih"), 56, 40000, 0x200000, 0, 0x10010, 0, 0, 1, 230400, 320, 240, 0, 0, 0, 0});
    expectWords(file, 88, {code("LIST"), 74140, code("strl"), code("strh"), 56, code("vids"), code("h264"), 0, 0, 0});
    expectWords(file, 128, {1000000, 25000000, 0, 0, 230400, 0xFFFFFFFF, 0, 0, 240 << 16 | 320});
    expectWords(file, 164, {code("strf"), 40, 40, 320, 240, 24 << 16 | 1, code("h264"), 0, 0, 0, 0, 0});
    expectWords(file, 212, {code("strn"), 74016, 0x7665786F, 1});
    expectWords(file, 74236, {code("LIST"), 96, code("strl"), code("strh"), 56, code("auds"), 17, 0, 0, 0});
    expectWords(file, 74276, {320, 8000, 0, 0, 0, 0xFFFFFFFF, 164, 0, 0});
    expectWords(file, 74312, {code("strf"), 20, 1 << 16 | 0x11, 8000, 4000, 4 << 16 | 164, 16, code("JUNK"), 3464});
    expectWords(file, 77812, {code("LIST"), 0, code("movi")});

    ASSERT_EQ(writer.close_file(), CLVT_OK);
    EXPECT_EQ(test::readFile(m_path).substr(77824), std::string("idx1\0\0\0\0", 8));
}

TEST_F(FormatTest, FramesPrefixesIndexesAndTables) {
    m_source.audioEncoding = CLVT_AUDIO_MULAW;
    const test::Frame key = m_source.video(18, std::string(1001, 'k'));
    const test::Frame sound = m_source.audio(std::string(320, 'a'));
    const Unfinished open = saveUnfinished({key, sound, m_source.video(CLVT_FRAME_P, std::string(10, 'p'))});

    expectWords(open.file, 56, {2});
    expectWords(open.file, 74260, {code("g711"), 0, 0, 0, 1, 8000, 0, 325, 32768, 0, 0});
    expectWords(open.file, 74320, {1 << 16 | 7, 8000, 8000, 8 << 16 | 1, 16});
    ASSERT_EQ(open.sideIndex.size(), 120);
    expectWords(open.sideIndex, 0, {code("00dc"), 0x10, 60, 1001, 77824, 1037, 1, kTenOClock, 0, 0});
    expectWords(open.sideIndex, 40, {code("01wb"), 0, 1126, 320, 78890, 356, 1, kTenOClock, 40000, 1});

    const std::string file = test::readFile(m_path);
    EXPECT_FALSE(std::filesystem::exists(m_sideIndex));
    ASSERT_EQ(file.size(), 79404);
    expectWords(file, 4, {79396});
    expectWords(file, 48, {2, 0, 2});
    expectWords(file, 140, {2});
    expectWords(file, 74288, {320});  // samples
    expectWords(file, 77816, {1528});

    expectWords(file, 77824, {code("JUNK"), 48});
    EXPECT_EQ(file.substr(77832, 36), key.bytes().substr(0, 36));
    expectWords(file, 77868, {1, 0, 0, code("00dc"), 1002});
    EXPECT_EQ(file.substr(77888, 1002), key.data + '\0');
    expectWords(file, 78890 + 44, {1, 1130, 0, code("01wb"), 320});
    expectWords(
        file, 79348,
        {code("idx1"), 48, code("00dc"), 0x10, 60, 1001, code("01wb"), 0, 1126, 320, code("00dc"), 0, 1510, 10});

    expectWords(file, 228, {1, kTenOClock, 0, kTenOClock, 0});
    expectWords(file, 2228, {1, 77824, 1037 + 356 + 46, 1, kTenOClock, 0});
    expectWords(file, 74232, {1});
}

TEST_F(FormatTest, TheFrameRateIsMeasuredBetweenTheFirstFrameAndTheLast) {
    // Microseconds from one frame to the next, and what the header says of them: per frame, and frames per 10^6 s.
    for (const auto& [step, perFrame, rate] : {std::tuple{40000, 40000, 25000000}, {33333, 33333, 30000300}}) {
        test::Frames frames;
        for (const test::Frame& frame : m_source.madeUp(25)) {
            frames.push_back(frame);
            frames.back().header.microseconds = frames.size() * step % 1000000;
            frames.back().header.seconds = kTenOClock + frames.size() * step / 1000000;
        }
        const std::string file = save(frames);
        expectWords(file, 32, {static_cast<std::uint32_t>(perFrame)});
        expectWords(file, 128, {1000000, static_cast<std::uint32_t>(rate)});
        expectWords(file, 56, {1});
    }
}

TEST_F(FormatTest, AGapInTheSoundIsFilledWithSilenceThatReadersPassOver) {
    // Three seconds lie between the two sounds, less the 5 samples of the first. The stream's length counts samples
    // for G.711, and frames in the default form.
    const std::tuple<int, std::string, std::uint32_t> cases[] = {{CLVT_AUDIO_ALAW, std::string(320, '\xD5'), 23690},
                                                                 {CLVT_AUDIO_MULAW, std::string(320, '\xFF'), 23690},
                                                                 {3, std::string(164, '\0'), 76}};
    for (const auto& [codec, silence, length] : cases) {
        m_source.audioEncoding = codec;
        test::Frames frames = m_source.madeUp(76);  // the last is three seconds after the first
        frames.insert(frames.begin() + 1, m_source.audio(frames[0], "sound"));
        frames.push_back(m_source.audio(frames.back(), "sound"));
        const std::string file = save(frames);
        expectWords(file, 74288, {length});
        EXPECT_EQ(file.substr(file.rfind("idx1") - 6 - 64 - silence.size(), silence.size()), silence);
        EXPECT_EQ(framesIn(m_path), frames);
    }
}

TEST_F(FormatTest, GapsStepsBackAndTypeChangesBeginSegments) {
    vexo_avi_writer writer;
    ASSERT_EQ(writer.open_file(m_path, {320, 240}), CLVT_OK);
    const auto writeSecond = [&](long second, TypeMask mask) {
        writer.set_rec_type(mask);
        for (const test::Frame& frame : test::FrameSource(kTenOClock + second).madeUp(25, 100)) {
            ASSERT_EQ(writer.write_data({frame.header, frame.data}), CLVT_OK);
        }
    };
    for (const auto& [second, mask] : {std::pair{0, 1}, {5, 1}, {11, 1}, {12, 4}, {13, 4}, {9, 4}, {5000, 2}}) {
        writeSecond(second, mask);
    }
    writer.close_file();

    RecSegments segments;
    ASSERT_EQ(avi_get_recseg_by_name(m_path, segments), CLVT_OK);
    std::vector<std::array<long, 3>> found;
    for (const RecSegment& segment : segments) {
        found.push_back({segment.mask, segment.begin - kTenOClock, segment.end - kTenOClock});
    }
    EXPECT_EQ(found, (decltype(found){{1, 0, 5}, {1, 11, 11}, {4, 12, 13}, {4, 9, 9}, {2, 5000, 5000}}));

    LocalRecord record{m_path};
    ASSERT_EQ(avi_get_recinfo_by_name(record), CLVT_OK);
    EXPECT_EQ(std::tuple(record.mask, record.start, record.end), std::tuple(7, kTenOClock, kTenOClock + 13));

    std::int64_t bytes = 0;
    ASSERT_EQ(avi_get_datasize_by_name(m_path, {1, kTenOClock + 1, kTenOClock + 12}, bytes), CLVT_OK);
    EXPECT_EQ(bytes, 2 * (25 * 136 + 12));

    DayMap map{};
    ASSERT_EQ(avi_get_rectype_time(m_path, {5, kTenOClock + 2, kTenOClock + 60}, map), CLVT_OK);
    EXPECT_THAT(std::vector(&map[36000], &map[36014]), testing::ElementsAre(0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 4, 0));
}

}  // namespace
