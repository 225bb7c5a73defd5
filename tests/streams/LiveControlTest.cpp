// Starting, stopping and restarting live streams, and the calls that take a stream's handle.
#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <future>

#include "LiveTest.h"
#include "data/PlayerPorts.h"
#include "support/Files.h"
#include "support/Threads.h"

namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

using LiveStart = LiveVersionsTest;
using LiveControl = LiveTest;
using LiveRestart = LiveTest;
using LiveRestartByVersion = LiveVersionsTest;

constexpr VEXOPLAYRECT kWindow{0, 0, 640, 480};

VEXO_NET_DVR_STREAMREQ requestFor(int channel, uint32_t linkMode = 0, VEXOPLAYRECT window = {}) {
    return {channel, linkMode, window, nullptr, nullptr, nullptr, 1, 0};
}

/// The last error of a call that has failed, or -1.
int errorOf(int32_t result) {
    return result > 0 ? -1 : static_cast<int>(U7_NET_DVR_GetLastError());
}

TEST_P(LiveStart, ARefusedStreamLeavesItsNeighboursTheirOwnConnections) {
    recorder.service<sim::LiveStreams>().setSource([](int channel, sim::Connection& connection) {
        connection.send(sim::livePackets(11, std::to_string(channel)));
    });
    std::array requests = {requestFor(3), requestFor(40, 0, kWindow), requestFor(5, 0x90000000)};
    Viewer viewers[3];
    for (int i = 0; i < 3; ++i) {
        requests[i].fnRealData = Viewer::onData;
        requests[i].pUser = &viewers[i];
    }
    ASSERT_EQ(U7_NET_DVR_RealPlayEx(user, requests.data(), 3), 1U);
    EXPECT_EQ(requests[1].iRealHandle, -1);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 18U);
    EXPECT_EQ(viewers[0].take(1), (Deliveries{{6, "2"}}));
    EXPECT_EQ(viewers[2].take(1), (Deliveries{{6, "4"}}));
    EXPECT_EQ(U7_NET_DVR_GetRealPlayerIndex(play(1, 0, kWindow)), 0) << "the refused stream's port is free again";
    EXPECT_EQ(errorOf(play(40)), 18);

    const int32_t handles[] = {requests[2].iRealHandle, requests[0].iRealHandle};
    EXPECT_EQ(U7_NET_DVR_StopRealPlayEx(handles, 2), 1U);
    EXPECT_EQ(recorder.journal().await(kStop).print(), R"(<PARAMETERS A0="101" A1="100"/>)");
    EXPECT_TRUE(awaitLiveConnections(1));
    EXPECT_EQ(errorOf(U7_NET_DVR_StopRealPlay(handles[0])), 17);
}

TEST_P(LiveStart, ALostConnectionComesBackUnderTheSameHandleWithTheFileHeaderAgain) {
    const Frame key = camera.video(1, "key");
    const Deliveries fromTheTop = {{1, kRawFileHeader}, {2, key.bytes()}};
    std::string address = "224.0.0.9";
    const VEXO_NET_DVR_REALPLAYREQ request{4, 0x50000000, {}, address.c_str()};
    const int32_t stream = U7_NET_DVR_RealPlay(user, &request, Viewer::onData, &viewer, 1);
    address = "forgotten";
    EXPECT_EQ(feed({key}), fromTheTop);

    send(packetsOf(key).substr(0, 30));
    recorder.drop(sim::Port::Live);
    ASSERT_TRUE(sdk.awaitReport(0x8015));
    EXPECT_THAT(sdk.reportsOf(stream), ElementsAre(0x8003, 0x8005, 0x8015));
    EXPECT_THAT(sdk.reportsOf(0), IsEmpty());
    EXPECT_EQ(recorder.journal().await(kStart, 2).print(),
              R"(<PARAMETERS><ND0 C="3" M="1073741824" IP4="224.0.0.9"/></PARAMETERS>)");
    EXPECT_EQ(feed({camera.video(9, "too early"), key}), fromTheTop);

    U7_NET_DVR_StopRealPlay(stream);
    EXPECT_EQ(recorder.journal().await(kStop, 1).number("A0"), 100);
    EXPECT_EQ(recorder.journal().await(kStop, 2).number("A0"), 101);
}

