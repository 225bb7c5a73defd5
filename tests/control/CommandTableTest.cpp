// The whole table of configuration commands, written out by hand: the message type that each number maps to, how
// its channel counts, the record that the codec carries for it, and whether a set of it is checked first.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "codec/ConfigDispatch.h"
#include "data/CommandMap.h"
#include "simulator/Settings.h"
#include "trellis/commands.h"
#include "vexo/RecordChecks.h"

namespace {

using Codec = CCAPStructureWrapper;

constexpr int kUnmapped = -1;
constexpr int kHighestTried = 1100;

// Consecutive commands that map to consecutive message types.
struct Run {
    int first;
    int last;
    int firstType;
};

constexpr Run kRuns[] = {
    {101, 200, 0x4001}, {201, 258, 0x4101}, {260, 297, 0x413C}, {300, 304, 0x4065}, {305, 315, 0x406C},
    {316, 317, 0x4078}, {318, 318, 0x4077}, {319, 330, 0x407A}, {331, 331, 0x4087}, {332, 332, 0x4086},
    {424, 424, 0x417A}, {500, 515, 0x4162}, {516, 517, 0x4173}, {518, 518, 0x4172}, {519, 523, 0x4175},
    {525, 530, 0x417B}, {531, 531, 0x4182}, {532, 532, 0x4181}, {533, 534, 0x4088}, {535, 535, 0x4183},
    {536, 536, 0x408A}, {537, 537, 0x4184}, {538, 538, 0x408B}, {539, 539, 0x4185}, {540, 540, 0x408C},
    {541, 541, 0x4186}, {542, 542, 0x408D}, {543, 543, 0x4187}, {544, 545, 0x408E}, {546, 546, 0x4188},
    {547, 547, 0x4090}, {548, 548, 0x4189}, {549, 549, 0x4091}, {550, 550, 0x418A}, {551, 551, 0x4092},
    {552, 552, 0x418B}, {553, 553, 0x4093}, {554, 554, 0x418C},
};

int expectedType(int command) {
    for (const Run& run : kRuns) {
        if (command >= run.first && command <= run.last) {
            return run.firstType + command - run.first;
        }
    }
    return kUnmapped;
}

bool countsFromTheFirstChannel(int command) {
    const std::pair<int, int> ranges[] = {{103, 106}, {116, 117}, {203, 206}, {216, 217}, {301, 301},
                                          {305, 312}, {324, 325}, {328, 328}, {424, 424}, {501, 501},
                                          {505, 512}, {525, 525}, {528, 528}, {536, 543}};
    return std::any_of(std::begin(ranges), std::end(ranges),
                       [&](const auto& range) { return command >= range.first && command <= range.second; });
}

enum Form { kOne, kList, kArray };

struct Carried {
    int get;
    int set;  ///< 0 for a record that is never sent
    std::size_t size;
    Form form;
    codec::RecordWriter* write;
    codec::RecordReader* read;
};

const Carried kCarried[] = {
    {101, 201, 132, kOne, &Codec::DevConfig2XML, &Codec::XML2DevConfig},
    {102, 202, 1956, kOne, &Codec::NetConfig2XML, &Codec::XML2NetConfig},
    {103, 203, 7336, kOne, &Codec::PicConfig2XML, &Codec::XML2PicConfig},
    {104, 204, 116, kOne, &Codec::EncConfig2XML, &Codec::XML2EncConfig},
    {105, 205, 508, kOne, &Codec::RecConfig2XML, &Codec::XML2RecConfig},
    {106, 206, 784, kOne, &Codec::DecConfig2XML, &Codec::XML2DecConfig},
    {107, 207, 492, kOne, &Codec::RS232Config2XML, &Codec::XML2RS232Config},
    {108, 208, 592, kOne, &Codec::AIConfig2XML, &Codec::XML2AIConfig},
    {109, 209, 280, kOne, &Codec::AOConfig2XML, &Codec::XML2AOConfig},
    {110, 210, 24, kOne, &Codec::TMConfig2XML, &Codec::XML2TMConfig},
    {113, 213, 3268, kOne, &Codec::UserConfig2XML, &Codec::XML2UserConfig},
    {114, 214, 260, kOne, &Codec::ExceptionConfig2XML, &Codec::XML2ExceptionConfig},
    {115, 215, 68, kOne, &Codec::ZoneAndDstConfig2XML, &Codec::XML2ZoneAndDstConfig},
    {116, 216, 56, kOne, &Codec::ShowStringConfig2XML, &Codec::XML2ShowStringConfig},
    {117, 217, 28, kOne, &Codec::EvtEncConfig2XML, &Codec::XML2EvtEncConfig},
    {141, 241, 80, kOne, &Codec::NTPConfig2XML, &Codec::XML2NTPConfig},
    {142, 242, 1900, kOne, &Codec::DDNSConfig2XML, &Codec::XML2DDNSConfig},
    {143, 243, 564, kOne, &Codec::EMailConfig2XML, &Codec::XML2EMailConfig},
    {144, 244, 1156, kOne, &Codec::NFSConfig2XML, &Codec::XML2NFSConfig},
    {145, 245, 68, kOne, &Codec::NetOtherConfig2XML, &Codec::XML2NetOtherConfig},
    {157, 256, 5508, kOne, &Codec::NetDiskConfig2XML, &Codec::XML2NetDiskConfig},
    {158, 257, 1160, kOne, &Codec::HDConfig2XML, &Codec::XML2HDConfig},
    {159, 258, 456, kOne, &Codec::HDGroupConfig2XML, &Codec::XML2HDGroupConfig},
    {160, 260, 8, kOne, &Codec::VoiceConfig2XML, &Codec::XML2VoiceConfig},
    {177, 276, 244, kOne, &Codec::SNMPConfig2XML, &Codec::XML2SNMPConfig},
    {180, 279, 3848, kOne, &Codec::NetMultiConfig2XML, &Codec::XML2NetMultiConfig},
    {183, 282, 2564, kOne, &Codec::IPAlarmInConfig2XML, &Codec::XML2IPAlarmInConfig},
    {184, 283, 1284, kOne, &Codec::IPAlarmOutConfig2XML, &Codec::XML2IPAlarmOutConfig},
    {185, 284, 68, kOne, &Codec::AutoReBootConfig2XML, &Codec::XML2AutoReBootConfig},
    {186, 285, 7336, kArray, &Codec::PicConfigs2XML, &Codec::XML2PicConfigs},
    {187, 286, 116, kArray, &Codec::EncConfigs2XML, &Codec::XML2EncConfigs},
    {188, 287, 508, kArray, &Codec::RecConfigs2XML, &Codec::XML2RecConfigs},
    {189, 288, 784, kArray, &Codec::DecConfigs2XML, &Codec::XML2DecConfigs},
    {190, 289, 592, kArray, &Codec::AIConfigs2XML, &Codec::XML2AIConfigs},
    {191, 290, 280, kArray, &Codec::AOConfigs2XML, &Codec::XML2AOConfigs},
    {192, 291, 56, kArray, &Codec::ShowStringConfigs2XML, &Codec::XML2ShowStringConfigs},
    {193, 292, 28, kArray, &Codec::EvtEncConfigs2XML, &Codec::XML2EvtEncConfigs},
    {194, 0, 1048, kOne, nullptr, &Codec::XML2WifiAPInfoList},
    {195, 293, 296, kOne, &Codec::WifiConfig2XML, &Codec::XML2WifiConfig},
    {196, 294, 8, kOne, &Codec::WifiWorkMode2XML, &Codec::XML2WifiWorkMode},
    {197, 295, 240, kOne, &Codec::G3Config2XML, &Codec::XML2G3Config},
    {198, 296, 404, kOne, &Codec::ManagerHostConfig2XML, &Codec::XML2ManagerHostConfig},
    {199, 0, 10664, kOne, nullptr, &Codec::XML23GDeviceConfig},
    {200, 297, 11524, kOne, &Codec::NetworkDeviceConfig2XML, &Codec::XML2NetworkDeviceConfig},
    {300, 500, 23044, kOne, &Codec::NetworkDeviceConfigV2XML, &Codec::XML2NetworkDeviceConfigV2},
    {301, 501, 7384, kOne, &Codec::PicConfigV22XML, &Codec::XML2PicConfigV2},
    {302, 502, 6724, kOne, &Codec::UserConfigV22XML, &Codec::XML2UserConfigV2},
    {303, 503, 928, kOne, &Codec::AIConfigV22XML, &Codec::XML2AIConfigV2},
    {304, 504, 1224, kOne, &Codec::HDGroupConfigV22XML, &Codec::XML2HDGroupConfigV2},
    {305, 505, 4, kOne, &Codec::VideoEffectCfg2XML, &Codec::XML2VideoEffectCfg},
    {306, 506, 6396, kOne, &Codec::VideoMotionCfg2XML, &Codec::XML2VideoMotionCfg},
    {307, 507, 6444, kOne, &Codec::VideoMotionCfgV2XML, &Codec::XML2VideoMotionCfgV2},
    {308, 508, 36, kOne, &Codec::ShelterCfg2XML, &Codec::XML2ShelterCfg},
    {309, 509, 244, kOne, &Codec::HideAlarmCfg2XML, &Codec::XML2HideAlarmCfg},
    {310, 510, 236, kOne, &Codec::VideoLostCfg2XML, &Codec::XML2VideoLostCfg},
    {311, 511, 56, kOne, &Codec::VideoOsdCfg2XML, &Codec::XML2VideoOsdCfg},
    {312, 512, 4, kOne, &Codec::VideoFormatCfg2XML, &Codec::XML2VideoFormatCfg},
    {313, 513, 7384, kArray, &Codec::PicConfigV2s2XML, &Codec::XML2PicConfigV2s},
    {314, 514, 928, kArray, &Codec::AIConfigV2s2XML, &Codec::XML2AIConfigV2s},
    {315, 515, 4, kArray, &Codec::VideoEffectCfgs2XML, &Codec::XML2VideoEffectCfgs},
    {316, 516, 6396, kArray, &Codec::VideoMotionCfgs2XML, &Codec::XML2VideoMotionCfgs},
    {317, 517, 6444, kArray, &Codec::VideoMotionCfgV2s2XML, &Codec::XML2VideoMotionCfgV2s},
    {318, 518, 36, kArray, &Codec::ShelterCfgs2XML, &Codec::XML2ShelterCfgs},
    {319, 519, 244, kArray, &Codec::HideAlarmCfgs2XML, &Codec::XML2HideAlarmCfgs},
    {320, 520, 236, kArray, &Codec::VideoLostCfgs2XML, &Codec::XML2VideoLostCfgs},
    {321, 521, 56, kArray, &Codec::VideoOsdCfgs2XML, &Codec::XML2VideoOsdCfgs},
    {322, 522, 4, kArray, &Codec::VideoFormatCfgs2XML, &Codec::XML2VideoFormatCfgs},
    {323, 523, 4, kOne, &Codec::AutoSwitchCfg2XML, &Codec::XML2AutoSwitchCfg},
    {324, 424, 4, kOne, &Codec::NetDevConnectCfg2XML, &Codec::XML2NetDevConnectCfg},
    {325, 525, 40, kOne, &Codec::DevChanNameCfg2XML, &Codec::XML2DevChanNameCfg},
    {326, 526, 2056, kOne, &Codec::DevChanNameCfgV2XML, &Codec::XML2DevChanNameCfgV2},
    {327, 527, 3464, kOne, &Codec::HDCfgV2XML, &Codec::XML2HDCfgV2},
    {328, 528, 92, kOne, &Codec::SensorCfg2XML, &Codec::XML2SensorCfg},
    {329, 529, 28420, kOne, &Codec::NetworkDeviceConfigV3XML, &Codec::XML2NetworkDeviceConfigV3},
    {330, 530, 3200, kOne, &Codec::ManagerHostV2ConfigXML, &Codec::XML2ManagerHostV2Config},
    {331, 531, sizeof(VEXO_NET_DVR_NETDEVCONNECT_EX), kList, &Codec::NetDevConnectCfgEX2XML,
     &Codec::XML2NetDevConnectCfgEX},
    {332, 532, sizeof(VEXO_NET_DVR_CHANNAME_EX), kList, &Codec::DevChanNameCfgEX2XML, &Codec::XML2DevChanNameCfgEX},
    {533, 0, sizeof(VEXO_NET_DVR_FACTORYINFO), kList, nullptr, &Codec::XML2FactoryInfo},
    {534, 535, 676, kOne, &Codec::FTPUploadCfg2XML, &Codec::XML2FTPUploadCfg},
    {536, 537, 2432, kOne, &Codec::MotionCfgV32XML, &Codec::XML2MotionCfgV3},
    {538, 539, 304, kOne, &Codec::HideAlarmCfgV32XML, &Codec::XML2HideAlarmCfgV3},
    {540, 541, 296, kOne, &Codec::VideoLostCfgV32XML, &Codec::XML2VideoLostCfgV3},
    {542, 543, 3196, kOne, &Codec::PicCfgV32XML, &Codec::XML2PicCfgV3},
    {544, 0, 1056, kOne, nullptr, &Codec::XML2HDiskSmartAttr},
    {545, 546, 4, kOne, &Codec::DiskForceRec2XML, &Codec::XML2HDiskForceRec},
    {547, 548, 16, kOne, &Codec::Matrix4KOutputMode2XML, &Codec::XML24KOutputMode},
    {549, 550, 144, kOne, &Codec::SlaveNetCfg2XML, &Codec::XML2SlaveNetCfg},
    {551, 552, 56, kOne, &Codec::ZeroCodeCfg2XML, &Codec::XML2ZeroCodec},
    {553, 554, 164, kOne, &Codec::DeviceCfgV22XML, &Codec::XML2DeviceCfgV2},
};

TEST(CommandTable, MapsEachCommandToItsMessageType) {
    int mapped = 0;
    for (int command = 0; command <= kHighestTried; ++command) {
        const int type = expectedType(command);
        EXPECT_EQ(kpl_vexo_get_messagetype(g_lpU7MessageMap, g_dwU7MessageMapSize, command), type) << command;
        if (type != kUnmapped) {
            ++mapped;
            EXPECT_EQ(kpl_vexo_get_command(g_lpU7MessageMap, g_dwU7MessageMapSize, type), command) << std::hex << type;
        }
    }
    EXPECT_EQ(g_dwU7MessageMapSize, mapped) << "every command stands once";
}

TEST(CommandTable, CountsTheChannelsOfSomeCommandsFromTheDevicesFirst) {
    for (int command = 0; command <= kHighestTried; ++command) {
        EXPECT_EQ(kpl_vexo_get_channel(command, 5, 1), countsFromTheFirstChannel(command) ? 4U : 5U) << command;
        EXPECT_EQ(kpl_vexo_get_channel(command, 5, 0), 5U) << command;
    }
}

TEST(CommandTable, EachCommandCarriesItsRecord) {
    for (int command = 0; command <= kHighestTried; ++command) {
        const int type = expectedType(command);
        if (type == kUnmapped) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << command << " as 0x" << std::hex << type);
        const bool isSet = type > 0x4100;
        const codec::ConfigRow* row = isSet ? codec::findSetRow(type) : codec::findGetRow(type);
        const auto carried = std::find_if(std::begin(kCarried), std::end(kCarried), [&](const Carried& each) {
            return (isSet ? each.set : each.get) == command;
        });
        ASSERT_EQ(row != nullptr, carried != std::end(kCarried));
        if (!row) {
            continue;
        }
        EXPECT_EQ(row->size, carried->size);
        EXPECT_EQ(row->single, carried->form == kOne);
        EXPECT_EQ(row->write, carried->write);
        EXPECT_EQ(row->read, carried->read);
        EXPECT_EQ(row->getType, static_cast<unsigned>(expectedType(carried->get)));
        EXPECT_EQ(row->setType, carried->set ? static_cast<unsigned>(expectedType(carried->set)) : 0U);
    }
    EXPECT_EQ(codec::configRows().size(), std::size(kCarried));
}

