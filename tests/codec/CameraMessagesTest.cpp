#include <numeric>

#include "Requests.h"
#include "codec/Document.h"

namespace {

using namespace wire;
using testing::ElementsAre;
using testing::HasSubstr;
using Codec = CCAPStructureWrapper;

constexpr unsigned char kMac[] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
const VEXO_NET_DVR_IPV4 kSettings{{1, 2, 3, 4, 5, 6}, {}, 1, "10.0.0.9", "255.0.0.0", "10.0.0.1", "1.1.1.1", "2.2.2.2"};
const std::string kSettingsXml =
    "<ND MAC='01:02:03:04:05:06' DHCP='1' IP='10.0.0.9' MIP='255.0.0.0' GW='10.0.0.1' DNS1='1.1.1.1' DNS2='2.2.2.2'/>";

const VEXO_NET_DVR_DISCOVERYCFG kCamera{
    {"10.0.0.9", "255.0.0.0", "10.0.0.1", "1.1.1.1", "2.2.2.2", {1, 2, 3, 4, 5, 0xAB}, {}},
    {},
    {},
    8000,
    80,
    554,
    {},
    "SN1",
    "admin",
    "pw",
    "Dome",
    3,
    20240229,
    1,
    "Yard"};
const std::string kNoAddresses = " IP='' Mask='' GW='' DNS1='' DNS2='' MAC='00:00:00:00:00:00'/>";
const std::string kInterfaces =
    "<ETH IP='10.0.0.9' Mask='255.0.0.0' GW='10.0.0.1' DNS1='1.1.1.1' DNS2='2.2.2.2' MAC='01:02:03:04:05:ab'/><WIFI" +
    kNoAddresses + "<G3" + kNoAddresses;
const std::string kFirmware = "<Version Version='3' Date='20240229'/><Programs OldPrograms='1'/>";
const std::string kAttributeForm =
    "<PARAMETERS>" + kInterfaces +
    "<PORT Private='8000' HTTP='80' Rtsp='554'/><SN A='SN1'/><User U='admin' P='pw'/><Model A='Dome'/>" + kFirmware +
    "<DeviceName Name='Yard'/></PARAMETERS>";
const std::string kTextForm =
    "<PARAMETERS><SerialNo>SN1</SerialNo><DeviceType>Dome</DeviceType><DeviceName>Yard</DeviceName><User>admin</"
    "User><Password>pw</Password>" +
    kFirmware +
    "<Eth0><MacAddress>01:02:03:04:05:ab</MacAddress><LocalIp>10.0.0.9</LocalIp><NetMask>255.0.0.0</NetMask>"
    "<GateWay>10.0.0.1</GateWay><Dns1>1.1.1.1</Dns1><Dns2>2.2.2.2</Dns2></Eth0>"
    "<PrivatePort>8000</PrivatePort><HttpPort>80</HttpPort><RtspPort>554</RtspPort></PARAMETERS>";

TEST(CameraMessages, Requests) {
    expectRequests({
        {BUILD(CreateDiscoveryReqXML, 1), 0x1015, ""},
        {BUILD(CreateModifyIPCReqXML, 1, &kCamera), 0x1016, kAttributeForm},
        {BUILD(CreateModifyIPCV2ReqXML, 1, &kCamera), 0x1016, kTextForm},
        {BUILD(CreateGetMacAddrReqXML, 0), 0x7000, ""},
        {BUILD(CreateSetMacAddrReqXML, 0, kMac), 0x7001, "<PARAMETERS MAC='0x00:0x1a:0x2b:0x3c:0x4d:0x5e'/>"},
        {BUILD(CreateSearchIPCOnLanReqXML, 1, "239.255.255.250", 3702), 0x7002,
         "<PARAMETERS IP='239.255.255.250' PORT='3702'/>"},
        {BUILD(CreateSearchIPCOnWanReqXML, 1, "10.0.0.1", 65535), 0x7003, "<PARAMETERS IP='10.0.0.1' PORT='65535'/>"},
        {BUILD(CreateRemoteModifyIPCReqXML, 1, kMac, &kSettings), 0x7004,
         "<PARAMETERS><MAC MAC='00:1a:2b:3c:4d:5e'/>" + kSettingsXml + "</PARAMETERS>"},
        {BUILD(CreateQueryIPCOnLanReqXML, 1), 0x7005, "<PARAMETERS/>"},
        {BUILD(CreateQueryIPCOnWanReqXML, 1), 0x7006, "<PARAMETERS/>"},
    });
    EXPECT_EQ(built(BUILD(CreateSearchIPCOnWanReqXML, 1, nullptr, 80), 0), "");
    EXPECT_EQ(built(BUILD(CreateModifyIPCV2ReqXML, 1, nullptr), 0),
              "<MESSAGE VERSION='1'><HEADER TYPE='4118'/></MESSAGE>");
}

TEST(CameraMessages, BothDiscoveryFormsGiveTheCameraButOnlyWithSuccess) {
    for (const auto& [read, form] : {std::pair(&Codec::XML2DiscoveryConfigRes, kAttributeForm),
                                     std::pair(&Codec::XML2DiscoveryConfigV2Res, kTextForm)}) {
        VEXO_NET_DVR_DISCOVERYCFG camera{};
        for (const std::string result : {"", "<Result CODE='1'/>"}) {
            TiXmlDocument doc;
            TiXmlHandle refusal(&doc);
            ASSERT_TRUE(codec::parseDocument("<MESSAGE>" + result + form + "</MESSAGE>", doc));
            EXPECT_EQ(read(refusal, &camera), 0);
        }
        EXPECT_EQ(read(Answer(form), &camera), 1);
        EXPECT_EQ(bytesOf(camera), bytesOf(kCamera));
    }
}

TEST(CameraMessages, DiscoveredTextsAreCutAndTerminated) {
    const std::string tooLong(300, 'x');
    VEXO_NET_DVR_DISCOVERYCFG camera = kCamera;
    Answer attributes(
        "<PARAMETERS><ETH b='" + tooLong + "' a='255.255.0.0'/><DeviceName a='" + tooLong + "'/></PARAMETERS>", 0);
    ASSERT_EQ(Codec::XML2DiscoveryConfigRes(attributes, &camera), 1);
    EXPECT_EQ(camera.struWired.szIP, tooLong.substr(0, 15));
    EXPECT_STREQ(camera.struWired.szMask, "255.255.0.0");
    EXPECT_STREQ(camera.struWired.szGateway, "10.0.0.1");
    EXPECT_EQ(camera.szDeviceName, tooLong.substr(0, 16));

    Answer texts("<PARAMETERS><SerialNo>" + tooLong +
                 "</SerialNo><User/><Eth0><MacAddress/></Eth0><HttpPort>x</HttpPort></PARAMETERS>");
    ASSERT_EQ(Codec::XML2DiscoveryConfigV2Res(texts, &camera), 1);
    EXPECT_EQ(camera.szSerialNumber, tooLong.substr(0, 47));
    EXPECT_STREQ(camera.szUserName, "");
    EXPECT_STREQ(camera.szPassword, "pw");
    EXPECT_THAT(camera.struWired.byMac, testing::Each(0));
    EXPECT_EQ(camera.wHttpPort, 0);
}

TEST(CameraMessages, FullUserNameDoesNotCarryThePasswordAlong) {
    VEXO_NET_DVR_DISCOVERYCFG camera = kCamera;
    std::memset(camera.szUserName, 'u', sizeof camera.szUserName);
    EXPECT_THAT(built(BUILD(CreateModifyIPCV2ReqXML, 1, &camera)),
                HasSubstr("<User>" + std::string(32, 'u') + "</User>"));
}

TEST(CameraMessages, SearchReportsMoreThanItDelivers) {
    std::vector<VEXO_NET_DVR_REARCH_DEVICE_INFO> found(4);
    unsigned count = 0;
    int status = 0;
    const std::string camera =
        "<C a='#' b='two' c='three' d='four' e='5'>" + kSettingsXml + "<PORT" + times(70, " p#='#'") + "/></C>";
    ASSERT_EQ(Codec::XML2RearchResultRes(Answer("<PARAMETERS COUNT='-1' ST='5'>" + times(1, camera) + "</PARAMETERS>"),
                                         found.data(), 4, &count, &status),
              1);
    EXPECT_EQ(status, 5);
    EXPECT_EQ(found[0].dwSize, 0u);

    ASSERT_EQ(Codec::XML2RearchResultRes(Answer("<PARAMETERS COUNT='10'>" + times(10, camera) + "</PARAMETERS>"),
                                         found.data(), 4, &count, &status),
              1);
    EXPECT_EQ(count, 10u);
    EXPECT_EQ(status, 6);
    VEXO_NET_DVR_REARCH_DEVICE_INFO expected{756, 3, {}, "two", "three", "four", kSettings, {}, 5, {}};
    std::iota(std::begin(expected.dwPort), std::end(expected.dwPort), 0);
    EXPECT_EQ(bytesOf(found[3]), bytesOf(expected));

    EXPECT_EQ(Codec::XML2RearchResultRes(Answer(""), found.data(), 4, &count, &status), 0);
    EXPECT_EQ(count, 0u);
}

TEST(CameraMessages, RecorderMacHasPrefixes) {
    unsigned char mac[] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(Codec::XML2GetMacAddrRes(Answer("<PARAMETERS A='1'/>"), mac), 0);
    EXPECT_EQ(Codec::XML2GetMacAddrRes(Answer("<PARAMETERS MAC='0x00:0x1a:0xFF:0x3c:zz'/>"), mac), 1);
    EXPECT_THAT(mac, ElementsAre(0x00, 0x1A, 0xFF, 0x3C, 0, 0));
}

TEST(CameraMessages, StandAloneDocuments) {
    const std::string camera = "<PARAM>" + kInterfaces +
                               "<PORT Private='8000' Http='80' Rtsp='554'/><SN A='SN1'/><User Name='admin' "
                               "Password='pw'/><Model A='Dome'/></PARAM>";
    const VEXO_NET_DVR_DISCOVERYCFG* cameras[] = {&kCamera, nullptr, &kCamera};
    EXPECT_EQ(built(BUILD(CreateIPCXML, &kCamera)), "<MESSAGE>" + camera + "</MESSAGE>");
    EXPECT_EQ(built(BUILD(CreateIPCsXML, cameras, 3)), "<MESSAGE Count='3'>" + camera + camera + "</MESSAGE>");

    VEXO_NET_DVR_DISCOVERYCFG read{};
    EXPECT_EQ(Codec::XML2IPC(Answer("<PARAMETERS/>"), &read), 0);
    EXPECT_EQ(Codec::XML2IPC(Answer(camera), &read), 1);
    EXPECT_EQ(bytesOf(read).substr(0, 436), bytesOf(kCamera).substr(0, 436));
}

TEST(ReportMessages, Registration) {
    const PASSIVE_EVENT_CONTENT device{
        1, 16, 2, 3, "Yard", "10.0.0.2", "9.9.9.9", "yard.example", "SN1", {1, 2, 3, 4, 5, 6}, {}, 8000, 1};
    expectRequests(
        {{BUILD(CreateRegisterReqXML, 1, 0x1234, &device), 0x1234,
          "<PARAMETERS HANDLE='1' CHANNUM='16' STARTCHAN='2' ID='3' NAME='Yard' LOCALIPV4='10.0.0.2' "
          "REMOTEIPV4='9.9.9.9' DDNS='yard.example' SN='SN1' MAC='01:02:03:04:05:06' PORT='8000' VALID3G='1'/>"}});
}

TEST(ReportMessages, AlarmContentFollowsTypeAndSize) {
    const VEXO_NET_DVR_ALARM_SOURCE source{
        1, 2, 3, 4, 5, 6, 7, 8, 9, "SN1", 10, "Yard", {1, 2, 3, 4, 5, 6}, 8000, "10.0.0.2", "10.0.0.3", 11, {}};
    EXPECT_EQ(
        built(BUILD(CreateAlarmXML, 0x1100, &source, nullptr, 52, "a.jpg")),
        "<MESSAGE VERSION='538051616'><HEADER TYPE='4352'/><PARAMETERS><ALARMER USERVALID='1' SERIALVALID='2' "
        "VERSIONVALID='3' DEVICENAMEVALID='4' MACADDRVALID='5' LINKPORTVALID='6' DEVICEIPVALID='7' SOCKETIPVALID='8' "
        "USERHANDLE='9' SN='SN1' VERSION='10' DEVICENAME='Yard' MAC='01:02:03:04:05:06' LINKPORT='8000' "
        "DEVICEIP='10.0.0.2' SOCKETIP='10.0.0.3' PROTOL='11'/><JPEG NAME='a.jpg'/></PARAMETERS></MESSAGE>");

    const std::uint32_t alarm[44] = {3, 2, 1};
    const auto content = [](int channels) {
        const std::string flags = times(channels, " A#='0'");
        return "<PARAMETERS><ALARMCONTENT ALARMTYPE='3' ALARMINNO='2'><ALARMOUTNUM A0='1' A1='0' A2='0' "
               "A3='0'/><ALARMRELATECH" +
               flags + "/><CH" + flags + "/><DISKNUM" + times(8, " A#='0'") + "/></ALARMCONTENT></PARAMETERS>";
    };
    expectRequests({
        {BUILD(CreateAlarmXML, 0x1100, nullptr, alarm, 52, nullptr), 0x1100, content(16)},
        {BUILD(CreateAlarmXML, 0x1100, nullptr, alarm, 176, nullptr), 0x1100, content(64)},
        {BUILD(CreateAlarmXML, 0x1100, nullptr, alarm, 147, nullptr), 0x1100, "<PARAMETERS/>"},
        {BUILD(CreateAlarmXML, 0x1000, nullptr, alarm, 52, nullptr), 0x1000, "<PARAMETERS/>"},
    });
}

}  // namespace
