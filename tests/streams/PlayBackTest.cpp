// Playing recordings back: what reaches the host, and when a playback ends.
#include <pthread.h>

#include <atomic>
#include <filesystem>
#include <functional>

#include "RecordingsTest.h"
#include "support/ThreadEnds.h"

namespace {

using namespace test;
using Words = std::vector<std::uint32_t>;

class PlayBack : public RecordingsTest {
protected:
    // Made-up frames are timed from kBegin on, so they fall inside the span that playBack() asks
    // for. A test that needs another time makes a FrameSource of its own.
    FrameSource source{kBeginSeconds};
};

// The stream mixes frames that must pass with data that must be dropped. Everything before the key
// frame goes, even the sound frame "one", which is therefore sent a second time after it. The
// callback hears type 1 for the file header, 2 for video and 3 for sound, and the saved file must
// hold the same bytes in the same order.
TEST_F(PlayBack, OnlySoundFramesFromTheFirstKeyFrameOnReachCallbackAndFile) {
    acceptByHand();
    const std::int32_t handle = playBack();
    ASSERT_TRUE(U7_NET_DVR_PlayBackSaveData(handle, (folder / "a.MP4").c_str()));

    // A frame is 36 bytes longer than its payload, so this one is exactly 1 MiB, 1048576 bytes.
    const Frame key = source.video(18, patternBytes((1 << 20) - 36));
    const Frame one = source.audio("one");
    const Frame two = source.audio("two");
    const Frame last = source.video(20, "last");
    Frame lying = source.video(9, "short");
    // The payload "short" has 5 bytes, so the header claims one byte more than there is, and the
    // frame must be dropped wherever it turns up.
    lying.header.length = 6;
    const auto connection = link();
    // After the key frame come stray bytes, a piece too small to be a frame, the lying frame and a
    // video frame of type 11, none of which may reach the host. The last piece packs three frames
    // into one: the two sound frames must be taken out of it one by one, and the lying frame
    // behind them left out.
    connection->send(framed(source.video(9, "early")) + framed(one) + framed(key) + "noise" + sim::frame("tiny", 1) +
                     framed(lying) + framed(source.video(11, "other")) +
                     sim::frame(one.bytes() + two.bytes() + lying.bytes(), 8));
    connection->send(framed(last), 1);

    const std::vector<std::pair<std::uint32_t, std::string>> expected{
        {1, kRawFileHeader}, {2, key.bytes()}, {3, one.bytes()}, {3, two.bytes()}, {2, last.bytes()}};
    ASSERT_TRUE(awaitCalls(expected.size()));
    // Saving is stopped before the file is read back and compared.
    ASSERT_TRUE(U7_NET_DVR_StopPlayBackSave(handle));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Call call = calls()[i];
        EXPECT_EQ(call.handle, handle);
        EXPECT_TRUE(std::pair(call.type, call.bytes) == expected[i]) << i;
    }
    EXPECT_TRUE(readFile(folder / "a.MP4") == rawFileOf({key, one, two, last}));

    const std::int32_t download = U7_NET_DVR_GetFileByTimeV2(user, kFirstChannel, &kBegin, &kEnd, nullptr);
    ASSERT_GT(download, 0);
    const struct {
        std::int32_t handle;
        std::string path;
        // A path that cannot be opened gives 34, whether its folder is missing or it is empty. A
        // download's handle gives 17 even with a good path, and the check after the loop shows
        // that no file was created for it.
        std::uint32_t error;
    } refused[] = {{handle, folder / "missing/a.u7", 34}, {handle, "", 34}, {download, folder / "b.u7", 17}};
    for (const auto& [target, path, error] : refused) {
        EXPECT_FALSE(U7_NET_DVR_PlayBackSaveData(target, path.c_str())) << path;
        EXPECT_EQ(U7_NET_DVR_GetLastError(), error) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "b.u7"));
}

