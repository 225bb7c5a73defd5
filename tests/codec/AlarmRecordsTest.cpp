#include "Wire.h"

using namespace wire;

namespace {

const std::string kEmptyWeek = times(7, "<D" + times(8, " T#='0'") + "/>");

template <class Input>
Input door() {
    Input r{};
    std::strcpy(r.Name, "Door");
    r.AlarmType = 1;
    r.SnapCount = 3;
    r.SnapInterval = 4;
    r.AlarmHandle = {24, {0, 1, 0, 0}};
    r.EnableRelRecordChan[0] = 1;
    r.EnablePreset[0] = 2;
    r.EnableCruise[1] = 1;
    r.EnableTrack[2] = 1;
    r.PresetNo[3] = 5;
    r.CruiseNo[3] = 6;
    r.TrackNo[2] = 7;
    return r;
}

std::string doorNumbers(int words) {
    const std::string rest = times(words - 1, " A#='0'", 1) + "/>";
    return "<PN A0='5'" + rest + "<CN A0='6'" + rest + "<TN A0='1792'" + rest + "</PARAMETERS>";
}

TEST(AlarmRecords, AnInputLeavesNothingOutExceptInItsTypedForm) {
    auto record = door<VEXO_NET_DVR_ALARMINCFG>();
    const std::string head = " N='Door' TYPE='1' EN='0' ER='1' EP='1' EC='2' ET='4' T='24' P='2'";
    EXPECT_EQ(written(0x4108, record, 2, 0), "<PARAMETERS CH='2'" + head + " SnapCount='3' SnapInterval='4'>" +
                                                 times(7, "<D#" + times(8, " T#='0'") + "/>") + doorNumbers(4));

    TiXmlElement typed("PARAMETERS");
    CCAPStructureWrapper::AIConfig2XMLV2(&typed, 0, &record);
    EXPECT_EQ(oneLine(typed), "<PARAMETERS/>");
    CCAPStructureWrapper::AIConfig2XMLV2(&typed, 1, &record);
    EXPECT_EQ(oneLine(typed), "<PARAMETERS" + head + ">" + kEmptyWeek + doorNumbers(4));
}

TEST(AlarmRecords, EveryReadOfAnInputRewritesItsChannelFlags) {
    for (const int version : {0, 1}) {
        auto record = filledWith<VEXO_NET_DVR_ALARMINCFG>(9);
        auto expected = record;
        expected.Size = 592;
        std::strncpy(expected.Name, "Gate", 32);
        expected.AlarmType = 0;
        expected.Enable = 1;
        for (auto* flags :
             {expected.EnableRelRecordChan, expected.EnablePreset, expected.EnableCruise, expected.EnableTrack}) {
            std::memset(flags, 0, 16);
        }
        expected.EnableRelRecordChan[0] = expected.EnableRelRecordChan[3] = 1;
        EXPECT_EQ(read(0x4008, "<PARAMETERS N='Gate' TYPE='0' EN='1' ER='9'/>", record, version), 592u);
        EXPECT_EQ(bytesOf(record), bytesOf(expected));
    }
}

TEST(AlarmRecords, TheSecondLayoutOfAnInputCarriesItsFlagsAsBytes) {
    auto record = door<VEXO_NET_DVR_ALARMINCFG_V2>();
    const std::string rest = times(61, " A#='0'", 3) + "/>";
    const std::string children = kEmptyWeek + "<ER A0='1' A1='0' A2='0'" + rest + "<EP A0='2' A1='0' A2='0'" + rest +
                                 "<EC A0='0' A1='1' A2='0'" + rest + "<ET A0='0' A1='0' A2='1'" + rest +
                                 doorNumbers(16);
    EXPECT_EQ(written(0x4165, record, 2),
              "<PARAMETERS CH='2' N='Door' TYPE='1' EN='0' T='24' P='2' SnapCount='3' SnapInterval='4'>" + children);
    EXPECT_EQ(written(0x4165, record, 2, 0), "<PARAMETERS/>");

    // The snapshot settings go by name, everything before them by position.
    VEXO_NET_DVR_ALARMINCFG_V2 answer{};
    record.Size = 928;
    EXPECT_EQ(read(0x4068, "<PARAMETERS a='Door' b='1' c='0' d='24' e='2' SnapInterval='4' SnapCount='3'>" + children,
                   answer),
              928u);
    EXPECT_EQ(bytesOf(answer), bytesOf(record));
}

TEST(AlarmRecords, OutputsFollowBothVersionsAndAnArrayEndsWithTheFourth) {
    VEXO_NET_DVR_ALARMOUTCFG records[2] = {{0, "Siren", 7, {}, {}}, {}};
    EXPECT_EQ(written(0x415A, records, sizeof records, 0x18, 1),
              "<PARAMETERS CH='24'><CH N='Siren' AOD='7'>" + kEmptyWeek + "</CH></PARAMETERS>");
    records[1].ArmSchedule[6][1] = {8, 30, 17, 45};
    EXPECT_EQ(written(0x4109, records[1], 1, 0),
              "<PARAMETERS CH='1'>" + times(6, "<D#/>") + "<D6 T1='136188205'/></PARAMETERS>");
}

TEST(AlarmRecords, CameraTablesAreNumberedFromOneAndEndAtAGap) {
    const std::string reserved = times(18, " Res#='1'", 1) + "/>";
    EXPECT_EQ(written(0x4152, filledWith<VEXO_NET_DVR_IPALARMINCFG>(1), 3, 0),
              "<PARAMETERS>" + times(128, "<IpAlarmIn# IpId='1' AlarmIn='1'" + reserved, 1) + "</PARAMETERS>");
    EXPECT_EQ(written(0x4153, filledWith<VEXO_NET_DVR_IPALARMOUTCFG>(1), 3, 2),
              "<PARAMETERS>" + times(64, "<IpAlarmOut# IpId='1' AlarmOut='1'" + reserved, 1) + "</PARAMETERS>");

    const std::string xml =
        "<PARAMETERS><IpAlarmIn2 AlarmIn='5' IpId='258'/><IpAlarmIn1/><IpAlarmIn4 IpId='1'/></PARAMETERS>";
    VEXO_NET_DVR_IPALARMINCFG answer{};
    EXPECT_EQ(read(0x4053, xml, answer, 2), 2564u);
    EXPECT_EQ(bytesOf(answer), bytesOf(VEXO_NET_DVR_IPALARMINCFG{2564, {}}));
    EXPECT_EQ(read(0x4053, xml, answer, 1), 2564u);
    EXPECT_EQ(bytesOf(answer), bytesOf(VEXO_NET_DVR_IPALARMINCFG{2564, {{}, {2, 5, {}}}}));
}

}  // namespace
