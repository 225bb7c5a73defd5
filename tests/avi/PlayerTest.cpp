// Saved files as an independent player sees them.
#include "AviTest.h"
#include "avi/Info.h"
#include "support/Command.h"
#include "support/Timing.h"

namespace {

class PlayerTest : public AviTest {
protected:
    void expectPlayable(int count, const std::string& codecs) {
        const test::Frames video = m_source.encoded(count);
        ASSERT_EQ(video.size(), count);
        test::Frames frames;
        std::string sound;
        for (const test::Frame& picture : video) {
            frames.push_back(picture);
            frames.push_back(m_source.audio(test::patternBytes(320, frames.size())));
            sound += frames.back().data;
        }
        save(frames);
        const std::string original = m_dir / "original";
        test::writeFile(original, test::joinedData(video));

        const auto pictures = test::decodedPictures(m_path);
        EXPECT_EQ(pictures.size(), count);
        EXPECT_EQ(pictures, test::decodedPictures(original));
        EXPECT_EQ(test::outputOf("ffprobe -v error -show_entries stream=codec_name -of csv=p=0 " + m_path), codecs);
        EXPECT_TRUE(test::outputOf("ffmpeg -v error -nostdin -i " + m_path + " -map 0:a -c copy -f data -") == sound);
        // Read by way of the index, which alone has the sizes without the pad bytes.
        EXPECT_TRUE(test::outputOf("ffmpeg -v error -nostdin -fflags +sortdts -i " + m_path +
                                   " -map 0:v -c copy -f data -") == test::joinedData(video));
    }
};

/// A minute of pictures at 25 a second, each with the 320 samples of G.711 that belong to it.
TEST_F(PlayerTest, AMinuteLastsAMinuteWhenFinishedAndWhenRepaired) {
    test::Frames frames;
    for (const test::Frame& picture : m_source.encoded(1500)) {
        frames.push_back(picture);
        frames.push_back(m_source.audio(std::string(320, 'a')));
    }
    const auto durations = [&] {
        return test::outputOf("ffprobe -v error -show_entries stream=duration -of csv=p=0 " + m_path);
    };
    const Unfinished unfinished = saveUnfinished(frames);
    EXPECT_EQ(durations(), "60.000000\n60.000000\n");
    put(unfinished);
    ASSERT_EQ(vexo_clipvault::avi_repair_abnormal_file(m_path), CLVT_OK);
    EXPECT_EQ(durations(), "60.000000\n60.000000\n");
}

/// Ten seconds of pictures, each with the G.711 of its time, saved as a file: none from 3 to 5 s, and none before 2 s.
TEST_F(PlayerTest, SoundPlaysWithItsPicturesAfterAGapAndALateStart) {
    const test::Frames video = m_source.encoded(250);
    for (const auto& [firstMissing, lastMissing] : {std::pair{75, 124}, {0, 49}}) {
        test::Frames frames;
        for (int i = 0; i < 250; ++i) {
            frames.push_back(video[i]);
            if (i < firstMissing || i > lastMissing) {
                frames.push_back(m_source.audio(video[i], std::string(320, 'a')));
            }
        }
        save(frames);
        EXPECT_EQ(test::expectSoundWithItsPictures(m_path), 50);
    }
}

TEST_F(PlayerTest, H264WithALaw) {
    expectPlayable(100, "h264\npcm_alaw\n");
}

TEST_F(PlayerTest, MjpegWithMuLaw) {
    m_source.videoEncoding = CLVT_VIDEO_MJPEG;
    m_source.audioEncoding = CLVT_AUDIO_MULAW;
    expectPlayable(10, "mjpeg\npcm_mulaw\n");
}

}  // namespace
