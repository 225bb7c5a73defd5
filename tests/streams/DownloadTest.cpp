// Finding recordings and downloading them.
#include "RecordingsTest.h"

namespace {

using namespace test;
using Names = std::vector<std::string>;

// Drains one search into a list. The list lives outside the polled lambda, so names fetched before
// an interim result such as 1002 are kept, and the next poll goes on behind them; only 1003, the
// end of the search, stops the wait.
Names namesFound(std::int32_t search) {
    Names names;
    EXPECT_TRUE(eventually([&] {
        VEXO_NET_DVR_FINDDATA found;
        int result = 0;
        while ((result = U7_NET_DVR_FindNextFile(search, &found)) == 1000) {
            names.emplace_back(reinterpret_cast<char*>(found.byData));
        }
        return result == 1003;
    }));
    return names;
}

// Counts the entries directly in the folder; a subfolder counts as one and is not entered.
std::size_t filesIn(const TempDir& folder) {
    return std::distance(std::filesystem::directory_iterator(folder.path()), {});
}

class RecordSearch : public RecordingsTest {
protected:
    // Takes the channel counted from 0 and adds the SDK's first channel, so request(4) asks for
    // channel 37. The handle starts as 12345, a value that shows later whether the call wrote to
    // that entry at all.
    static VEXO_NET_DVR_FINDFILEREQ request(int channelIndex) {
        return {{kFirstChannel + channelIndex, 255, 1, 2, "card", kBegin, kEnd}, 12345};
    }
};

TEST_F(RecordSearch, SeveralSearchesKeepTheirOwnRecordingsInOrder) {
    FrameSource source(kBeginSeconds);
    Names many;
    for (int i = 0; i < 230; ++i) {
        many.push_back(record(4, source.madeUp(2, 10)));
    }
    // The searches cover 20 seconds from 23:59:50. The first recording lies inside them, the
    // second starts at 21 seconds, one past the end, so the search on this channel must find just
    // one name.
    record(1, FrameSource(kBeginSeconds).madeUp(26));
    record(1, FrameSource(kBeginSeconds + 21).madeUp(1));

    VEXO_NET_DVR_FINDFILEREQ requests[] = {request(4), request(0), request(1)};
    ASSERT_TRUE(U7_NET_DVR_FindFileEx(user, requests, 3));
    // On the wire the channel counts from 0: the request's 37 goes out as 4, while the caller's
    // struct keeps its 37.
    EXPECT_EQ(recorder.journal().last(0x3000).child("ND", 0).print(),
              R"(<ND CH="4" TYPE="255" LOCK="1" NO="2" SN="card" BTM="20240229235950" ETM="20240301000010"/>)");
    EXPECT_EQ(requests[0].struCond.iChannel, 37);
    EXPECT_EQ(namesFound(requests[0].iFindHandle), many);
    EXPECT_EQ(namesFound(requests[1].iFindHandle), Names{});
    EXPECT_EQ(namesFound(requests[2].iFindHandle), Names{"Ch_0120240229235950_20240229235951.u7"});

    // Closed in another order than started. The recorder numbered the three searches 100, 101 and
    // 102 in the order of the requests, so the message must name 102 before 100.
    const std::int32_t handles[] = {requests[2].iFindHandle, requests[0].iFindHandle};
    EXPECT_EQ(U7_NET_DVR_FindCloseEx(handles, 2), 1);
    EXPECT_EQ(recorder.journal().await(0x3002).print(), R"(<PARAMETERS CH0="102" CH1="100"/>)");
    EXPECT_EQ(U7_NET_DVR_FindClose(handles[0]), 1003);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 17u);
    // This search was not among those closed, so its handle still stands and the 1004 goes with
    // the null result pointer.
    EXPECT_EQ(U7_NET_DVR_FindNextFile(requests[1].iFindHandle, nullptr), 1004);
}

TEST_F(RecordSearch, ASearchWithoutNumberIsStillRunningAndIsClosedByItsChannel) {
    // The empty handler leaves the start of the search unanswered, so the SDK learns no number for
    // it and has to close it by channel, CH0="5", where an answered search is closed by a number
    // such as 102.
    recorder.on(Recordings::kStartSearch, [](sim::Exchange&) {});
    const VEXO_NET_DVR_FINDFILECOND condition = request(5).struCond;
    const std::int32_t search = U7_NET_DVR_FindFile(user, &condition);
    // The first byte is set to 1 so that the check below can tell that the call clears the struct
    // even when it has no recording to give.
    VEXO_NET_DVR_FINDDATA found{{1}};
    EXPECT_EQ(U7_NET_DVR_FindNextFile(search, &found), 1002);
    EXPECT_EQ(found.byData[0], 0);
    EXPECT_EQ(U7_NET_DVR_FindClose(search), 1);
    EXPECT_EQ(recorder.journal().await(0x3002).print(), R"(<PARAMETERS CH0="5"/>)");
}