// Both calls are made while a request to the recorder is under way. Each must have waited for that
// request and still return 1.
TEST_F(PlayBack, SavingStartsAndStopsOnlyBetweenTheDevicesRequests) {
    acceptByHand();
    const std::int32_t handle = playBack();
    const std::string path = folder / "a.u7";
    bool waited = false;
    EXPECT_EQ(duringARequest(
                  recorder, user, [&] { return U7_NET_DVR_PlayBackSaveData(handle, path.c_str()); }, waited),
              1U);
    EXPECT_TRUE(waited);
    EXPECT_EQ(duringARequest(
                  recorder, user, [&] { return U7_NET_DVR_StopPlayBackSave(handle); }, waited),
              1U);
    EXPECT_TRUE(waited);
}

TEST_F(PlayBack, EveryCallOnAPlaybackComesBetweenTheDevicesRequests) {
    acceptByHand();
    const std::int32_t handle = playBack();
    const auto data = [](std::int32_t, std::uint32_t, std::uint8_t*, std::uint32_t, std::uint32_t) {};
    const auto dataV2 = [](std::int32_t, std::uint32_t, std::uint8_t*, std::uint32_t, std::uint32_t, std::uint32_t,
                           std::uint32_t, std::uint32_t) {};
    const auto dataV3 = [](std::int32_t, std::uint32_t, std::uint8_t*, std::uint32_t, VEXO_NET_DVR_PLAYBACKINFO*,
                           std::uint32_t) {};
    const std::string picture = folder / "picture.bmp";
    // These three are read while no request is running, and the table expects the same values
    // again during one. Without a window the player index is -1, which the cast turns into
    // 4294967295, so one unsigned result type serves every entry.
    const auto position = static_cast<std::uint32_t>(U7_NET_DVR_GetPlayBackPos(handle));
    const auto port = static_cast<std::uint32_t>(U7_NET_DVR_GetPlayBackPlayerIndex(handle));
    const auto size = static_cast<std::uint32_t>(U7_NET_DVR_GetFileSize(handle));
    VEXO_NET_DVR_TIME time;
    std::uint32_t rates[2];
    std::uint32_t seconds = 0;
    std::uint32_t length = 0;
    const struct {
        const char* name;
        std::function<std::uint32_t()> call;
        std::uint32_t result;
    } calls[] = {
        {"StartPlayBackZoom", [&] { return U7_NET_DVR_StartPlayBackZoom(handle, 0, 0, 8, 8); }, 1},
        {"StopPlayBackZoom", [&] { return U7_NET_DVR_StopPlayBackZoom(handle); }, 1},
        {"SetPlayDataCallBack", [&] { return U7_NET_DVR_SetPlayDataCallBack(handle, data, 0); }, 1},
        {"SetPlayDataCallBackV2", [&] { return U7_NET_DVR_SetPlayDataCallBackV2(handle, dataV2, 0); }, 1},
        {"SetPlayDataCallBackV3", [&] { return U7_NET_DVR_SetPlayDataCallBackV3(handle, dataV3, 0); }, 1},
        {"GetPlayBackOsdTime", [&] { return U7_NET_DVR_GetPlayBackOsdTime(handle, &time); }, 1},
        {"PlayBackCaptureFile", [&] { return U7_NET_DVR_PlayBackCaptureFile(handle, picture.c_str()); }, 1},
        {"GetPlayBackInfo", [&] { return U7_NET_DVR_GetPlayBackInfo(handle, &rates[0], &rates[1]); }, 1},
        {"GetPlayBackPos", [&] { return static_cast<std::uint32_t>(U7_NET_DVR_GetPlayBackPos(handle)); }, position},
        {"GetDownloadPos", [&] { return static_cast<std::uint32_t>(U7_NET_DVR_GetDownloadPos(handle)); }, position},
        {"GetPlayBackPlayerIndex",
         [&] { return static_cast<std::uint32_t>(U7_NET_DVR_GetPlayBackPlayerIndex(handle)); }, port},
        {"GetFileSize, known already", [&] { return static_cast<std::uint32_t>(U7_NET_DVR_GetFileSize(handle)); },
         size},
        {"PlayBackControl, played seconds",
         [&] {
             return static_cast<std::uint32_t>(
                 U7_NET_DVR_PlayBackControl(handle, VEXO_PLAY_GET_PLAYED_SECONDS, nullptr, 0, &seconds, &length));
         },
         1},
    };
    for (const auto& [name, call, result] : calls) {
        // The flag is made anew for each call, so that one call's wait cannot pass for the next
        // one's.
        bool waited = false;
        EXPECT_EQ(duringARequest(recorder, user, call, waited), result) << name;
        EXPECT_TRUE(waited) << name;
    }
}

