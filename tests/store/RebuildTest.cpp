// Recordings that the store wrote, damaged while it was stopped, and what its start makes of them.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>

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

/// As players count them, reading the movi list from chunk to chunk.
std::size_t probedVideoPackets(const std::string& path) {
    return std::strtoul(test::outputOf("ffprobe -v error -select_streams v -count_packets -show_entries "
                                       "stream=nb_read_packets -of csv=p=0 " +
                                       path)
                            .c_str(),
                        nullptr, 10);
}

std::size_t videoFrames(const Frames& frames) {
    return std::count_if(frames.begin(), frames.end(),
                         [](const test::Frame& frame) { return frame.header.type != CLVT_FRAME_AUDIO; });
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

    /// Stops the library, puts the files in the place of the recordings, without their indexes, lengthens those given
    /// a length by a hole,
    /// and then those given bytes past the hole by them, and starts it again long after.
    void restartWith(const std::map<std::string, std::string>& files,
                     const std::map<std::string, std::uintmax_t>& lengths = {},
                     const std::map<std::string, std::string>& past = {}) {
        VEXO_AviFile_UnInit(0);
        for (const auto& [path, bytes] : files) {
            test::writeFile(path, bytes);
            fs::remove(fs::path(path).parent_path() / "rec_index.bin");
        }
        for (const auto& [path, length] : lengths) {
            fs::resize_file(path, length);
        }
        for (const auto& [path, bytes] : past) {
            std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
        }
        for (const auto& [path, bytes] : files) {
            age(path);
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

/// A recording rebuilt or repaired from its frames keeps every frame that it holds whole, and shows players no other:
/// a chunk size that is wrong costs no frame, with the side index or without; what a file system left of an older
/// recording behind the end of a crashed one is cut off, and covered where the file's own frames follow it, its idx1
/// chunk too; and a file that a crash left longer than 2 GiB by a tail without frames loses only the tail. Frames
/// that follow the file's own are its own, whatever their times: the writer's silence and a clock set back.
TEST_F(RebuildTest, ADamagedChunkOrAnOlderRecordingInTheFileCostsNoFrameAndPlaysNone) {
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
    const Recorded back = recordTwice(6, steppingBack);
    const std::vector<std::size_t> backFrames = framesBefore(back.closed, framesEnd(back.closed));

    const std::string crashed = withoutTables(base.unfinished);
    const std::size_t end = framesEnd(base.closed);
    const std::vector<std::size_t> frames = framesBefore(base.closed, end);
    ASSERT_EQ(frames.size(), sound.size() + 1);
    const auto withChunk = [&](std::string file, std::size_t frame, std::uint32_t size) {
        EXPECT_GT(size, wordAt(file, frames[frame] + kChunkSize));
        setWord(file, frames[frame] + kChunkSize, size);
        return file;
    };
    const std::size_t tooLarge = frames.size() * 3 / 4;
    std::size_t key = frames.size() / 3;
    while (key < sound.size() && sound[key].header.type != CLVT_FRAME_I) {
        ++key;
    }
    ASSERT_LT(key, sound.size());
    std::string prefixLost = crashed;
    setWord(prefixLost, frames[key] + 4, 0);
    setWord(prefixLost, frames[key] + kChunkId, 0);
    // A stretch of the file's frames where the disk still holds an older recording's, and the older's last frame there
    // reaches into the first of the file's own that follow.
    const std::size_t lostFrom = frames.size() / 2, lostTo = lostFrom + 20;
    std::string writtenOver = crashed;
    writtenOver.replace(frames[lostFrom], frames[lostTo] - frames[lostFrom],
                        older.substr(kFirstFrame, frames[lostTo] - frames[lostFrom]));
    ASSERT_LT(framesBefore(older, kFirstFrame + frames[lostTo] - frames[lostFrom]).back(),
              kFirstFrame + frames[lostTo] - frames[lostFrom]);
    // The same stretch where the disk still holds the older's end: a part of a frame, its last frames and the
    // beginning of its idx1 chunk.
    const std::size_t lostLength = frames[lostTo] - frames[lostFrom];
    ASSERT_EQ(older.substr(framesEnd(older), 4), "idx1");
    ASSERT_LT(lostLength / 2, wordAt(older, framesEnd(older) + 4));
    std::string overOlderEnd = crashed;
    overOlderEnd.replace(frames[lostFrom], lostLength, older.substr(framesEnd(older) - lostLength / 2, lostLength));
    const std::size_t zeroFrom = frames.size() / 4, zeroTo = zeroFrom + 15;
    constexpr std::uintmax_t kThreeGiB = 3ULL << 30, kFourGiB = 4ULL << 30;
    const std::string notZeros = test::patternBytes(4096);

    const struct {
        const char* damage;
        std::string file;
        std::string sideIndex;
        std::optional<std::string> rebuilt;  ///< unless only the frames played tell
        Frames played;
        std::uintmax_t length = 0;  ///< that a sparse tail gives the file
        std::string past = {};      ///< what follows that tail, and is kept
    } cases[] = {
        {"a chunk too large, within the file", withChunk(crashed, tooLarge, (end - frames[tooLarge]) / 4 * 2), "",
         base.closed, sound},
        {"a chunk past the end", withChunk(crashed, frames.size() / 2, 0x7FFFFFF0), "", base.closed, sound},
        {"a key frame's chunk past the end, with the side index", withChunk(crashed, key, end - frames[key]),
         base.sideIndex, base.closed, sound},
        {"a key frame's chunk of 2 GiB, with the side index", withChunk(crashed, key, 0x7FFF0000), base.sideIndex,
         base.closed, sound},
        {"a key frame's JUNK size and chunk code lost, with the side index", prefixLost, base.sideIndex, base.closed,
         sound},
        {"a key frame's JUNK size and chunk code lost, without the side index", prefixLost, "", base.closed, sound},
        {"frames of an older recording behind the end, with the side index", crashed + behind, base.sideIndex,
         base.closed, sound},
        {"frames of an older recording behind the end, without the side index", crashed + behind, "", base.closed,
         sound},
        {"the same, with the header lost too", zeroed(crashed + behind, 0, kHeadSize), "", base.closed, sound},
        {"frames of an older recording written over", writtenOver, "", std::nullopt,
         slice(sound, 0, lostFrom) + slice(sound, lostTo)},
        {"the end of an older recording written over, with the side index", overOlderEnd, base.sideIndex, std::nullopt,
         slice(sound, 0, lostFrom) + slice(sound, lostTo)},
        {"the end of an older recording written over, without the side index", overOlderEnd, "", std::nullopt,
         slice(sound, 0, lostFrom) + slice(sound, lostTo)},
        {"frames that never reached the disk, with the side index", zeroed(crashed, frames[zeroFrom], frames[zeroTo]),
         base.sideIndex, std::nullopt, slice(sound, 0, zeroFrom) + slice(sound, zeroTo)},
        {"a tail without frames past 2 GiB, with the side index", crashed, base.sideIndex, base.closed, sound,
         kThreeGiB},
        {"a tail without frames past 2 GiB, without the side index", crashed, "", base.closed, sound, kThreeGiB},
        {"a finished file with a tail of zeros past 2 GiB", base.closed, "", base.closed, sound, kThreeGiB},
        {"a file closed without room for its index, with a tail of zeros past 2 GiB", base.unfinished, "",
         base.unfinished, sound, kThreeGiB},
        {"a finished file with bytes past its end that are not zeros", base.closed + notZeros, "",
         base.closed + notZeros, sound},
        {"a finished file with bytes that are not zeros past a hole beyond 4 GiB", base.closed, "", base.closed, sound,
         kFourGiB, notZeros},
        {"the writer's silence ahead of late sound", withoutTables(late), "", late, lateSound},
        {"a time step back inside the file", withoutTables(backwards), "", backwards, steppingBack},
        {"a time step back after frames that never reached the disk, with the side index",
         zeroed(withoutTables(back.unfinished), backFrames[110], backFrames[115]), back.sideIndex, std::nullopt,
         slice(steppingBack, 0, 110) + slice(steppingBack, 115)},
    };
    const int count = std::size(cases);
    std::map<std::string, std::string> damaged;
    std::map<std::string, std::uintmax_t> lengths;
    std::map<std::string, std::string> past;
    std::uint64_t booked = 0;  ///< what the files are to hold
    for (int channel = 0; channel < count; ++channel) {
        damaged[pathOf(channel)] = cases[channel].file;
        if (!cases[channel].sideIndex.empty()) {
            damaged[pathOf(channel) + "_idx"] = cases[channel].sideIndex;
        }
        if (cases[channel].length) {
            lengths[pathOf(channel)] = cases[channel].length;
        }
        if (!cases[channel].past.empty()) {
            past[pathOf(channel)] = cases[channel].past;
        }
    }
    restartWith(damaged, lengths, past);

    for (int channel = 0; channel < count; ++channel) {
        const auto& row = cases[channel];
        SCOPED_TRACE(row.damage);
        const std::string path = pathOf(channel);
        const std::uint64_t size = fs::file_size(path);
        const std::uint64_t kept = !row.past.empty() ? row.length + row.past.size()
                                   : row.rebuilt     ? row.rebuilt->size()
                                                     : size;
        EXPECT_EQ(size, kept);
        booked += kept;
        if (!row.past.empty()) {
            EXPECT_TRUE(test::readFile(path, 0, row.rebuilt->size()) == *row.rebuilt);
            EXPECT_TRUE(test::readFile(path, row.length, row.past.size()) == row.past);
        } else if (const std::string rebuilt = test::readFile(path); row.rebuilt) {
            EXPECT_TRUE(rebuilt == *row.rebuilt);
        }
        const auto files = query(kMonday, channel);
        EXPECT_EQ(files.size(), 1);
        if (files.size() == 1) {
            EXPECT_EQ(std::tuple(+files[0].start, +files[0].end, +files[0].size),
                      std::tuple(kTenOClock, kTenOClock + 4, std::min<std::uint64_t>(size, UINT32_MAX)));
        }
        _PSS_REGSEG* segments = nullptr;
        int segmentCount = 0;
        ASSERT_EQ(VEXO_AviFile_GetRecSegList(channel, kMonday, kMonday + kDay - 1, CLVT_ALL_RECORD_TYPES, &segments,
                                             &segmentCount, m_device),
                  CLVT_OK);
        for (const _PSS_REGSEG* segment = segments; segment; segment = segment->next) {
            EXPECT_GE(segment->begin, kTenOClock);
        }
        VEXO_AviFile_ReleaseRecSegList(segments);
        const Frames played = Playback(m_device, {channel}).playAll();
        EXPECT_EQ(played, row.played);
        // A player reads the whole of a file kept past 4 GiB, holes and all, which takes it most of a minute.
        if (size <= UINT32_MAX) {
            EXPECT_EQ(probedVideoPackets(path), videoFrames(played));
        }
    }
    EXPECT_EQ(usedSpace(m_mount), booked);
}

/// Every file below the folder, and what it holds.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            contents[entry.path()] = test::readFile(entry.path());
        }
    }
    return contents;
}