INSTANTIATE_TEST_SUITE_P(ServerVersion, LiveStart, testing::Values(0, 1));

TEST_F(LiveControl, PreviewsTravelAsWindowStreamsAndOnlyTcpConnects) {
    std::array requests = {requestFor(1, 0x50000001, kWindow), requestFor(2, 0x10000000), requestFor(3, 0xD0000002),
                           requestFor(4, 0x80000000, {5, 5, 640, 0}), requestFor(5, 0x40000000, kWindow)};
    ASSERT_EQ(U7_NET_DVR_RealPlayEx(user, requests.data(), requests.size()), 1U);
    EXPECT_EQ(recorder.journal().await(kStart).print(),
              R"(<PARAMETERS><ND0 C="0" M="1073741825"/><ND1 C="1" M="0"/><ND2 C="2" M="-805306366"/>)"
              R"(<ND3 C="3" M="-2147483648"/><ND4 C="4" M="1073741824"/></PARAMETERS>)");
    EXPECT_EQ(requests[0].iChannel, 1);
    EXPECT_EQ(requests[0].dwLinkMode, 0x50000001U);
    EXPECT_EQ(recorder.connections(sim::Port::Live).size(), 3U);
    for (const VEXO_NET_DVR_STREAMREQ& request : requests) {
        EXPECT_GT(request.iRealHandle, 0);
        EXPECT_EQ(U7_NET_DVR_GetRealPlayerIndex(request.iRealHandle), request.iChannel == 5 ? 0 : -1);
    }
}

TEST_F(LiveControl, AFailedStartLeavesNothingBehindAndADeviceRuns255Streams) {
    // One more than the device holds, and more than one call takes.
    for (const std::size_t count : {256, 300}) {
        std::vector requests(count, requestFor(1, 0, kWindow));
        EXPECT_EQ(errorOf(U7_NET_DVR_RealPlayEx(user, requests.data(), count)), 28) << count;
        std::vector<int32_t> handles;
        for (const VEXO_NET_DVR_STREAMREQ& request : requests) {
            handles.push_back(request.iRealHandle);
        }
        EXPECT_THAT(std::vector(handles.begin(), handles.begin() + 256), testing::Each(-1)) << count;
        EXPECT_THAT(std::vector(handles.begin() + 256, handles.end()), testing::Each(0)) << count;
    }
    std::vector requests(1, requestFor(1, 0, kWindow));
    EXPECT_EQ(errorOf(play(0)), 17);
    EXPECT_EQ(errorOf(play(65)), 17);
    EXPECT_EQ(errorOf(U7_NET_DVR_RealPlayEx(user, requests.data(), 0)), 17);
    EXPECT_EQ(errorOf(U7_NET_DVR_RealPlay(user, nullptr, nullptr, nullptr, 0)), 17);
    roundTrip(user);
    EXPECT_EQ(recorder.journal().count(kStart), 0U);
    recorder.script(kStart, sim::Script().refuse(sim::kNoRight).once());
    EXPECT_EQ(errorOf(play(1, 0, kWindow)), 2);
    recorder.script(kStart, sim::Script().answer("<PARAMETERS/>").once());
    EXPECT_EQ(play(1, 0, kWindow), -1);

    const std::string key = packetsOf(camera.video(1, "key"));
    recorder.service<sim::LiveStreams>().setSource([=](int, sim::Connection& connection) { connection.send(key); });
    requests.assign(255, {1, 0, kWindow, nullptr, Viewer::onData, &viewer, 1, 0});
    ASSERT_EQ(U7_NET_DVR_RealPlayEx(user, requests.data(), 255), 1U);
    EXPECT_EQ(viewer.take(510).size(), 510U);
    EXPECT_EQ(U7_NET_DVR_GetRealPlayerIndex(requests[254].iRealHandle), 254);
    EXPECT_EQ(errorOf(play()), 28);
    EXPECT_EQ(U7_NET_DVR_StopRealPlay4Block(requests[7].iRealHandle), 1U);
    EXPECT_EQ(U7_NET_DVR_GetRealPlayerIndex(play(1, 0, kWindow)), 7);
    EXPECT_EQ(U7_NET_DVR_StopRealPlay(requests[8].iRealHandle), 1U);
    EXPECT_TRUE(eventually([&] { return play() > 0; }));
}