TEST_F(RecordSearch, ABatchThatDoesNotFitStartsNothing) {
    std::vector<VEXO_NET_DVR_FINDFILEREQ> requests(70, request(0));
    EXPECT_FALSE(U7_NET_DVR_FindFileEx(user, requests.data(), 70));
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 8u);
    // Entry 63 is reset to -1 and entry 64 keeps its 12345: a batch that is too long has its first
    // 64 handles marked as failed, and nothing behind them is written.
    EXPECT_EQ(requests[63].iFindHandle, -1);
    EXPECT_EQ(requests[64].iFindHandle, 12345);
    // One channel that fits and one at index 64, which does not: the good request must not be
    // started on its own.
    VEXO_NET_DVR_FINDFILEREQ beyond[] = {request(0), request(64)};
    EXPECT_FALSE(U7_NET_DVR_FindFileEx(user, beyond, 2));

    EXPECT_TRUE(U7_NET_DVR_FindFileEx(user, requests.data(), 63));
    // The 63 searches share a single message, and the two refused batches have sent none; either
    // slip would raise this count.
    EXPECT_EQ(recorder.journal().count(0x3000), 1u);
}

// The parameter, 0 or 1, becomes both arguments of the fixture's constructor.
class DownloadByServerVersion : public RecordingsTest, public testing::WithParamInterface<int> {
protected:
    DownloadByServerVersion() : RecordingsTest(GetParam(), GetParam()) {}
};

TEST_P(DownloadByServerVersion, FoundRecordingRollsOverAtKeyFramesWhileAnotherPlaybackIsPaused) {
    // Real pictures, each filled up to 18,000 bytes, so that 1 MiB is passed shortly after the third key frame.
    Frames frames = FrameSource(kBeginSeconds).encoded(175);
    const std::string plain = folder / "plain.h264";
    writeFile(plain, joinedData(frames));
    // Decoded before the frames are padded, so these are the pictures that the padded AVI files
    // must still give.
    const Names pictures = decodedPictures(plain);
    ASSERT_EQ(pictures.size(), 175u);
    for (Frame& frame : frames) {
        // The length in the header is set in the same step as the data is resized, since the two
        // must agree when the frame is written or sent. The padding is zero bytes behind the
        // picture.
        frame.data.resize(frame.header.length = std::max<std::size_t>(frame.data.size(), 18000));
    }
    // 175 frames of 18,000 bytes make 3,150,000, just above the 3,145,728 of 3 MiB.
    ASSERT_GE(joinedData(frames).size(), 3u << 20);
    record(2, frames);
    record(0, frames);

    const std::int32_t paused = playBack(0);
    // Set before the start, because the header is what the callback waits for. It pauses the
    // playback from within its own callback; the two calls awaited below must then stay the only
    // ones while the downloads run.
    onCall = [](const Call& call) {
        if (call.type == VEXO_DATA_FILE_HEADER) {
            EXPECT_TRUE(control(call.handle, VEXO_PLAY_PAUSE));
        }
    };
    ASSERT_TRUE(control(paused, VEXO_PLAY_START));
    ASSERT_TRUE(awaitCalls(2));

    // It ends later than the recording, so only the end of the stream can give 100.
    const VEXO_NET_DVR_FINDFILECOND condition{kFirstChannel + 2, 0, 0, 0, "", kBegin, kEnd};
    ASSERT_EQ(namesFound(U7_NET_DVR_FindFile(user, &condition)), Names{"Ch_0220240229235950_20240229235956.u7"});
    const TempDir out;
    // Each download has a limit of 1 MiB and must reach 100 before the next one starts. None is
    // stopped, so all three handles are still open when the files are checked.
    for (const auto& [name, type] : {std::pair{"clip.H264", 2}, {"clip.u7", 5}, {"clip.avi", 3}}) {
        const std::int32_t download =
            U7_NET_DVR_GetFileByTimeV3(user, condition.iChannel, &kBegin, &kEnd, (out / name).c_str(), type, 1);
        ASSERT_TRUE(reaches(download, 100)) << name;
    }
    EXPECT_EQ(calls().size(), 2u);

    // Nothing has been stopped, and yet the files are complete.
    EXPECT_EQ(filesIn(out), 9u);
    // The frames in each part, `end` excluded. 1 MiB is passed at frame 58 or sooner, but a file
    // ends only at a key frame, and these come every 25 frames: 75, then 150. That key frame
    // closes one file and also opens the next, so neighbours share it. The first file keeps the
    // caller's spelling, .H264; the numbered ones get .h264.
    const struct {
        std::string stem, h264;
        int first, end;
    } parts[] = {{"clip", "clip.H264", 0, 76}, {"clip1", "clip1.h264", 75, 151}, {"clip2", "clip2.h264", 150, 175}};
    for (const auto& part : parts) {
        SCOPED_TRACE(part.stem);
        const Frames expected(frames.begin() + part.first, frames.begin() + part.end);
        EXPECT_TRUE(readFile(out / part.h264) == joinedData(expected));
        EXPECT_TRUE(readFile(out / (part.stem + ".u7")) == rawFileOf(expected));
        EXPECT_EQ(decodedPictures(out / (part.stem + ".avi")),
                  Names(pictures.begin() + part.first, pictures.begin() + part.end));
    }
}

