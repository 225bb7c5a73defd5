// The rules that every one-request function keeps, tried on each row of the catalogue.
#include "RequestCatalogue.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "codec/MessageType.h"
#include "sdk/SdkTest.h"
#include "simulator/InitialSettings.h"
#include "support/Files.h"

namespace {

using catalogue::Arguments;
using catalogue::Row;

const std::string kOpening = "<PARAMETERS ";

class RequestCatalogueTest : public test::SdkTest {
protected:
    RequestCatalogueTest() : SdkTest(options()) {}

    static sim::Options options() {
        sim::Options options;
        options.firstChannel = catalogue::kFirstChannel;
        return options;
    }

    /// The arguments as the row's call uses them.
    static Arguments usedBy(const Row& row) {
        Arguments arguments(-2);
        row.call(arguments);
        return arguments;
    }

    static void expectFailure(const Row& row, Arguments arguments, std::uint32_t error) {
        EXPECT_EQ(row.call(arguments), row.failure) << row.name;
        EXPECT_EQ(U7_NET_DVR_GetLastError(), error) << row.name;
        EXPECT_FALSE(row.hasOutputs && row.hasOutputs(arguments)) << row.name;
    }

    void expectNothingSent() {
        test::roundTrip(user);
        EXPECT_EQ(recorder.journal().types(), (std::vector<int>{sim::kLogin, 0x300C}));
    }
};

/// In the catalogue's notation, and cut where `expected` leaves the rest open.
std::string travelled(const sim::Request& request, const std::string& expected) {
    std::string text = request.print().substr(kOpening.size() - 1);
    text.erase(0, text.find_first_not_of(' '));
    std::replace(text.begin(), text.end(), '"', '\'');
    const std::size_t open = expected.find("...");
    return open == std::string::npos ? text : text.substr(0, open) + "...";
}

TEST_F(RequestCatalogueTest, SendsItsRequestAndDeliversTheAnswer) {
    for (const Row& row : catalogue::rows()) {
        SCOPED_TRACE(row.name);
        recorder.script(row.type,
                        (row.answer ? sim::Script().answer(kOpening + row.answer) : sim::Script().silent()).once());
        const auto before = recorder.journal().mark();
        Arguments arguments(user);

        EXPECT_EQ(row.call(arguments), row.success);

        EXPECT_EQ(U7_NET_DVR_GetLastError(), row.answer ? U7_ERR_NONE : U7_ERR_TIMEOUT);
        EXPECT_TRUE(!row.hasOutputs || row.hasOutputs(arguments));
        const sim::Request request = recorder.journal().await(row.type, before);
        EXPECT_EQ(request.version, row.version);
        EXPECT_EQ(request.hasParameters, row.sent != nullptr);
        if (row.sent) {
            EXPECT_EQ(travelled(request, row.sent), row.sent);
        }
    }
}

TEST_F(RequestCatalogueTest, ARefusalFailsTheCallAndDeliversNothing) {
    for (const Row& row : catalogue::rows()) {
        if (row.answer) {
            const sim::Answer refusal{row.type, sim::kNoRight, sim::expand(sim::Element::parse(kOpening + row.answer))};
            recorder.script(row.type, sim::Script().raw(refusal.bytes()).once());
            expectFailure(row, Arguments(user), U7_ERR_NO_RIGHT);
        }
    }
}

TEST_F(RequestCatalogueTest, RefusesEachMissingPointerAndAnUnknownUser) {
    for (const Row& row : catalogue::rows()) {
        Arguments arguments(user);
        for (arguments.nullPointer = usedBy(row).neededPointers; arguments.nullPointer-- > 0;) {
            expectFailure(row, arguments, U7_ERR_PARAMETER);
        }
        expectFailure(row, Arguments(user + 1), U7_ERR_PARAMETER);
    }
    expectNothingSent();
}

TEST_F(RequestCatalogueTest, TakesOnlySixtyFourChannels) {
    std::vector<Row> rows = catalogue::rows();
    const auto isUnchecked = [](const Row& row) { return !usedBy(row).hasCheckedChannel; };
    rows.erase(std::remove_if(rows.begin(), rows.end(), isUnchecked), rows.end());
    Arguments arguments(user);
    for (const Row& row : rows) {
        for (const int index : {-1, 64}) {
            arguments.channelIndex = index;
            expectFailure(row, arguments, U7_ERR_SEND);
        }
    }
    expectNothingSent();

    arguments.channelIndex = 63;
    for (const Row& row : rows) {
        recorder.script(row.type, (row.answer ? sim::Script().answer("<PARAMETERS/>") : sim::Script().silent()).once());
        EXPECT_EQ(row.call(arguments), row.success) << row.name;
    }
}

// The functions of a channel beside the catalogue's: a channel that the device does not have is not sent either, and
// the login stays; a playback or download by time checks only that it is not below the first.
TEST_F(RequestCatalogueTest, TheOtherFunctionsOfAChannelTakeOnlySixtyFourToo) {
    constexpr std::int32_t kBelow = catalogue::kFirstChannel - 1;
    constexpr std::int32_t kPast = catalogue::kFirstChannel + 64;
    const VEXO_NET_DVR_TIME time{2024, 1, 2, 3, 4, 5};
    const VEXO_NET_DVR_JPEGPARA jpeg{};
    const VEXO_NET_DVR_MATRIX_PASSIVEMODE mode{};
    VEXO_NET_DVR_DISP_LOGOCFG logo{};
    logo.dwLogoSize = 4;
    VEXO_NET_DVR_CRUISE_RET cruise;
    char picture[64];
    std::uint32_t size = 0;
    const struct {
        const char* name;
        std::function<std::int32_t(std::int32_t)> call;
        std::vector<std::int32_t> channels = {kBelow, kPast};
    } calls[] = {
        {"PTZControl_Other", [&](std::int32_t c) { return U7_NET_DVR_PTZControl_Other(user, c, 21, 0); }},
        {"PTZControlWithSpeed_Other",
         [&](std::int32_t c) { return U7_NET_DVR_PTZControlWithSpeed_Other(user, c, 21, 0, 5); }},
        {"TransPTZ_Other", [&](std::int32_t c) { return U7_NET_DVR_TransPTZ_Other(user, c, "abc", 3); }},
        {"PTZPreset_Other", [&](std::int32_t c) { return U7_NET_DVR_PTZPreset_Other(user, c, 39, 7); }},
        {"PTZCruise_Other", [&](std::int32_t c) { return U7_NET_DVR_PTZCruise_Other(user, c, 30, 1, 2, 3); }},
        {"PTZTrack_Other", [&](std::int32_t c) { return U7_NET_DVR_PTZTrack_Other(user, c, 34); }},
        {"PTZSet3D", [&](std::int32_t c) { return U7_NET_DVR_PTZSet3D(user, c, 4, 5, 6); }},
        {"GetPTZCruise", [&](std::int32_t c) { return U7_NET_DVR_GetPTZCruise(user, c, 9, &cruise); }},
        {"MakeKeyFrame", [&](std::int32_t c) { return U7_NET_DVR_MakeKeyFrame(user, c); }},
        {"MakeKeyFrameSub", [&](std::int32_t c) { return U7_NET_DVR_MakeKeyFrameSub(user, c); }},
        {"CaptureJPEGPicture",
         [&](std::int32_t c) { return U7_NET_DVR_CaptureJPEGPicture(user, c, &jpeg, "/dev/null"); }},
        {"CaptureJPEGPicture_NEW",
         [&](std::int32_t c) {
             return U7_NET_DVR_CaptureJPEGPicture_NEW(user, c, &jpeg, picture, sizeof picture, &size);
         }},
        {"FindFile",
         [&](std::int32_t c) {
             const VEXO_NET_DVR_FINDFILECOND condition{c, 0, 0, 0, "", time, time};
             return U7_NET_DVR_FindFile(user, &condition);
         }},
        {"FindFileEx",
         [&](std::int32_t c) {
             VEXO_NET_DVR_FINDFILEREQ request{};
             request.struCond = {c, 0, 0, 0, "", time, time};
             return U7_NET_DVR_FindFileEx(user, &request, 1);
         }},
        {"MatrixStartPassiveDecode",
         [&](std::int32_t c) { return U7_NET_DVR_MatrixStartPassiveDecode(user, c, &mode); }},
        {"UploadLogo", [&](std::int32_t c) { return U7_NET_DVR_UploadLogo(user, c, &logo, "logo"); }},
        {"LogoSwitch", [&](std::int32_t c) { return U7_NET_DVR_LogoSwitch(user, c, 1); }},
        {"PlayBackByTime",
         [&](std::int32_t c) { return U7_NET_DVR_PlayBackByTime(user, c, &time, &time, VEXOPLAYRECT{}); },
         {kBelow}},
        {"PlayBackByTimeEx",
         [&](std::int32_t c) {
             VEXO_NET_DVR_PLAYBACKREQ request{c, time, time, {}, 0};
             return U7_NET_DVR_PlayBackByTimeEx(user, &request, 1);
         },
         {kBelow}},
        {"PlayBackByTime_V3",
         [&](std::int32_t c) {
             const VEXO_NET_DVR_PLAYBACKREQ_V3 request{c, time, time};
             return U7_NET_DVR_PlayBackByTime_V3(user, &request, 1, nullptr, 0);
         },
         {kBelow}},
        {"GetFileByTime",
         [&](std::int32_t c) { return U7_NET_DVR_GetFileByTime(user, c, &time, &time, "/dev/null"); },
         {kBelow}},
        {"GetFileByTimeV2",
         [&](std::int32_t c) { return U7_NET_DVR_GetFileByTimeV2(user, c, &time, &time, "/dev/null"); },
         {kBelow}},
        {"GetFileByTimeV3",
         [&](std::int32_t c) { return U7_NET_DVR_GetFileByTimeV3(user, c, &time, &time, "/dev/null", 0, 0); },
         {kBelow}},
    };
    for (const auto& [name, call, channels] : calls) {
        for (const std::int32_t channel : channels) {
            EXPECT_LE(call(channel), 0) << name << ' ' << channel;
            EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_SEND) << name << ' ' << channel;
        }
    }
    expectNothingSent();
    EXPECT_EQ(U7_NET_DVR_IsValidUserID(user), 1);
}