TEST_F(LiveControl, TheHandlesOfOneCallBelongToOneDevice) {
    sim::Recorder other;
    VEXO_NET_DVR_STREAMREQ theirs = requestFor(1);
    ASSERT_EQ(U7_NET_DVR_RealPlayEx(logIn(other), &theirs, 1), 1U);
    const int32_t handles[] = {play(), theirs.iRealHandle};
    EXPECT_EQ(errorOf(U7_NET_DVR_StopRealPlayEx(handles, 2)), 17);
    EXPECT_EQ(errorOf(U7_NET_DVR_StopRealPlayEx4Block(nullptr, 2)), 17);

    std::vector<VEXO_NET_DVR_SWITCH_REALPLAY_PARAM> switches(65, {handles[0], {}});
    EXPECT_EQ(U7_NET_DVR_SwitchRealPlay(switches.data(), 64), 1U);
    EXPECT_EQ(errorOf(U7_NET_DVR_SwitchRealPlay(switches.data(), 65)), 17);
    switches[1].iRealHandle = handles[1];
    EXPECT_EQ(errorOf(U7_NET_DVR_SwitchRealPlay(switches.data(), 2)), 17);

    EXPECT_EQ(U7_NET_DVR_PTZTrack(handles[1], 34), 1U);
    other.journal().await(0x2005);
    roundTrip(user);
    sdk.stop();
    EXPECT_EQ(recorder.journal().count(0x2005), 0U);
}

TEST_F(LiveControl, AStopTellsTheDeviceOfTheFirst256HandlesOnly) {
    const std::vector<int32_t> handles(300, play());
    EXPECT_EQ(U7_NET_DVR_StopRealPlayEx(handles.data(), handles.size()), 1U);
    std::string attributes;
    for (int i = 0; i < 256; ++i) {
        attributes += " A" + std::to_string(i) + R"(="100")";
    }
    EXPECT_EQ(recorder.journal().await(kStop).print(), "<PARAMETERS" + attributes + "/>");
}

TEST_F(LiveControl, OnlyAStreamWithAWindowHasAPlayer) {
    const int32_t shown = play(1, 0, kWindow);
    const int32_t unseen = play();
    const auto draw = [](int32_t, VEXODC*, uint32_t, uint32_t, int32_t) {};
    EXPECT_EQ(U7_NET_DVR_RigisterDrawFunEx(shown, draw, 0), 1U);
    EXPECT_EQ(errorOf(U7_NET_DVR_RigisterDrawFunEx(unseen, draw, 0)), 17);
    EXPECT_EQ(errorOf(U7_NET_DVR_RigisterDrawFunEx(shown, nullptr, 0)), 17);
    EXPECT_EQ(errorOf(U7_NET_DVR_RigisterDrawFunEx(-1, draw, 0)), 17);
    EXPECT_EQ(U7_NET_DVR_OpenSound(shown), 1U);
    EXPECT_EQ(errorOf(U7_NET_DVR_OpenSound(unseen)), 17);
    EXPECT_EQ(U7_NET_DVR_CapturePicture(unseen, "picture.bmp"), 1U);
    EXPECT_EQ(U7_NET_DVR_StartRealPlayZoom(shown, 0, 0, 8, 8), 1U);
    EXPECT_EQ(errorOf(U7_NET_DVR_StartRealPlayZoom(unseen, 0, 0, 8, 8)), 17);
    // The player knows no picture, having decoded none.
    int32_t size[2] = {-2, -2};
    EXPECT_EQ(errorOf(U7_NET_DVR_GetPictureSize(shown, &size[0], &size[1])), 51);
    EXPECT_EQ(errorOf(U7_NET_DVR_GetPictureSize(unseen, &size[0], &size[1])), 17);
    uint32_t rate = 1;
    EXPECT_EQ(errorOf(U7_NET_DVR_GetRealPlayInfo(unseen, &rate, nullptr)), 17);
    EXPECT_EQ(U7_NET_DVR_GetRealPlayInfo(unseen, &rate, &rate), 1U);
    EXPECT_EQ(rate, 0U);

    std::array<uint32_t, 4> colour{};
    const auto getColour = [&](int32_t stream) {
        return U7_NET_DVR_ClientGetVideoEffect(stream, &colour[0], &colour[1], &colour[2], &colour[3]);
    };
    for (const int32_t withoutPlayer : {-1, unseen}) {
        colour.fill(0);
        EXPECT_EQ(errorOf(getColour(withoutPlayer)), 17) << withoutPlayer;
        EXPECT_THAT(colour, testing::Each(0xFFFFFFFF));
    }
    EXPECT_EQ(getColour(shown), 1U);
    EXPECT_THAT(colour, testing::Each(0U));

    // Setting gives the player's result whatever the handle; only the last error tells an unknown one.
    const std::pair<int32_t, uint32_t> setColour[] = {{-1, 17}, {unseen, 0}, {999999, 17}, {shown, 0}};
    for (const auto& [stream, error] : setColour) {
        EXPECT_EQ(U7_NET_DVR_ClientSetVideoEffect(stream, 5, 5, 5, 5), 1U) << stream;
        EXPECT_EQ(U7_NET_DVR_GetLastError(), error) << stream;
    }
}