INSTANTIATE_TEST_SUITE_P(, DownloadByServerVersion, testing::Values(0, 1));

class Download : public RecordingsTest {
protected:
    std::int32_t download(const std::string& path) {
        return U7_NET_DVR_GetFileByTime(user, kFirstChannel, &kBegin, &kEnd, path.c_str());
    }

    FrameSource source{kBeginSeconds};
    // Its frames start at 20 seconds, the very end of the range that download() asks for, so by
    // time alone such a download is as good as done.
    FrameSource lastSecond{kBeginSeconds + 20};
};

TEST_F(Download, ByNameAsksForTheNamesChannelAndKeepsItsHandleUntilStopped) {
    // Type 1 is a key frame and 9 is not. What comes before the first key frame cannot be decoded
    // and must be missing from the files.
    const Frames frames{source.video(9, "too early"), source.audio("too early"), source.video(1, "key"),
                        source.audio("sound"), source.video(9, "next")};
    record(2, frames);
    const char* name = "Ch_0220240229235950_20240301000010.u7";
    // The folder's name has no say in the type, nor in the names of later files.
    const std::string inside = folder / "old.avi.u7";
    std::filesystem::create_directory(inside);
    // The same recording through each call. GetFileByName goes by the ending, so a.h264 holds bare
    // video without sound; the V2 calls write the raw format whatever the ending, even for c.h264
    // and e.avi.
    const std::int32_t handles[] = {
        U7_NET_DVR_GetFileByName(user, name, (inside + "/a.h264").c_str()),
        U7_NET_DVR_GetFileByName(user, name, (inside + "/b").c_str()),
        U7_NET_DVR_GetFileByNameV2(user, name, (inside + "/c.h264").c_str()),
        U7_NET_DVR_GetFileByNameV2(user, name, nullptr),
        U7_NET_DVR_GetFileByTimeV2(user, kFirstChannel + 2, &kBegin, &kEnd, (inside + "/e.avi").c_str()),
        U7_NET_DVR_GetFileByNameV3(user, name, (inside + "/d").c_str(), 4, 0),
    };
    for (const std::int32_t handle : handles) {
        ASSERT_TRUE(reaches(handle, 100));
    }
    // The last download was by name: channel 2 and both times are read out of the name's digits.
    EXPECT_EQ(recorder.journal().last(0x1008).print(),
              R"(<PARAMETERS><ND0 CH="2" BTM="20240229235950" ETM="20240301000010"/></PARAMETERS>)");
    const std::string raw = rawFileOf({frames.begin() + 2, frames.end()});
    EXPECT_EQ(readFile(inside + "/a.h264"), "keynext");
    EXPECT_EQ(readFile(inside + "/b"), raw);
    EXPECT_EQ(readFile(inside + "/c.h264"), raw);
    // With a limit of 0 the key frame alone already fills the file, so it ends `d` and is repeated
    // at the start of `d_1`. No other key frame follows, so the rest stays in `d_1`.
    EXPECT_EQ(readFile(inside + "/d"), kRawFileHeader + frames[2].bytes());
    EXPECT_EQ(readFile(inside + "/d_1"), raw);
    EXPECT_EQ(readFile(inside + "/e.avi"), raw);

    EXPECT_TRUE(U7_NET_DVR_StopGetFile(handles[1]));
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_TIMEOUT);
    EXPECT_EQ(recorder.journal().await(0x1009).print(), R"(<PARAMETERS A0="101"/>)");
    // The handle gave 100 until it was stopped; now it is unknown, which shows as position 200
    // with error 17.
    EXPECT_EQ(U7_NET_DVR_GetDownloadPos(handles[1]), 200);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 17u);
}

