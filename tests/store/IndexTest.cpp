// The index, its rebuilding, and the queries that it answers.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "Playback.h"
#include "RecIndex.h"
#include "support/Command.h"
#include "support/Words.h"

using test::setWord;

namespace {

/// The most resident memory, in KiB, that the process has held since the last reset.
long peakMemory(bool reset = false) {
    if (reset) {
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

class IndexTest : public StoreTest {
protected:
    const std::string m_folder = inStore("20240318/CAM-A/channel01/");
    const std::string m_index = m_folder + "rec_index.bin";
};

TEST_F(IndexTest, ANodeIsOpenThenClosedThenDeletedAndItsNameComesAgain) {
    recordAt(2, kMonday);
    ASSERT_EQ(VEXO_AviFile_RecStart(2, 2, m_device), CLVT_OK);
    feed(2, FrameSource(kTenOClock).madeUp(50));
    const std::string folder = inStore("20240318/CAM-A/channel03/");
    std::string expected(76, '\0');
    expected.replace(8, 10, "100000.avi");
    const auto expectNode = [&](std::initializer_list<std::pair<int, std::uint32_t>> changes) {
        for (const auto& [offset, word] : changes) {
            setWord(expected, offset, word);
        }
        EXPECT_EQ(test::readFile(folder + "rec_index.bin").substr(76, 76), expected);
    };
    expectNode({{0, 2}, {4, 2}, {40, 77824}, {44, kTenOClock}, {48, kTenOClock}, {56, 1}});
    VEXO_AviFile_RecStart(2, 4, m_device);
    VEXO_AviFile_RecStop(2, m_device);
    expectNode({{4, 2 | 8}, {40, 77824 + 50 * (1065 + 16) + 8}, {48, kTenOClock + 1}, {56, 0}});

    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(VEXO_AviFile_DelAviFileByName((folder + "100000.avi").c_str()), CLVT_OK);
        expectNode({{4, 0}});
        recordAt(2, kTenOClock);
    }
    EXPECT_EQ(listed().size(), 2);
}

TEST_F(IndexTest, ADamagedIndexHarmsNoRecording) {
    recordAt(0, kTenOClock);
    recordAt(0, kTenOClock + 60);
    const auto files = listed();
    const std::string sound = test::readFile(m_index);
    const auto with = [&](std::size_t offset, const std::string& bytes) {
        return std::string(sound).replace(offset, bytes.size(), bytes);
    };
    const std::string damaged[] = {"",
                                   sound.substr(0, 100),
                                   test::patternBytes(76 * 40),
                                   sound + sound,
                                   with(8, std::string(32, 'x')),
                                   with(8, std::string("../../../../100000.avi\0", 23)),
                                   with(40, std::string(4, '\0')),
                                   with(44, "\xFF\xFF\xFF\x7F"),
                                   with(48, std::string(4, '\0')),
                                   with(56, "\1")};
    for (const std::string& index : damaged) {
        test::writeFile(m_index, index);
        EXPECT_THAT(listed(), testing::Each(testing::AnyOfArray(files)));
        restart();
        EXPECT_EQ(listed(), files);
        EXPECT_EQ(test::readFile(m_index), sound);
    }
}

TEST_F(IndexTest, AHugeDamagedIndexCostsLittleMemory) {
    recordAt(0, kTenOClock);
    const auto files = listed();
    test::writeFile(m_index, test::readFile(m_index) + test::patternBytes(76 * 1000));
    fs::resize_file(m_index, 200 * kMiB);
    const long before = peakMemory(true);
    EXPECT_EQ(listed(), files);
    recordAt(0, kTenOClock + 60);                 // opening a file reads the whole index
    EXPECT_LT(peakMemory() - before, 64 * 1024);  // where reading the whole file would take 200 MB
    restart();
    EXPECT_EQ(listed().size(), 2);
}

TEST_F(IndexTest, ARebuildDeletesOnlyItsOwnInvalidFilesAndFolders) {
    recordAt(0, kTenOClock);
    for (const char* name : {"20240318/CAM-A/documents/a.txt", "20240318/CAM-A/channel1/100000.avi",
                             "20240318/CAM-A/channel01/my-holiday.avi", "2024misc/CAM-A/channel01/100000.avi",
                             "20240318/CAM-A/channel01/250000.avi", "20240318/CAM-A/channel01/106000.avi",
                             "20240318/CAM-A/channel01/100000_01.avi", "20240318/CAM-A/channel01/100000_0.avi"}) {
        putForeignFile(inStore(name));
    }
    // Bytes under a recording's name that hold no frame, and are not what the store leaves of one, are not its own.
    putForeignFile(m_folder + "110000.avi", test::patternBytes(80000));
    putForeignFile(m_folder + "120000_1.avi", test::patternBytes(80000));
    const std::string invalid[] = {m_folder + "110000.avi_idx", inStore("20240318/CAM-A/channel99/x"),
                                   inStore("20240318/CAM-A/channelXY/x"),
                                   inStore("20240301/CAM-A/channel01/rec_index.bin")};
    for (const std::string& path : invalid) {
        test::writeFile(path, test::patternBytes(80000));
    }
    restart();
    for (const std::string& path : invalid) {
        EXPECT_FALSE(fs::exists(path)) << path;
    }
    EXPECT_FALSE(fs::exists(inStore("20240301")));
    EXPECT_THAT(listed(), ElementsAre("20240318/CAM-A/channel01/100000.avi"));
}

/// A minute of H.264 with G.711, closed, then found without its index after a power cut or a stranger has damaged the
/// header or the tables. Whatever of it can be read is rebuilt as the close made it; a file without a frame goes.
TEST_F(IndexTest, ARecordingWhoseTablesAreLostIsRebuiltFromItsFrames) {
    FrameSource source(kTenOClock);
    Frames frames;
    for (const test::Frame& picture : source.encoded(1500)) {
        frames = frames + Frames{picture, source.audio(std::string(320, 'a'))};
    }
    record(0, frames);
    const std::string path = m_folder + "100000.avi";
    const std::string closed = test::readFile(path);
    const std::size_t framesEnd = closed.size() - 8 - 16 * frames.size();
    ASSERT_EQ(closed.substr(framesEnd, 4), "idx1");
    const auto changed = [&](std::size_t offset, const std::string& bytes) {
        return std::string(closed).replace(offset, bytes.size(), bytes);
    };
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The segment and key-frame tables, as they are when a file is created.
    const std::string noTables = changed(228, std::string(74236 - 228, '\0'));

    const struct {
        const char* damage;
        std::string file;
    } cases[] = {
        {"none", closed},
        {"tables zeroed", noTables},
        {"tables zeroed and no idx1", noTables.substr(0, framesEnd)},
        {"segment count 0", changed(2228, word(0))},
        {"segment count -1", changed(2228, word(-1))},
        {"segment count 101", changed(2228, word(101))},
        {"the first segment an hour before the file's name",
         changed(232, word(kTenOClock - kHour)).replace(240, 4, word(test::wordAt(closed, 240) - kHour))},
        {"header list size 0", changed(16, word(0))},
        {"header area zeroed", changed(0, std::string(77824, '\0'))},
    };
    for (const auto& [damage, file] : cases) {
        SCOPED_TRACE(damage);
        VEXO_AviFile_UnInit(0);
        fs::remove(m_index);
        test::writeFile(path, file);
        age(path);
        startLibrary();

        EXPECT_TRUE(test::readFile(path) == closed);
        const auto files = query(kMonday);
        ASSERT_EQ(files.size(), 1);
        EXPECT_EQ(std::tuple(+files[0].start, +files[0].end, +files[0].size, +files[0].typeMask),
                  std::tuple(kTenOClock, kTenOClock + 59, closed.size(), 1));
        EXPECT_EQ(Playback(m_device, {}).playAll().size(), frames.size());
        EXPECT_EQ(test::outputOf("ffprobe -v error -show_entries stream=duration -of csv=p=0 " + path),
                  "60.000000\n60.000000\n");
    }

    // Not a frame is left: the tables and everything after the header zeroed.
    VEXO_AviFile_UnInit(0);
    fs::remove(m_index);
    test::writeFile(path, noTables.substr(0, 77824) + std::string(closed.size() - 77824, '\0'));
    age(path);
    startLibrary();
    EXPECT_FALSE(fs::exists(path));
    EXPECT_THAT(listed(), IsEmpty());

    // Frames without a key frame cannot be listed, but are kept: here the sound that follows the first picture.
    const std::size_t sound = closed.find("01wb", 77824) - 56;
    ASSERT_EQ(sound, 77824 + 64 + frames[0].data.size() + frames[0].data.size() % 2);
    const std::string keyless = noTables.substr(0, 77824) + closed.substr(sound, 64 + 320);
    VEXO_AviFile_UnInit(0);
    fs::remove(m_index);
    putForeignFile(path, keyless);
    startLibrary();
    EXPECT_TRUE(test::readFile(path) == keyless);
    EXPECT_THAT(listed(), IsEmpty());
}

/// Two recordings of a channel, the second of which has its node damaged, its file removed, or left longer by zeros
/// that hold nothing, which are cut off. The first's node agrees
/// with its file although its end is a second short: such a node is taken as it is, without a look into the file, and
/// one that disagrees is read again from its file and written anew. While the library runs, the queries do not list
/// from a node that disagrees either.
TEST_F(IndexTest, ANodeIsTakenOnlyWhenItAgreesWithItsFile) {
    const long eight = kMonday + 8 * kHour;
    constexpr std::uint32_t kThreeGiB = 3u << 30;
    const auto setNode = [](std::size_t offset, std::function<std::uint32_t(const std::string& node)> value) {
        return [=](std::string& node, const std::string&) { setWord(node, offset, value(node)); };
    };
    const struct {
        const char* damage;
        std::function<void(std::string& node, const std::string& file)> apply;
        bool gone = false;
    } cases[] = {
        {"a mask of no record type", setNode(4, [](auto&) { return 0x00800000; })},
        {"a mask with a bit of no record type",
         setNode(4, [](auto& node) { return test::wordAt(node, 4) | 1u << 23; })},
        {"a start an hour early", setNode(44, [](auto& node) { return test::wordAt(node, 44) - kHour; })},
        {"an end before the start", setNode(48, [](auto& node) { return test::wordAt(node, 44) - 1; })},
        {"the file gone", [](std::string&, const std::string& file) { fs::remove(file); }, true},
        {"a node longer than its file", setNode(40, [](auto& node) { return test::wordAt(node, 40) + 4096; })},
        {"a tail of zeros past 2 GiB that a file system left",
         [](std::string&, const std::string& file) { fs::resize_file(file, kThreeGiB); }},
        {"the same, and a node of the length that it gives",
         [](std::string& node, const std::string& file) {
             fs::resize_file(file, kThreeGiB);
             setWord(node, 40, kThreeGiB);
         }},
    };
    using Listed = std::vector<std::tuple<std::string, long, long, long, long>>;
    const auto listing = [&](int channel) {
        Listed files;
        for (const tagRecFileInfo& file : query(kMonday, channel)) {
            files.emplace_back(file.path, file.start, file.end, file.size, file.typeMask);
        }
        return files;
    };
    struct Channel {
        std::string folder;
        std::string nodes;  ///< as they are to be after a start
        Listed files;
        Frames frames;
    };
    std::vector<Channel> channels;
    const Frames first = FrameSource(eight).madeUp(50), second = FrameSource(eight + 8).madeUp(50);
    for (int channel = 0; channel < int(std::size(cases)); ++channel) {
        record(channel, first);
        record(channel, second);
        channels.push_back({inStore("20240318/CAM-A/channel0" + std::to_string(channel + 1) + "/"),
                            {},
                            listing(channel),
                            first + second});
        ASSERT_EQ(channels.back().files.size(), 2);
    }
    // Once all is recorded, since a file that is removed stays booked until the monitor notices.
    for (int channel = 0; channel < int(std::size(cases)); ++channel) {
        Channel& expected = channels[channel];
        std::string nodes = test::readFile(expected.folder + "rec_index.bin");
        ASSERT_EQ(nodes.size(), 2 * 76);
        setWord(nodes, 48, test::wordAt(nodes, 48) - 1);
        std::get<2>(expected.files[0]) -= 1;
        std::string node = nodes.substr(76);
        cases[channel].apply(node, expected.folder + "080008.avi");
        test::writeFile(expected.folder + "rec_index.bin", nodes.substr(0, 76) + node);
        expected.nodes = nodes.substr(0, cases[channel].gone ? 76 : 2 * 76);
        if (cases[channel].gone) {
            expected.files.pop_back();
            expected.frames = first;
        }
    }

    for (int channel = 0; channel < int(std::size(cases)); ++channel) {
        SCOPED_TRACE(std::string(cases[channel].damage) + ", while the library runs");
        const Listed files = listing(channel);
        ASSERT_EQ(files.size(), channels[channel].files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            const auto& [path, start, end, size, mask] = files[i];
            EXPECT_EQ(std::tuple(path, start, mask),
                      std::tuple(std::get<0>(channels[channel].files[i]), std::get<1>(channels[channel].files[i]), 1));
        }
    }
    for (int run = 0; run < 2; ++run) {
        restart();
        for (int channel = 0; channel < int(std::size(cases)); ++channel) {
            SCOPED_TRACE(std::string(cases[channel].damage) + ", start " + std::to_string(run + 1));
            EXPECT_EQ(listing(channel), channels[channel].files);
            EXPECT_EQ(Playback(m_device, {channel}).playAll(), channels[channel].frames);
            EXPECT_TRUE(test::readFile(channels[channel].folder + "rec_index.bin") == channels[channel].nodes);
        }
    }
}

/// The node of a file named after 08:00:00, of 24 s, moved 12 hours later but plausible in every other way. The writer
/// names a file after the second of its first frame, so the start reads the file, which gives its true times.
TEST_F(IndexTest, ANodeThatStartsWellAfterItsFileIsNamedIsCheckedAgainstTheFile) {
    const long eight = kMonday + 8 * kHour;
    const Frames frames = FrameSource(eight).madeUp(600);
    record(0, frames);
    const std::string nodes = test::readFile(m_index);
    ASSERT_EQ(std::tuple(test::wordAt(nodes, 44), test::wordAt(nodes, 48)), std::tuple(eight, eight + 23));
    std::string moved = nodes;
    setWord(moved, 44, eight + 12 * kHour);
    setWord(moved, 48, eight + 12 * kHour + 24);
    VEXO_AviFile_UnInit(0);
    test::writeFile(m_index, moved);
    startLibrary();

    const auto files = query(kMonday);
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(std::tuple(+files[0].start, +files[0].end), std::tuple(eight, eight + 23));
    EXPECT_EQ(Playback(m_device, {0, eight, eight + 60}).playAll(), frames);
    EXPECT_TRUE(test::readFile(m_index) == nodes);
}

/// Finished recordings whose headers are lost, or whose segment tables hold no record type or begin before the files'
/// names, while their nodes survive.
/// The start takes the nodes, and a file is rebuilt from its frames once a playback, its measure or a segment list
/// reads it, unless another open file holds its lock, or deleted as the start deletes one without a node when it holds
/// not one frame.
TEST_F(IndexTest, AHeaderLostBehindASoundNodeIsRebuiltWhenTheFileIsFirstRead) {
    enum class First { kPlayback, kDataSize, kSegmentList, kPlaybackWhileLocked };
    enum class Damage { kHeaderLost, kAllLost, kNoRecordType, kHourEarly };
    const struct {
        const char* damage;
        First first;
        Damage what = Damage::kHeaderLost;
        bool framesLeft() const { return what != Damage::kAllLost; }
    } cases[] = {
        {"the header lost, read first by a playback", First::kPlayback},
        {"the header lost, read first by the measure of a playback", First::kDataSize},
        {"the header lost, read first by a segment list", First::kSegmentList},
        {"the header lost, locked by another open file at first", First::kPlaybackWhileLocked},
        {"all lost", First::kSegmentList, Damage::kAllLost},
        {"a segment of no record type, read first by a playback", First::kPlayback, Damage::kNoRecordType},
        {"a segment of no record type, read first by a segment list", First::kSegmentList, Damage::kNoRecordType},
        {"a segment an hour before the file's name, read first by a segment list", First::kSegmentList,
         Damage::kHourEarly},
    };
    const Frames frames = FrameSource(kTenOClock).madeUp(250);
    std::vector<std::string> paths, closed;
    for (int channel = 0; channel < int(std::size(cases)); ++channel) {
        record(channel, frames);
        paths.push_back(inStore("20240318/CAM-A/channel0" + std::to_string(channel + 1) + "/100000.avi"));
        closed.push_back(test::readFile(paths.back()));
    }
    auto files = query(kMonday);
    ASSERT_EQ(files.size(), std::size(cases));
    VEXO_AviFile_UnInit(0);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::string damaged = closed[i];
        constexpr std::size_t kFirstSegmentMask = 228, kFirstSegmentBegin = 232, kFirstSegmentEnd = 240;
        if (cases[i].what == Damage::kNoRecordType) {
            ASSERT_EQ(test::wordAt(damaged, kFirstSegmentMask), 1);
            setWord(damaged, kFirstSegmentMask, 1u << 23);
        } else if (cases[i].what == Damage::kHourEarly) {
            ASSERT_EQ(test::wordAt(damaged, kFirstSegmentBegin), kTenOClock);
            setWord(damaged, kFirstSegmentBegin, kTenOClock - kHour);
            setWord(damaged, kFirstSegmentEnd, test::wordAt(damaged, kFirstSegmentEnd) - kHour);
        } else {
            const std::size_t zeroed = cases[i].framesLeft() ? 77824 : closed[i].size();
            damaged.replace(0, zeroed, zeroed, '\0');
        }
        test::writeFile(paths[i], damaged);
        age(paths[i]);
    }
    startLibrary();
    restart();
    const auto expectListedOnce = [&] {
        const auto now = query(kMonday);
        ASSERT_EQ(now.size(), files.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(std::tuple(std::string(now[i].path), +now[i].start, +now[i].end, +now[i].size),
                      std::tuple(std::string(files[i].path), +files[i].start, +files[i].end, +files[i].size));
        }
    };
    expectListedOnce();
    const auto segmentsOf = [&](int channel) {
        std::vector<std::pair<long, long>> found;
        _PSS_REGSEG* list = nullptr;
        int count = 0;
        EXPECT_EQ(VEXO_AviFile_GetRecSegList(channel, kMonday, kMonday + kDay - 1, CLVT_ALL_RECORD_TYPES, &list, &count,
                                             m_device),
                  CLVT_OK);
        for (const _PSS_REGSEG* segment = list; segment; segment = segment->next) {
            found.emplace_back(segment->begin, segment->end);
        }
        VEXO_AviFile_ReleaseRecSegList(list);
        return found;
    };

    for (int channel = 0; channel < int(std::size(cases)); ++channel) {
        SCOPED_TRACE(cases[channel].damage);
        const std::string& path = paths[channel];
        EXPECT_FALSE(test::readFile(path) == closed[channel]);
        switch (cases[channel].first) {
        case First::kPlayback:
            EXPECT_EQ(Playback(m_device, {channel}).playAll(), frames);
            break;
        case First::kDataSize: {
            unsigned long long size = 0;
            EXPECT_EQ(VEXO_AviFile_DataPopGetDataSize(Playback(m_device, {channel}).handle(), &size), CLVT_OK);
            EXPECT_EQ(size, test::joinedData(frames).size() + frames.size() * 36);
            break;
        }
        case First::kSegmentList: {
            using Segments = std::vector<std::pair<long, long>>;
            const Segments expected = cases[channel].framesLeft() ? Segments{{kTenOClock, kTenOClock + 9}} : Segments();
            EXPECT_EQ(segmentsOf(channel), expected);
            break;
        }
        case First::kPlaybackWhileLocked: {
            const int holder = ::open(path.c_str(), O_RDONLY);
            ASSERT_EQ(::flock(holder, LOCK_EX), 0);
            Playback locked(m_device, {channel});
            EXPECT_EQ(VEXO_AviFile_DataPopStart(locked.handle()), CLVT_ERR_FAILED);
            ::close(holder);
            EXPECT_FALSE(test::readFile(path) == closed[channel]);
            break;
        }
        }
        if (cases[channel].framesLeft()) {
            EXPECT_EQ(Playback(m_device, {channel}).playAll(), frames);
            EXPECT_TRUE(test::readFile(path) == closed[channel]);
        } else {
            EXPECT_FALSE(fs::exists(path));
            files.erase(std::remove_if(files.begin(), files.end(), [&](const auto& file) { return file.path == path; }),
                        files.end());
        }
    }
    expectListedOnce();
}

/// Playable files of another program, where the store keeps its own and named as it names them: MJPEG, and H.264 with
/// A-law, as ffmpeg writes them, MJPEG without the padding that follows the header, so that the header reads even by
/// the store's own check, and puts the frames elsewhere, and MJPEG in the place of a recording that is indexed, of
/// another size than the recording or of the same, which the start takes as the recording until the file is read.
TEST_F(IndexTest, AnotherProgramsAviFilesAreKeptAndNotListed) {
    recordAt(0, kTenOClock);
    recordAt(0, kTenOClock + 60);
    recordAt(0, kTenOClock + 120);
    const std::string picture = "-f lavfi -i testsrc=rate=25:size=320x240 ";
    const struct {
        const char* name;
        std::string streams;
        bool padded;
    } made[] = {
        {"120000.avi", picture + "-c:v mjpeg -fflags +bitexact", true},
        {"130000_1.avi", picture + "-f lavfi -i sine=sample_rate=8000 -c:v libx264 -c:a pcm_alaw", true},
        {"140000.avi", picture + "-c:v mjpeg -fflags +bitexact", false},
        {"100100.avi", picture + "-c:v mjpeg -fflags +bitexact", true},
        {"100200.avi", picture + "-c:v mjpeg -fflags +bitexact", true},
    };
    for (const auto& [name, streams, padded] : made) {
        const std::string path = m_folder + name;
        test::outputOf("ffmpeg -v error -nostdin " + streams + " -t 5 -y " + path);
        std::string file = test::readFile(path);
        if (!padded) {
            const std::size_t junk = 20 + test::wordAt(file, 16);
            ASSERT_EQ(file.substr(junk, 4), "JUNK");
            const std::size_t size = 8 + test::wordAt(file, junk + 4);
            file.erase(junk, size);
            test::setWord(file, 4, test::wordAt(file, 4) - size);
            ASSERT_EQ(file.substr(junk, 12).substr(8), "movi");
        }
        putForeignFile(path, file);
        EXPECT_EQ(test::outputOf("ffprobe -v error -count_frames -select_streams v -show_entries stream=nb_read_frames "
                                 "-of csv=p=0 " +
                                 path),
                  "125\n");
    }
    VEXO_AviFile_UnInit(0);
    std::string nodes = test::readFile(m_index);
    ASSERT_EQ(nodes.substr(2 * 76 + 8, 11), std::string("100200.avi", 11));
    setWord(nodes, 2 * 76 + 40, fs::file_size(m_folder + "100200.avi"));
    test::writeFile(m_index, nodes);
    startLibrary();
    EXPECT_EQ(Playback(m_device, {0}).playAll(), FrameSource(kTenOClock).madeUp(25));
    EXPECT_THAT(listed(), ElementsAre("20240318/CAM-A/channel01/100000.avi"));
    restart();
    EXPECT_THAT(listed(), ElementsAre("20240318/CAM-A/channel01/100000.avi"));
}

/// A node that agrees with a file under a name that the store does not give, which holds no frame: the start takes the
/// node unread, and the file's first read unlists it and leaves it as it is, as a start does with such a file.
TEST_F(IndexTest, AFileWithoutAFrameUnderAnotherNameIsUnlistedAtItsFirstRead) {
    recordAt(0, kTenOClock);
    recordAt(0, kTenOClock + 60);
    const std::string recorded = m_folder + "100000.avi", renamed = m_folder + "100000_01.avi";
    VEXO_AviFile_UnInit(0);
    std::string nodes = test::readFile(m_index);
    ASSERT_EQ(nodes.substr(8, 11), std::string("100000.avi", 11));
    nodes.replace(8, 14, std::string("100000_01.avi", 14));
    test::writeFile(m_index, nodes);
    putForeignFile(renamed, test::patternBytes(fs::file_size(recorded)));
    age(renamed);
    fs::remove(recorded);
    startLibrary();
    EXPECT_THAT(listed(), ElementsAre("20240318/CAM-A/channel01/100000_01.avi", "20240318/CAM-A/channel01/100100.avi"));

    EXPECT_EQ(Playback(m_device, {0}).playAll(), FrameSource(kTenOClock + 60).madeUp(25));
    EXPECT_THAT(listed(), ElementsAre("20240318/CAM-A/channel01/100100.avi"));
    restart();
    EXPECT_THAT(listed(), ElementsAre("20240318/CAM-A/channel01/100100.avi"));
}

/// Folders named as days of dates that no calendar has, each with a copy of a recording and a file that is none.
TEST_F(IndexTest, AFolderIsADayOnlyWhenItsNameIsARealDate) {
    recordAt(0, kTenOClock);
    const std::string recording = test::readFile(m_folder + "100000.avi");
    for (const std::string day : {"20240230", "20241399", "20240000", "20230229"}) {
        putForeignFile(inStore(day + "/CAM-A/channel01/100000.avi"), recording);
        putForeignFile(inStore(day + "/CAM-A/channel01/110000.avi"));
    }
    restart();
    EXPECT_THAT(listed(), ElementsAre("20240318/CAM-A/channel01/100000.avi"));
    EXPECT_EQ(usedSpace(m_mount), recording.size());
}

TEST_F(IndexTest, ARecordingThatCannotBeOpenedIsKept) {
    recordAt(0, kTenOClock);
    fs::remove(m_index);
    VEXO_AviFile_UnInit(0);
    for (const std::string& folder :
         {m_dir.path(), m_mount, inStore(""), inStore("20240318"), inStore("20240318/CAM-A"), m_folder}) {
        fs::permissions(folder, fs::perms::all);
    }
    fs::permissions(m_folder + "100000.avi", fs::perms::none);
    const auto rebuildWithoutPrivilege = [&] {
        constexpr uid_t kNobody = 65534;
        if (::geteuid() != 0 || ::seteuid(kNobody) == 0) {
            startLibrary();
        }
        ::_exit(usedSpace(m_mount) == 0 ? 0 : 1);
    };
    EXPECT_EXIT(rebuildWithoutPrivilege(), testing::ExitedWithCode(0), "");
    fs::permissions(m_folder + "100000.avi", fs::perms::owner_all);
    startLibrary();
    EXPECT_EQ(listed().size(), 1);
}

/// A partition that is found read-only at the start, with the index that it had or with none.
TEST_F(IndexTest, WhatTheStartFindsIsListedOnAReadOnlyPartition) {
    if (::geteuid() != 0 || std::system("unshare -m true") != 0) {
        GTEST_SKIP() << "a read-only view of a folder takes a mount namespace";
    }
    recordAt(0, kTenOClock);
    const auto files = listed();
    const std::uint64_t used = usedSpace(m_mount);
    VEXO_AviFile_UnInit(0);
    for (const bool indexed : {true, false}) {
        SCOPED_TRACE(indexed ? "indexed" : "without an index");
        if (!indexed) {
            fs::remove(m_index);
        }
        const auto startReadOnly = [&] {
            if (!m_dir.makeReadOnly()) {
                ::_exit(2);
            }
            startLibrary();
            ::_exit(listed() == files && usedSpace(m_mount) == used && fs::exists(m_index) == indexed ? 0 : 1);
        };
        EXPECT_EXIT(startReadOnly(), testing::ExitedWithCode(0), "");
    }
    startLibrary();
}

TEST_F(IndexTest, AllDaysAreListedInADaylightSavingZone) {
    restartInZone("Europe/Berlin");
    const long january = 1704067200, july = 1719792000;
    recordAt(0, july + kDay - 10);
    recordAt(1, january + 10);
    recordAt(0, january + 20);
    EXPECT_THAT(listed(), ElementsAre("20240101/CAM-A/channel02/000010.avi", "20240101/CAM-A/channel01/000020.avi",
                                      "20240701/CAM-A/channel01/235950.avi"));
    EXPECT_EQ(listed(CLVT_ALL_DAYS, 1).size(), 1);
    EXPECT_THAT(listed(january + kDay), IsEmpty());
}

TEST_F(IndexTest, DevicesAreKeptApartByTheirWholeNames) {
    recordAt(0, kTenOClock);
    recordAt(0, kTenOClock + 30 * kDay);
    EXPECT_EQ(dayMask(kTenOClock), 1u | 1u << 30);

    ASSERT_EQ(VEXO_AviFile_CreateDevHandle(&m_device, "CAM-A2"), CLVT_OK);
    const Frames frames = FrameSource(kTenOClock + kDay).madeUp(5);
    record(0, frames);
    EXPECT_EQ(dayMask(kMonday), 2);
    EXPECT_THAT(listed(), ElementsAre("20240319/CAM-A2/channel01/100000.avi"));
    EXPECT_EQ(Playback(m_device, {0, kMonday + kDay, 0}).playAll(), frames);
}

TEST_F(IndexTest, SegmentsAreClippedTypedAndIncludeTheOpenFile) {
    FrameSource source(kTenOClock);
    record(0, source.madeUp(100));
    for (const int type : {3, 2}) {
        ASSERT_EQ(VEXO_AviFile_RecStart(0, type, m_device), CLVT_OK);
        feed(0, source.madeUp(100));
    }
    using Segments = std::vector<std::array<long, 3>>;
    const auto segments = [&](int type) {
        _PSS_REGSEG* list = nullptr;
        int count = 0;
        EXPECT_EQ(VEXO_AviFile_GetRecSegList(0, kTenOClock + 1, kTenOClock + 9, type, &list, &count, m_device),
                  CLVT_OK);
        Segments found;
        for (const _PSS_REGSEG* node = list; node; node = node->next) {
            found.push_back({node->begin - kTenOClock, node->end - kTenOClock, node->type});
        }
        EXPECT_EQ(count, found.size());
        VEXO_AviFile_ReleaseRecSegList(list);
        return found;
    };
    EXPECT_EQ(segments(8), (Segments{{1, 3, 1}, {4, 7, 3}, {8, 9, 2}}));
    EXPECT_EQ(segments(3), (Segments{{4, 7, 3}}));
    EXPECT_EQ(segments(7), Segments());
}

TEST_F(IndexTest, TheOldestNodeIsFoundAndTrailingNodesAreCut) {
    for (const long minute : {0, 1, 2}) {
        recordAt(0, kTenOClock + minute * 60);
    }
    ASSERT_EQ(VEXO_AviFile_DelAviFileByName((m_folder + "100000.avi").c_str()), CLVT_OK);
    const vexo_clipvault::CRecIndex index(m_mount + "/avi_av", "20240318");
    vexo_clipvault::LocalRecord record{m_folder + "100200.avi"};
    ASSERT_EQ(index.get_oldest_node_info(record), CLVT_OK);
    EXPECT_EQ(record.path, m_folder + "100100.avi");
    EXPECT_EQ(index.get_oldest_node_info(record), CLVT_ERR_FAILED);

    ASSERT_EQ(index.del_nodes_exceed_time(*vexo_clipvault::StorePath::parse(record.path), kTenOClock + 120), CLVT_OK);
    EXPECT_EQ(fs::file_size(m_index), 2 * 76);
    restart();
}

}  // namespace