TEST_F(PlayBack, LaterCallbacksAreToldRatesAndFrameDetails) {
    // The callbacks are plain function pointers, so their lambdas can capture nothing and need a
    // static to write to. It outlives the test, hence the clear() for a repeated run.
    static std::vector<Words> told;
    told.clear();
    Frames frames{source.video(1, "key"), source.audio("sound"), source.video(9, "next")};
    frames[0].header.video.streamWord = 77;
    frames[1].header.audio.streamWord = 78;
    record(0, frames);
    const std::int32_t handle = playBack();
    // Three callbacks serve this playback at once: collect() from playBack(), this one with user
    // word 2 and the next with 3. Setting one does not displace the others, and the last word of
    // each row tells which of them wrote it.
    U7_NET_DVR_SetPlayDataCallBackV2(
        handle,
        [](std::int32_t, std::uint32_t type, std::uint8_t*, std::uint32_t size, std::uint32_t bitRate,
           std::uint32_t frameRate, std::uint32_t word, std::uint32_t user) {
            told.push_back({type, size, bitRate, frameRate, word, user});
        },
        2);
    U7_NET_DVR_SetPlayDataCallBackV3(
        handle,
        [](std::int32_t, std::uint32_t, std::uint8_t*, std::uint32_t, VEXO_NET_DVR_PLAYBACKINFO* info,
           std::uint32_t user) {
            told.push_back(
                {info->dwBitRate, info->dwFrameType, info->dwTimeMs, info->dwStreamWord, info->wWidth, user});
        },
        3);
    control(handle, VEXO_PLAY_START);
    ASSERT_TRUE(awaitCalls(4));
    // The playback is stopped before told is touched here, because the callbacks fill it without a
    // lock.
    ASSERT_TRUE(U7_NET_DVR_StopPlayBack(handle));

    // The callback's time has 32 bits, so the milliseconds wrap: 1709251190000 becomes 4149173488.
    // The expected value is cut down in the same way.
    constexpr auto kMs = static_cast<std::uint32_t>(kBeginSeconds * 1000);
    // awaitCalls() counts only collect(), so the rows of the fourth piece are not relied on. The
    // first three pieces, header, key frame and sound, give two rows each, which makes 6.
    told.resize(6);
    // Sizes are whole frames: the header has 12 + 16 = 28 bytes, "key" 36 + 3 = 39 and "sound" 36
    // + 5 = 41. The header has neither rates nor time. The sound frame comes 40 ms after the key
    // frame and has no width.
    EXPECT_EQ(told, (std::vector<Words>{{1, 28, 0, 0, 0, 2},
                                        {0, 14, 0, 0, 0, 3},
                                        {2, 39, 102400, 25, 77, 2},
                                        {102400, 1, kMs, 77, 320, 3},
                                        {3, 41, 102400, 25, 78, 2},
                                        {102400, 8, kMs + 40, 78, 0, 3}}));
}

