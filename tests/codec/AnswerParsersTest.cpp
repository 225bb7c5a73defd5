#include <algorithm>
#include <functional>
#include <memory>

#include "Wire.h"
#include "vexo_util.h"

namespace {

using namespace wire;
using testing::Each;
using testing::ElementsAre;
using Codec = CCAPStructureWrapper;

constexpr unsigned char kStale = 0x55;
constexpr std::uint32_t kStaleWord = 0x55555555;

struct Login {
    int read(const std::string& parameters) {
        return Codec::XML2LoginRes(Answer(parameters), serverVersion, port, &device, text1, text2, mac, value, date,
                                   playBackVersion);
    }

    VEXO_NET_DVR_DEVICECFG device{};
    char text1[16] = "";
    char text2[16] = "kept";
    unsigned char mac[6] = {};
    unsigned short port = 0;
    unsigned value = 0;
    int serverVersion = -7;
    int date = 0;
    int playBackVersion = 0;
};

TEST(AnswerParsers, LoginIsReadByPosition) {
    Login login;
    ASSERT_EQ(login.read("<PARAMETERS a='Yard' b='SN1' c='a text longer than fifteen' d='00:1a:2b:3c:4d:5e' e='5' "
                         "f='16908588' g='7' h='8' i='9' j='10' k='11' l='12' m='16909060' n='84281096' o='151653132' "
                         "p='219025168' q='17' r='8000' s='two' t='4294967295' u='21' v='22'/>"),
              1);
    EXPECT_STREQ(login.device.szDeviceName, "Yard");
    EXPECT_STREQ(login.device.szSerialNumber, "SN1");
    EXPECT_STREQ(login.text1, "a text longer t");
    EXPECT_STREQ(login.text2, "two");
    EXPECT_THAT(login.mac, ElementsAre(0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E));
    const std::string device = bytesOf(login.device);
    EXPECT_EQ(device.substr(36, 8), std::string("\5\0\0\0\1\2\x2C\1", 8));
    EXPECT_EQ(device.substr(92, 24), std::string("\7\0\0\0\10\0\0\0\11\0\0\0\12\0\0\0\13\0\0\0\14\0\0\0", 24));
    EXPECT_EQ(device.substr(116), "\1\2\3\4\5\6\7\10\11\12\13\14\15\16\17\20");
    EXPECT_THAT(std::tie(login.serverVersion, login.port, login.value, login.date, login.playBackVersion),
                testing::FieldsAre(17, 8000, 0xFFFFFFFF, 21, 22));
}

TEST(AnswerParsers, ShortLoginKeepsTheRest) {
    Login login;
    EXPECT_EQ(login.read(""), 0);
    EXPECT_EQ(login.device.dwSize, 0u);
    ASSERT_EQ(login.read("<PARAMETERS a='n' b='s' c='t' d='01:02' e='5'/>"), 1);
    EXPECT_EQ(login.device.dwSize, 132u);
    EXPECT_EQ(login.device.dwDeviceID, 5u);
    EXPECT_EQ(login.serverVersion, -7);
    EXPECT_STREQ(login.text2, "kept");
}

TEST(AnswerParsers, HandlesStayInsideTheirArrays) {
    Answer many("<PARAMETERS" + times(300, " A#='#'") + "/>");
    int streams[256] = {};
    EXPECT_EQ(Codec::XML2StartStreamRes(many, streams), 1);
    EXPECT_EQ(streams[255], 255);
    int ids[] = {-1, -1, -1};
    EXPECT_EQ(Codec::XML2StartPlayBackRes(many, ids, 2), 1);
    EXPECT_THAT(ids, ElementsAre(0, 1, -1));
    EXPECT_EQ(Codec::XML2ControlPlayBackRes(Answer("<PARAMETERS Z='9'/>"), ids, 3), 1);
    EXPECT_THAT(ids, ElementsAre(9, 1, -1));
    EXPECT_EQ(Codec::XML2ControlPlayBackRes(many, ids, 0), 0);

    int handle = 5;
    EXPECT_EQ(Codec::XML2StartPlayBack_V2Res(many, &handle), 0);
    EXPECT_EQ(handle, 5);
    EXPECT_EQ(Codec::XML2StartPlayBack_V2Res(Answer("<PARAMETERS A='1' Handle='0'/>"), &handle), 1);
    EXPECT_EQ(handle, 0);
}

TEST(AnswerParsers, CruisePointsByNameOrPosition) {
    auto cruise = filledWith<VEXO_NET_DVR_CRUISE_RET>(kStale);
    const std::string parameters = "<PARAMETERS A3='16909060'/>";
    ASSERT_EQ(Codec::XML2GetCruiseArrayRes(Answer(parameters, 0), &cruise), 1);
    EXPECT_EQ(bytesOf(cruise), std::string(12, '\0') + "\1\2\3\4" + std::string(112, '\0'));
    ASSERT_EQ(Codec::XML2GetCruiseArrayRes(Answer(parameters, 1), &cruise), 1);
    EXPECT_EQ(bytesOf(cruise), "\1\2\3\4" + std::string(124, '\0'));
}

TEST(AnswerParsers, PtzProtocolsAreCutToTheList) {
    auto list = filledWith<VEXO_NET_DVR_PTZCFG>(kStale);
    Answer many("<PARAMETERS n='500'><X a='9'/><PTZ a='0' b='first'/>" + times(250, "<Y a='#' b='p#'/>", 1) +
                "</PARAMETERS>");
    ASSERT_EQ(Codec::XML2GetPTZProtocolArrayRes(many, &list), 1);
    EXPECT_EQ(list.dwSize, 7216u);
    EXPECT_EQ(list.dwCount, 200u);
    EXPECT_STREQ(list.struProtocol[0].szName, "first");
    EXPECT_EQ(list.struProtocol[199].dwType, 199u);

    Answer named("<PARAMETERS TOTAL='2'><PTZ2 T='3'/><PTZ1 N='two' T='2'/></PARAMETERS>", 0);
    ASSERT_EQ(Codec::XML2GetPTZProtocolArrayRes(named, &list), 1);
    EXPECT_STREQ(list.struProtocol[0].szName, "");
    EXPECT_STREQ(list.struProtocol[1].szName, "two");
    EXPECT_EQ(list.struProtocol[2].dwType, 0u);

    ASSERT_EQ(Codec::XML2GetPTZProtocolArrayRes(Answer("<PARAMETERS n='-1'><PTZ a='1'/></PARAMETERS>"), &list), 1);
    EXPECT_EQ(list.dwCount, 0u);
}

TEST(AnswerParsers, WorkStateKeepsDisksAndChannelsApart) {
    VEXO_NET_DVR_WORKSTATE state{};
    Answer answer(
        "<PARAMETERS a='1' b='32769' c='4' d='2' e='84279296'><HD a='100' b='40' c='1'/><X a='200'/>"
        "<CH a='16909060' b='2048' c='3' d='1'><IP a='10.0.0.1'/><IP a='10.0.0.2'/></CH>"
        "<Y a='0' b='512'/><AI a='1' b='1'/></PARAMETERS>");
    ASSERT_EQ(Codec::XML2GetWorkStatusRes(answer, &state), 1);

    VEXO_NET_DVR_WORKSTATE expected{};
    expected.dwDeviceState = 1;
    expected.byAlarmIn[0] = expected.byAlarmIn[15] = expected.byAlarmOut[2] = 1;
    expected.dwDisplayState = 2;
    expected.byExtraState[0] = 5;
    expected.byExtraState[1] = 6;
    expected.struDisk[0] = {100, 40, 1};
    expected.struDisk[1].dwVolume = 200;
    expected.struChannel[0] = {{1, 2, 3, 4}, 2048, 1, {{"10.0.0.1", ""}}, 3, {}};
    expected.struChannel[1].dwBitRate = 512;
    EXPECT_TRUE(bytesOf(state) == bytesOf(expected));
}

TEST(AnswerParsers, WorkStateOfVersionZeroGoesByName) {
    VEXO_NET_DVR_WORKSTATE state{};
    const std::string parameters =
        "<PARAMETERS DISP='2' AO='1' ST='3'><CH15 LNK='2' BR='64'><IP1 IP4='10.0.0.2'/><IP2 "
        "IP4='10.0.0.3'/></CH15><HD7 FS='9'/></PARAMETERS>";
    ASSERT_EQ(Codec::XML2GetWorkStatusRes(Answer(parameters, 2), &state), 1);
    EXPECT_EQ(state.dwDeviceState, 0u);
    ASSERT_EQ(Codec::XML2GetWorkStatusRes(Answer(parameters, 0), &state), 1);
    EXPECT_EQ(state.dwDeviceState, 3u);
    EXPECT_EQ(state.struDisk[7].dwFreeSpace, 9u);
    EXPECT_STREQ(state.struChannel[15].struClient[1].szIpV4, "10.0.0.2");
    EXPECT_STREQ(state.struChannel[15].struClient[2].szIpV4, "");
}

TEST(AnswerParsers, LaterWorkStatesTakeAlarmInputsFromAChild) {
    const std::string parameters = "<PARAMETERS a='1' b='8' c='2'>" + times(10, "<HD a='#'/>") + "<AI" +
                                   times(70, " a#='#'") + "/><CH a='0' b='0' c='0' d='0'>" +
                                   times(8, "<IP a='10.0.0.#'/>") + "</CH></PARAMETERS>";
    const auto second = std::make_unique<VEXO_NET_DVR_WORKSTATE_V2>();
    ASSERT_EQ(Codec::XML2GetWorkStatusV2Res(Answer(parameters, 0), second.get()), 1);
    EXPECT_EQ(second->dwDeviceState, 0u);
    ASSERT_EQ(Codec::XML2GetWorkStatusV2Res(Answer(parameters, 1), second.get()), 1);
    EXPECT_EQ(second->byAlarmIn[63], 63);
    EXPECT_THAT(second->byAlarmOut, ElementsAre(0, 0, 0, 1));
    EXPECT_EQ(second->dwDisplayState, 2u);
    EXPECT_STREQ(second->struChannel[0].struClient[5].szIpV4, "10.0.0.5");

    const auto third = std::make_unique<VEXO_NET_DVR_WORKSTATE_V3>();
    ASSERT_EQ(Codec::XML2GetWorkStatusV3Res(Answer(parameters, 0), third.get()), 1);
    EXPECT_EQ(third->struDisk[9].dwVolume, 9u);
    EXPECT_EQ(bytesOf(third->struDisk[10]), std::string(12, '\0'));
}

TEST(AnswerParsers, NamedValuesKeepWhatIsAbsent) {
    Answer answer("<PARAMETERS ST='5' POS='40' SBR='2' MBR63='9' SBR0='8' VE='16909060' PORT='554' Res53='7'/>", 3);
    int disk = -1, progress = -1, state = -1;
    EXPECT_EQ(Codec::XML2GetFormatStatusRes(answer, &disk, &progress, &state), 1);
    EXPECT_THAT(std::tie(disk, progress, state), testing::FieldsAre(-1, 40, 5));

    int mainRates[64] = {1}, subRates[64] = {};
    EXPECT_EQ(Codec::XML2GetChannelBitRateRes(answer, mainRates[0], subRates[1]), 1);
    EXPECT_EQ(Codec::XML2GetChannelsBitRateV2Res(answer, mainRates, subRates), 1);
    EXPECT_THAT(std::tie(mainRates[0], mainRates[63], subRates[0], subRates[1]), testing::FieldsAre(1, 9, 8, 2));

    VEXO_NET_DVR_ALARMOUTSTATUS outputs{{0, 1, 0, 1}};
    EXPECT_EQ(Codec::XML2GetAlarmOutStatusRes(answer, &outputs), 1);
    EXPECT_THAT(outputs.byOutput, ElementsAre(1, 0, 1, 0));

    VEXO_NET_DVR_COLOR color{};
    EXPECT_EQ(Codec::XML2GetVideoEffectRes(answer, &color), 1);
    EXPECT_EQ(bytesOf(color), "\1\2\3\4");

    auto rtsp = filledWith<VEXO_NET_DVR_RTSPCFG>(kStale);
    EXPECT_EQ(Codec::XML2RTSPCfgRes(answer, &rtsp), 1);
    EXPECT_THAT(std::tie(rtsp.dwSize, rtsp.wPort, rtsp.byEnable, rtsp.byRes[52]),
                testing::FieldsAre(60, 554, kStale, 7));
}

TEST(AnswerParsers, PositionalValuesIgnoreNames) {
    Answer answer("<PARAMETERS H='4294967295' B='2' C='3'/>", 0);
    unsigned first = 0, second = 0;
    EXPECT_EQ(Codec::XML2GetRecordStatusV2Res(answer, &first, &second), 1);
    EXPECT_THAT(std::tie(first, second), testing::FieldsAre(0xFFFFFFFF, 2));
    VEXO_NET_DVR_COLOR_V2 color{0, 0, 0, 9};
    EXPECT_EQ(Codec::XML2GetVideoEffectV2Res(answer, &color), 1);
    EXPECT_THAT(color, testing::FieldsAre(-1, 2, 3, 9));
    char protocol[5] = "";
    int value = 0;
    EXPECT_EQ(Codec::XML2GetNetProtocolRes(answer, protocol, &value, sizeof protocol), 1);
    EXPECT_STREQ(protocol, "4294");
    EXPECT_EQ(value, 2);
}

TEST(AnswerParsers, SensorAndVgaValuesDefaultToZero) {
    Answer answer(
        "<PARAMETERS StopThreshold='4' IrisStop='6' Height='768' Count='9'><A Width='1'/><B Freq='2'/></PARAMETERS>");
    int pixels = -1, threshold = -1, iris = -1;
    EXPECT_EQ(Codec::XML2SensorBadPixelDetectRes(answer, &pixels, &threshold), 1);
    EXPECT_EQ(Codec::XML2SensorIrisCalExRes(answer, &iris), 1);
    EXPECT_THAT(std::tie(pixels, threshold, iris), testing::FieldsAre(0, 4, 6));

    std::vector<VEXO_NET_DVR_VGAPARAM> modes(3, {7, 7, 7, 7});
    EXPECT_EQ(Codec::XML2GetVGAModeRes(answer, modes.data()), 1);
    EXPECT_THAT(modes[0], testing::FieldsAre(0, 768, 0, 0));
    unsigned count = 0;
    EXPECT_EQ(Codec::XML2GetVGAModeAbilityRes(answer, modes.data(), 3, &count), 1);
    EXPECT_EQ(count, 3u);
    EXPECT_THAT(modes, ElementsAre(testing::FieldsAre(1, 0, 0, 0), testing::FieldsAre(0, 0, 2, 0),
                                   testing::FieldsAre(7, 7, 7, 7)));
}

TEST(AnswerParsers, CameraProtocolNameMayFillItsField) {
    auto list = filledWith<VEXO_NET_DVR_IPC_PROTO_LIST>(kStale);
    Answer answer(
        "<PARAMETERS ProtocolNum='2' Res8='8'><Protocol128 Res15='3' Res1='2' Enable='1' "
        "Describe='0123456789abcdefgh' ProtocolType='5'/><Protocol1/></PARAMETERS>");
    ASSERT_EQ(Codec::XML2GetIPCProtocolListRes(answer, &list), 1);
    EXPECT_THAT(std::tie(list.dwSize, list.dwCount, list.byRes[0], list.byRes[7]), testing::FieldsAre(4624, 2, 0, 8));
    EXPECT_EQ(bytesOf(list.struProtocol[0]), std::string(36, '\0'));
    EXPECT_EQ(list.struProtocol[1].dwType, kStaleWord);
    EXPECT_EQ(bytesOf(list.struProtocol[127]),
              std::string("\5\0\0\0", 4) + "0123456789abcdef\1\2" + std::string(13, '\0') + "\3");
}

TEST(AnswerParsers, HostProtocolsAreCutToTheirRoom) {
    std::vector<VEXO_NET_DVR_NET_MANAGERHOST_PROTOCOL> hosts(4);
    unsigned count = 0;
    Answer protocols("<PARAMETERS>" +
                         times(10, "<H a='#' b='5' c='6' d='host#'>" + times(9, "<I a='label#'/>") + "</H>") +
                         "</PARAMETERS>",
                     0);
    ASSERT_EQ(Codec::XML2GetManagerHostProtocolArrayRes(protocols, hosts.data(), 4, &count), 1);
    EXPECT_EQ(count, 4u);
    EXPECT_THAT(hosts[3].dwValue, ElementsAre(3, 5, 6));
    EXPECT_STREQ(hosts[3].szName, "host3");
    EXPECT_STREQ(hosts[3].szLabel[7], "label7");
}

// The entries of a list that a reader filled: those that are no longer all `untouched` bytes.
template <class Entry, std::size_t N>
std::size_t changed(const Entry (&entries)[N], unsigned char untouched) {
    return std::count_if(std::begin(entries), std::end(entries), [untouched](const Entry& entry) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&entry);
        return std::any_of(bytes, bytes + sizeof entry, [untouched](unsigned char byte) { return byte != untouched; });
    });
}