TEST_F(RequestCatalogueTest, ALostConnectionFailsTheSend) {
    U7_NET_DVR_SetReconnect(30, 0);
    recorder.stop();
    ASSERT_TRUE(sdk.awaitReport(VEXO_EXCEPTION_CONTROL_LOST));
    for (const Row& row : catalogue::rows()) {
        expectFailure(row, Arguments(user), U7_ERR_SEND);
    }
    // The exception that trellis/sdk.h names: a live-stream start finds the connection gone before it builds a request.
    const VEXO_NET_DVR_REALPLAYREQ live{catalogue::kFirstChannel, 0, {}, nullptr};
    EXPECT_EQ(U7_NET_DVR_RealPlay(user, &live, nullptr, nullptr, 0), -1);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);
    VEXO_NET_DVR_STREAMREQ stream{};
    stream.iChannel = catalogue::kFirstChannel;
    EXPECT_EQ(U7_NET_DVR_RealPlayEx(user, &stream, 1), 0U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), U7_ERR_PARAMETER);
}

// The requests that no row sends, each tried by the tests of its area: those of login and its upkeep, of the data
// sessions, and of the functions that make more than one request or answer in a way of their own.
const MessageType::Value kTriedElsewhere[] = {
    // Login, and what the session sends by itself.
    MessageType::kLogin,
    MessageType::kLogout,
    MessageType::kHeartBeat,
    MessageType::kGetDeviceAbility,
    MessageType::kEnableAudio,
    MessageType::kGetVideoEffectV2,
    // Live streams and their controls.
    MessageType::kStartStream,
    MessageType::kStopStream,
    MessageType::kMakeIFrame,
    MessageType::kPTZControl,
    MessageType::kPTZTrans,
    MessageType::kPTZPreset,
    MessageType::kPTZCruise,
    MessageType::kPTZTrack,
    MessageType::kGetPTZCruise,
    MessageType::kPTZ3D,
    // Playback, downloads and the search for files.
    MessageType::kStartPlayBack,
    MessageType::kControlPlayBack,
    MessageType::kStopPlayBack,
    MessageType::kStartFileDownLoad,
    MessageType::kStopFileDownLoad,
    MessageType::kStartPlayBackV2,
    MessageType::kStopPlayBackV2,
    MessageType::kControlPlayBackV2,
    MessageType::kStartFindFile,
    MessageType::kStopFindFile,
    // Voice, serial ports, alarms and captures.
    MessageType::kStartVoice,
    MessageType::kStopVoice,
    MessageType::kStartVoiceMR,
    MessageType::kStopVoiceMR,
    MessageType::kStartSerial,
    MessageType::kSendSerialData,
    MessageType::kStopSerial,
    MessageType::kSend2232Port,
    MessageType::kSend2SerialPort,
    MessageType::kStartUpLoadAlarm,
    MessageType::kStopUpLoadAlarm,
    MessageType::kAlarm,
    MessageType::kCaptureJpeg,
    // Maintenance: configuration files, formatting, upgrades and the log.
    MessageType::kGetConfigFile,
    MessageType::kSetConfigFile,
    MessageType::kStartFormat,
    MessageType::kGetFormatStatus,
    MessageType::kStopFormat,
    MessageType::kStartUpgrade,
    MessageType::kGetUpgradeStatus,
    MessageType::kGetUpgradeProgress,
    MessageType::kStopUpgrade,
    MessageType::kStartFindLog,
    MessageType::kStopFindLog,
    MessageType::kGetLogCount,
    MessageType::kGetLogContent,
    // Cameras, passive decoding, logos and the MAC address exchange.
    MessageType::kDiscovery,
    MessageType::kModifyIPC,
    MessageType::kStartMatrixPassiveDecode,
    MessageType::kStopMatrixPassiveDecode,
    MessageType::kUpLoadMatrixLogo,
    MessageType::kSwitchMatrixLogo,
    MessageType::kGetMatrixPassiveDecodeStatus,
    MessageType::kStartPassiveData,
    MessageType::kStopPassiveData,
    MessageType::kGetMacAddr,
    MessageType::kSetMacAddr,
};

