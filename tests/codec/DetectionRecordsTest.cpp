/*
 * Checks how motion, tampering, video loss and privacy mask records are packed into XML and read
 * back. The older layouts put several fields into one number and are read by position, while the
 * third layouts write fields out under their own names. Records prefilled with 9 show which bytes
 * a reader leaves alone, because whole records are compared byte by byte.
 */
#include "Wire.h"

using namespace wire;

namespace {

const std::string kEmptyDay = "<D" + times(8, " T#='0'") + "/>";

TEST(DetectionRecords, MotionV2IsWrittenTheSameInBothVersions) {
    VEXO_NET_DVR_MOTION_V2 record{};
    record.EnableMotion = 1;
    record.MotionSensitive = 3;
    record.Precision = 2;
    record.Res = 9;
    // Columns 0 and 31 are the two ends of one packed word: bits 0 and 31 give 0x80000001, written
    // as the signed number -2147483647 in S00.
    record.MotionScope[0][0] = record.MotionScope[0][31] = 1;
    // Channel 33 is bit 1 of the second word, hence CHR1='2' and CHR0='0'.
    record.EnableRelRecordChan[33] = 1;
    record.AlarmHandle = {0x21, {0, 7, 0, 0}};  // any non-zero flag sets its own bit only
    for (auto& day : record.ArmSchedule) {
        // The four numbers become the bytes of one word, first one highest: 8, 30, 17, 45 is
        // 0x081E112D, or 136188205.
        day[0] = {8, 30, 17, 45};
    }

    // A is 0x01030200, made of enable 1, sensitivity 3 and precision 2. P is 2 because the second
    // output flag is set, though its value is 7. Res is not written.
    const std::string expected =
        "<PARAMETERS CH='4' A='16974336' T='33' P='2' CHR0='0' CHR1='2' S00='-2147483647' S01='0' S02='0'" +
        times(63, " S#0='0' S#1='0' S#2='0'", 1) + ">" +
        times(7, "<D T0='136188205' T1='0' T2='0' T3='0' T4='0' T5='0' T6='0' T7='0'/>") + "</PARAMETERS>";
    EXPECT_EQ(written(0x4169, record, 4, 1), expected);
    EXPECT_EQ(written(0x4169, record, 4, 0), expected);
    EXPECT_EQ(written(0x4169, record, 4, 2), "<PARAMETERS/>");
}

TEST(DetectionRecords, MotionIsReadUpToTheFirstMissingAttribute) {
    auto record = filledWith<VEXO_NET_DVR_MOTION>(9);
    auto expected = record;
    expected.EnableMotion = 1;
    expected.MotionSensitive = 3;
    expected.Precision = 2;
    // c='5' has bits 0 and 2 set, which gives the flags 1, 0, 1, 0.
    expected.AlarmHandle = {0xFFFFFFFF, {1, 0, 1, 0}};
    std::memset(expected.EnableRelRecordChan, 0, 16);
    expected.EnableRelRecordChan[15] = 1;
    // Attribute e covers the first 32 columns of the first row. No attribute follows it, so the
    // rest of the scope keeps its 9s.
    std::memset(expected.MotionScope[0], 0, 32);
    expected.MotionScope[0][0] = expected.MotionScope[0][31] = 1;
    // The second child is the second day even though it is called Y. The first child has no
    // attributes and leaves its day as it was.
    expected.ArmSchedule[1][0] = {8, 30, 17, 45};

    EXPECT_EQ(read(0x406D,
                   "<PARAMETERS a='16974336' b='4294967295' c='5' d='32768' e='-2147483647'>"
                   "<X/><Y q='136188205'/></PARAMETERS>",
                   record, 0),
              6396u);
    EXPECT_EQ(bytesOf(record), bytesOf(expected));
}

TEST(DetectionRecords, TamperingAndPrivacyMasksPackTheirRectangles) {
    // Two 16-bit numbers share a word: 10 * 65536 + 20 = 655380 for the corner and 100 * 65536 +
    // 50 = 6553650 for the size. Flags 0 and 3 make P='9'.
    const VEXO_NET_DVR_HIDEALARM tampering{1, 10, 20, 100, 50, {4, {1, 0, 0, 1}}, {}};
    EXPECT_EQ(written(0x416B, tampering),
              "<PARAMETERS EN='1' LT='655380' A='6553650' T='4' P='9'>" + times(7, kEmptyDay) + "</PARAMETERS>");

    const VEXO_NET_DVR_SHELTERCFG masks{1, {{}, {10, 20, 100, 50}}};
    EXPECT_EQ(written(0x416A, masks, 0),
              "<PARAMETERS CH='0' EN='1' LT0='0' A0='0' LT1='655380' A1='6553650' LT2='0' A2='0' LT3='0' A3='0'/>");
}

TEST(DetectionRecords, PrivacyMasksAreReadByPositionWhateverTheNames) {
    VEXO_NET_DVR_SHELTERCFG record{};
    EXPECT_EQ(read(0x406F, "<PARAMETERS A0='1' x='655380' EN='6553650'/>", record), 36u);
    EXPECT_EQ(bytesOf(record), bytesOf(VEXO_NET_DVR_SHELTERCFG{1, {{10, 20, 100, 50}}}));

    // An unsupported version and a buffer one byte short of 36 both end without a reported length,
    // and the record keeps its earlier 1.
    EXPECT_EQ(read(0x406F, "<PARAMETERS EN='7'/>", record, 2), kUnreported);
    EXPECT_EQ(read(0x406F, "<PARAMETERS EN='7'/>", &record, 35, 1), kUnreported);
    EXPECT_EQ(record.EnableShelter, 1u);
}

TEST(DetectionRecords, ThirdLayoutsSpellEverythingOut) {
    const std::string schedule = "<AlarmTime>" + [] {
        std::string days;
        for (char day = '1'; day <= '7'; ++day) {
            days += std::string("<Date") + day + ">" +
                    times(8, "<TM# StartHour='1' StartMinute='1' StopHour='1' StopMinute='1'/>", 1) + "</Date" + day +
                    ">";
        }
        return days;
    }() + "</AlarmTime>";
    // With each byte set to 1, a value shows the width of its field: 1 for a byte, 257 for two
    // bytes and 16843009 for four.
    const auto words = [](int count) { return times(count, " Attribute#='16843009'", 1); };
    const std::string outputs = "<RelAlarmOut" + words(16) + "/>";

    // Channel -1 is written like any other number here, and version 5 is accepted.
    EXPECT_EQ(written(0x4186, filledWith<VEXO_NET_DVR_VILOST_V3>(1), -1, 5),
              "<PARAMETERS Channel='-1' Enable='1' HandleType='16843009'>" + schedule + outputs +
                  "<Res Attribute1='1' Attribute2='1' Attribute3='1'/></PARAMETERS>");
    EXPECT_EQ(written(0x4185, filledWith<VEXO_NET_DVR_HIDEALARM_V3>(1), 2),
              "<PARAMETERS Channel='2' Enable='16843009' X='257' Y='257' Width='257' Height='257' "
              "HandleType='16843009'>" +
                  schedule + outputs + "</PARAMETERS>");
    EXPECT_EQ(written(0x4184, filledWith<VEXO_NET_DVR_MOTION_V3>(1), 2),
              "<PARAMETERS Channel='2' Width='257' Height='257' Sensitive='1' Enable='1' Precision='1' Res='1' "
              "HandleType='16843009' SnapCount='1' SnapInterval='1'>" +
                  schedule + "<MotionScope" + words(512) + "/>" + outputs + "<RelRecordChan" + words(16) +
                  "/><Res Attribute1='1' Attribute2='1'/><Res2" + words(4) + "/></PARAMETERS>");
}

TEST(DetectionRecords, ThirdLayoutsAreReadByNameAndTheirSchedulesInOrder) {
    auto record = filledWith<VEXO_NET_DVR_MOTION_V3>(9);
    auto expected = record;
    expected.Height = 18;
    // 258 does not fit into the one-byte field and keeps its low byte, 2.
    expected.SnapCount = 2;
    // Attribute names count from 1, so Attribute512 is the last element and Attribute513 has no
    // place to go.
    expected.MotionScope[511] = 5;
    // Date5 stands second and therefore fills day 1, not day 4; the digit in the name is ignored.
    expected.ArmSchedule[1][0].StopMinute = 45;

    EXPECT_EQ(read(0x408A,
                   "<PARAMETERS SnapCount='258' Height='18'><MotionScope Attribute512='5' Attribute513='6'/>"
                   "<AlarmTime><Date7/><Date5><any StopMinute='45'/></Date5></AlarmTime></PARAMETERS>",
                   record, 7),
              2432u);
    EXPECT_EQ(bytesOf(record), bytesOf(expected));
}

}  // namespace