using ListRead = std::pair<std::uint64_t, std::size_t>;  // the count stored, the entries filled

// A list that a configuration reader fills from `parameters`, over stale bytes: its count and how many entries it
// filled, `untouched` being what an entry that it did not fill holds.
template <class Record, class Count, class Entry, std::size_t N>
ListRead readList(unsigned type, const std::string& parameters, Count Record::*count, Entry (Record::*entries)[N],
                  unsigned char untouched = kStale) {
    auto record = filledWith<Record>(kStale);
    read(type, parameters, record);
    return {record.*count, changed(record.*entries, untouched)};
}

// A host walks a list by its count: the DDNS providers' count is cut to their array; the other lists keep the count
// that the device sent, whatever their array holds, and no reader goes past its array.
TEST(AnswerParsers, ListCountsAreCutOnlyForTheDdnsProviders) {
    const auto ddns = [](const std::string& parameters) {
        auto ability = filledWith<VEXO_NET_DVR_DDNSSERVICE_ABILITY>(kStale);
        EXPECT_EQ(Codec::XML2DDNSAbilityRes(Answer(parameters), &ability), 1);
        EXPECT_EQ(ability.dwSize, 21064u);
        EXPECT_THAT(ability.byRes, Each(kStale));
        return ListRead{ability.dwCount, changed(ability.struProvider, kStale)};
    };
    const auto provider = "<P a='#' b='name#' c='example.org' d='80' e='1'/>";
    const struct {
        const char* list;
        std::function<ListRead()> read;
        ListRead expected;
    } cases[] = {
        {"DDNS providers, fewer than the array",
         [&] { return ddns("<PARAMETERS x='1' Count='1000'>" + times(3, provider) + "</PARAMETERS>"); },
         {202, 3}},
        {"DDNS providers, more than the array",
         [&] { return ddns("<PARAMETERS Count='1000'>" + times(210, provider) + "</PARAMETERS>"); },
         {202, 202}},
        {"DDNS providers, a negative count",
         [&] { return ddns("<PARAMETERS Count='-1'>" + times(3, provider) + "</PARAMETERS>"); },
         {0, 0}},
        {"camera protocols",
         [] {
             auto list = filledWith<VEXO_NET_DVR_IPC_PROTO_LIST>(kStale);
             Codec::XML2GetIPCProtocolListRes(
                 Answer("<PARAMETERS ProtocolNum='500'><Protocol1 ProtocolType='1'/><Protocol128/></PARAMETERS>"),
                 &list);
             return ListRead{list.dwCount, changed(list.struProtocol, kStale)};
         },
         {500, 2}},
        {"channel names",
         [] {
             return readList(0x4081, "<PARAMETERS T='70'>" + times(70, "<CH A='Camera #'/>") + "</PARAMETERS>",
                             &VEXO_NET_DVR_CHANNAME_V2::dwChannelCount, &VEXO_NET_DVR_CHANNAME_V2::szName);
         },
         {70, 64}},
        {"network cards",
         [] {
             return readList(0x4050,
                             "<PARAMETERS NETWORKCARDNUM='9'><ETHARRAY>" + times(6, "<ETH0# MTU='1500'/>") +
                                 "</ETHARRAY></PARAMETERS>",
                             &VEXO_NET_DVR_NETCFG_MULTI::byCardCount, &VEXO_NET_DVR_NETCFG_MULTI::struCard);
         },
         {9, 4}},
        {"access points",
         [] {
             return readList(0x405E, "<PARAMETERS n='25'>" + times(25, "<any a='1' b='#' c='net#'/>") + "</PARAMETERS>",
                             &VEXO_NET_DVR_AP_INFO_LIST::dwCount, &VEXO_NET_DVR_AP_INFO_LIST::struAccessPoint);
         },
         {25, 20}},
        {"3G modems",
         [] {
             return readList(0x4063,
                             "<PARAMETERS n='300'>" + times(210, "<ND a='#' b='modem#' c='*99'/>") + "</PARAMETERS>",
                             &VEXO_NET_DVR_3GDEVICE_CFG::dwCount, &VEXO_NET_DVR_3GDEVICE_CFG::struDevice);
         },
         {300, 200}},
        {"disk health",
         [] {
             // The reader clears the entries that it does not fill.
             return readList(0x408E,
                             "<PARAMETERS Count='45'>" + times(45, "<DiskSmartAttr# ID='1'/>", 1) + "</PARAMETERS>",
                             &VEXO_NET_DVR_HDISK_SMARTATTR::dwCount, &VEXO_NET_DVR_HDISK_SMARTATTR::struAttr, 0);
         },
         {45, 30}},
    };
    for (const auto& [list, readList, expected] : cases) {
        EXPECT_EQ(readList(), expected) << list;
    }
}