TEST_F(LiveControl, EveryCallOnAStreamComesBetweenTheDevicesRequests) {
    const int32_t stream = play(1, 0, kWindow);
    const uint32_t port = U7_NET_DVR_GetRealPlayerIndex(stream);
    const auto draw = [](int32_t, VEXODC*, int32_t) {};
    const auto drawEx = [](int32_t, VEXODC*, uint32_t, uint32_t, int32_t) {};
    const auto dataV2 = [](int32_t, uint32_t, uint8_t*, uint32_t, VEXO_NET_DVR_REALSTREAMINFO*, void*) {};
    const TempDir folder;
    const std::string picture = folder / "picture.bmp";
    uint32_t rates[2];
    int32_t size[2];
    const VEXO_NET_DVR_SWITCH_REALPLAY_PARAM switchToItself{stream, {}};
    const struct {
        const char* name;
        std::function<uint32_t()> call;
        uint32_t result;
    } calls[] = {
        {"StartRealPlayZoom", [&] { return U7_NET_DVR_StartRealPlayZoom(stream, 0, 0, 8, 8); }, 1},
        {"StopRealPlayZoom", [&] { return U7_NET_DVR_StopRealPlayZoom(stream); }, 1},
        {"GetRealPlayInfo", [&] { return U7_NET_DVR_GetRealPlayInfo(stream, &rates[0], &rates[1]); }, 1},
        {"RigisterDrawFun", [&] { return U7_NET_DVR_RigisterDrawFun(stream, draw, 0); }, 1},
        {"RigisterDrawFunEx", [&] { return U7_NET_DVR_RigisterDrawFunEx(stream, drawEx, 0); }, 1},
        {"SetPlayerBufNumber", [&] { return U7_NET_DVR_SetPlayerBufNumber(stream, 4); }, 1},
        {"ThrowBFrame", [&] { return U7_NET_DVR_ThrowBFrame(stream, 1); }, 1},
        {"OpenSound", [&] { return U7_NET_DVR_OpenSound(stream); }, 1},
        {"OpenSoundShare", [&] { return U7_NET_DVR_OpenSoundShare(stream); }, 1},
        {"CloseSoundShare", [&] { return U7_NET_DVR_CloseSoundShare(stream); }, 1},
        {"Volume", [&] { return U7_NET_DVR_Volume(stream, 100); }, 1},
        {"SetRealDataCallBack", [&] { return U7_NET_DVR_SetRealDataCallBack(stream, Viewer::onData, &viewer); }, 1},
        {"SetRealDataCallBackV2", [&] { return U7_NET_DVR_SetRealDataCallBackV2(stream, dataV2, nullptr); }, 1},
        {"SetStandardDataCallBack", [&] { return U7_NET_DVR_SetStandardDataCallBack(stream, Viewer::onData, &viewer); },
         1},
        {"CapturePicture", [&] { return U7_NET_DVR_CapturePicture(stream, picture.c_str()); }, 1},
        {"GetPictureSize", [&] { return U7_NET_DVR_GetPictureSize(stream, &size[0], &size[1]); }, 0},
        {"GetRealPlayerIndex", [&] { return static_cast<uint32_t>(U7_NET_DVR_GetRealPlayerIndex(stream)); }, port},
        {"SwitchRealPlay", [&] { return U7_NET_DVR_SwitchRealPlay(&switchToItself, 1); }, 1},
    };
    for (const auto& [name, call, result] : calls) {
        bool waited = false;
        EXPECT_EQ(duringARequest(recorder, user, call, waited), result) << name;
        EXPECT_TRUE(waited) << name;
    }
}