/// Recordings that a start or a first read repairs, found on a partition that cannot be written: each is listed and
/// played as a repair would leave it, and not one byte of the partition changes. Once it can be written, a start
/// repairs them, and so does their first read in the same run.
TEST_F(RebuildTest, OnAReadOnlyPartitionRecordingsToRepairAreListedAndPlayedAsTheyLie) {
    if (::geteuid() != 0 || std::system("unshare -m true") != 0) {
        GTEST_SKIP() << "a read-only view of a folder takes a mount namespace";
    }
    record(4, FrameSource(kTenOClock - kHour).encoded(250));
    const std::string nine = inStore("20240318/CAM-A/channel05/090000.avi");
    const std::string older = test::readFile(nine);
    ASSERT_EQ(VEXO_AviFile_DelAviFileByName(nine.c_str()), CLVT_OK);
    const Recorded recorded = recordTwice(0, m_video);
    record(2, m_video);
    std::string crashed = withoutTables(recorded.unfinished);
    setWord(crashed, 4, 0);
    setWord(crashed, kMoviSize, 0);
    const std::string headerLost = zeroed(recorded.closed, 0, 4096);
    // A stretch where the disk still holds an older recording's frames, which a rebuild leaves out.
    const std::vector<std::size_t> frames = framesBefore(recorded.closed, framesEnd(recorded.closed));
    const std::size_t lostFrom = frames.size() / 2, lostTo = lostFrom + 20;
    std::string writtenOver = crashed;
    writtenOver.replace(frames[lostFrom], frames[lostTo] - frames[lostFrom],
                        older.substr(kFirstFrame, frames[lostTo] - frames[lostFrom]));
    const struct {
        const char* damage;
        int channel;
        std::string file;
        std::string sideIndex;
        bool node;
        Frames played;
        std::optional<std::string> repaired;  ///< unless only the frames played tell
    } cases[] = {
        {"crashed, with its side index", 1, crashed, recorded.sideIndex, false, m_video, recorded.closed},
        {"finished, its header lost, without a node", 0, headerLost, "", false, m_video, recorded.closed},
        {"finished, its header lost, behind a node", 2, headerLost, "", true, m_video, recorded.closed},
        {"crashed, frames of an older recording written over", 3, writtenOver, "", false,
         slice(m_video, 0, lostFrom) + slice(m_video, lostTo), std::nullopt},
    };
    const std::string index = test::readFile(fs::path(pathOf(2)).parent_path() / "rec_index.bin");
    const auto putDamaged = [&] {
        VEXO_AviFile_UnInit(0);
        for (const auto& row : cases) {
            const std::string path = pathOf(row.channel);
            const fs::path nodes = fs::path(path).parent_path() / "rec_index.bin";
            test::writeFile(path, row.file);
            if (!row.sideIndex.empty()) {
                test::writeFile(path + "_idx", row.sideIndex);
            }
            if (row.node) {
                test::writeFile(nodes, index);
            } else {
                fs::remove(nodes);
            }
        }
        return contentsOf(m_mount);
    };
    const auto listedAt = [&](int channel) {
        return std::vector<std::string>{pathOf(channel).substr(inStore("").size())};
    };
    const auto expectRepaired = [&] {
        for (const auto& row : cases) {
            SCOPED_TRACE(row.damage);
            EXPECT_EQ(listed(CLVT_ALL_DAYS, row.channel), listedAt(row.channel));
            EXPECT_EQ(Playback(m_device, {row.channel}).playAll(), row.played);
            EXPECT_TRUE(!row.repaired || test::readFile(pathOf(row.channel)) == *row.repaired);
            EXPECT_FALSE(fs::exists(pathOf(row.channel) + "_idx"));
        }
    };

    const auto stored = putDamaged();
    const auto startReadOnly = [&] {
        if (!m_dir.makeReadOnly()) {
            ::_exit(2);
        }
        startLibrary();
        const bool unchangedByTheStart = contentsOf(m_mount) == stored;
        for (const auto& row : cases) {
            if (listed(CLVT_ALL_DAYS, row.channel) != listedAt(row.channel)) {
                std::fprintf(stderr, "%s: not listed\n", row.damage);
            }
            if (Playback(m_device, {row.channel}).playAll() != row.played) {
                std::fprintf(stderr, "%s: not played as a repair leaves it\n", row.damage);
            }
        }
        const bool unchangedByPlayback = contentsOf(m_mount) == stored;
        std::fprintf(stderr, "unchanged by the start: %d, by playback: %d\n", unchangedByTheStart, unchangedByPlayback);
        ::_exit(unchangedByTheStart && unchangedByPlayback && !HasFailure() ? 0 : 1);
    };
    EXPECT_EXIT(startReadOnly(), testing::ExitedWithCode(0), "unchanged by the start: 1, by playback: 1\n$");
    startLibrary();
    expectRepaired();

    putDamaged();
    const auto writableAfterTheStart = [&] {
        if (!m_dir.makeReadOnly()) {
            ::_exit(2);
        }
        startLibrary();
        if (!m_dir.makeWritable()) {
            ::_exit(2);
        }
        expectRepaired();
        ::_exit(HasFailure() ? 1 : 0);
    };
    EXPECT_EXIT(writableAfterTheStart(), testing::ExitedWithCode(0), "");
    startLibrary();
    expectRepaired();
}