std::string hex(unsigned type) {
    std::ostringstream text;
    text << std::hex << std::showbase << type;
    return text.str();
}

// A request added without its row, or without its place in the list above, would be tried by nothing.
TEST(RequestCatalogueRows, WithTheRequestsTriedElsewhereAreEveryMessageType) {
    const std::string declarations = test::readFile(MESSAGE_TYPES);
    const std::regex declared(R"(\bk\w+ = (0x[0-9A-F]+),)");
    std::set<std::string> missing, tried;
    for (std::sregex_iterator each(declarations.begin(), declarations.end(), declared), end; each != end; ++each) {
        if (const unsigned type = std::stoul(each->str(1), nullptr, 16); type != MessageType::kNone) {
            missing.insert(hex(type));
        }
    }
    ASSERT_FALSE(missing.empty()) << "no message type in " << MESSAGE_TYPES;
    for (const Row& row : catalogue::rows()) {
        tried.insert(hex(row.type));
    }
    for (const unsigned type : kTriedElsewhere) {
        EXPECT_TRUE(tried.insert(hex(type)).second) << hex(type) << " is tried twice";
    }
    for (const std::string& type : tried) {
        EXPECT_EQ(missing.erase(type), 1U) << type << " is no message type";
    }
    EXPECT_THAT(missing, testing::IsEmpty()) << "tried by nothing";
}

}  // namespace