TEST(AnswerParsers, LoggedInUsersInBothVersions) {
    std::vector users(32, filledWith<VEXO_NET_DVR_LOGINUSERINFO>(kStale));
    int count = 2;
    ASSERT_EQ(Codec::XML2GetLoginUserInfoRes(Answer("<PARAMETERS><U1 T='7'/><U2 T='8'/></PARAMETERS>", 0), &count,
                                             users.data()),
              1);
    EXPECT_EQ(count, 2);
    EXPECT_THAT(std::tie(users[1].iLoginTime, users[1].iLoginType, users[2].iLoginTime),
                testing::FieldsAre(7, 0, kStaleWord));
    EXPECT_THAT(users[1].struAddress.szIpV4, Each(0));

    Answer many("<PARAMETERS n='40'>" + times(40, "<U a='user#' b='1' c='1700000000' d='10.0.0.#'/>") +
                "</PARAMETERS>");
    ASSERT_EQ(Codec::XML2GetLoginUserInfoRes(many, &count, users.data()), 1);
    EXPECT_EQ(count, 32);
    EXPECT_EQ(bytesOf(users[31]), bytesOf(VEXO_NET_DVR_LOGINUSERINFO{"user31", 1700000000, 1, {"10.0.0.31", ""}}));
}

TEST(AnswerParsers, OneAccountStartsFromZero) {
    auto first = filledWith<VEXO_NET_DVR_USER_INFO>(kStale);
    Answer positional("<PARAMETERS a='4'" + times(9, " m#='0'") +
                      " b='2' c='admin' d='pw' e='' f='01:02:03:04:05:06'/>");
    ASSERT_EQ(Codec::XML2GetUserInfoRes(positional, &first), 1);
    EXPECT_STREQ(first.szUserName, "admin");
    EXPECT_EQ(first.byLocalRight[2], 1);
    EXPECT_THAT(first.byMacAddr, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(bytesOf(first).back(), '\0');

    auto second = filledWith<VEXO_NET_DVR_USER_INFO_V2>(kStale);
    const std::string parameters = "<PARAMETERS a='guest'><RR a='0' b='1'/></PARAMETERS>";
    ASSERT_EQ(Codec::XML2GetUserInfoV2Res(Answer(parameters, 0), &second), 1);
    EXPECT_EQ(bytesOf(second), std::string(840, '\0'));
    ASSERT_EQ(Codec::XML2GetUserInfoV2Res(Answer(parameters, 1), &second), 1);
    EXPECT_STREQ(second.szUserName, "guest");
    EXPECT_EQ(second.byRemoteRight[1], 1);
}

TEST(AnswerParsers, LogEntriesStopAtTheCallersCapacity) {
    std::vector<VEXO_NET_DVR_LOGV2> entries(2);
    int count = 0;
    Answer answer("<PARAMETERS n='30'>" +
                      times(30,
                            "<L a='2024-02-09 08:07:0#' b='3' c='#' d='panel' e='a remote user name' f='10.0.0.9' "
                            "g='1' h='2' i='3' j='4' k='5' l='6' m='16909060'/>") +
                      "</PARAMETERS>",
                  0);
    ASSERT_EQ(Codec::XML2GetLogContentRes(answer, entries.data(), &count, 2), 1);
    EXPECT_EQ(count, 30);
    const VEXO_NET_DVR_LOGV2 expected{
        {2024, 2, 9, 8, 7, 1}, 3, 1, "panel", "a remote user n", "10.0.0.9", 1, 2, 3, 4, 5, 6, {1, 2, 3, 4}};
    EXPECT_EQ(bytesOf(entries[1]), bytesOf(expected));
}

TEST(AnswerParsers, AbilityTypeChoosesTheReaderWithinTheBuffer) {
    const auto firstWord = [](int type, std::size_t size) {
        std::vector<std::uint32_t> buffer(size / 4);
        Answer answer("<PARAMETERS TYPE='" + std::to_string(type) +
                      "' TOTAL='1'><CH/><CH1 AbilityType='7'/></PARAMETERS>");
        EXPECT_EQ(Codec::XML2GetDeviceAbilityRes(answer, buffer.data(), size), 1);
        return buffer[0];
    };
    EXPECT_EQ(firstWord(0x200, 640), sizeof(VEXO_NET_DVR_MATRIX_ABILITY));
    EXPECT_EQ(firstWord(0x400, 427272), 160232u);
    EXPECT_EQ(firstWord(0x401, 427272), 427272u);
    EXPECT_EQ(firstWord(0x600, 160232), 160232u);
    EXPECT_EQ(firstWord(0x908, 640), 7u);
    EXPECT_EQ(firstWord(0x909, 640), 0u);
    EXPECT_EQ(firstWord(0x200, 64), 0u);
    EXPECT_EQ(firstWord(0x400, 640), 0u);
    EXPECT_EQ(firstWord(0x401, 160232), 0u);
}

TEST(AnswerParsers, ModemListIsReadFromParameters) {
    VEXO_NET_DVR_3GDEVICE_CFG list{};
    ASSERT_EQ(
        Codec::XML2Get3GDeviceArrayRes(Answer("<PARAMETERS COUNT='1'><ND TYPE='2' NAME='modem'/></PARAMETERS>"), &list),
        1);
    EXPECT_STREQ(list.struDevice[0].szName, "modem");
}

TEST(AnswerParsers, MessageSizeIsCutToWhatWasDecoded) {
    const std::pair<std::string, std::string> cases[] = {{"100000", "abcd"}, {"2", "ab"}, {"-1", ""}};
    unsigned command = 0, size = 0;
    unsigned char* payload = nullptr;
    for (const auto& [announced, expected] : cases) {
        Answer answer("<PARAMETERS CMD='9' CONTENT='YWJjZA==' SIZE='" + announced + "'/>");
        ASSERT_EQ(Codec::XML2SendMessageRes(answer, &command, &payload, &size), 1);
        EXPECT_EQ(command, 9u);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(payload), size), expected);
        vexo_free(payload);
    }
    EXPECT_EQ(Codec::XML2SendMessageRes(Answer("<PARAMETERS SIZE='4'/>"), &command, &payload, &size), 0);
}