/// A finished recording cut short: its tables list frames that are gone, and tell nothing. It is rebuilt from the
/// frames that it holds, and, holding none, is kept as it is and not listed, since a copy cut short there is the same.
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
    putForeignFile(pathOf(1), closed.substr(0, kHeadSize + 100));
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
}

}  // namespace

/// The writer's silence, which bears no time, after a stretch of a crashed file that never reached the disk: it is the
/// file's own where it leads, frame after frame, to a frame of the file's time, and players keep the sound at its
/// time.
TEST_F(RebuildTest, TheWritersSilenceAfterALostStretchKeepsTheSoundInItsPlace) {
    const Frames lateSound = withSound(m_video, CLVT_AUDIO_ALAW, 5);
    record(0, lateSound);
    const std::string closed = test::readFile(pathOf(0));
    const std::vector<std::size_t> frames = framesBefore(closed, framesEnd(closed));
    const auto isSilence = [&](std::size_t frame) {
        return closed.substr(frames[frame] + kChunkId, 4) == "01wb" &&
               wordAt(closed, frames[frame] + kFrameSeconds) == 0;
    };
    std::size_t silence = 0;
    while (silence < frames.size() && !isSilence(silence)) {
        ++silence;
    }
    ASSERT_GE(silence, 3);
    ASSERT_LT(silence, frames.size());
    const std::size_t lostFrom = silence - 2;
    const std::string crashed =
        zeroed(withoutTables(closed).substr(0, framesEnd(closed)), frames[lostFrom], frames[silence]);
    const std::string probe =
        "ffprobe -v error -select_streams a -count_packets -show_entries stream=nb_read_packets "
        "-of csv=p=0 ";
    const std::string audioPackets = test::outputOf(probe + pathOf(0));
    restartWith({{pathOf(0), crashed}});

    const Frames played = Playback(m_device, {0}).playAll();
    EXPECT_EQ(played, slice(lateSound, 0, lostFrom) + slice(lateSound, silence));
    EXPECT_EQ(probedVideoPackets(pathOf(0)), videoFrames(played));
    EXPECT_EQ(test::outputOf(probe + pathOf(0)), audioPackets);
}

