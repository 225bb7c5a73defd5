// Format and serial handles, which have no data connection, what a lost recorder does to handles of every kind, and
// what their stops tell the recorder.

#include <algorithm>
#include <array>
#include <functional>

#include "OperationTest.h"
#include "simulator/Formatter.h"
#include "simulator/Peripherals.h"

namespace {

using sim::Formatter;
using test::withError;
using testing::Pair;

// Opens handles of the client SDK against a simulated recorder and follows them through use, loss
// and closing. The tests check two sides: the result of a call together with the SDK's last error,
// and the messages that the recorder's journal has received. Calls on a closed or lost handle are
// expected to fail with 17, and a second format or serial handle on one login with 28 until the
// first is closed. Journal checks wait for a message, since it may arrive after the call has
// returned.
constexpr int kSerialStart = 0x100E;
constexpr int kSerialStop = 0x1010;

class HandlesTest : public test::SdkTest {
protected:
    // The recorder numbers every serial connection 0, yet the tests expect handles above 0 from
    // the SDK. The number in the answer thus cannot be handed to the caller as it is.
    HandlesTest() { recorder.answer(kSerialStart, R"(<PARAMETERS H="0"/>)"); }
};

// Both recorders number their formats alike, so the SDK has to tell the handles apart by recorder.
// Mixing them up would show the wrong disk or stop the wrong format.
TEST_F(HandlesTest, EqualFormatNumbersOfTwoRecordersAreKeptApart) {
    sim::Recorder other;
    const int otherUser = test::logIn(other);
    const int mine = U7_NET_DVR_FormatDisk(user, 2);
    const int theirs = U7_NET_DVR_FormatDisk(otherUser, 5);
    EXPECT_EQ(recorder.journal().await(Formatter::kStart).print(), R"(<PARAMETERS NO="2"/>)");

    // The start values differ from the expected 5, 50 and 0, so an output left unwritten fails the
    // comparison.
    int disk = 0, position = 0, state = -1;
    EXPECT_EQ(U7_NET_DVR_GetFormatProgress(theirs, &disk, &position, &state), 1);
    EXPECT_EQ(std::tie(disk, position, state), std::tuple(5, 50, 0));

    EXPECT_EQ(U7_NET_DVR_CloseFormatHandle(theirs), 1);
    // Waiting until the stop has reached the other recorder gives the zero count on this one its
    // meaning.
    other.journal().await(Formatter::kStop);
    EXPECT_EQ(U7_NET_DVR_GetFormatProgress(mine, &disk, &position, &state), 1);
    EXPECT_EQ(disk, 2);
    EXPECT_EQ(recorder.journal().count(Formatter::kStop), 0U);
    EXPECT_THAT(withError(U7_NET_DVR_GetFormatProgress(theirs, &disk, &position, &state)), Pair(-1, 17));
    EXPECT_THAT(withError(U7_NET_DVR_CloseFormatHandle(theirs)), Pair(-1, 17));
}

// The scripted answers are used up in order: a refusal, which gives 19, then the number -1, which
// gives 29, and from then on the valid number 0. Neither failure may occupy the one place for a
// format, or the third call would fail.
TEST_F(HandlesTest, OneFormatAtATimeEvenWhenTheRecorderNumbersItZero) {
    recorder.script(Formatter::kStart, sim::Script().refuse(12321).once());
    recorder.script(Formatter::kStart, sim::Script().answer(R"(<PARAMETERS H="-1"/>)").once());
    recorder.answer(Formatter::kStart, R"(<PARAMETERS H="0"/>)");
    EXPECT_THAT(withError(U7_NET_DVR_FormatDisk(user, 0)), Pair(-1, 19));
    EXPECT_THAT(withError(U7_NET_DVR_FormatDisk(user, 0)), Pair(-1, 29));

    const int handle = U7_NET_DVR_FormatDisk(user, 0);
    // The open format has number 0 at the recorder, so a check that took 0 for "none" would let
    // this second one through.
    EXPECT_THAT(withError(U7_NET_DVR_FormatDisk(user, 1)), Pair(-1, 28));
    EXPECT_EQ(U7_NET_DVR_CloseFormatHandle(handle), 1);
    EXPECT_GT(U7_NET_DVR_FormatDisk(user, 1), 0);
}

// Only one serial handle may be open per login, whatever the port type: the start with type 1
// fails while type 2 is open and succeeds after the stop. The two calls that take the user instead
// of a handle work without one.
TEST_F(HandlesTest, SerialDataTravelsAsBase64) {
    const int handle = U7_NET_DVR_SerialStart(user, 2, nullptr, 0);
    EXPECT_THAT(withError(U7_NET_DVR_SerialStart(user, 1, nullptr, 0)), Pair(-1, 28));
    // The zero byte in the middle shows that the length counts and not the end of a string: "YQBj"
    // holds all three bytes, 61 00 63.
    EXPECT_EQ(U7_NET_DVR_SerialSend(handle, 66, "a\0c", 3), 1U);
    EXPECT_THAT(withError(U7_NET_DVR_SerialSend(handle, 1, "abc", 0)), Pair(0, 17));
    EXPECT_EQ(U7_NET_DVR_SerialStop(handle), 1U);
    EXPECT_THAT(withError(U7_NET_DVR_SerialSend(handle, 1, "abc", 3)), Pair(0, 17));
    EXPECT_EQ(U7_NET_DVR_SendTo232Port(user, "abc", 3), 1U);
    EXPECT_EQ(U7_NET_DVR_SendToSerialPort(user, 1, 4, "abc", 3), 1U);
    EXPECT_GT(U7_NET_DVR_SerialStart(user, 1, nullptr, 0), 0);

    const sim::Journal& journal = recorder.journal();
    EXPECT_EQ(journal.await(kSerialStart).print(), R"(<PARAMETERS TYPE="2"/>)");
    // Channels count from 1 in the call and from 0 in the message, so 66 becomes 65. The port
    // number 4 of SendToSerialPort below is passed on unchanged.
    EXPECT_EQ(journal.await(0x100F).print(), R"(<PARAMETERS CH="65" C="YQBj" S="3"/>)");
    EXPECT_EQ(journal.count(kSerialStop), 1U);
    EXPECT_EQ(journal.await(0x1011).print(), R"(<PARAMETERS C="YWJj" S="3"/>)");
    EXPECT_EQ(journal.await(0x1012).print(), R"(<PARAMETERS TYPE="1" SN="4" C="YWJj" S="3"/>)");
}

TEST_F(HandlesTest, OnlyTheAlarmChannelOutlastsARestartOfTheRecorder) {
    // A lambda passed as a plain function pointer cannot capture, so the result goes through a
    // static. It is atomic because the callback may run on another thread, and it is reset because
    // a static outlives one run of the test.
    static std::atomic<int> alarmedUser;
    alarmedUser = 0;
    U7_NET_DVR_SetDVRMessageCallBack(
        [](int32_t, VEXO_NET_DVR_ALARMER* alarmer, char*, uint32_t, void*) { alarmedUser = alarmer->iUserID; },
        nullptr);
    const VEXO_NET_DVR_TIME time{};
    const VEXO_NET_DVR_MATRIX_PASSIVEMODE mode{};
    const int alarm = U7_NET_DVR_SetupAlarmChan(user);
    const int format = U7_NET_DVR_FormatDisk(user, 0);
    const int serial = U7_NET_DVR_SerialStart(user, 1, nullptr, 0);
    const int voice = U7_NET_DVR_StartVoiceCom(user, 1, 0, nullptr, nullptr);
    const int search = U7_NET_DVR_FindDVRLog(user, 3, 0, 0, &time, &time, 0);
    const int upgrade = U7_NET_DVR_Upgrade(user, "/nonexistent");
    const int decode = U7_NET_DVR_MatrixStartPassiveDecode(user, 1, &mode);
    // The smallest handle being above 0 proves that all seven were opened, even the upgrade from a
    // file that does not exist.
    ASSERT_GT(std::min({alarm, format, serial, voice, search, upgrade, decode}), 0);

    recorder.restart();
    // The restored alarm channel marks the end of the reconnection, so the checks below do not run
    // in the middle of it.
    ASSERT_TRUE(sdk.awaitReport(VEXO_EXCEPTION_ALARM_RESTORED));
    EXPECT_THAT(sdk.reportsOf(voice), testing::ElementsAre(VEXO_EXCEPTION_VOICE_LOST));
    // The error is 17 throughout, but the failing result depends on the function: -1 for some, 0
    // for others.
    EXPECT_THAT(withError(U7_NET_DVR_CloseFormatHandle(format)), Pair(-1, 17));
    EXPECT_THAT(withError(U7_NET_DVR_SerialStop(serial)), Pair(0, 17));
    EXPECT_THAT(withError(U7_NET_DVR_StopVoiceCom(voice)), Pair(0, 17));
    EXPECT_THAT(withError(U7_NET_DVR_FindLogClose(search)), Pair(0, 17));
    EXPECT_THAT(withError(U7_NET_DVR_GetUpgradeState(upgrade)), Pair(-1, 17));
    EXPECT_THAT(withError(U7_NET_DVR_MatrixStopPassiveDecode(decode)), Pair(0, 17));
    // A format and a serial handle can be opened again, so the lost ones no longer occupy their
    // single places. The login number is still the old one.
    EXPECT_GT(U7_NET_DVR_FormatDisk(user, 0), 0);
    EXPECT_GT(U7_NET_DVR_SerialStart(user, 1, nullptr, 0), 0);

    // Raising the alarm is repeated until it succeeds. The callback must then name the same user
    // as before the restart.
    ASSERT_TRUE(test::eventually([&] { return recorder.service<sim::Alarms>().raise(0x4000, "motion"); }));
    EXPECT_TRUE(test::eventually([&] { return alarmedUser == user; }));
}

// Each call is made while another request is under way on the same login, and has to wait for its
// turn even though it needs no answer from the recorder.
TEST_F(HandlesTest, EveryCallOnASessionThatAsksNothingComesBetweenTheDevicesRequests) {
    const VEXO_NET_DVR_TIME time{2024, 1, 2, 3, 4, 5};
    const VEXO_NET_DVR_MATRIX_PASSIVEMODE mode{};
    const VEXO_NET_DVR_FINDFILECOND condition{1, 0, 0, 0, "", time, time};
    const int voice = U7_NET_DVR_StartVoiceCom(user, 1, 0, nullptr, nullptr);
    const int voiceMR = U7_NET_DVR_StartVoiceCom_MR(user, 2, nullptr, nullptr);
    const int logSearch = U7_NET_DVR_FindDVRLog(user, 3, 0, 0, &time, &time, 0);
    const int fileSearch = U7_NET_DVR_FindFile(user, &condition);
    const int decode = U7_NET_DVR_MatrixStartPassiveDecode(user, 1, &mode);
    ASSERT_EQ(U7_NET_DVR_StartPassiveDataStream(user, &mode), 1U);
    ASSERT_GT(std::min({voice, voiceMR, logSearch, fileSearch, decode}), 0);
    VEXO_NET_DVR_LOG entry;
    VEXO_NET_DVR_FINDDATA recording;
    // The functions differ in what they return, so each lambda reduces its result to a uint32_t.
    // For the two searches, 1 means that the result was not U7_FIND_FAILED.
    const struct {
        const char* name;
        std::function<uint32_t()> call;
        uint32_t result;
    } calls[] = {
        {"SetVoiceComClientVolume", [&] { return U7_NET_DVR_SetVoiceComClientVolume(voice, 50); }, 1},
        {"SetVoiceComClientVolume, separate send", [&] { return U7_NET_DVR_SetVoiceComClientVolume(voiceMR, 50); }, 1},
        {"FindNextLog, a known search",
         [&] { return static_cast<uint32_t>(U7_NET_DVR_FindNextLog(logSearch, &entry) != U7_FIND_FAILED); }, 1},
        {"FindNextFile, a known search",
         [&] { return static_cast<uint32_t>(U7_NET_DVR_FindNextFile(fileSearch, &recording) != U7_FIND_FAILED); }, 1},
        {"MatrixSendData", [&] { return U7_NET_DVR_MatrixSendData(decode, "x", 1); }, 1},
        {"SetPassiveDataStreamPause", [&] { return U7_NET_DVR_SetPassiveDataStreamPause(user, 1); }, 0},
        {"SetPassiveDataStreamSocketBuf", [&] { return U7_NET_DVR_SetPassiveDataStreamSocketBuf(user, 65536); }, 0},
    };
    for (const auto& [name, call, result] : calls) {
        // The result and the waiting are checked separately: the last two calls are expected to
        // return 0 and must have waited all the same.
        bool waited = false;
        EXPECT_EQ(test::duringARequest(recorder, user, call, waited), result) << name;
        EXPECT_TRUE(waited) << name;
    }
}

TEST_F(HandlesTest, AHandleIsClosedEvenWhenTheRecorderCannotBeTold) {
    U7_NET_DVR_SetReconnect(30, 0);
    const int voice = U7_NET_DVR_StartVoiceCom(user, 1, 0, nullptr, nullptr);
    recorder.stop();
    // Stopping before the loss is noticed would test a different case, so the report is awaited
    // first.
    ASSERT_TRUE(sdk.awaitReport(VEXO_EXCEPTION_CONTROL_LOST));
    // The SDK may have forgotten the handle by now.
    EXPECT_THAT(withError(U7_NET_DVR_StopVoiceCom(voice)), Pair(0, testing::AnyOf(8, 17)));
    // The second stop has to give exactly 17: the first one reported failure but still removed the
    // handle.
    EXPECT_THAT(withError(U7_NET_DVR_StopVoiceCom(voice)), Pair(0, 17));
    EXPECT_THAT(withError(U7_NET_DVR_Upgrade(user, "/nonexistent")), Pair(-1, 8));
}

// Like a send-only call, a stop does not wait for the device's verdict: its success leaves the last error at
// U7_ERR_TIMEOUT, and the device has been told.
TEST_F(HandlesTest, EveryStopTellsTheDeviceWithoutWaitingForItsAnswer) {
    const VEXO_NET_DVR_TIME time{2024, 1, 2, 3, 4, 5};
    const VEXO_NET_DVR_MATRIX_PASSIVEMODE mode{};
    const VEXO_NET_DVR_FINDFILECOND condition{1, 0, 0, 0, "", time, time};
    // Four streams are opened, one for each of the four ways to stop a live view. RealPlayEx
    // writes the handles into the array.
    std::array<VEXO_NET_DVR_STREAMREQ, 4> streams{};
    for (VEXO_NET_DVR_STREAMREQ& stream : streams) {
        stream.iChannel = 1;
    }
    ASSERT_EQ(U7_NET_DVR_RealPlayEx(user, streams.data(), streams.size()), 1U);
    const int alarm = U7_NET_DVR_SetupAlarmChan(user);
    const int format = U7_NET_DVR_FormatDisk(user, 0);
    const int serial = U7_NET_DVR_SerialStart(user, 1, nullptr, 0);
    const int voice = U7_NET_DVR_StartVoiceCom(user, 1, 0, nullptr, nullptr);
    const int voiceMR = U7_NET_DVR_StartVoiceCom_MR(user, 2, nullptr, nullptr);
    const int logSearch = U7_NET_DVR_FindDVRLog(user, 3, 0, 0, &time, &time, 0);
    // Two searches are open at once because FindClose and FindCloseEx each need one to close.
    const int fileSearches[] = {U7_NET_DVR_FindFile(user, &condition), U7_NET_DVR_FindFile(user, &condition)};
    const int upgrade = U7_NET_DVR_Upgrade(user, "/nonexistent");
    const int decode = U7_NET_DVR_MatrixStartPassiveDecode(user, 1, &mode);
    ASSERT_EQ(U7_NET_DVR_StartPassiveDataStream(user, &mode), 1U);
    ASSERT_GT(
        std::min({alarm, format, serial, voice, voiceMR, logSearch, fileSearches[0], fileSearches[1], upgrade, decode,
                  streams[0].iRealHandle, streams[1].iRealHandle, streams[2].iRealHandle, streams[3].iRealHandle}),
        0);
    // Each entry pairs a stop with the message type it must send. Logout has to come last, as it
    // ends the login that the other stops depend on.
    const struct {
        const char* name;
        std::function<std::int32_t()> stop;
        int message;
    } stops[] = {
        {"StopRealPlay", [&] { return U7_NET_DVR_StopRealPlay(streams[0].iRealHandle); }, 0x1004},
        {"StopRealPlay4Block", [&] { return U7_NET_DVR_StopRealPlay4Block(streams[1].iRealHandle); }, 0x1004},
        {"StopRealPlayEx", [&] { return U7_NET_DVR_StopRealPlayEx(&streams[2].iRealHandle, 1); }, 0x1004},
        {"StopRealPlayEx4Block", [&] { return U7_NET_DVR_StopRealPlayEx4Block(&streams[3].iRealHandle, 1); }, 0x1004},
        {"CloseAlarmChan", [&] { return U7_NET_DVR_CloseAlarmChan(alarm); }, 0x3019},
        {"CloseFormatHandle", [&] { return U7_NET_DVR_CloseFormatHandle(format); }, Formatter::kStop},
        {"SerialStop", [&] { return U7_NET_DVR_SerialStop(serial); }, kSerialStop},
        {"StopVoiceCom", [&] { return U7_NET_DVR_StopVoiceCom(voice); }, 0x100B},
        {"StopVoiceCom_MR", [&] { return U7_NET_DVR_StopVoiceCom_MR(voiceMR); }, 0x1018},
        {"FindLogClose", [&] { return U7_NET_DVR_FindLogClose(logSearch); }, 0x301B},
        {"FindClose", [&] { return U7_NET_DVR_FindClose(fileSearches[0]); }, 0x3002},
        {"FindCloseEx", [&] { return U7_NET_DVR_FindCloseEx(&fileSearches[1], 1); }, 0x3002},
        {"CloseUpgradeHandle", [&] { return U7_NET_DVR_CloseUpgradeHandle(upgrade); }, 0x3017},
        {"MatrixStopPassiveDecode", [&] { return U7_NET_DVR_MatrixStopPassiveDecode(decode); }, 0x5019},
        {"StopPassiveDataStream", [&] { return U7_NET_DVR_StopPassiveDataStream(user); }, 0x5021},
        {"Logout", [&] { return U7_NET_DVR_Logout(user); }, 0x1001},
    };
    for (const auto& [name, stop, message] : stops) {
        // Several stops send the same type, such as 0x1004 four times. The mark is taken before
        // the call so that an earlier stop's message cannot satisfy the wait.
        const sim::Journal::Mark before = recorder.journal().mark();
        EXPECT_EQ(stop(), 1) << name;
        // The last error is read directly after the stop, before another SDK call could replace
        // it.
        EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_TIMEOUT) << name;
        EXPECT_EQ(recorder.journal().await(message, before).type, message) << name;
    }
}

}  // namespace