TEST(AnswerParsers, RemoteControlPayloadFitsOrIsDropped) {
    struct Case {
        std::string attributes;
        int result;
        std::string buffer;
        unsigned size;
    };
    const Case cases[] = {
        {"Parameter='YWJj' Size='2'", 1, "ab..", 2},
        {"Parameter='YWJj' Size='4'", 1, "abc.", 3},
        {"Parameter='YWJj' Size='5'", 1, std::string(4, '\0'), 0},
        {"Parameter='YW!j' Size='3'", 0, "....", kUnreported},
        {"Size='3'", 0, "....", kUnreported},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.attributes);
        std::string buffer = "....";
        unsigned size = kUnreported;
        EXPECT_EQ(Codec::XML2RecvRemoteControlRes(Answer("<PARAMETERS " + expected.attributes + "/>"), buffer.data(), 4,
                                                  &size),
                  expected.result);
        EXPECT_EQ(buffer, expected.buffer);
        EXPECT_EQ(size, expected.size);
    }
}

TEST(AnswerParsers, NullOutputsAndMissingParameters) {
    Answer empty("<PARAMETERS/>");
    EXPECT_EQ(Codec::XML2GetWorkStatusRes(empty, nullptr), 1);
    EXPECT_EQ(Codec::XML2GetVGAModeAbilityRes(empty, nullptr, 1, nullptr), 1);
    EXPECT_EQ(Codec::XML2GetPTZProtocolArrayRes(empty, nullptr), 0);
    EXPECT_EQ(Codec::XML2StartPlayBackRes(empty, nullptr, 1), 0);

    Answer bare("", 2);
    auto cruise = filledWith<VEXO_NET_DVR_CRUISE_RET>(kStale);
    VEXO_NET_DVR_VGAPARAM mode{};
    EXPECT_EQ(Codec::XML2GetCruiseArrayRes(bare, &cruise), 0);
    EXPECT_EQ(cruise.byPoint[0][0], kStale);
    EXPECT_EQ(Codec::XML2GetVGAModeRes(bare, &mode), 0);
}

}  // namespace