TEST(CommandTable, ChecksTheSchedulesAndTheDaylightSavingOfTheseSets) {
    const int checked[] = {203, 205, 208, 209, 215, 285, 287, 289, 290, 501,
                           503, 506, 507, 509, 510, 513, 514, 516, 517, 519};
    // No hour 255 and no daylight-saving bias of 255 can pass.
    const std::vector<unsigned char> hopeless(2 * 7384, 0xFF);
    for (int command = 0; command <= kHighestTried; ++command) {
        const bool isChecked = std::find(std::begin(checked), std::end(checked), command) != std::end(checked);
        EXPECT_EQ(isSettable(command, hopeless.data(), hopeless.size()), !isChecked) << command;
    }
}

TEST(CommandTable, TheHeaderNamesTheCommandsThatCarryARecord) {
    const std::pair<U7_NET_DVR_COMMAND, int> named[] = {
        {U7_NET_DVR_GET_DEVICECFG, 101},
        {U7_NET_DVR_SET_DEVICECFG, 201},
        {U7_NET_DVR_GET_NETCFG, 102},
        {U7_NET_DVR_SET_NETCFG, 202},
        {U7_NET_DVR_GET_PICCFG, 103},
        {U7_NET_DVR_SET_PICCFG, 203},
        {U7_NET_DVR_GET_COMPRESSIONCFG, 104},
        {U7_NET_DVR_SET_COMPRESSIONCFG, 204},
        {U7_NET_DVR_GET_RECORD, 105},
        {U7_NET_DVR_SET_RECORD, 205},
        {U7_NET_DVR_GET_DECODERCFG, 106},
        {U7_NET_DVR_SET_DECODERCFG, 206},
        {U7_NET_DVR_GET_RS232CFG, 107},
        {U7_NET_DVR_SET_RS232CFG, 207},
        {U7_NET_DVR_GET_ALARMINCFG, 108},
        {U7_NET_DVR_SET_ALARMINCFG, 208},
        {U7_NET_DVR_GET_ALARMOUTCFG, 109},
        {U7_NET_DVR_SET_ALARMOUTCFG, 209},
        {U7_NET_DVR_GET_TIME, 110},
        {U7_NET_DVR_SET_TIME, 210},
        {U7_NET_DVR_GET_USER, 113},
        {U7_NET_DVR_SET_USER, 213},
        {U7_NET_DVR_GET_EXCEPTION, 114},
        {U7_NET_DVR_SET_EXCEPTION, 214},
        {U7_NET_DVR_GET_ZONEANDDST, 115},
        {U7_NET_DVR_SET_ZONEANDDST, 215},
        {U7_NET_DVR_GET_SHOWSTRING, 116},
        {U7_NET_DVR_SET_SHOWSTRING, 216},
        {U7_NET_DVR_GET_COMPRESSION_INFO, 117},
        {U7_NET_DVR_SET_COMPRESSION_INFO, 217},
        {U7_NET_DVR_GET_NTPCFG, 141},
        {U7_NET_DVR_SET_NTPCFG, 241},
        {U7_NET_DVR_GET_DDNSCFG, 142},
        {U7_NET_DVR_SET_DDNSCFG, 242},
        {U7_NET_DVR_GET_EMAILCFG, 143},
        {U7_NET_DVR_SET_EMAILCFG, 243},
        {U7_NET_DVR_GET_NFSCFG, 144},
        {U7_NET_DVR_SET_NFSCFG, 244},
        {U7_NET_DVR_GET_NETOTHERCFG, 145},
        {U7_NET_DVR_SET_NETOTHERCFG, 245},
        {U7_NET_DVR_GET_NETDISKCFG, 157},
        {U7_NET_DVR_SET_NETDISKCFG, 256},
        {U7_NET_DVR_GET_HDCFG, 158},
        {U7_NET_DVR_SET_HDCFG, 257},
        {U7_NET_DVR_GET_HDGROUP_CFG, 159},
        {U7_NET_DVR_SET_HDGROUP_CFG, 258},
        {U7_NET_DVR_GET_VOICECFG, 160},
        {U7_NET_DVR_SET_VOICECFG, 260},
        {U7_NET_DVR_GET_SNMPCFG, 177},
        {U7_NET_DVR_SET_SNMPCFG, 276},
        {U7_NET_DVR_GET_NETCFG_MULTI, 180},
        {U7_NET_DVR_SET_NETCFG_MULTI, 279},
        {U7_NET_DVR_GET_IPALARMINCFG, 183},
        {U7_NET_DVR_SET_IPALARMINCFG, 282},
        {U7_NET_DVR_GET_IPALARMOUTCFG, 184},
        {U7_NET_DVR_SET_IPALARMOUTCFG, 283},
        {U7_NET_DVR_GET_AUTOREBOOTCFG, 185},
        {U7_NET_DVR_SET_AUTOREBOOTCFG, 284},
        {U7_NET_DVR_GET_AP_INFO_LIST, 194},
        {U7_NET_DVR_GET_WIFI_CFG, 195},
        {U7_NET_DVR_SET_WIFI_CFG, 293},
        {U7_NET_DVR_GET_WIFI_WORKMODE, 196},
        {U7_NET_DVR_SET_WIFI_WORKMODE, 294},
        {U7_NET_DVR_GET_3G_CFG, 197},
        {U7_NET_DVR_SET_3G_CFG, 295},
        {U7_NET_DVR_GET_MANAGERHOST_CFG, 198},
        {U7_NET_DVR_SET_MANAGERHOST_CFG, 296},
        {U7_NET_DVR_GET_3GDEVICE_CFG, 199},
        {U7_NET_DVR_GET_NETWORKDEVICECFG, 200},
        {U7_NET_DVR_SET_NETWORKDEVICECFG, 297},
        {U7_NET_DVR_GET_NETWORKDEVICECFG_V2, 300},
        {U7_NET_DVR_SET_NETWORKDEVICECFG_V2, 500},
        {U7_NET_DVR_GET_PICCFG_V2, 301},
        {U7_NET_DVR_SET_PICCFG_V2, 501},
        {U7_NET_DVR_GET_USER_V2, 302},
        {U7_NET_DVR_SET_USER_V2, 502},
        {U7_NET_DVR_GET_ALARMINCFG_V2, 303},
        {U7_NET_DVR_SET_ALARMINCFG_V2, 503},
        {U7_NET_DVR_GET_HDGROUP_CFG_V2, 304},
        {U7_NET_DVR_SET_HDGROUP_CFG_V2, 504},
        {U7_NET_DVR_GET_COLOR, 305},
        {U7_NET_DVR_SET_COLOR, 505},
        {U7_NET_DVR_GET_MOTION, 306},
        {U7_NET_DVR_SET_MOTION, 506},
        {U7_NET_DVR_GET_MOTION_V2, 307},
        {U7_NET_DVR_SET_MOTION_V2, 507},
        {U7_NET_DVR_GET_SHELTERCFG, 308},
        {U7_NET_DVR_SET_SHELTERCFG, 508},
        {U7_NET_DVR_GET_HIDEALARM, 309},
        {U7_NET_DVR_SET_HIDEALARM, 509},
        {U7_NET_DVR_GET_VILOST, 310},
        {U7_NET_DVR_SET_VILOST, 510},
        {U7_NET_DVR_GET_OSDCFG, 311},
        {U7_NET_DVR_SET_OSDCFG, 511},
        {U7_NET_DVR_GET_VIDEOFORMAT, 312},
        {U7_NET_DVR_SET_VIDEOFORMAT, 512},
        {U7_NET_DVR_GET_AUTOSWITCH, 323},
        {U7_NET_DVR_SET_AUTOSWITCH, 523},
        {U7_NET_DVR_GET_NETDEVCONNECT, 324},
        {U7_NET_DVR_SET_NETDEVCONNECT, 424},
        {U7_NET_DVR_GET_CHANNAME, 325},
        {U7_NET_DVR_SET_CHANNAME, 525},
        {U7_NET_DVR_GET_CHANNAME_V2, 326},
        {U7_NET_DVR_SET_CHANNAME_V2, 526},
        {U7_NET_DVR_GET_HDCFG_V2, 327},
        {U7_NET_DVR_SET_HDCFG_V2, 527},
        {U7_NET_DVR_GET_SENSORCFG, 328},
        {U7_NET_DVR_SET_SENSORCFG, 528},
        {U7_NET_DVR_GET_NETWORKDEVICECFG_V3, 329},
        {U7_NET_DVR_SET_NETWORKDEVICECFG_V3, 529},
        {U7_NET_DVR_GET_MANAGERHOST_CFG_V2, 330},
        {U7_NET_DVR_SET_MANAGERHOST_CFG_V2, 530},
        {U7_NET_DVR_GET_CHANNAME_EX, 332},
        {U7_NET_DVR_SET_CHANNAME_EX, 532},
        {U7_NET_DVR_GET_NETDEVCONNECT_EX, 331},
        {U7_NET_DVR_SET_NETDEVCONNECT_EX, 531},
        {U7_NET_DVR_GET_FACTORYINFO, 533},
        {U7_NET_DVR_GET_FTPUPLOADCFG, 534},
        {U7_NET_DVR_SET_FTPUPLOADCFG, 535},
        {U7_NET_DVR_GET_MOTION_V3, 536},
        {U7_NET_DVR_SET_MOTION_V3, 537},
        {U7_NET_DVR_GET_HIDEALARM_V3, 538},
        {U7_NET_DVR_SET_HIDEALARM_V3, 539},
        {U7_NET_DVR_GET_VILOST_V3, 540},
        {U7_NET_DVR_SET_VILOST_V3, 541},
        {U7_NET_DVR_GET_PICCFG_V3, 542},
        {U7_NET_DVR_SET_PICCFG_V3, 543},
        {U7_NET_DVR_GET_HDISK_SMARTATTR, 544},
        {U7_NET_DVR_GET_DISK_FORCE_RECORD, 545},
        {U7_NET_DVR_SET_DISK_FORCE_RECORD, 546},
        {U7_NET_DVR_GET_4K_OUTPUTMODE, 547},
        {U7_NET_DVR_SET_4K_OUTPUTMODE, 548},
        {U7_NET_DVR_GET_SLAVENETCFG, 549},
        {U7_NET_DVR_SET_SLAVENETCFG, 550},
        {U7_NET_DVR_GET_ZEROCODECCFG, 551},
        {U7_NET_DVR_SET_ZEROCODECCFG, 552},
        {U7_NET_DVR_GET_DEVICECFG_V2, 553},
        {U7_NET_DVR_SET_DEVICECFG_V2, 554},
        {U7_NET_DVR_GET_PICCFG_ARRAY, 186},
        {U7_NET_DVR_SET_PICCFG_ARRAY, 285},
        {U7_NET_DVR_GET_COMPRESSIONCFG_ARRAY, 187},
        {U7_NET_DVR_SET_COMPRESSIONCFG_ARRAY, 286},
        {U7_NET_DVR_GET_RECORD_ARRAY, 188},
        {U7_NET_DVR_SET_RECORD_ARRAY, 287},
        {U7_NET_DVR_GET_DECODERCFG_ARRAY, 189},
        {U7_NET_DVR_SET_DECODERCFG_ARRAY, 288},
        {U7_NET_DVR_GET_ALARMINCFG_ARRAY, 190},
        {U7_NET_DVR_SET_ALARMINCFG_ARRAY, 289},
        {U7_NET_DVR_GET_ALARMOUTCFG_ARRAY, 191},
        {U7_NET_DVR_SET_ALARMOUTCFG_ARRAY, 290},
        {U7_NET_DVR_GET_SHOWSTRING_ARRAY, 192},
        {U7_NET_DVR_SET_SHOWSTRING_ARRAY, 291},
        {U7_NET_DVR_GET_COMPRESSION_INFO_ARRAY, 193},
        {U7_NET_DVR_SET_COMPRESSION_INFO_ARRAY, 292},
        {U7_NET_DVR_GET_PICCFG_V2_ARRAY, 313},
        {U7_NET_DVR_SET_PICCFG_V2_ARRAY, 513},
        {U7_NET_DVR_GET_ALARMINCFG_V2_ARRAY, 314},
        {U7_NET_DVR_SET_ALARMINCFG_V2_ARRAY, 514},
        {U7_NET_DVR_GET_COLOR_ARRAY, 315},
        {U7_NET_DVR_SET_COLOR_ARRAY, 515},
        {U7_NET_DVR_GET_SHELTERCFG_ARRAY, 318},
        {U7_NET_DVR_SET_SHELTERCFG_ARRAY, 518},
        {U7_NET_DVR_GET_MOTION_ARRAY, 316},
        {U7_NET_DVR_SET_MOTION_ARRAY, 516},
        {U7_NET_DVR_GET_MOTION_V2_ARRAY, 317},
        {U7_NET_DVR_SET_MOTION_V2_ARRAY, 517},
        {U7_NET_DVR_GET_HIDEALARM_ARRAY, 319},
        {U7_NET_DVR_SET_HIDEALARM_ARRAY, 519},
        {U7_NET_DVR_GET_VILOST_ARRAY, 320},
        {U7_NET_DVR_SET_VILOST_ARRAY, 520},
        {U7_NET_DVR_GET_OSDCFG_ARRAY, 321},
        {U7_NET_DVR_SET_OSDCFG_ARRAY, 521},
        {U7_NET_DVR_GET_VIDEOFORMAT_ARRAY, 322},
        {U7_NET_DVR_SET_VIDEOFORMAT_ARRAY, 522},
    };
    std::set<int> numbers;
    for (const auto& [name, number] : named) {
        EXPECT_EQ(static_cast<int>(name), number);
        numbers.insert(number);
    }
    // kCarried, which is held to the codec's rows above, names every command that carries a record.
    std::set<int> carried;
    for (const Carried& each : kCarried) {
        carried.insert(each.get);
        if (each.set) {
            carried.insert(each.set);
        }
    }
    std::vector<int> unnamed, uncarried;
    std::set_difference(carried.begin(), carried.end(), numbers.begin(), numbers.end(), std::back_inserter(unnamed));
    std::set_difference(numbers.begin(), numbers.end(), carried.begin(), carried.end(), std::back_inserter(uncarried));
    EXPECT_EQ(unnamed, std::vector<int>{}) << "carried, and not named here";
    EXPECT_EQ(uncarried, std::vector<int>{}) << "named here, and carrying nothing";
    EXPECT_EQ(numbers.size(), std::size(named)) << "a command named twice";
}