/// Damage to a file's start leaves the frames up to the next key frame without the one that they need, and the store
/// plays none of them: players find none of them either. A file in which no key frame survives stays as it is.
TEST_F(RebuildTest, FramesWithoutTheirKeyFrameAreCoveredAsStaleBytes) {
    constexpr std::size_t kDamaged = 1 << 20;
    FrameSource large(kTenOClock);
    large.width = 1280;
    large.height = 720;
    const Frames frames = large.encoded(600);
    record(0, frames);
    const std::string closed = test::readFile(pathOf(0));
    const std::vector<std::size_t> positions = framesBefore(closed, framesEnd(closed));
    std::size_t firstKept = 0;
    while (positions[firstKept] < kDamaged || frames[firstKept].header.type != CLVT_FRAME_I) {
        ++firstKept;
    }
    // Frames lie whole between the damage and that key frame.
    ASSERT_GE(positions[firstKept - 1], kDamaged);
    const auto overwritten = [&](const std::string& bytes) { return bytes + closed.substr(kDamaged); };
    const Recorded base = recordTwice(4, frames);
    std::string keyFramesLost = withoutTables(base.unfinished);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].header.type == CLVT_FRAME_I) {
            keyFramesLost.replace(positions[i], kPrefixSize, kPrefixSize, '\0');
        }
    }

    const struct {
        const char* damage;
        std::string file;
        bool nodeKept;
        std::string sideIndex = {};
    } cases[] = {
        {"random bytes, without the node", overwritten(test::patternBytes(kDamaged)), false},
        {"random bytes, behind the node", overwritten(test::patternBytes(kDamaged)), true},
        {"zeros, without the node", overwritten(std::string(kDamaged, '\0')), false},
        {"zeros, behind the node", overwritten(std::string(kDamaged, '\0')), true},
        {"every key frame's prefix, in a crashed file", keyFramesLost, false, base.sideIndex},
    };
    const int channels[] = {0, 1, 2, 3, 5};
    for (int row = 1; row < 4; ++row) {
        record(channels[row], frames);
    }
    VEXO_AviFile_UnInit(0);
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const std::string path = pathOf(channels[row]);
        // Kept as it is, and unlisted, it is the library's no more than another program's file.
        if (!cases[row].sideIndex.empty()) {
            putForeignFile(path, cases[row].file);
            putForeignFile(path + "_idx", cases[row].sideIndex);
        } else {
            test::writeFile(path, cases[row].file);
        }
        if (!cases[row].nodeKept) {
            fs::remove(fs::path(path).parent_path() / "rec_index.bin");
        }
    }
    startLibrary();

    for (int row = 0; row < int(std::size(cases)); ++row) {
        SCOPED_TRACE(cases[row].damage);
        const std::string path = pathOf(channels[row]);
        if (!cases[row].sideIndex.empty()) {
            EXPECT_THAT(query(kMonday, channels[row]), IsEmpty());
            EXPECT_TRUE(test::readFile(path) == cases[row].file);
            EXPECT_TRUE(test::readFile(path + "_idx") == cases[row].sideIndex);
            continue;
        }
        const Frames played = Playback(m_device, {channels[row]}).playAll();
        EXPECT_EQ(played, slice(frames, firstKept));
        EXPECT_EQ(probedVideoPackets(path), videoFrames(played));
    }
}