TEST_F(Download, NamesOffThePatternAreRefusedUnsent) {
    // Each breaks the pattern in its own way: empty, no times, a negative channel, an end time of
    // 13 digits in place of 14, another ending, and null.
    for (const char* name :
         {"", "Ch_02", "Ch_-120240229235950_20240301000010.u7", "Ch_0220240229235950_2024030100001.u7",
          "Ch_0220240229235950_20240301000010.avi", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(U7_NET_DVR_GetFileByName(user, name, (folder / "a.u7").c_str()), -1);
        EXPECT_EQ(U7_NET_DVR_GetLastError(), 17u);
        EXPECT_EQ(U7_NET_DVR_PlayBackByName(user, name, {}), -1);
        EXPECT_EQ(U7_NET_DVR_GetLastError(), 17u);
    }
    // Goes before the count, so that a request sent by mistake has had time to reach the journal.
    roundTrip(user);
    EXPECT_EQ(recorder.journal().count(0x1008) + recorder.journal().count(0x1005), 0u);
}

TEST_F(Download, ARefusalLeavesAnExistingFileAlone) {
    const std::string path = folder / "precious.u7";
    writeFile(path, "footage");
    EXPECT_EQ(download(path), -1) << "no such recording";
    recorder.script(0x1008, sim::Script().refuse(sim::kNoRight).asType(0x1005).once());
    EXPECT_EQ(download(path), -1);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 2u);
    EXPECT_EQ(U7_NET_DVR_GetFileByTime(user, kFirstChannel - 1, &kBegin, &kEnd, path.c_str()), -1);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 8u);

    acceptByHand();
    recorder.refuseConnections(sim::Port::Data);
    // Here the start succeeds and the connection fails afterwards. An unknown handle would give
    // 200 too, but with error 17, so the 7 below tells the two apart.
    EXPECT_EQ(U7_NET_DVR_GetDownloadPos(download(path)), 200);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 7u);
    EXPECT_EQ(readFile(path), "footage");
}

TEST_F(Download, AFileThatCannotBeCreatedFailsTheStartAndFreesTheRecorder) {
    record(0, source.madeUp(5));
    int stops = 0;
    for (const char* name : {"missing/a.u7", "missing/a.h264", "missing/a.avi"}) {
        EXPECT_EQ(download(folder / name), -1) << name;
        EXPECT_EQ(U7_NET_DVR_GetLastError(), 34u);
        // The recorder had accepted the download and numbered it before the file failed, so the
        // SDK must give it back: 100, 101 and 102 in turn.
        EXPECT_EQ(recorder.journal().await(0x1009, stops + 1).number("A0"), 100 + stops);
        ++stops;
    }
}

// On Linux /dev/full opens like a normal file and fails writes for lack of space, so the start
// succeeds and the failure can show only in the position.
TEST_F(Download, AFullDiskIsNotReportedAsSuccess) {
    // So small that it fails only when the file is closed.
    record(0, source.madeUp(2, 100));
    ASSERT_TRUE(reaches(download("/dev/full"), 200));
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 77u);
}

TEST_F(Download, AStreamThatBreaksOffInsideAFrameIsNotReportedAsSuccess) {
    acceptByHand();
    const Frames frames = lastSecond.madeUp(2);
    for (const std::size_t cut : {6, 500}) {
        const std::int32_t handle = download(folder / "a.u7");
        const auto connection = link();
        connection->send(framed(frames[0]) + framed(frames[1]).substr(0, cut));
        connection->finish();
        ASSERT_TRUE(reaches(handle, 200)) << cut;
        EXPECT_EQ(U7_NET_DVR_GetLastError(), 9u);
        // The whole first frame is kept and the torn second one leaves no bytes behind, however
        // much of it had come.
        EXPECT_EQ(readFile(folder / "a.u7"), kRawFileHeader + frames[0].bytes());
        // The next round writes to the same path, so this download has to let go of it first.
        EXPECT_TRUE(U7_NET_DVR_StopGetFile(handle));
    }
}