TEST_F(PlayBack, WithAWindowTimeFollowsTheFramesAndResumeGoesOnFromThere) {
    acceptByHand();
    const std::int32_t handle = playBack(0, kWindow);
    EXPECT_EQ(U7_NET_DVR_GetPlayBackPlayerIndex(handle), 0);
    const auto connection = link();
    connection->send(framed(FrameSource(kBeginSeconds + 13).video(1, "key")));
    // The span from 23:59:50 to 00:00:10 is 20 seconds long, and a frame 13 seconds into it gives
    // 13 / 20 = 65 percent. The displayed time is then 00:00:03 of the next day, which here is
    // also the next month, after a leap day.
    ASSERT_TRUE(reaches(handle, 65));
    VEXO_NET_DVR_TIME time;
    ASSERT_TRUE(U7_NET_DVR_GetPlayBackOsdTime(handle, &time));
    EXPECT_EQ((std::vector{time.dwYear, time.dwMonth, time.dwDay, time.dwHour, time.dwMinute, time.dwSecond}),
              (std::vector{2024, 3, 1, 0, 0, 3}));

    ASSERT_TRUE(control(handle, VEXO_PLAY_RESUME));
    // Resuming sends the time of the last frame, not the start of the span. A0 is the number 7
    // under which acceptByHand() accepted the playback.
    EXPECT_EQ(recorder.journal().await(0x1006, 2).print(), R"(<PARAMETERS A0="7" CMD="26" PARAM="20240301000003"/>)");

    // A frame's time cannot take it outside what was asked for.
    connection->send(framed(FrameSource(0xFFFFFFFF).video(9, "late")));
    // 100 has to be seen before the early frame is sent, since that one takes the position back to
    // 0.
    ASSERT_TRUE(reaches(handle, 100));
    connection->send(framed(FrameSource(5).video(9, "early")));
    ASSERT_TRUE(reaches(handle, 0));
}

TEST_F(PlayBack, ASpanWithoutLengthIsCompleteAtItsFirstFrame) {
    record(0, source.madeUp(2));
    // Begin and end in the name are the same second, so there is no length to take a percentage
    // of. The position must then be 100 as soon as a frame has come. The three calls awaited are
    // the header and two frames.
    const std::int32_t handle = U7_NET_DVR_PlayBackByName(user, "Ch_0020240229235950_20240229235950.u7", {});
    U7_NET_DVR_SetPlayDataCallBack(handle, collect, kUserWord);
    control(handle, VEXO_PLAY_START);
    ASSERT_TRUE(awaitCalls(3));
    EXPECT_EQ(U7_NET_DVR_GetPlayBackPos(handle), 100);
}

TEST_F(PlayBack, APauseHoldsBackFramesThatHaveArrivedAndLosesNone) {
    acceptByHand();
    const Frames frames = source.madeUp(3, 10);
    // The pause is given from inside the callback for the first frame, when the other two have
    // been sent along with it. collect() runs onCall before it records the call, so once two calls
    // are counted the pause has already been given.
    onCall = [&](const Call& call) {
        if (call.bytes == frames[0].bytes()) {
            control(call.handle, VEXO_PLAY_PAUSE);
        }
    };
    const std::int32_t handle = playBack();
    control(handle, VEXO_PLAY_START);
    const auto connection = link();
    connection->send(framed(frames[0]) + framed(frames[1]) + framed(frames[2]));
    ASSERT_TRUE(awaitCalls(2));

    // The same thread serves this one, so it has moved on.
    const std::int32_t other = playBack();
    link()->finish();
    // The second playback reaching its end proves that the thread has been round again. Only then
    // does a count still at 2, header and first frame, show that the pause holds.
    ASSERT_TRUE(reaches(other, 100));
    EXPECT_EQ(calls().size(), 2u);

    // No further byte comes to wake it.
    control(handle, VEXO_PLAY_PAUSE);
    ASSERT_TRUE(awaitCalls(4));
    EXPECT_EQ(calls().back().bytes, frames[2].bytes());
}

