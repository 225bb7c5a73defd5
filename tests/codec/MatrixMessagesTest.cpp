#include "Requests.h"

namespace {

using namespace wire;
using testing::FieldsAre;
using Codec = CCAPStructureWrapper;

constexpr unsigned char kStale = 0x55;

const VEXO_NET_DVR_MATRIX_MEDIA_SERVER kServer{1, {0, 0, 0}, {"10.0.0.1", "::1"}, 554, 2, {}};
const VEXO_NET_DVR_MATRIX_DEVICE_CHANNEL kDevice{{"10.0.0.2", "::2"}, 8000, 3, 4, 5, 6, {}, "admin", "pw"};
const std::string kSource =
    "<StreamMediaServer StreamMediaServerValid='1' Res11='0' Res12='0' Res13='0' Ipv4='10.0.0.1' Ipv6='::1' Port='554' "
    "TransmitType='2'" +
    times(69, " Res2#='0'", 1) +
    "/><DevChanInfo Ipv4='10.0.0.2' Ipv6='::2' Port='8000' Channel='3' TranProtocol='4' TransMode='5' FactoryType='6'" +
    times(70, " Res#='0'", 1) + " Name='admin' Password='pw'/>";

constexpr VEXO_NET_DVR_TIME kBegin{2024, 1, 2, 3, 4, 5};
constexpr VEXO_NET_DVR_TIME kEnd{2025, 6, 7, 8, 9, 10};
const std::string kSpan =
    "<BeginTime Year='2024' Month='1' Day='2' Hour='3' Minute='4' Second='5'/>"
    "<EndTime Year='2025' Month='6' Day='7' Hour='8' Minute='9' Second='10'/>";

TEST(MatrixMessages, OnlyTheGetsOfOneChannelNameIt) {
    for (const unsigned type : {0x5002, 0x5003, 0x5004, 0x5006, 0x5007, 0x5008, 0x500A, 0x500B, 0x500E}) {
        expectRequests({{BUILD(CreateMatrixCommonReqXML, 0, type, 3), type, "<PARAMETERS Channel='3'/>"}});
    }
    for (const unsigned type : {0x5001, 0x5005, 0x5009, 0x500C, 0x500D, 0x5022}) {
        expectRequests({{BUILD(CreateMatrixCommonReqXML, 0, type, 3), type, ""}});
    }
}

TEST(MatrixMessages, Requests) {
    const VEXO_NET_DVR_PU_STREAM_CFG source{0, kServer, kDevice};
    const VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY play{0, "10.0.0.3", 8000, 2, 3, "admin", "pw", 4, kBegin, kEnd, "a.u7"};
    const VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL scaling{0, 1, {}};
    const VEXO_NET_DVR_MATRIX_PASSIVEMODE mode{1, 9000, {"10.0.0.4", "::4"}, 2, {}};
    const VEXO_NET_DVR_PASSIVEDECODE_CONTROL control{0, 2, 3};
    const VEXO_NET_DVR_DISP_LOGOCFG logo{10, 20, {}, 1, 2, {9}, 4096};
    const std::string passive = " Protocol='1' Port='9000' Type='2' Ipv4='10.0.0.4' Ipv6='::4'/>";
    expectRequests({
        {BUILD(CreateStartMatrixDynamicReqXML, 0, 7, &source), 0x5000,
         "<PARAMETERS Channel='7'>" + kSource + "</PARAMETERS>"},
        {BUILD(CreateStopMatrixDynamicReqXML, 0, 7), 0x5001, "<PARAMETERS Channel='7'/>"},
        {BUILD(CreateSetMatrixDecChannelEnableReqXML, 0, 0x5011, 7, 1), 0x5011, "<PARAMETERS Channel='7' Enable='1'/>"},
        {BUILD(CreateSetMatrixVideoStandardReqXML, 0, 7, 1), 0x5012, "<PARAMETERS Channel='7' VideoStandard='1'/>"},
        {BUILD(CreateSetMatrixPlayBackReqXML, 0, 7, &play), 0x5014,
         "<PARAMETERS DecChannel='7' Ipv4='10.0.0.3' Port='8000' Channel='2' Res='3' Name='admin' Password='pw' "
         "Model='4' FileName='a.u7'>" +
             kSpan + "</PARAMETERS>"},
        {BUILD(CreateControlMatrixPlayBackReqXML, 0, 7, 1, 2), 0x5015,
         "<PARAMETERS DecChannel='7' Command='1' Parameter='2'/>"},
        {BUILD(CreateSetMatrixDecChannelControlReqXML, 0, 7, &scaling), 0x5017,
         "<PARAMETERS Channel='7' DecChanScalStatus='1'" + times(67, " Res#='0'", 1) + "/>"},
        {BUILD(CreateStartMatrixPassiveDecodeReqXML, 0, 7, &mode), 0x5018, "<PARAMETERS Channel='7'" + passive},
        {BUILD(CreateStopMatrixPassiveDecodeReqXML, 0, 7), 0x5019, "<PARAMETERS Channel='7'/>"},
        {BUILD(CreateControlMatrixPassiveDecodeReqXML, 0, 7, &control), 0x501A,
         "<PARAMETERS Channel='7' Command='2' Parameter='3'/>"},
        {BUILD(CreateControlMatrixDisplayReqXML, 0, 7, 1, 2), 0x501B,
         "<PARAMETERS Channel='7' Command='1' Parameter='2'/>"},
        {BUILD(CreateUpLoadMatrixLogoReqXML, 0, 7, &logo), 0x501D,
         "<PARAMETERS Channel='7' CorordinateX='10' CorordinateY='20'" + times(8, " Res1#='0'", 1) +
             " Flash='1' Translucent='2' LogoSize='4096'/>"},
        {BUILD(CreateSwitchMatrixLogoReqXML, 0, 7, 1), 0x501E, "<PARAMETERS Channel='7' Switch='1'/>"},
        {BUILD(CreateMatrixPassiveDecodeStatusReqXML, 0, 7), 0x501F, "<PARAMETERS Channel='7'/>"},
        {BUILD(CreateStartPassiveDataReqXML, 0, &mode), 0x5020, "<PARAMETERS" + passive},
        {BUILD(CreateStopPassiveDataReqXML, 0, -1), 0x5021, "<PARAMETERS Handle='-1'/>"},
    });
    EXPECT_EQ(built(BUILD(CreateStartMatrixDynamicReqXML, 0, 7, nullptr), 0), "");
}

TEST(MatrixMessages, LoopCarriesAllSixtyFourSources) {
    VEXO_NET_DVR_MATRIX_LOOP_DECINFO loop{31512, 30, {}, {}};
    std::fill(std::begin(loop.struSource), std::end(loop.struSource),
              VEXO_NET_DVR_MATRIX_LOOP_SOURCE{1, kServer, kDevice});
    const std::string xml = "<PARAMETERS Channel='7' PoolTime='30'" + times(16, " Res#='0'", 1) + ">" +
                            times(64, "<ChanInfo# A='1'>" + kSource + "</ChanInfo#>", 1) + "</PARAMETERS>";
    expectRequests({{BUILD(CreateSetMatrixLoopDecChannelInfoReqXML, 0, 7, &loop), 0x500F, xml}});

    auto read = filledWith<VEXO_NET_DVR_MATRIX_LOOP_DECINFO>(kStale);
    ASSERT_EQ(Codec::XML2GetMatrixLoopDecChannelInfoRes(Answer(xml), &read), 1);
    EXPECT_TRUE(bytesOf(read) == bytesOf(loop));
}

TEST(MatrixMessages, DisplayOutputInBothDirections) {
    const VEXO_NET_DVR_VGA_DISP_CHAN_CFG display{48, 1, 2, 3, 4, 16, {5}, 6, 7, {8}, {0, 9}};
    const std::string xml =
        "<PARAMETERS Channel='1' Audio='1' AudioWindowIndex='2' VgaResolution='3' VideoFormat='4' WindowMode='16' "
        "EnlargeStatus='6' EnlargeSubWindowIndex='7' JoinDecChan1='5'" +
        times(15, " JoinDecChan#='0'", 2) + " JoinDecoderId1='8'" + times(15, " JoinDecoderId#='0'", 2) +
        " Res1='0' Res2='9'/>";
    expectRequests({{BUILD(CreateSetMatrixDisplayConfigReqXML, 0, 1, &display), 0x5016, xml}});

    VEXO_NET_DVR_VGA_DISP_CHAN_CFG read{};
    ASSERT_EQ(Codec::XML2GetMatrixDispChannelConfigRes(Answer(xml), &read), 1);
    EXPECT_EQ(bytesOf(read), bytesOf(display));
}

TEST(MatrixMessages, TransparentChannelsKeepAbsentTexts) {
    VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG config{0, 1, 2, {3, 4}, {}};
    std::fill(
        std::begin(config.struChannel), std::end(config.struChannel),
        VEXO_NET_DVR_MATRIX_TRAN_CHANNEL{1, 2, 3, 9, {"10.0.0.5", "::5"}, 80, 4, 9, {5, 6, 7, 8, 1, {}}, "u", "p", {}});
    const std::string entry =
        "<TranInfo# Enable='1' LocalSerial='2' RemoteSerial='3' Established='4' Ipv4='10.0.0.5' Ipv6='::5' Port='80' "
        "Name='u' Password='p'><TTY BaudRate='5' DataBit='6' StopBit='7' Parity='8' FlowControl='1'/></TranInfo#>";
    expectRequests(
        {{BUILD(CreateSetMatrixTransChannelConfigReqXML, 0, &config), 0x5013,
          "<PARAMETERS DualCh232='1' DualCh485='2' Res1='3' Res2='4'>" + times(64, entry, 1) + "</PARAMETERS>"}});

    ASSERT_EQ(
        Codec::XML2GetMatrixTarnChannelInfoRes(Answer("<PARAMETERS><TranInfo3 Ipv6='::6'/></PARAMETERS>"), &config), 1);
    const auto& third = config.struChannel[2];
    EXPECT_STREQ(third.struAddress.szIpV4, "10.0.0.5");
    EXPECT_STREQ(third.struAddress.szIpV6, "::6");
    EXPECT_THAT(std::tie(config.dwSize, third.wPort, third.struTty.byBaudRate, config.struChannel[1].wPort),
                FieldsAre(14344, 0, 5, 80));
}

TEST(MatrixMessages, ChannelInformation) {
    auto info = filledWith<VEXO_NET_DVR_MATRIX_DEC_CHAN_INFO>(kStale);
    Answer answer(
        "<PARAMETERS StreamMode='2' DecStatus='1' FileName='a.u7'><Passive TranProtocol='3' Port='4' Ipv4='10.0.0.6' "
        "Ipv6='' StreamType='5' Res1='6'/>" +
        kSpan + kSource + "</PARAMETERS>");
    ASSERT_EQ(Codec::XML2GetMatrixDecChannelInfoRes(answer, &info), 1);
    const VEXO_NET_DVR_MATRIX_DEC_CHAN_INFO expected{
        864, kServer, kDevice, 1, kBegin, kEnd, "a.u7", 2, {3, 4, {"10.0.0.6", ""}, 5, {6}}, {}};
    EXPECT_EQ(bytesOf(info), bytesOf(expected));
}

TEST(MatrixMessages, WorkStatusSkipsAMissingEntry) {
    auto status = filledWith<VEXO_NET_DVR_DECODER_WORK_STATUS>(kStale);
    Answer answer(
        "<PARAMETERS AlarmInStatus32='1' AlarmOutStatus1='2' AudioInChanStatus='3' Res127='4'>"
        "<DecChanStatus6 DecodeStatus='1' StreamType='2' PacketType='3' RecvBufUsage='4' DecBufUsage='5' FpsDecV='6' "
        "FpsDecA='7' CpuLoad='8' Res11='9' DecodedV='10' DecodedA='11' ImageWidth='1920' ImageHeight='1080' "
        "VideoFormat='12' Res21='13'/>"
        "<DispChanStatus64 DispStatus='1' BVGA='2' VideoFormat='3' WindowMode='4' JoinDecChan1='5' FpsDisp1='6' "
        "Res21='7'/></PARAMETERS>");
    ASSERT_EQ(Codec::XML2GetMatrixWorkStatusRes(answer, &status), 1);
    EXPECT_THAT(
        std::tie(status.dwSize, status.byAlarmIn[31], status.byAlarmOut[0], status.byAudioIn, status.byRes[126]),
        FieldsAre(7876, 1, 2, 3, 4));
    EXPECT_EQ(bytesOf(status.struDecoder[4]), std::string(52, kStale));
    EXPECT_EQ(bytesOf(status.struDecoder[5]),
              bytesOf(VEXO_NET_DVR_MATRIX_DECODER_STATE{1, 2, 3, 4, 5, 6, 7, 8, {9}, 10, 11, 1920, 1080, 12, {13}}));
    EXPECT_EQ(bytesOf(status.struDisplay[63]), bytesOf(VEXO_NET_DVR_MATRIX_DISPLAY_STATE{1, 2, 3, 4, {5}, {6}, {7}}));
}

TEST(MatrixMessages, SmallAnswersAndTheirDefaults) {
    Answer answer(
        "<PARAMETERS IsLinked='1' StreamCpRate='2' FileLen='3' FilePosition='4' Duration='5' PlayTime='6' IFrames='7' "
        "DataType='8' Status='9' A='10'/>");
    VEXO_NET_DVR_MATRIX_DEC_CHAN_STATUS link{};
    EXPECT_EQ(Codec::XML2GetMatrixDecChannelStatusRes(answer, &link), 1);
    EXPECT_THAT(link, FieldsAre(76, 1, 2, testing::Each(0)));
    auto play = filledWith<VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY_STATUS>(kStale);
    EXPECT_EQ(Codec::XML2GetMatrixPlayBackStatusRes(answer, &play), 1);
    EXPECT_THAT(play, FieldsAre(100, 3, 4, 5, 6, 7, 8, testing::Each(kStale)));
    auto scaling = filledWith<VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL>(kStale);
    EXPECT_EQ(Codec::XML2GetMatrixDecChannelControlRes(Answer(""), &scaling), 0);
    EXPECT_EQ(Codec::XML2GetMatrixDecChannelControlRes(answer, &scaling), 1);
    EXPECT_THAT(scaling, FieldsAre(72, 0, testing::Each(0)));

    int status = 0, decode = 0, data = 0;
    EXPECT_EQ(Codec::XML2GetPassiveDecodeStatusRes(answer, &status), 1);
    EXPECT_EQ(Codec::XML2StartMatrixPassiveDecodeRes(answer, &decode), 1);
    EXPECT_EQ(Codec::XML2StartPassiveDataRes(answer, &data), 1);
    EXPECT_THAT(std::tie(status, decode, data), FieldsAre(9, 10, -1));
}

}  // namespace
