#include <numeric>

#include "Wire.h"

using namespace wire;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

const std::string kNameOverlay = "<CH EN='1' LT='655380'/>";
const std::string kTimeOverlay = "<OSD EN='2' LT='1966120' A='16909060'/>";

template <class Picture>
Picture lobby() {
    Picture r{};
    std::strcpy(r.ChanName, "Lobby");
    r.VideoFormat = 2;
    r.Color = {0x80, 0x40, 0x20, 0x10};
    r.ShowName = 1;
    r.NameX = 10;
    r.NameY = 20;
    r.VILost.Enable = 3;
    r.Motion.Precision = 1;
    r.HideAlarm.EnableLevel = 4;
    r.Shelter = {5, {{10, 20, 100, 50}}};
    r.ShowOsd = 2;
    r.OsdX = 30;
    r.OsdY = 40;
    std::iota(std::begin(r.OsdAttrib), std::end(r.OsdAttrib), 1);
    return r;
}

/// What lobby() travels as, after the channel.
std::string lobbyXml(const std::string& dayName, const std::string& recordingChannels) {
    const std::string week = times(7, "<" + dayName + times(8, " T#='0'") + "/>");
    return " N='Lobby' VF='2' VE='-2143281136'>" + kNameOverlay + "<VL EN='3' T='0' P='0'>" + week +
           "</VL><VM A='256' T='0' P='0' " + recordingChannels + times(64, " S#0='0' S#1='0' S#2='0'") + ">" + week +
           "</VM><VHA EN='4' LT='0' A='0' T='0' P='0'>" + week + "</VHA><SE EN='5' LT0='655380' A0='6553650'" +
           times(3, " LT#='0' A#='0'", 1) + "/>" + kTimeOverlay + "</PARAMETERS>";
}

TEST(PictureRecords, TheVersionsOfAPictureDifferOnlyInTheNamesOfItsDays) {
    auto record = lobby<VEXO_NET_DVR_PICCFG>();
    EXPECT_EQ(written(0x4103, record, 4, 1), "<PARAMETERS CH='4'" + lobbyXml("D", "CHR='0'"));
    EXPECT_EQ(written(0x4103, record, 4, 0), "<PARAMETERS CH='4'" + lobbyXml("D#", "CHR='0'"));

    record.Size = 7336;
    for (const int version : {0, 1}) {
        VEXO_NET_DVR_PICCFG answer{};
        EXPECT_EQ(read(0x4003, "<PARAMETERS" + lobbyXml("D#", "CHR='0'"), answer, version), 7336u);
        EXPECT_EQ(bytesOf(answer), bytesOf(record));
    }
}

TEST(PictureRecords, TheSecondLayoutExistsInVersion1Only) {
    const auto record = lobby<VEXO_NET_DVR_PICCFG_V2>();
    const std::string xml = "<PARAMETERS" + lobbyXml("D", "CHR0='0' CHR1='0'");
    EXPECT_EQ(written(0x4163, record), xml);
    EXPECT_EQ(written(0x4163, record, 4, 0), "<PARAMETERS/>");

    VEXO_NET_DVR_PICCFG_V2 answer{}, expected{};
    expected.Size = 7384;
    EXPECT_EQ(read(0x4066, xml, answer, 0), 7384u);
    EXPECT_EQ(bytesOf(answer), bytesOf(expected));
}

TEST(PictureRecords, AMissingChildOfAPictureHidesThoseAfterIt) {
    auto record = filledWith<VEXO_NET_DVR_PICCFG>(9);
    auto expected = record;
    const std::string xml = "<PARAMETERS VF='1'><CH EN='1'/><VL><D3 T2='136188205'/></VL><OSD EN='1'/></PARAMETERS>";
    EXPECT_EQ(read(0x4003, xml, &record, 7335, 0), 0u);
    EXPECT_EQ(bytesOf(record), bytesOf(expected));

    expected.Size = 7336;
    expected.VideoFormat = 1;
    expected.ShowName = 1;
    expected.VILost.ArmSchedule[3][2] = {8, 30, 17, 45};
    EXPECT_EQ(read(0x4003, xml, record, 0), 7336u);
    EXPECT_EQ(bytesOf(record), bytesOf(expected));
}

