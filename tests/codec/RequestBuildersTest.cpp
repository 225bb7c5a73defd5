#include "Requests.h"

namespace {

using namespace wire;

constexpr VEXO_NET_DVR_TIME kBegin{2023, 1, 2, 3, 4, 5};
constexpr VEXO_NET_DVR_TIME kEnd{2023, 12, 31, 23, 59, 59};
const std::string kSpan = "BTM='20230102030405' ETM='20231231235959'";
constexpr int kIds[] = {7, -1};

TEST(RequestBuilders, LoginWritesTheMacByVersion) {
    const unsigned char mac[] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
    const unsigned char letters[] = {'a', 'b', 'c', 'd', 'e', 'f'};
    EXPECT_EQ(built(BUILD(CreateLoginReqXML, 1, "admin", "secret", 1, mac)),
              "<MESSAGE VERSION='1'><HEADER TYPE='4096'/>"
              "<PARAMETERS N='admin' P='secret' MAC='00:1a:2b:3c:4d:5e' PlayThreadDisable='1'/></MESSAGE>");
    expectRequests({
        {BUILD(CreateLoginReqXML, 0, "u", "", 0, letters), 0x1000,
         "<PARAMETERS N='u' P='' MAC='a:b:c:d:e:f' PlayThreadDisable='0'/>"},
        {BUILD(CreateLoginReqXML, 2, "u", "p", 0, mac), 0x1000, "<PARAMETERS/>"},
    });
}

TEST(RequestBuilders, PlainValuesTravelInOrder) {
    expectRequests({
        {BUILD(CreateMakeIFrameReqXML, 0, 1, 2), 0x2000, "<PARAMETERS TYPE='1' CH='2'/>"},
        {BUILD(CreatePTZControlReqXML, 0, 1, 2, 0, 4), 0x2001, "<PARAMETERS CH='1' CMD='2' STP='0' SPD='4'/>"},
        {BUILD(CreatePTZPresetReqXML, 0, 1, 2, 3), 0x2003, "<PARAMETERS CH='1' CMD='2' PN='3'/>"},
        {BUILD(CreatePTZCruiseReqXML, 0, 4, 5, 1, 2, 3), 0x2004, "<PARAMETERS CH='4' CMD='5' PARAM='16908291'/>"},
        {BUILD(CreatePTZTrackReqXML, 0, 1, 2), 0x2005, "<PARAMETERS CH='1' CMD='2'/>"},
        {BUILD(CreateCruiseArrayReqXML, 1, 2, 3), 0x2006, "<PARAMETERS CH='2' PARAM='3'/>"},
        {BUILD(CreatePTZ3DReqXML, 0, 1, 2, 3, 0xFFFFFFFF), 0x2008, "<PARAMETERS CH='1' X='2' Y='3' S='-1'/>"},
        {BUILD(CreatePTZProtocolV2ReqXML, 1, 2), 0x200A, "<PARAMETERS CH='2'/>"},
        {BUILD(CreateStartRecordReqXML, 0, 1, 2), 0x100C, "<PARAMETERS CH='1' TYPE='2'/>"},
        {BUILD(CreateStopRecordReqXML, 0, 1), 0x100D, "<PARAMETERS CH='1'/>"},
        {BUILD(CreateStartSerialReqXML, 0, 2), 0x100E, "<PARAMETERS TYPE='2'/>"},
        {BUILD(CreateStartFormatReqXML, 0, 3), 0x3003, "<PARAMETERS NO='3'/>"},
        {BUILD(CreateSetAlarmOutReqXML, 0, 2, 1), 0x300D, "<PARAMETERS CH='2' ST='1'/>"},
        {BUILD(CreateGetVideoEffectReqXML, 0, 2), 0x300E, "<PARAMETERS CH='2'/>"},
        {BUILD(CreateSetVideoEffectReqXML, 0, 2, -5), 0x300F, "<PARAMETERS CH='2' PARAM='-5'/>"},
        {BUILD(CreateGetChannelBitRateReqXML, 0, 2), 0x301D, "<PARAMETERS CH='2'/>"},
        {BUILD(CreateGetChannelsBitRateReqXML, 0, 5), 0x301E, "<PARAMETERS CH='5'/>"},
        {BUILD(CreateRecordStatusReqXML, 0), 0x301F, ""},
        {BUILD(CreateSetBFRateReqXML, 1, 2, 3, 4, 5), 0x3022, "<PARAMETERS CH='2' TYPE='3' BR='4' FR='5'/>"},
        {BUILD(CreateSetBFRateV2ReqXML, 1, 2, 3, 4, 5, 6), 0x3022,
         "<PARAMETERS CH0='2' CH1='3' TYPE='4' BR='5' FR='6'/>"},
        {BUILD(CreateFindFile4MonthlyReqXML, 1, 2024, 2, 29), 0x3025, "<PARAMETERS YEAR='2024' MONTH='2' DAY='29'/>"},
        {BUILD(CreateGetLogContentReqXML, 1, 500, 20), 0x3027, "<PARAMETERS STARTNO='500' COUNT='20'/>"},
        {BUILD(CreateRecordStatusV2ReqXML, 0), 0x3028, ""},
        {BUILD(CreateGetChannelsBitRateV2ReqXML, 0, 1, 2), 0x302B, "<PARAMETERS CH0='1' CH1='2'/>"},
        {BUILD(CreateNetProcolReqXML, 1, 2), 0x302F, "<PARAMETERS A='2'/>"},
        {BUILD(CreateGetVideoEffectV2ReqXML, 0, 2), 0x3030, "<PARAMETERS CH='2'/>"},
        {BUILD(CreateManagerHostProtocolArrayReqXML, 1), 0x3032, "<PARAMETERS/>"},
        {BUILD(CreateGetIPCProtocolListReqXML, 1), 0x3033, "<PARAMETERS/>"},
        {BUILD(CreateSensorIrisCalReqXML, 1, 2), 0x3034, "<PARAMETERS Channel='2'/>"},
        {BUILD(CreateSensorBadPixelDetectReqXML, 1, 2), 0x3035, "<PARAMETERS Channel='2'/>"},
        {BUILD(CreateDDNSServiceAbilityReqXML, 1), 0x3037, "<PARAMETERS/>"},
        {BUILD(CreateGetVGAModeAbilityReqXML, 1), 0x3038, "<PARAMETERS/>"},
        {BUILD(CreateGetVGAModeReqXML, 1), 0x3039, "<PARAMETERS/>"},
        {BUILD(CreateSensorIrisCalExReqXML, 1, 2), 0x3041, "<PARAMETERS Channel='2'/>"},
    });
    EXPECT_EQ(built(BUILD(CreateEnableAlarmReqXML, 0, 1, 2)),
              "<MESSAGE VERSION='1'><HEADER TYPE='12320'/><PARAMETERS EN='2'/></MESSAGE>");
}

TEST(RequestBuilders, RecordsTravelFieldByField) {
    const VEXO_NET_DVR_COLOR_V2 color{1, -2, 3, 4};
    const VEXO_NET_DVR_JPEGPARA jpeg{5, 6};
    const VEXO_NET_DVR_VGAPARAM mode{1920, 1080, 60, 0};
    VEXO_NET_DVR_RTSPCFG rtsp{0, 554, 1, {}};
    rtsp.byRes[52] = 9;
    std::vector<VEXO_NET_DVR_OSDCFG_V2> osd(2, {0, 3, 1, 2, 5, {}});
    std::memcpy(reinterpret_cast<char*>(osd.data()) + offsetof(VEXO_NET_DVR_OSDCFG_V2, szText), "North gate", 11);
    expectRequests({
        {BUILD(CreateSetVideoEffectV2ReqXML, 0, 7, &color), 0x3031, "<PARAMETERS CH='7' B='1' C='-2' S='3' H='4'/>"},
        {BUILD(CreateCaptureJpegReqXML, 0, 7, &jpeg), 0x3012, "<PARAMETERS CH='7' SIZE='5' QLTY='6'/>"},
        {BUILD(CreateSetVGAModeReqXML, 1, &mode), 0x3040, "<PARAMETERS Width='1920' Height='1080' Freq='60' Res='0'/>"},
        {BUILD(CreateSetRTSPReqXML, 0, &rtsp), 0x3011,
         "<PARAMETERS PORT='554' Enable='1'" + times(52, " Res#='0'", 1) + " Res53='9'/>"},
        {BUILD(CreateSetRTSPReqXML, 0, nullptr), 0x3011, "<PARAMETERS/>"},
        {BUILD(CreateSetOsdReqXML, 1, osd.data()), 0x3021, "<PARAMETERS CH='3' EN='1' LT='131077' C='North gate'/>"},
        {BUILD(CreateStartFindLogReqXML, 0, 1, 2, 3, &kBegin, &kEnd, 4), 0x301A,
         "<PARAMETERS MODE='1' MAJOR='2' MINOR='3' SMART='4' " + kSpan + "/>"},
    });
}

TEST(RequestBuilders, StartsNameTheirChildrenByVersion) {
    const VEXO_NET_DVR_STREAMREQ streams[] = {{1, 0x80000000, {}, nullptr, nullptr, nullptr, 0, 0},
                                              {2, 2, {}, "239.1.1.1", nullptr, nullptr, 0, 0}};
    const VEXO_NET_DVR_PLAYBACKREQ plays[] = {{1, kBegin, kEnd, {}, 0}, {2, kBegin, kEnd, {}, 0}};
    const VEXO_NET_DVR_PLAYBACKREQ_V3 together[] = {{1, kBegin, kEnd}, {2, kBegin, kEnd}};
    const VEXO_NET_DVR_FILEDOWNLOADREQ download{3, kBegin, kEnd, "a.avi", 0};
    VEXO_NET_DVR_FINDFILEREQ search{{1, 2, 3, 4, {}, kBegin, kEnd}, 0};
    std::memset(search.struCond.szCardSerial, 'x', sizeof search.struCond.szCardSerial);
    const std::string condition = " CH='1' TYPE='2' LOCK='3' NO='4' SN='" + std::string(32, 'x') + "' " + kSpan;
    const std::string dashed = " BTM='2023-01-02 03:04:05' ETM='2023-12-31 23:59:59'/>";
    expectRequests({
        {BUILD(CreateStartStreamReqXML, 1, streams, 2), 0x1003,
         "<PARAMETERS><ND0 C='1' M='-2147483648'/><ND1 C='2' M='2' IP4='239.1.1.1'/></PARAMETERS>"},
        {BUILD(CreateStartPlayBackReqXML, 0, plays, 2), 0x1005,
         "<PARAMETERS><ND0 CH='1' " + kSpan + "/><ND1 CH='2' " + kSpan + "/></PARAMETERS>"},
        {BUILD(CreateStartPlayBackReqXML, 1, plays, 2), 0x1005,
         "<PARAMETERS><ND CH='1' " + kSpan + "/><ND CH='2' " + kSpan + "/></PARAMETERS>"},
        {BUILD(CreateStartPlayBackReqXML, 2, plays, 2), 0x1005, "<PARAMETERS/>"},
        {BUILD(CreateStartPlayBack_V2ReqXML, 1, together, 2), 0x3042,
         "<PARAMETERS><CH00 CH='1'" + dashed + "<CH01 CH='2'" + dashed + "</PARAMETERS>"},
        {BUILD(CreateStartPlayBack_V2ReqXML, 0, together, 2), 0x3042, "<PARAMETERS/>"},
        {BUILD(CreateStartFileDownLoadReqXML, 1, &download, 1), 0x1008,
         "<PARAMETERS><ND0 CH='3' " + kSpan + "/></PARAMETERS>"},
        {BUILD(CreateStartFindFileReqXML, 0, &search, 1), 0x3000, "<PARAMETERS><ND0" + condition + "/></PARAMETERS>"},
        {BUILD(CreateStartFindFileReqXML, 1, &search, 1), 0x3000, "<PARAMETERS><ND" + condition + "/></PARAMETERS>"},
    });
}

TEST(RequestBuilders, StopsAndControlsListTheirHandles) {
    const PLAYBACKCONTROL pause{3, nullptr, 0};
    expectRequests({
        {BUILD(CreateStopStreamReqXML, 0, kIds, 2), 0x1004, "<PARAMETERS A0='7' A1='-1'/>"},
        {BUILD(CreateStopStreamReqXML, 0, nullptr, 0), 0x1004, "<PARAMETERS/>"},
        {BUILD(CreateStopPlayBackReqXML, 1, kIds, 2), 0x1007, "<PARAMETERS A0='7' A1='-1'/>"},
        {BUILD(CreateStopFileDownLoadReqXML, 1, kIds, 1), 0x1009, "<PARAMETERS A0='7'/>"},
        {BUILD(CreateStopFindFileReqXML, 1, kIds, 2), 0x3002, "<PARAMETERS CH0='7' CH1='-1'/>"},
        {BUILD(CreateStopPlayBack_V2ReqXML, 1, 9), 0x3043, "<PARAMETERS Handle='9'/>"},
        {BUILD(CreateControlPlayBackReqXML, 1, kIds, 2, &pause), 0x1006,
         "<PARAMETERS CMD='3'><HANDLE A0='7' A1='-1'/></PARAMETERS>"},
        {BUILD(CreateControlPlayBackReqXML, 2, kIds, 2, &pause), 0x1006, "<PARAMETERS CMD='3'/>"},
    });
}

TEST(RequestBuilders, PlaybackCommandChoosesItsParameter) {
    const int minusTwo = -2;
    const std::uint16_t volumeAndNeighbour[] = {40000, 1};
    struct Case {
        std::vector<std::uint32_t> commands;
        const void* input;
        std::uint32_t size;
        std::string first;
        std::string later;
    };
    const Case cases[] = {
        {{1, 2, 3, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 24, 25, 27}, &minusTwo, 4, " PARAM='-2'", " Param='-2'"},
        {{4, 6, 7, 8, 26}, &kEnd, 24, " PARAM='20231231235959'", " Param='2023-12-31 23:59:59'"},
        {{0, 18, 19, 21, 22, 23, 28}, &minusTwo, 4, "", " Param='-2'"},
        {{5}, &minusTwo, 4, "", ""},
        {{4}, &kEnd, 20, "", ""},
        {{1, 26}, nullptr, 24, "", ""},
        {{11}, volumeAndNeighbour, 2, " PARAM='40000'", " Param='40000'"},
    };
    for (const Case& row : cases) {
        for (const std::uint32_t command : row.commands) {
            const PLAYBACKCONTROL control{command, row.input, row.size};
            const std::string code = "='" + std::to_string(command) + "'";
            expectRequests({
                {BUILD(CreateControlPlayBackReqXML, 0, kIds, 1, &control), 0x1006,
                 "<PARAMETERS A0='7' CMD" + code + row.first + "/>"},
                {BUILD(CreateControlPlayBack_V2ReqXML, 1, 9, &control), 0x3044,
                 "<PARAMETERS Handle='9' Command" + code + row.later + "/>"},
            });
        }
    }
}

TEST(RequestBuilders, PayloadsTravelAsBase64WithTheirLength) {
    const char data[] = {'\0', '\xFF', 'a', 'b'};
    expectRequests({
        {BUILD(CreatePTZTransReqXML, 0, 1, data, 4), 0x2002, "<PARAMETERS CH='1' C='AP9hYg==' S='4'/>"},
        {BUILD(CreateSendSerialDataReqXML, 0, 1, data, 3), 0x100F, "<PARAMETERS CH='1' C='AP9h' S='3'/>"},
        {BUILD(CreateSend2232PortReqXML, 0, data, 2), 0x1011, "<PARAMETERS C='AP8=' S='2'/>"},
        {BUILD(CreateSend2SerialPortReqXML, 0, 1, 2, data, 3), 0x1012, "<PARAMETERS TYPE='1' SN='2' C='AP9h' S='3'/>"},
        {BUILD(CreateSendMessageReqXML, 0, 5, nullptr, 0), 0x6000, "<PARAMETERS CMD='5' C='' S='0'/>"},
        {BUILD(CreateSendRemoteControlReqXML, 0, 5, data, 0), 0x6001,
         "<PARAMETERS Command='5' Parameter='' Size='0'/>"},
        {BUILD(CreateSendRemoteControlReqXML, 0, 5, nullptr, 3), 0x6001, "<PARAMETERS Command='5'/>"},
        {BUILD(CreateRecvRemoteControlReqXML, 0, 5, data, 3), 0x6002,
         "<PARAMETERS Command='5' Parameter='AP9h' Size='3'/>"},
        {BUILD(CreateRecvRemoteControlReqXML, 0, 5, data, 0), 0x6002, "<PARAMETERS Command='5'/>"},
    });
}

TEST(RequestBuilders, AbilityTypeChoosesWhatTheInputMeans) {
    const char unterminated[] = {'a', 'b', 'c', 'd'};
    const int channel = 5;
    VEXO_NET_DVR_SUPPORT_QUERY query{1, 16, {}};
    query.dwRes[13] = 9;
    const std::string words = "' StartChan='1' Channel='16'" + times(13, " Res#='0'", 1) + " Res14='9'/>";
    expectRequests({
        {BUILD(CreateGetDeviceAbilityReqXML, 1, 0, unterminated, 3, 1), 0x300B,
         "<PARAMETERS TYPE='0' CONTENT='abc' SIZE='3'/>"},
        {BUILD(CreateGetDeviceAbilityReqXML, 1, 4, "ab", 3, 1), 0x300B, "<PARAMETERS TYPE='4' CONTENT='ab' SIZE='3'/>"},
        {BUILD(CreateGetDeviceAbilityReqXML, 1, 0x110, unterminated, 4, 1), 0x300B,
         "<PARAMETERS TYPE='272' VCATYPE='97' VCAMODE='98' Res1='99' Res2='100'/>"},
        {BUILD(CreateGetDeviceAbilityReqXML, 1, 0x400, &channel, 4, 1), 0x300B, "<PARAMETERS TYPE='1024' CH='4'/>"},
        {BUILD(CreateGetDeviceAbilityReqXML, 1, 0x600, &channel, 4, 1), 0x300B, "<PARAMETERS TYPE='1536' CH='5'/>"},
        {BUILD(CreateGetDeviceAbilityReqXML, 1, 0x800, &query, 64, 1), 0x300B, "<PARAMETERS TYPE='2048" + words},
        {BUILD(CreateGetDeviceAbilityReqXML, 1, 0x908, &query, 64, 1), 0x300B, "<PARAMETERS TYPE='2312" + words},
        {BUILD(CreateGetDeviceAbilityReqXML, 1, 0x803, &query, 64, 1), 0x300B, "<PARAMETERS TYPE='2051'/>"},
        {BUILD(CreateGetDeviceAbilityReqXML, 1, 0x900, &query, 60, 1), 0x300B, "<PARAMETERS TYPE='2304'/>"},
    });
}

TEST(RequestBuilders, EncodingAbilityReachesAllSixtyFourChannels) {
    const int channels[] = {0, 64, 65};
    expectRequests({
        {BUILD(CreateGetDeviceAbilityReqXML, 1, 0x401, &channels[1], 4, 1), 0x300B,
         "<PARAMETERS TYPE='1025' CH='63'/>"},
        {BUILD(CreateGetDeviceAbilityReqXML, 1, 0x400, &channels[0], 4, 0), 0x300B, "<PARAMETERS TYPE='1024' CH='0'/>"},
    });
    EXPECT_EQ(built(BUILD(CreateGetDeviceAbilityReqXML, 1, 0x400, &channels[0], 4, 1), 0), "");
    EXPECT_EQ(built(BUILD(CreateGetDeviceAbilityReqXML, 1, 0x401, &channels[2], 4, 1), 0), "");
    EXPECT_EQ(built(BUILD(CreateGetDeviceAbilityReqXML, 1, 0x400, nullptr, 4, 0), 0), "");
}

TEST(RequestBuilders, AudioLeavesOutUnusedEntries) {
    ENABLE_AUDIO_PARAM entries[256];
    std::fill(std::begin(entries), std::end(entries), ENABLE_AUDIO_PARAM{{1, 1, 1}, 3});
    EXPECT_THAT(built(BUILD(CreateEnableAudioReqXML, 1, entries), 0), testing::HasSubstr("<PARAMETERS/>"));
    entries[255] = {{4, 5, 6}, 0};
    expectRequests({{BUILD(CreateEnableAudioReqXML, 1, entries), 0x302D,
                     "<PARAMETERS><CH A0='4' A1='5' A2='6' A3='0'/></PARAMETERS>"}});
}

TEST(RequestBuilders, MissingArgumentsAreRefused) {
    const unsigned char bytes[6] = {};
    const VEXO_NET_DVR_PLAYBACKREQ play{};
    const std::function<int(TiXmlDocument&)> refused[] = {
        BUILD(CreateLoginReqXML, 1, "u", nullptr, 0, bytes),
        BUILD(CreateStartStreamReqXML, 1, nullptr, 1),
        BUILD(CreateStartPlayBackReqXML, 1, &play, 0),
        BUILD(CreateStopStreamReqXML, 0, nullptr, 1),
        BUILD(CreateStopPlayBackReqXML, 1, nullptr, 0),
        BUILD(CreateControlPlayBackReqXML, 0, kIds, 1, nullptr),
        BUILD(CreateControlPlayBack_V2ReqXML, 1, 1, nullptr),
        BUILD(CreateStartFindLogReqXML, 0, 0, 0, 0, &kBegin, nullptr, 0),
        BUILD(CreateCaptureJpegReqXML, 0, 1, nullptr),
        BUILD(CreateSend2232PortReqXML, 0, bytes, 0),
        BUILD(CreatePTZTransReqXML, 0, 1, nullptr, 4),
        BUILD(CreatePTZTransReqXML, 0, 1, bytes, -1),
    };
    for (const auto& build : refused) {
        EXPECT_EQ(built(build, 0), "") << "row " << &build - refused;
    }
    EXPECT_EQ(built(BUILD(CreateSetOsdReqXML, 1, nullptr), 0), "<MESSAGE VERSION='1'><HEADER TYPE='12321'/></MESSAGE>");
}

}  // namespace