TEST_F(PlayBack, SilenceEndsOnlyTheSilentPlaybackAndRatesCoverFiveSeconds) {
    acceptByHand();
    const std::int32_t paused = playBack();
    // Each link is taken straight after its playback is started, so that every connection is
    // matched to the right one.
    const auto pausedLink = link();
    control(paused, VEXO_PLAY_START);
    control(paused, VEXO_PLAY_PAUSE);
    const std::int32_t busy = playBack();
    const auto busyLink = link();
    const std::int32_t silent = playBack();
    const auto silentLink = link();
    // Each frame is 32000 bytes with its header. Twenty of them make 640000 bytes, and over five
    // seconds that is 1024000 bits a second, or 1000 in units of 1024, at 20 / 5 = 4 frames a
    // second.
    for (const Frame& frame : source.madeUp(20, 32000 - 36)) {
        silentLink->send(framed(frame));
    }

    Words rates{102400, 25};
    ASSERT_TRUE(eventually([&] {
        // The busy playback is fed on every round, so that silence cannot end it while the silent
        // one runs out. Its frames all have the same time, 2 of 20 seconds in, hence position 10
        // below.
        busyLink->send(framed(FrameSource(kBeginSeconds + 2).video(9, "")));
        // 102400 and 25 are what is told before anything has been measured. Once a measured value
        // is seen the asking stops, or a later, quieter stretch could overwrite it.
        if (rates[0] == 102400) {
            U7_NET_DVR_GetPlayBackInfo(silent, &rates[0], &rates[1]);
        }
        return rates[0] != 102400 && U7_NET_DVR_GetPlayBackPos(silent) == 100;
    }));
    EXPECT_EQ(rates, (Words{1000, 4}));
    EXPECT_EQ(U7_NET_DVR_GetPlayBackPos(busy), 10);
    // The paused playback has been just as silent, yet it has not been ended.
    EXPECT_EQ(U7_NET_DVR_GetPlayBackPos(paused), 0);
}

// Channel 34 has no recording, so the middle request is refused while its neighbours start. The
// call as a whole succeeds: the refusal shows in the last error, 35, and in that request's handle,
// -1.
TEST_F(PlayBack, ARefusedOneOfThreeGetsNoHandleAndKeepsNoPlayerPort) {
    record(0, source.madeUp(1));
    record(2, source.madeUp(1));
    VEXO_NET_DVR_PLAYBACKREQ requests[] = {
        {33, kBegin, kEnd, {}, 0}, {34, kBegin, kEnd, kWindow, 0}, {35, kBegin, kEnd, kWindow, 0}};
    ASSERT_TRUE(U7_NET_DVR_PlayBackByTimeEx(user, requests, 3));
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 35u);
    // The recorder counts channels from 0, so channel 35 goes out as 35 - 33 = 2.
    EXPECT_EQ(recorder.journal().last(0x1005).child("ND", 2).print(),
              R"(<ND CH="2" BTM="20240229235950" ETM="20240301000010"/>)");
    EXPECT_EQ(requests[1].iPlayHandle, -1);
    EXPECT_EQ(U7_NET_DVR_GetPlayBackPlayerIndex(requests[0].iPlayHandle), -1);
    // The refused request came first among those with a window and had port 0, so this one has
    // port 1. The next playback with a window then gets port 0, which shows that it was given
    // back.
    EXPECT_EQ(U7_NET_DVR_GetPlayBackPlayerIndex(requests[2].iPlayHandle), 1);
    EXPECT_EQ(U7_NET_DVR_GetPlayBackPlayerIndex(playBack(0, kWindow)), 0);

    const std::int32_t handles[] = {requests[2].iPlayHandle, requests[0].iPlayHandle};
    ASSERT_TRUE(U7_NET_DVR_StopPlayBackEx(handles, 2));
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_TIMEOUT);
    // The recorder's own numbers are sent in the order of the handles passed in, here the later
    // playback first. Port 1 is free again after that, while port 0 is still held by the playback
    // started above.
    EXPECT_EQ(recorder.journal().await(0x1007).print(), R"(<PARAMETERS A0="101" A1="100"/>)");
    EXPECT_EQ(U7_NET_DVR_GetPlayBackPlayerIndex(playBack(0, kWindow)), 1);
}

