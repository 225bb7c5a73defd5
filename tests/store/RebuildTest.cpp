// Recordings that the store wrote, damaged while it was stopped, and what its start makes of them.
#include "Playback.h"
#include "support/Command.h"
#include "support/FileSizeLimit.h"
#include "support/Words.h"

using test::setWord;
using test::wordAt;

namespace {

constexpr std::size_t kHeadSize = 77824;
constexpr std::size_t kMoviSize = 77816;
constexpr std::size_t kFirstFrame = kHeadSize;
constexpr std::size_t kFrameSeconds = 20;
constexpr std::size_t kChunkId = 56;
constexpr std::size_t kChunkSize = 60;
constexpr std::size_t kPrefixSize = 64;
constexpr std::size_t kIndexEntry = 16;
constexpr std::size_t kSegmentTable = 228;
constexpr std::size_t kTablesEnd = 74236;
constexpr std::size_t kAudioFormatTag = 74320;
constexpr std::size_t kAudioBlockAlign = 74332;

/// Where the frames of a file end, by its movi list.
std::size_t framesEnd(const std::string& file) {
    return kHeadSize - 4 + wordAt(file, kMoviSize);
}

/// By their chunk sizes, the positions of the frames that lie whole before `end`, and then where the last one ends.
std::vector<std::size_t> framesBefore(const std::string& file, std::size_t end) {
    std::vector<std::size_t> positions{kFirstFrame};
    for (std::size_t next = 0;
         (next = positions.back() + kPrefixSize + wordAt(file, positions.back() + kChunkSize)) <= end;) {
        positions.push_back(next);
    }
    return positions;
}

std::string zeroed(std::string file, std::size_t begin, std::size_t end) {
    return file.replace(begin, end - begin, end - begin, '\0');
}

/// The segment and key-frame tables, as a file is created with them.
std::string withoutTables(const std::string& file) {
    return zeroed(file, kSegmentTable, kTablesEnd);
}

std::string decodingErrors(const std::string& path) {
    return test::outputOf("ffmpeg -v error -nostdin -i " + path + " -f null - 2>&1 | head -n 3");
}

class RebuildTest : public StoreTest {
protected:
    std::string pathOf(int channel) const {
        return inStore("20240318/CAM-A/channel" + std::string(channel < 9 ? "0" : "") + std::to_string(channel + 1) +
                       "/100000.avi");
    }

    struct Recorded {
        std::string closed;
        std::string unfinished;  ///< as a writer leaves it whose disk had no room for the index
        std::string sideIndex;
    };

    /// Records the frames into the channel, and again into the next one, whose file is left unfinished.
    Recorded recordTwice(int channel, const Frames& frames) {
        Recorded recorded;
        record(channel, frames);
        recorded.closed = test::readFile(pathOf(channel));
        EXPECT_EQ(VEXO_AviFile_RecStart(channel + 1, 1, m_device), CLVT_OK);
        feed(channel + 1, frames);
        {
            const test::FileSizeLimit noRoomForTheIndex(framesEnd(recorded.closed) + 100);
            EXPECT_EQ(VEXO_AviFile_RecStop(channel + 1, m_device), CLVT_OK);
        }
        recorded.unfinished = test::readFile(pathOf(channel + 1));
        recorded.sideIndex = test::readFile(pathOf(channel + 1) + "_idx");
        EXPECT_EQ(recorded.unfinished.size(), framesEnd(recorded.closed));
        return recorded;
    }

    /// Stops the library, puts the files in the place of the recordings, without their indexes, and starts it again.
    void restartWith(const std::map<std::string, std::string>& files) {
        VEXO_AviFile_UnInit(0);
        for (const auto& [path, bytes] : files) {
            test::writeFile(path, bytes);
            fs::remove(fs::path(path).parent_path() / "rec_index.bin");
        }
        startLibrary();
    }

    static constexpr std::size_t kNoSound = SIZE_MAX;

    /// The 40 ms of G.711 that belong to each picture from `first` on, at its time.
    Frames withSound(const Frames& video, std::uint8_t encoding, std::size_t first) {
        FrameSource source(kTenOClock);
        source.audioEncoding = encoding;
        Frames frames;
        for (std::size_t i = 0; i < video.size(); ++i) {
            frames.push_back(video[i]);
            if (i >= first) {
                frames.push_back(source.audio(video[i], std::string(320, 'a')));
            }
        }
        return frames;
    }