TEST(PictureRecords, TheThirdLayoutSpellsEverythingOut) {
    const std::string xml = written(0x4187, lobby<VEXO_NET_DVR_PICCFG_V3>(), -1, 7);
    EXPECT_THAT(xml, StartsWith("<PARAMETERS Channel='-1' Name='Lobby' VideoFormat='2' Enable='1' X='10' Y='20'>"
                                "<VideoEffect Bright='128' Contrast='64' Saturation='32' Hue='16'/>"
                                "<VideoLost Enable='3' HandleType='0'><AlarmTime>"));
    EXPECT_THAT(xml, HasSubstr("</VideoLost><VideoMotion Width='0' Height='0' Sensitive='0' Enable='0' Precision='1'"));
    EXPECT_THAT(xml, HasSubstr("</VideoMotion><HideAlarm Enable='4' X='0'"));
    EXPECT_THAT(xml, EndsWith("</HideAlarm><Shelter Enable='5'><Node1 X='10' Y='20' Width='100' Height='50'/>" +
                              times(3, "<Node# X='0' Y='0' Width='0' Height='0'/>", 2) +
                              "</Shelter><Osd Enable='2' X='30' Y='40' Type='1' DispWeek='2' OsdAttribute='3' "
                              "HourOsdType='4'/><Res" +
                              times(64, " Attribute#='0'", 1) + "/></PARAMETERS>"));

    VEXO_NET_DVR_PICCFG_V3 answer{}, expected{};
    expected.Size = 3196;
    expected.NameY = 7;
    expected.OsdAttrib[VEXO_OSD_HOUR_FORMAT] = 1;
    expected.Shelter = {0, {{0, 1, 0, 0}, {0, 2, 0, 0}, {0, 3, 0, 0}, {0, 4, 0, 0}}};
    EXPECT_EQ(read(0x408D,
                   "<PARAMETERS Y='7'><Osd HourOsdType='1'/><Shelter>" + times(6, "<any Y='#'/>", 1) +
                       "</Shelter></PARAMETERS>",
                   answer),
              3196u);
    EXPECT_EQ(bytesOf(answer), bytesOf(expected));
}

TEST(PictureRecords, TheOverlaysAreFoundIndependentlyAndReadByPosition) {
    const VEXO_NET_DVR_OSDCFG record{0, "", 1, 10, 20, 2, 30, 40, {1, 2, 3, 4}};
    EXPECT_EQ(written(0x416D, record, 3, 0),
              "<PARAMETERS CH='3' N=''>" + kNameOverlay + kTimeOverlay + "</PARAMETERS>");

    VEXO_NET_DVR_OSDCFG answer{};
    const std::string xml = "<PARAMETERS x='Gate'><OSD a='2' b='1966120' c='16909060'/></PARAMETERS>";
    EXPECT_EQ(read(0x4072, xml, answer, 2), kUnreported);
    EXPECT_EQ(bytesOf(answer), bytesOf(VEXO_NET_DVR_OSDCFG{56, "", 0, 0, 0, 0, 0, 0, {}}));
    EXPECT_EQ(read(0x4072, xml, answer, 0), 56u);
    EXPECT_EQ(bytesOf(answer), bytesOf(VEXO_NET_DVR_OSDCFG{56, "Gate", 0, 0, 0, 2, 30, 40, {1, 2, 3, 4}}));
}

TEST(PictureRecords, AnOverlayTextFollowsBothVersionsAndIsCutToFit) {
    EXPECT_EQ(written(0x4110, VEXO_NET_DVR_SHOWSTRING{}, 1, 0), "<PARAMETERS CH='1'><STR0/></PARAMETERS>");
    EXPECT_EQ(written(0x4110, VEXO_NET_DVR_SHOWSTRING{0, 1, 4, 10, 20, "Till"}),
              "<PARAMETERS><STR EN='1' LT='655380' S='4' C='Till'/></PARAMETERS>");

    VEXO_NET_DVR_SHOWSTRING answer{};
    EXPECT_EQ(read(0x4010, "<PARAMETERS><STR S='1'/><STR0 C='" + std::string(44, 'x') + "'/></PARAMETERS>", answer, 0),
              56u);
    EXPECT_EQ(answer.wStringSize, 0);
    EXPECT_EQ(answer.szString, std::string(43, 'x'));
}

TEST(PictureRecords, SmallRecordsTravelAsArrays) {
    VEXO_NET_DVR_COLOR colours[] = {{0x80, 0x40, 0x20, 0x10}, {0, 0, 0, 1}, {0, 0, 1, 0}};
    EXPECT_EQ(written(0x4171, colours, sizeof colours, 0x25, 1),
              "<PARAMETERS CH='37'><CH VE='-2143281136'/><CH VE='1'/><CH VE='256'/></PARAMETERS>");
    EXPECT_EQ(read(0x4076, "<PARAMETERS><CH VE='16909060'/><CH VE='-1'/><CH VE='7'/></PARAMETERS>", colours, 8, 1), 8u);
    EXPECT_EQ(bytesOf(colours), std::string("\1\2\3\4\xFF\xFF\xFF\xFF\0\0\1\0", 12));

    EXPECT_EQ(written(0x4178, VEXO_NET_DVR_VIDEOFORMAT{0}, 2, 0), "<PARAMETERS CH='2'><CH VF='0'/></PARAMETERS>");
}

}  // namespace