// The recorder refuses a span that holds no recording, and each start says so, in place of what came before.
TEST_F(PlayBack, EveryRefusedStartGivesItsReason) {
    // The number in a name counts from 0, so "Ch_01" is the same channel as kChannel, 34, and has
    // no recording either.
    const char* const name = "Ch_0120240229235950_20240301000010.u7";
    const std::string path = folder / "refused.avi";
    constexpr int kChannel = kFirstChannel + 1;
    const struct {
        const char* start;
        std::function<std::int32_t()> call;
    } cases[] = {
        {"PlayBackByName", [&] { return U7_NET_DVR_PlayBackByName(user, name, kWindow); }},
        {"PlayBackByTime", [&] { return U7_NET_DVR_PlayBackByTime(user, kChannel, &kBegin, &kEnd, kWindow); }},
        {"PlayBackByTimeEx",
         [&] {
             VEXO_NET_DVR_PLAYBACKREQ request{kChannel, kBegin, kEnd, kWindow, 0};
             // This form counts as successful even when its only request is refused, so the -1 has
             // to be taken from the request itself.
             EXPECT_EQ(U7_NET_DVR_PlayBackByTimeEx(user, &request, 1), 1u);
             return request.iPlayHandle;
         }},
        {"GetFileByName", [&] { return U7_NET_DVR_GetFileByName(user, name, path.c_str()); }},
        {"GetFileByNameV2", [&] { return U7_NET_DVR_GetFileByNameV2(user, name, nullptr); }},
        {"GetFileByNameV3", [&] { return U7_NET_DVR_GetFileByNameV3(user, name, path.c_str(), VEXO_SAVE_AVI, 16); }},
        {"GetFileByTime", [&] { return U7_NET_DVR_GetFileByTime(user, kChannel, &kBegin, &kEnd, path.c_str()); }},
        {"GetFileByTimeV2", [&] { return U7_NET_DVR_GetFileByTimeV2(user, kChannel, &kBegin, &kEnd, path.c_str()); }},
        {"GetFileByTimeV3",
         [&] { return U7_NET_DVR_GetFileByTimeV3(user, kChannel, &kBegin, &kEnd, path.c_str(), VEXO_SAVE_H264, 16); }},
    };
    for (const auto& [start, call] : cases) {
        // A stop of no playback sets the last error to 17. The 35 found after the start must
        // therefore come from that start and cannot be left over from the case before.
        ASSERT_FALSE(U7_NET_DVR_StopPlayBack(-1));
        ASSERT_EQ(U7_NET_DVR_GetLastError(), 17u);
        EXPECT_EQ(call(), -1) << start;
        EXPECT_EQ(U7_NET_DVR_GetLastError(), 35u) << start;
    }
    // There are nine cases and nine requests, so every start asked the recorder exactly once.
    EXPECT_EQ(recorder.journal().count(0x1005) + recorder.journal().count(0x1008), 9u);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(PlayBack, ACallOnAPlaybackRefusesAMissingPointer) {
    record(0, source.madeUp(1));
    const std::int32_t handle = playBack();
    std::uint32_t rate = 0;
    VEXO_NET_DVR_TIME time{};
    const struct {
        const char* call;
        std::function<std::uint32_t()> run;
    } cases[] = {
        {"GetPlayBackInfo, no bit rate", [&] { return U7_NET_DVR_GetPlayBackInfo(handle, nullptr, &rate); }},
        {"GetPlayBackInfo, no frame rate", [&] { return U7_NET_DVR_GetPlayBackInfo(handle, &rate, nullptr); }},
        {"GetPlayBackOsdTime", [&] { return U7_NET_DVR_GetPlayBackOsdTime(handle, nullptr); }},
        {"SetPlayDataCallBack", [&] { return U7_NET_DVR_SetPlayDataCallBack(handle, nullptr, 0); }},
        {"PlayBackSaveData", [&] { return U7_NET_DVR_PlayBackSaveData(handle, nullptr); }},
    };
    for (const auto& [call, run] : cases) {
        EXPECT_EQ(run(), 0u) << call;
        EXPECT_EQ(U7_NET_DVR_GetLastError(), 17u) << call;
    }
    // With every pointer given the same calls succeed, so the refusals were due to the null and
    // did no harm to the playback. Both rates may go to one variable.
    EXPECT_EQ(U7_NET_DVR_GetPlayBackInfo(handle, &rate, &rate), 1u);
    EXPECT_EQ(U7_NET_DVR_GetPlayBackOsdTime(handle, &time), 1u);
}

TEST_F(PlayBack, MoreThanTheDeviceMayHaveStartsNoneAndLeavesNoneBehind) {
    record(0, source.madeUp(1));
    std::vector<VEXO_NET_DVR_PLAYBACKREQ> requests(128, {kFirstChannel, kBegin, kEnd, kWindow, 0});
    EXPECT_FALSE(U7_NET_DVR_PlayBackByTimeEx(user, requests.data(), 128));
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 8u);
    ASSERT_TRUE(U7_NET_DVR_PlayBackByTimeEx(user, requests.data(), 127));
    // The 127 requests take ports 0 to 126. Had the refused batch of 128 kept any port, the last
    // number would be higher.
    EXPECT_EQ(U7_NET_DVR_GetPlayBackPlayerIndex(requests[126].iPlayHandle), 126);
}