    Frames m_video = FrameSource(kTenOClock).encoded(125);
};

/// A rebuilt header describes the sound as the writer did, though the writer's silence comes ahead of late sound.
TEST_F(RebuildTest, ALostHeaderIsMadeWithTheSoundThatTheWriterDescribed) {
    const struct {
        const char* sound;
        std::uint8_t encoding;
        std::size_t first;
    } cases[] = {
        {"A-law, late", CLVT_AUDIO_ALAW, 5},        {"A-law, on time", CLVT_AUDIO_ALAW, 0},
        {"A-law, none", CLVT_AUDIO_ALAW, kNoSound}, {"mu-law, late", CLVT_AUDIO_MULAW, 5},
        {"mu-law, on time", CLVT_AUDIO_MULAW, 0},   {"mu-law, none", CLVT_AUDIO_MULAW, kNoSound},
    };
    std::vector<Recorded> recorded;
    std::map<std::string, std::string> damaged;
    for (const auto& sound : cases) {
        const int channel = 2 * recorded.size();
        recorded.push_back(recordTwice(channel, withSound(m_video, sound.encoding, sound.first)));
        damaged[pathOf(channel)] = zeroed(recorded.back().closed, 0, kHeadSize);
        damaged[pathOf(channel + 1)] = zeroed(recorded.back().unfinished, 0, kHeadSize);
        damaged[pathOf(channel + 1) + "_idx"] = recorded.back().sideIndex;
    }
    restartWith(damaged);

    for (std::size_t i = 0; i < recorded.size(); ++i) {
        const std::string& writers = recorded[i].closed;
        for (const int channel : {2 * int(i), 2 * int(i) + 1}) {
            SCOPED_TRACE(std::string(cases[i].sound) + (channel % 2 ? ", unfinished" : ", finished"));
            const std::string path = pathOf(channel);
            const std::string rebuilt = test::readFile(path);
            EXPECT_EQ(wordAt(rebuilt, kAudioFormatTag) & 0xFFFF, wordAt(writers, kAudioFormatTag) & 0xFFFF);
            EXPECT_EQ(wordAt(rebuilt, kAudioBlockAlign) & 0xFFFF, wordAt(writers, kAudioBlockAlign) & 0xFFFF);
            EXPECT_TRUE(rebuilt == writers);
            EXPECT_EQ(decodingErrors(path), "");
        }
    }
}

/// With its tables lost, a recording is rebuilt from its frames: a chunk size that is wrong costs no other frame, and
/// what a file system left of an older recording behind the end of a crashed one stays there, outside its tables.
/// Frames that follow the file's own are its own, whatever their times: the writer's silence and a clock set back.
TEST_F(RebuildTest, ADamagedChunkOrAnOlderRecordingBehindTheEndCostsNoFrame) {
    record(0, withSound(FrameSource(kTenOClock - kHour).encoded(750), CLVT_AUDIO_ALAW, 0));
    const std::string nine = inStore("20240318/CAM-A/channel01/090000.avi");
    const std::string older = test::readFile(nine);
    const std::string behind =
        older.substr(kFirstFrame, framesBefore(older, kFirstFrame + 400 * 1024).back() - kFirstFrame);
    ASSERT_EQ(VEXO_AviFile_DelAviFileByName(nine.c_str()), CLVT_OK);

    const Frames sound = withSound(m_video, CLVT_AUDIO_ALAW, 0), lateSound = withSound(m_video, CLVT_AUDIO_ALAW, 5);
    const Recorded base = recordTwice(0, sound);
    record(4, lateSound);
    Frames steppingBack = m_video;
    for (std::size_t i = 115; i < steppingBack.size(); ++i) {
        steppingBack[i].header.seconds -= 5;
    }
    record(5, steppingBack);
    const std::string late = test::readFile(pathOf(4)), backwards = test::readFile(pathOf(5));

    const std::size_t end = framesEnd(base.closed);
    const std::vector<std::size_t> frames = framesBefore(base.closed, end);
    const auto withChunk = [&](std::size_t frame, std::uint32_t size) {
        std::string file = withoutTables(base.closed);
        EXPECT_GT(size, wordAt(file, frames[frame] + kChunkSize));
        setWord(file, frames[frame] + kChunkSize, size);
        return file;
    };
    const std::size_t tooLarge = frames.size() * 3 / 4;
    std::string crashedWithOlder = base.closed.substr(0, end) + behind + base.closed.substr(end);
    setWord(crashedWithOlder, 4, crashedWithOlder.size() - 8);
    setWord(crashedWithOlder, kMoviSize, end + behind.size() - (kHeadSize - 4));

    const struct {
        const char* damage;
        std::string file;
        std::string sideIndex;
        std::string rebuilt;
        Frames played;
    } cases[] = {
        {"a chunk too large, within the file", withChunk(tooLarge, (end - frames[tooLarge]) / 4 * 2), "", base.closed,
         sound},
        {"frames of an older recording behind the end", withoutTables(base.unfinished) + behind, base.sideIndex,
         crashedWithOlder, sound},
        {"the same, without the side index", withoutTables(base.unfinished) + behind, "", crashedWithOlder, sound},
        {"a chunk past the end", withChunk(frames.size() / 2, 0x7FFFFFF0), "", base.closed, sound},
        {"the writer's silence ahead of late sound", withoutTables(late), "", late, lateSound},
        {"a time step back inside the file", withoutTables(backwards), "", backwards, steppingBack},
    };
    std::map<std::string, std::string> damaged;
    for (int channel = 0; channel < 6; ++channel) {
        damaged[pathOf(channel)] = cases[channel].file;
        if (!cases[channel].sideIndex.empty()) {
            damaged[pathOf(channel) + "_idx"] = cases[channel].sideIndex;
        }
    }
    restartWith(damaged);

    for (int channel = 0; channel < 6; ++channel) {
        SCOPED_TRACE(cases[channel].damage);
        EXPECT_TRUE(test::readFile(pathOf(channel)) == cases[channel].rebuilt);
        const auto files = query(kMonday, channel);
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(std::tuple(+files[0].start, +files[0].end, +files[0].size),
                  std::tuple(kTenOClock, kTenOClock + 4, cases[channel].rebuilt.size()));
        _PSS_REGSEG* segments = nullptr;
        int count = 0;
        ASSERT_EQ(VEXO_AviFile_GetRecSegList(channel, kMonday, kMonday + kDay - 1, CLVT_ALL_RECORD_TYPES, &segments,
                                             &count, m_device),
                  CLVT_OK);
        for (const _PSS_REGSEG* segment = segments; segment; segment = segment->next) {
            EXPECT_GE(segment->begin, kTenOClock);
        }
        VEXO_AviFile_ReleaseRecSegList(segments);
        EXPECT_EQ(Playback(m_device, {channel}).playAll(), cases[channel].played);
    }
}

/// A finished recording cut short: its tables list frames that are gone, and tell nothing. It is rebuilt from the
/// frames that it holds, and, holding none, goes as any file without a frame does.
TEST_F(RebuildTest, ARecordingCutShortIsListedForTheFramesThatItHolds) {
    const Frames frames = withSound(m_video, CLVT_AUDIO_ALAW, 0);
    record(0, frames);
    const std::string closed = test::readFile(pathOf(0));
    const std::size_t end = framesEnd(closed);
    const std::size_t half = kHeadSize + (end - kHeadSize) / 2;
    const std::vector<std::size_t> held = framesBefore(closed, half);
    const std::size_t count = held.size() - 1;
    long last = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (closed.substr(held[i] + kChunkId, 4) == "00dc") {
            last = wordAt(closed, held[i] + kFrameSeconds);
        }
    }
    std::string index = closed.substr(end, 8 + kIndexEntry * count);
    setWord(index, 4, kIndexEntry * count);
    restartWith({{pathOf(0), closed.substr(0, half)}, {pathOf(1), closed.substr(0, kHeadSize + 100)}});

    const std::string rebuilt = test::readFile(pathOf(0));
    EXPECT_TRUE(rebuilt.substr(kHeadSize) == closed.substr(kHeadSize, held.back() - kHeadSize) + index);
    const auto files = query(kMonday);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(files[0].path, pathOf(0));
    EXPECT_EQ(std::tuple(+files[0].start, +files[0].end, +files[0].size), std::tuple(kTenOClock, last, rebuilt.size()));
    EXPECT_EQ(Playback(m_device, {}).playAll(), slice(frames, 0, count));
    EXPECT_EQ(decodingErrors(pathOf(0)), "");
    EXPECT_EQ(test::decodedPictures(pathOf(0)).size(), (count + 1) / 2);
    EXPECT_FALSE(fs::exists(pathOf(1)));
}

}  // namespace