// The simulator pairs set and get types by its own runs, apart from the codec: a set type that they miss would be
// answered as a get and stored nowhere, and a test of the record would still pass.
TEST(CommandTable, TheSimulatorKeepsEachSetWhereItsGetReadsIt) {
    const auto serve = [](sim::Settings& settings, int type, const std::string& parameters) {
        const std::string message =
            "<MESSAGE VERSION='1'><HEADER TYPE='" + std::to_string(type) + "'/>" + parameters + "</MESSAGE>";
        sim::Answer answer{type};
        settings.serve(sim::Request::parse(message), answer);
        return std::to_string(answer.code) + " " + answer.parameters->print();
    };
    for (const Carried& each : kCarried) {
        if (!each.set) {
            continue;
        }
        const int getType = expectedType(each.get);
        const int setType = expectedType(each.set);
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << setType << " for 0x" << getType);
        sim::Settings settings;
        if (each.form == kArray) {
            // The records of channels 1 and 2, of which a get of channel 2 finds the second alone.
            serve(settings, setType, "<PARAMETERS CH='3'><CH V='1'/><CH V='2'/></PARAMETERS>");
            EXPECT_EQ(serve(settings, getType, "<PARAMETERS CH='2'/>"), "0 <PARAMETERS><CH V=\"2\"/></PARAMETERS>");
        } else {
            serve(settings, setType, "<PARAMETERS CH='1' V='7'/>");
            EXPECT_EQ(serve(settings, getType, "<PARAMETERS CH='1'/>"), "0 <PARAMETERS V=\"7\"/>");
        }
    }
}

}  // namespace