// The callbacks of the two tests below, and what they saw.
std::promise<void> g_callbackEntered;
std::promise<void> g_requestPending;
std::atomic<uint32_t> g_callbackResult;
std::atomic<uint32_t> g_callbackError;
std::atomic<int32_t> g_stream;

TEST_F(LiveControl, ADataCallbackMayCallOnItsStreamWhileTheDeviceIsBusyAndItsStopIsWaiting) {
    g_callbackEntered = {};
    const auto openSound = [](int32_t handle, uint32_t, uint8_t*, uint32_t, void*) {
        static std::atomic<bool> entered;
        if (!entered.exchange(true)) {
            g_callbackEntered.set_value();
            g_callbackResult = U7_NET_DVR_OpenSound(handle);
        }
    };
    const VEXO_NET_DVR_REALPLAYREQ request{1, 0, kWindow, nullptr};
    const int32_t stream = U7_NET_DVR_RealPlay(user, &request, openSound, nullptr, 1);
    ASSERT_GT(stream, 0);
    g_callbackResult = 2;
    bool waited = false;
    const auto stopFromAnotherThread = [&] {
        send(sim::livePackets(11, "private"));
        g_callbackEntered.get_future().wait();
        return U7_NET_DVR_StopRealPlay4Block(stream);
    };
    EXPECT_EQ(duringARequest(recorder, user, stopFromAnotherThread, waited), 1U);
    EXPECT_TRUE(waited);
    EXPECT_NE(g_callbackResult, 2U) << "the stop returned before its callback";
}

TEST_F(LiveControl, ACallbackOnTheThreadThatReadsAnswersDoesNotHoldBackAnAnswer) {
    constexpr int kGetAlarmOutputs = 0x300C;
    g_callbackEntered = {};
    g_requestPending = {};
    g_stream = play(1, 0, kWindow);
    U7_NET_DVR_SetPlatformCallBack(
        [](int32_t, uint32_t, uint8_t*, uint32_t, uint32_t) {
            g_callbackEntered.set_value();
            g_requestPending.get_future().wait();
            g_callbackResult = U7_NET_DVR_OpenSound(g_stream);
            g_callbackError = U7_NET_DVR_GetLastError();
        },
        0);
    recorder.answer(0x6000, R"(<PARAMETERS CMD="7" CONTENT="YWJj" SIZE="3"/>)");
    const uint8_t data[] = {1};
    ASSERT_EQ(U7_NET_DVR_SendMessage(user, 7, data, sizeof data), 1U);
    g_callbackEntered.get_future().wait();

    const sim::Journal::Mark before = recorder.journal().mark();
    std::future<uint32_t> request = std::async(std::launch::async, [&] {
        VEXO_NET_DVR_ALARMOUTSTATUS outputs;
        return U7_NET_DVR_GetAlarmOut(user, &outputs);
    });
    recorder.journal().await(kGetAlarmOutputs, before);
    g_requestPending.set_value();
    EXPECT_EQ(request.get(), 1U) << "the answer came only after the time-out";
    U7_NET_DVR_SetPlatformCallBack(nullptr, 0);
    EXPECT_EQ(g_callbackResult, 0U);
    EXPECT_EQ(g_callbackError, static_cast<uint32_t>(U7_ERR_BUSY));
    EXPECT_EQ(U7_NET_DVR_OpenSound(g_stream), 1U);
}

