/*
 * Checks the records for network disks, local disks, disk groups and disk health. Version 0
 * numbers its elements and finds them by that number, while later forms rely mostly on position or
 * attribute name. The tests centre on counts that disagree with the array size or with the
 * children present, and on which old bytes survive a read. Where a record starts with a size word,
 * a successful read fills it in and the same number is reported as the length.
 */
#include "Wire.h"

using namespace wire;

namespace {

TEST(DiskRecords, NetworkDisksFollowBothVersions) {
    VEXO_NET_DVR_NETDISKCFG record{};
    // Type 3 and the later field 2 share one word: 2 * 65536 + 3 = 131075.
    record.struNetDisk[0] = {3, {}, {"10.0.0.9", ""}, "/video", 2, {}};
    const std::string first = " A='131075' D='/video' IP4='10.0.0.9'/>";
    EXPECT_EQ(written(0x4138, record, 1, 0), "<PARAMETERS><NDK0" + first + times(15, "<NDK#/>", 1) + "</PARAMETERS>");
    EXPECT_EQ(written(0x4138, record, 1, 1),
              "<PARAMETERS><NDK" + first + times(15, "<NDK A='0' D='' IP4=''/>") + "</PARAMETERS>");

    VEXO_NET_DVR_NETDISKCFG answer{};
    // The writer does not send the size word, but the reader sets it, so the expected record needs
    // it before the comparison.
    record.dwSize = 5508;
    EXPECT_EQ(read(0x4039, "<PARAMETERS><any" + first + "</PARAMETERS>", answer), 5508u);
    EXPECT_EQ(bytesOf(answer), bytesOf(record));
}

TEST(DiskRecords, OnlyTheCountedDisksAreWritten) {
    // The fields 1 and 2 after the status are joined as 0x0102, which is A='258'.
    const VEXO_NET_DVR_HDINFO disk{0, 2000, 500, 2, 1, 2, {4, 5}, 3, {6, 7, 8}, {}};
    const std::string attributes =
        " ID='0' CAP='2000' FS='500' HDS='2' A='258' GN='3' PhyPos1='6' PhyPos2='7' PhyPos3='8' Res1_1='4' Res1_2='5'" +
        times(117, " Res2_#='0'", 1) + "/>";
    // The count decides, not the content: the filled first slot is not written while the count is
    // 0.
    EXPECT_EQ(written(0x4139, VEXO_NET_DVR_HDCFG{0, 0, {disk}}, 1, 0), "<PARAMETERS T='0'/>");
    // The largest unsigned count is treated as -1, so it yields no disks instead of running past
    // the array.
    EXPECT_EQ(written(0x4139, VEXO_NET_DVR_HDCFG{0, 0xFFFFFFFF, {disk}}), "<PARAMETERS T='-1'/>");
    EXPECT_EQ(written(0x4139, VEXO_NET_DVR_HDCFG{0, 1, {disk}}, 1, 0),
              "<PARAMETERS T='1'><HD0" + attributes + "</PARAMETERS>");

    // The count is one more than the array holds. T repeats 25, but the elements stop at 24.
    VEXO_NET_DVR_HDCFG_V2 many{0, 25, {}};
    std::fill_n(many.struHDInfo, 24, disk);
    for (const int version : {0, 2}) {
        EXPECT_EQ(written(0x417D, many, 1, version),
                  "<PARAMETERS T='25'>" + times(24, "<HD" + attributes) + "</PARAMETERS>");
    }
}

TEST(DiskRecords, AVersion0DiskLosesWhatTheAnswerLacks) {
    auto record = filledWith<VEXO_NET_DVR_HDCFG>(9);
    auto expected = record;
    expected.dwSize = 1160;
    expected.dwHDCount = 8;
    // HD7 is found by its number and goes into the last slot. Only A was sent, so its other fields
    // are cleared, while slots without an element keep their 9s. HD8 lies past the array, and
    // T='12' is cut to 8.
    expected.struHDInfo[7] = {0, 0, 0, 0, 1, 2, {}, 0, {}, {}};
    EXPECT_EQ(read(0x403A, "<PARAMETERS T='12'><HD8 ID='8'/><HD7 A='258'/></PARAMETERS>", record, 0), 1160u);
    EXPECT_EQ(bytesOf(record), bytesOf(expected));

    // Without T the count is 0, so HD0 is not looked at and the slots stay as they were.
    expected.dwHDCount = 0;
    EXPECT_EQ(read(0x403A, "<PARAMETERS><HD0 ID='1'/></PARAMETERS>", record, 0), 1160u);
    EXPECT_EQ(bytesOf(record), bytesOf(expected));
}

TEST(DiskRecords, AVersion1DiskGoesByPositionUpToItsGroupAndThenByName) {
    auto record = filledWith<VEXO_NET_DVR_HDCFG_V2>(9);
    auto expected = record;
    expected.dwSize = 3464;
    expected.dwHDCount = 2;
    // The first six attributes go by position: e='5' is the packed pair, giving 0 and 5, and f is
    // the group. The PhyPos attributes go by name in any order, and the missing one becomes 0.
    expected.struHDInfo[0] = {1, 2, 3, 4, 0, 5, {}, 6, {7, 0, 8}, {}};
    // After a='2' no further positional attribute follows, so those fields keep their 9s, but the
    // positions and reserved bytes are cleared. The third child exceeds n='2'.
    expected.struHDInfo[1] = {2, 0x09090909, 0x09090909, 0x09090909, 9, 9, {}, 0x09090909, {}, {}};
    EXPECT_EQ(read(0x4082,
                   "<PARAMETERS n='2'><x a='1' b='2' c='3' d='4' e='5' f='6' PhyPos3='8' PhyPos1='7'/><y a='2'/>"
                   "<z a='3'/></PARAMETERS>",
                   record, 0),
              3464u);
    EXPECT_EQ(bytesOf(record), bytesOf(expected));
}

TEST(DiskRecords, ADiskTableThatIsNotReadKeepsItsSizeWord) {
    const VEXO_NET_DVR_HDCFG before{77, 1, {}};
    auto record = before;
    // The reported length comes from the size word, so a read that changes nothing returns the
    // caller's own 77. A caller cannot take a non-zero length as proof of success.
    EXPECT_EQ(read(0x403A, "<PARAMETERS T='2'/>", record, 2), 77u);
    EXPECT_EQ(read(0x403A, "<PARAMETERS><HD ID='5'/></PARAMETERS>", record, 1), 77u);
    EXPECT_EQ(read(0x403A, "<PARAMETERS T='2'/>", &record, 1159, 1), 0u);
    EXPECT_EQ(read(0x4082, "<PARAMETERS T='2'/>", record), kUnreported);
    EXPECT_EQ(bytesOf(record), bytesOf(before));
}

TEST(DiskRecords, GroupsTravelAsMasksAndInTheSecondLayoutAsBytes) {
    const VEXO_NET_DVR_HDGROUP_CFG record{0, 2, {{1, {1, 0, 1}, {}}, {2, {}, {}}}};
    EXPECT_EQ(written(0x413A, record, 1, 0), "<PARAMETERS T='2' GN0='1' CHR0='5' GN1='2'/>");
    // This version writes the 16 groups whatever the count says; version 0 leaves out the zero
    // values. Channels 0 and 2 make the mask 1 + 4 = 5.
    EXPECT_EQ(written(0x413A, record),
              "<PARAMETERS T='2' GN0='1' CHR0='5' GN1='2' CHR1='0'" + times(14, " GN#='0' CHR#='0'", 2) + "/>");

    auto second = filledWith<VEXO_NET_DVR_HDGROUP_CFG_V2>(1);
    second.dwGroupCount = 3;
    EXPECT_EQ(written(0x4166, second),
              "<PARAMETERS T='3'>" + times(16, "<GN" + times(64, " CHR#='1'") + "/>") + "</PARAMETERS>");
    EXPECT_EQ(written(0x4166, second, 1, 0), "<PARAMETERS/>");

    auto expected = second;
    expected.dwSize = 1224;
    expected.dwGroupCount = 16;
    // CHR9 is the first attribute of its element, so it sets channel 0 and not channel 9.
    expected.struGroup[1].byRecordChan[0] = 0;
    EXPECT_EQ(read(0x4069, "<PARAMETERS T='40'><GN/><GN CHR9='0'/></PARAMETERS>", second), 1224u);
    EXPECT_EQ(bytesOf(second), bytesOf(expected));
    // A negative total becomes 0, just as 40 was cut to 16 above.
    read(0x4069, "<PARAMETERS T='-1'/>", second);
    EXPECT_EQ(second.dwGroupCount, 0u);
}

TEST(DiskRecords, HealthStartsFromZeroAndKeepsTheCountAsSent) {
    auto record = filledWith<VEXO_NET_DVR_HDISK_SMARTATTR>(9);
    VEXO_NET_DVR_HDISK_SMARTATTR expected{45, {}, {0, 0, 0, 0, 0, 0, 0, 8}};
    // The number in the element name counts from 1, so DiskSmartAttr30 fills index 29.
    // DiskSmartAttr31 is ignored, although the count of 45 is stored unchanged.
    expected.struAttr[29] = {194, 0, 300, 4, 5, 6, {7, 0, 0, 0, 0, 8}, 2, {0, 1}, 0};
    EXPECT_EQ(read(0x408E,
                   "<PARAMETERS Count='45'><DiskSmartAttr31 ID='1'/>"
                   "<DiskSmartAttr30 Status='2' ID='194' Flag='300' Current='4' Worst='5' Threshold='6'>"
                   "<Reserve Attr2='1'/><Raw Attr6='8' Attr1='7'/></DiskSmartAttr30><Reserve Attr8='8'/></PARAMETERS>",
                   record, 3),
              1056u);
    EXPECT_EQ(bytesOf(record), bytesOf(expected));

    // The second attribute lies beyond Count='1' and is skipped. What the previous read left in
    // the record is cleared.
    read(0x408E, "<PARAMETERS Count='1'><DiskSmartAttr2 ID='1'/></PARAMETERS>", record);
    EXPECT_EQ(bytesOf(record), bytesOf(VEXO_NET_DVR_HDISK_SMARTATTR{1, {}, {}}));
}

TEST(DiskRecords, TheForceRecordFlagIsOneWord) {
    EXPECT_EQ(written(0x4188, std::uint32_t{0}, 1, 0), "<PARAMETERS DiskForceRecord='0'/>");
    // The buffer is eight bytes wide, but only the four bytes of the flag are reported. The
    // attribute is found by name, so A='5' is passed over.
    std::uint64_t larger = 0;
    EXPECT_EQ(read(0x408F, "<PARAMETERS A='5' DiskForceRecord='1'/>", larger), 4u);
    EXPECT_EQ(larger, 1u);
}

}  // namespace