TEST_F(PlayBack, CanBeStoppedFromItsOwnCallback) {
    record(0, source.madeUp(50));
    onCall = [](const Call& call) { EXPECT_TRUE(U7_NET_DVR_StopPlayBack(call.handle)); };
    control(playBack(), VEXO_PLAY_START);
    recorder.journal().await(0x1007);
    sdk.stop();
    // The one call is the header, which comes before any frame. It is counted after sdk.stop(), so
    // that a callback coming after the stop would still show.
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(PlayBack, ALostConnectionIsReportedAndEndsItWithItsFileComplete) {
    const Frames frames = source.madeUp(3, 10);
    record(0, frames);
    const std::int32_t handle = playBack();
    // The file's ending decides its layout. With .h264 it holds the frames' joined data, without
    // the header and whole frames that a.MP4 has in the first test.
    U7_NET_DVR_PlayBackSaveData(handle, (folder / "a.h264").c_str());
    control(handle, VEXO_PLAY_START);
    ASSERT_TRUE(awaitCalls(4));

    recorder.drop(sim::Port::Control);
    ASSERT_TRUE(sdk.awaitReport(0x9001));
    EXPECT_EQ(sdk.reportsOf(handle), Words{0x8010});
    // The playback has ended with the connection, so its handle is no longer known.
    EXPECT_FALSE(U7_NET_DVR_StopPlayBack(handle));
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 17u);
    EXPECT_EQ(readFile(folder / "a.h264"), joinedData(frames));

    control(playBack(), VEXO_PLAY_START);
    // Calls add up over both playbacks: four from the first and four from this one, which needs a
    // new connection to the recorder.
    EXPECT_TRUE(awaitCalls(8));
}

class PlayBackOfSeveralChannels : public RecordingsTest, public testing::WithParamInterface<int> {
protected:
    PlayBackOfSeveralChannels() : RecordingsTest(GetParam()) {}

    /// The channel takes the place of the handle.
    std::int32_t start() {
        const VEXO_NET_DVR_PLAYBACKREQ_V3 requests[] = {{kFirstChannel + 1, kBegin, kEnd},
                                                        {kFirstChannel + 4, kBegin, kEnd}};
        // The lambda captures nothing, as a function pointer requires, and reaches the fixture
        // through the static collect().
        const auto callback = [](std::int32_t, std::uint32_t channel, std::uint32_t, std::uint32_t type,
                                 std::uint8_t* bytes, std::uint32_t size,
                                 std::uint32_t word) { collect(channel, type, bytes, size, word); };
        return U7_NET_DVR_PlayBackByTime_V3(user, requests, 2, callback, kUserWord);
    }
};