TEST_F(Download, IsCompleteOnlyWhenTheDeviceFallsSilentBehindAWholeFrame) {
    acceptByHand();
    const Frames frames = lastSecond.madeUp(2, 100);
    const Frames pictures = FrameSource(kBeginSeconds + 20).encoded(2);
    // Each link() directly follows its download, which ties the connection to the right handle.
    const std::int32_t whole = download(folder / "whole.u7");
    const auto wholeLink = link();
    const std::int32_t stalled = download(folder / "stalled.u7");
    const auto stalledLink = link();
    const std::int32_t avi = download(folder / "whole.avi");
    const auto aviLink = link();
    const std::int32_t full = download("/dev/full");
    const auto fullLink = link();

    wholeLink->send(framed(frames[0]));
    aviLink->send(framed(pictures[0]) + framed(pictures[1]));
    fullLink->send(framed(frames[0]));
    // The frame is stamped at the end of the range, yet the position stops at 99: time alone does
    // not make a download complete.
    ASSERT_TRUE(reaches(whole, 99));
    wholeLink->send(framed(frames[1]));
    stalledLink->send(framed(frames[0]) + framed(frames[1]).substr(0, 50));
    // The connection is still open here, so it is the silence behind a whole frame that gives the
    // 100.
    ASSERT_TRUE(reaches(whole, 100));
    EXPECT_EQ(readFile(folder / "whole.u7"), rawFileOf(frames));

    // Finished while the download still runs: an open AVI file would still have its side index.
    ASSERT_TRUE(reaches(avi, 100));
    EXPECT_FALSE(std::filesystem::exists(folder / "whole.avi_idx"));
    writeFile(folder / "plain.h264", joinedData(pictures));
    const Names expected = decodedPictures(folder / "plain.h264");
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(decodedPictures(folder / "whole.avi"), expected);
    ASSERT_TRUE(reaches(full, 200));
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 77u);
    // Silence again, but 50 bytes into a frame, so it counts as a failure. It is not final: once
    // the rest of the frame arrives below, the same handle goes from 200 to 100 and the file is
    // whole.
    ASSERT_TRUE(reaches(stalled, 200));
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 10u);

    stalledLink->send(framed(frames[1]).substr(50));
    stalledLink->finish();
    ASSERT_TRUE(reaches(stalled, 100));
    EXPECT_EQ(readFile(folder / "stalled.u7"), rawFileOf(frames));
}

// 25 frames of 50,000 bytes make 1,250,000, so the limit is passed before the key frame at 25. The
// number 1 is taken by then, and the SDK must go on to 2; a name without an ending gets its number
// behind an underscore.
TEST_F(Download, NumberedFilesNeverReplaceAnExistingFile) {
    // Key frames come every 25 frames, and more than 1 MiB apart.
    const Frames frames = source.madeUp(30, 50000);
    record(0, frames);
    const struct {
        const char* name;
        std::uint32_t type;
        const char* taken;
        const char* next;
        std::string (*contentOf)(const Frames&);
    } cases[] = {
        {"clip.h264", 2, "clip1.h264", "clip2.h264", joinedData},
        {"clip", 5, "clip_1", "clip_2", rawFileOf},
    };
    for (const auto& [name, type, taken, next, contentOf] : cases) {
        SCOPED_TRACE(name);
        writeFile(folder / taken, "footage");
        const std::int32_t handle =
            U7_NET_DVR_GetFileByTimeV3(user, kFirstChannel, &kBegin, &kEnd, (folder / name).c_str(), type, 1);
        ASSERT_TRUE(reaches(handle, 100));
        EXPECT_TRUE(readFile(folder / taken) == "footage");
        EXPECT_TRUE(readFile(folder / name) == contentOf(slice(frames, 0, 26)));
        EXPECT_TRUE(readFile(folder / next) == contentOf(slice(frames, 25)));
        EXPECT_TRUE(U7_NET_DVR_StopGetFile(handle));
    }
}

TEST_F(Download, AnAviFileRollsOverBeforeTheFormatIsFullWhateverTheLimit) {
    acceptByHand();
    const Frames frames = FrameSource(kBeginSeconds + 2).encoded(30);
    const std::string first = folder / "a.avi";
    const std::int32_t handle = U7_NET_DVR_GetFileByTimeV3(user, kFirstChannel, &kBegin, &kEnd, first.c_str(), 3, 4096);
    const auto connection = link();
    connection->send(framed(frames[0]));
    // The first frame lies 2 seconds into a range of 20, hence 10. Waiting for it makes sure that
    // the file exists and the frame has been handled before the file is stretched.
    ASSERT_TRUE(reaches(handle, 10));

    // A hole stands in for the footage.
    std::filesystem::resize_file(first, 1900u << 20);
    // The file now measures 1900 MiB, far below the limit of 4096 given above, so a rollover can
    // come only from the format's own bound. It waits for the key frame at 25, which leaves frames
    // 25 to 29, five pictures, for a1.avi.
    for (std::size_t i = 1; i < frames.size(); ++i) {
        connection->send(framed(frames[i]));
    }
    connection->finish();
    ASSERT_TRUE(reaches(handle, 100));
    EXPECT_EQ(decodedPictures(folder / "a1.avi").size(), 5u);
}

}  // namespace