TEST_F(LiveControl, AWindowWithoutAFreePlayerPortIsRefusedBeforeAnythingIsSent) {
    std::vector<int> taken;
    for (int port; (port = kpl_vexo_get_idle_playport()) != kNoPlayerPort;) {
        taken.push_back(port);
    }
    EXPECT_EQ(errorOf(play(1, 0, kWindow)), 51);
    EXPECT_GT(play(), 0) << "a stream without a window needs no port";

    kpl_vexo_set_idle_playport(taken.back());
    EXPECT_GT(play(2, 0, kWindow), 0);
    EXPECT_THAT(recorder.journal().types(), testing::Contains(kStart).Times(2));
    for (const int port : taken) {
        kpl_vexo_set_idle_playport(port);
    }
}

TEST_F(LiveControl, CameraRequestsGoToTheStreamsChannelOrToTheOneNamed) {
    const int32_t s = play(3);
    const struct {
        std::vector<std::function<uint32_t()>> forms;
        int type;
        std::string attributes;
    } cases[] = {
#define FORMS(name, ...)                                              \
    {[&] { return U7_NET_DVR_##name(s, __VA_ARGS__); },               \
     [&] { return U7_NET_DVR_##name##_Other(user, 3, __VA_ARGS__); }, \
     [&] { return U7_NET_DVR_##name##_EX(s, __VA_ARGS__); }}
        {FORMS(PTZControl, 21, 1), 0x2001, R"(CH="2" CMD="21" STP="1" SPD="8")"},
        {FORMS(PTZControlWithSpeed, 21, 0, 5), 0x2001, R"(CH="2" CMD="21" STP="0" SPD="5")"},
        {FORMS(TransPTZ, "abc", 3), 0x2002, R"(CH="2" C="YWJj" S="3")"},
        {FORMS(PTZPreset, 39, 7), 0x2003, R"(CH="2" CMD="39" PN="7")"},
        {FORMS(PTZCruise, 30, 1, 2, 3), 0x2004, R"(CH="2" CMD="30" PARAM="16908291")"},
        {FORMS(PTZTrack, 34), 0x2005, R"(CH="2" CMD="34")"},
#undef FORMS
        {{[&] { return U7_NET_DVR_PTZSet3DEx(s, 4, 5, 6); }, [&] { return U7_NET_DVR_PTZSet3D(user, 3, 4, 5, 6); }},
         0x2008,
         R"(CH="2" X="4" Y="5" S="6")"},
        {{[&] { return U7_NET_DVR_MakeKeyFrame(user, 3); }}, 0x2000, R"(TYPE="0" CH="2")"},
        {{[&] { return U7_NET_DVR_MakeKeyFrameSub(user, 3); }}, 0x2000, R"(TYPE="1" CH="2")"},
    };
    for (const auto& [forms, type, attributes] : cases) {
        for (const auto& call : forms) {
            const sim::Journal::Mark before = recorder.journal().mark();
            ASSERT_EQ(call(), 1U) << attributes;
            EXPECT_EQ(recorder.journal().await(type, before).print(), "<PARAMETERS " + attributes + "/>");
        }
    }
    EXPECT_EQ(errorOf(U7_NET_DVR_PTZControl_Other(user, 0, 21, 0)), 8);
    EXPECT_EQ(errorOf(U7_NET_DVR_PTZControl(user, 21, 0)), 17);
    EXPECT_EQ(errorOf(U7_NET_DVR_TransPTZ(s, "abc", 0)), 17);
    EXPECT_EQ(errorOf(U7_NET_DVR_GetPTZCruise(user, 3, 1, nullptr)), 17);
    VEXO_NET_DVR_CRUISE_RET cruise;
    EXPECT_EQ(U7_NET_DVR_GetPTZCruise(user, 3, 9, &cruise), 1U);
    EXPECT_EQ(recorder.journal().last(0x2006).print(), R"(<PARAMETERS CH="2" PARAM="9"/>)");
}

TEST_F(LiveRestart, AfterTheRecordersRestartOnlyTheStreamsStillWantedComeBack) {
    const int32_t stopped = play(1);
    const int32_t kept = play(2);
    recorder.stop();
    ASSERT_TRUE(sdk.awaitReport(0x9000));
    EXPECT_EQ(U7_NET_DVR_StopRealPlay(stopped), 1U);
    recorder.start();
    ASSERT_TRUE(sdk.awaitReport(0x8015));

    // The loss is reported again for each attempt that came too early.
    const std::vector<Report> reports = sdk.reports();
    ASSERT_GE(reports.size(), 6U);
    using testing::FieldsAre;
    EXPECT_THAT(
        std::vector(reports.end() - 6, reports.end()),
        ElementsAre(FieldsAre(0x8000, user, 0), FieldsAre(0x9000, user, 0), FieldsAre(0x9001, user, 0),
                    FieldsAre(0x8003, user, kept), FieldsAre(0x8005, user, kept), FieldsAre(0x8015, user, kept)));
    EXPECT_EQ(feed({camera.video(1, "key")}).size(), 2U);
    EXPECT_EQ(recorder.journal().count(kStart), 3U);
    EXPECT_EQ(recorder.journal().last(kStart).child("ND0").number("C"), 1);
}

TEST_F(LiveRestart, ALogoutDuringTheLossFreesTheStreams) {
    const int32_t stream = play(1, 0, kWindow);
    recorder.stop();
    ASSERT_TRUE(sdk.awaitReport(0x9000));
    EXPECT_EQ(U7_NET_DVR_Logout(user), 1U);
    EXPECT_EQ(errorOf(U7_NET_DVR_StopRealPlay(stream)), 17);

    recorder.start();
    user = logIn(recorder);
    EXPECT_TRUE(eventually([&] {
        const int32_t another = play(1, 0, kWindow);
        const int port = U7_NET_DVR_GetRealPlayerIndex(another);
        U7_NET_DVR_StopRealPlay4Block(another);
        return port == 0;
    }));
    EXPECT_TRUE(awaitLiveConnections(0));
    EXPECT_THAT(sdk.reportsOf(stream), testing::Not(testing::Contains(0x8015)));
}

TEST_F(LiveRestart, AStreamThatIsRefusedTwiceCallsForANewLogin) {
    const int32_t stream = play();
    recorder.script(kStart, sim::Script().answer(R"(<PARAMETERS A0="-5"/>)").times(2));
    recorder.drop(sim::Port::Live);
    ASSERT_TRUE(sdk.awaitReport(0x8015));
    EXPECT_THAT(sdk.reportsOf(stream), ElementsAre(0x8003, 0x8005, 0x8003, 0x8005, 0x8003, 0x8005, 0x8015));
    EXPECT_THAT(sdk.reportsOf(0), ElementsAre(0x8000, 0x9000, 0x9001));
    EXPECT_TRUE(awaitLiveConnections(1));
}

TEST_F(LiveRestart, AfterARefusedRestartEveryStopCarriesNoHandle) {
    // The SDK reports until the fixture stops it, after the test's body.
    static struct Host {
        std::atomic<int32_t> stream;
        std::atomic<int> attempts;
        std::atomic<bool> stopped;
    } host;
    host.attempts = 0;
    host.stopped = false;
    host.stream = play();
    // The host stops the stream when it hears of the third attempt, which comes after a new login.
    U7_NET_DVR_SetExceptionCallBack(
        0, 0,
        [](uint32_t type, int32_t, int32_t handle, void* user) {
            auto& host = *static_cast<Host*>(user);
            if (type == 0x8003 && handle == host.stream && ++host.attempts == 3) {
                host.stopped = U7_NET_DVR_StopRealPlay(handle) == 1;
            }
        },
        &host);
    recorder.script(kStart, sim::Script().answer(R"(<PARAMETERS A0="-5"/>)"));
    recorder.drop(sim::Port::Live);
    ASSERT_TRUE(eventually([&] { return host.stopped.load(); }));

    recorder.journal().await(kStop, 3);
    roundTrip(user);
    std::vector<std::string> stops;
    for (const sim::Request& stop : recorder.journal().ofType(kStop)) {
        stops.push_back(stop.print());
    }
    EXPECT_THAT(stops,
                ElementsAre(R"(<PARAMETERS A0="100"/>)", R"(<PARAMETERS A0="-1"/>)", R"(<PARAMETERS A0="-1"/>)"));
    EXPECT_EQ(recorder.journal().count(kStart), 3U);
}

TEST_F(LiveRestart, AStreamIsNotReportedRestoredWhileItsPortRefusesConnections) {
    const int32_t stream = play();
    recorder.refuseConnections(sim::Port::Live);
    recorder.drop(sim::Port::Live);
    ASSERT_TRUE(sdk.awaitReport(0x9001));
    EXPECT_THAT(sdk.reportsOf(stream), testing::Not(testing::Contains(0x8015)));

    recorder.restart();
    ASSERT_TRUE(sdk.awaitReport(0x8015));
}

TEST_F(LiveRestart, AMuteRecorderIsGivenUpAndItsStreamComesBack) {
    const int32_t stream = play();
    recorder.setSilent(true);
    ASSERT_TRUE(sdk.awaitReport(0x8000));
    EXPECT_TRUE(awaitLiveConnections(0));
    recorder.setSilent(false);
    ASSERT_TRUE(sdk.awaitReport(0x8015));
    EXPECT_THAT(sdk.reportsOf(stream), ElementsAre(0x8003, 0x8005, 0x8015));
}

TEST_F(LiveRestart, AStreamThatFallsSilentIsRestartedAndOneWithoutAReceiverIsLeftAlone) {
    const int32_t multicast = play(1, 2);
    const int32_t silent = play(2);
    ASSERT_TRUE(eventually([&] { return sdk.reportsOf(silent).size() == 3; }, std::chrono::seconds(120)));
    EXPECT_THAT(sdk.reportsOf(silent), ElementsAre(0x8003, 0x8005, 0x8015));
    EXPECT_THAT(sdk.reportsOf(multicast), IsEmpty());
}

TEST_P(LiveRestartByVersion, ARefusedRestartLeavesNoDescriptorOpen) {
    const int32_t stream = play();
    // Whatever the first loss opens for good is open before counting.
    recorder.restart();
    ASSERT_TRUE(sdk.awaitReport(0x8015));
    ASSERT_TRUE(awaitLiveConnections(1));
    ASSERT_EQ(feed({camera.video(1, "key")}).size(), 2U);
    const Descriptors before = descriptors();

    const struct {
        const char* refusal;
        std::function<void()> refuse, allow;
    } cases[] = {
        {"the recorder refuses the stream",
         [&] { recorder.script(kStart, sim::Script().answer(R"(<PARAMETERS A0="-5"/>)").times(3)); }, [] {}},
        {"its port refuses connections", [&] { recorder.refuseConnections(sim::Port::Live); },
         [&] { recorder.restart(); }},
    };
    for (const auto& [refusal, refuse, allow] : cases) {
        SCOPED_TRACE(refusal);
        const std::size_t restored = sdk.reportsOf(stream).size();
        refuse();
        recorder.drop(sim::Port::Live);
        ASSERT_TRUE(eventually([&] { return sdk.reportsOf(stream).size() >= restored + 6; }));
        allow();
        ASSERT_TRUE(eventually([&] {
            const std::vector<std::uint32_t> reports = sdk.reportsOf(stream);
            return reports.size() > restored + 6 && reports.back() == 0x8015;
        }));
        ASSERT_TRUE(awaitLiveConnections(1));
        EXPECT_EQ(feed({camera.video(1, "key")}).size(), 2U);
        EXPECT_TRUE(eventually([&] { return descriptors().size() <= before.size(); }))
            << descriptors().size() << " for " << before.size() << ", new:\n"
            << newDescriptors(before, descriptors());
    }
}

INSTANTIATE_TEST_SUITE_P(ServerVersion, LiveRestartByVersion, testing::Values(0, 1));

}  // namespace