TEST_P(PlayBackOfSeveralChannels, FramesComeWithTheirChannels) {
    FrameSource source(kBeginSeconds);
    const Frames frames{source.video(9, "early"), source.audio("sound"), source.video(1, "one"),
                        source.video(1, "four")};
    record(1, {frames[0], frames[1], frames[2]});
    record(4, {frames[3]});
    const std::int32_t handle = start();
    EXPECT_EQ(recorder.journal().last(0x3042).child("CH01").print(),
              R"(<CH01 CH="4" BTM="2024-02-29 23:59:50" ETM="2024-03-01 00:00:10"/>)");
    ASSERT_TRUE(awaitCalls(4));
    std::vector<std::tuple<int, int, std::string>> seen;
    for (const Call& call : calls()) {
        seen.emplace_back(call.handle, call.type, call.bytes);
    }
    // Unlike playback of one channel, sound passes before the first key frame, while the video
    // frame "early" is dropped. The header comes once, just before the first key frame, and is not
    // repeated for channel 37.
    EXPECT_EQ(seen, (decltype(seen){{34, 3, frames[1].bytes()},
                                    {34, 1, kRawFileHeader},
                                    {34, 2, frames[2].bytes()},
                                    {37, 2, frames[3].bytes()}}));

    EXPECT_TRUE(U7_NET_DVR_PlayBackControl_V3(handle, VEXO_PLAY_SEEK, &kBegin, sizeof kBegin));
    EXPECT_EQ(recorder.journal().await(0x3044).print(),
              R"(<PARAMETERS Handle="100" Command="26" Param="2024-02-29 23:59:50"/>)");
    // Seeking to the beginning makes the recordings come again, so four more calls follow the
    // first four.
    EXPECT_TRUE(awaitCalls(8));
    // A playback of several channels is not known to the ordinary stop. Only its own form ends it.
    EXPECT_FALSE(U7_NET_DVR_StopPlayBack(handle));
    EXPECT_TRUE(U7_NET_DVR_StopPlayBack_V3(handle));
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_TIMEOUT);
    EXPECT_EQ(recorder.journal().await(0x3043).print(), R"(<PARAMETERS Handle="100"/>)");
}

TEST_P(PlayBackOfSeveralChannels, RefusalsHaveTheirOwnErrors) {
    EXPECT_EQ(start(), -1);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 35u);

    // Now the recorder accepts the playback but no data connection can be made, which is a
    // different error from having no recording.
    recorder.on(0x3042, [](sim::Exchange& exchange) { exchange.parameters().set("Handle", 7); });
    recorder.refuseConnections(sim::Port::Data);
    EXPECT_EQ(start(), -1);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 7u);

    recorder.refuse(0x3042, sim::kNoRight);
    EXPECT_EQ(start(), -1);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 10u);
}

TEST_P(PlayBackOfSeveralChannels, FailsWhenTheSystemHasNoThreadForIt) {
    recorder.on(0x3042, [](sim::Exchange& exchange) { exchange.parameters().set("Handle", 7); });
    pthread_attr_t usual, impossible;
    pthread_getattr_default_np(&usual);
    pthread_attr_init(&impossible);
    // No address space holds a stack of 2^60 bytes, so starting a thread with these attributes
    // fails. The recorder accepts the request, which leaves the thread as the only thing missing.
    pthread_attr_setstacksize(&impossible, std::size_t{1} << 60);
    pthread_setattr_default_np(&impossible);
    EXPECT_EQ(start(), -1);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 28u);
    // The default attributes belong to the whole process, and later tests could start no threads
    // without this. The checks above are EXPECT, not ASSERT, so that a failure still gets here.
    pthread_setattr_default_np(&usual);
}

INSTANTIATE_TEST_SUITE_P(ServerVersion, PlayBackOfSeveralChannels, testing::Values(0, 1));

// The playback thread serves one login; what it was doing for the host ends with it.
class PlayBackThreadEnded : public PlayBack, public testing::WithParamInterface<ThreadEnd> {};

INSTANTIATE_TEST_SUITE_P(Ends, PlayBackThreadEnded, kThreadEnds, nameOf);

TEST_P(PlayBackThreadEnded, LeavesThePlaybackToBeStoppedAndTheLoginToBeLoggedOut) {
    acceptByHand();
    std::atomic<int> heard{0};
    onCall = [&](const Call&) {
        // Counted before the thread ends, because collect() adds to calls() only after onCall has
        // returned. The counter is atomic as the test reads it from another thread.
        ++heard;
        endThisThread(GetParam());
    };
    const std::int32_t handle = playBack();
    control(handle, VEXO_PLAY_START);
    link()->send(framed(source.video(1, "key")) + framed(source.video(9, "next")));
    ASSERT_TRUE(eventually([&] { return heard > 0; }));

    // The handle and the login must outlive the thread that served them: both calls succeed, and
    // the recorder still receives both requests.
    EXPECT_EQ(U7_NET_DVR_StopPlayBack(handle), 1U);
    recorder.journal().await(Recordings::kStopPlayBack);
    EXPECT_EQ(U7_NET_DVR_Logout(user), 1U);
    recorder.journal().await(sim::kLogout);
}

}  // namespace
