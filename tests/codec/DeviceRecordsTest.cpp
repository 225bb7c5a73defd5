/*
 * Checks device-level records such as identity, time, exceptions, serial port, channel names and
 * sensor settings against byte images. An Image is laid out by offset, so the tests fix the
 * position of a field in the record as well as its XML. Most records go through a helper that
 * takes the set type, the get type, the image and the XML; where two texts are given, the first
 * belongs to version 1 and the second to version 0. Lists are sized by the buffer and the
 * announced total together.
 */
#include "Image.h"

using namespace wire;

namespace {

// Left open at the end so that each layout can add its own attributes. RR joins byte 1 at offset
// 40 and 240 at offset 42 into 0x010000F0, and A0 holds bytes 1, 2, 3, 4 as 0x01020304.
const std::string kDevice =
    "<PARAMETERS N='Lobby' ID='-1' RR='16777456' SN='0102ABC' SV='11' SBD='12' DSPV='13' DSPBD='14' PV='15' HDV='16'"
    " A0='16909060' A1='84281096' A2='151653132' A3='219025168'";

// The longer layout shares these first 132 bytes, so one builder serves both sizes.
Image device(std::size_t size) {
    Image record(size);
    record.sizeWord().text(4, 32, "Lobby").u32(36, {0xFFFFFFFF}).u8(40, {1, 0}).u16(42, {240});
    return record.text(44, 48, "0102ABC").u32(92, counting(6, 11)).u8(116, counting(16, 1));
}

TEST(DeviceRecords, DeviceInBothLayouts) {
    expectStandard(0x4101, 0x4001, device(132), kDevice + "/>", kDevice + "/>");
    expectUnversioned(0x418C, 0x4093, device(164).u8(132, {3, 1}), kDevice + " AudioSource='3' EnableAuxRecord='1'/>",
                      reversed);
    // Version 0 usually drops zero fields, but this record keeps its attributes even when they are
    // zero or empty.
    EXPECT_EQ(written(0x4101, VEXO_NET_DVR_DEVICECFG{}, 3, 0),
              "<PARAMETERS N='' ID='0' RR='0' SN='' SV='0' SBD='0' DSPV='0' DSPBD='0' PV='0' HDV='0'" +
                  times(4, " A#='0'") + "/>");
}

TEST(DeviceRecords, TimeIsOneText) {
    expectUnversioned(0x410A, 0x400A, Image(24).u32(0, {2012, 5, 30, 8, 5, 9}), "<PARAMETERS T='20120530080509'/>",
                      renamed);
    // Text that ends after the year is accepted, and the five remaining fields are set to 0.
    EXPECT_TRUE(Image(24).u32(0, {2012, 0, 0, 0, 0, 0}).isReadFrom(0x400A, "<PARAMETERS T='2012'/>"));
}

TEST(DeviceRecords, DaylightSaving) {
    const std::string xml =
        "<PARAMETERS EN='1' DB='60' BMON='2' BWN='3' BWD='4' BHOU='5' BMIN='6' EMON='7' EWN='8' EWD='9' EHOU='10'"
        " EMIN='11'/>";
    expectStandard(0x410F, 0x400F, Image(68).sizeWord().u32(20, {1}).u8(24, {60}).u32(28, counting(10, 2)), xml, xml);
}

TEST(DeviceRecords, AutomaticReboot) {
    const std::string xml = "<PARAMETERS MODE='2' T='1338365109' EDT='542' WD='34'" + times(7, " WT#='10#'") + "/>";
    Image record(68);
    // Words 1 and 5 of the seven at offset 12 are set, giving WD = 2 + 32 = 34. The words from
    // offset 40 count from 100 to 106.
    record.u8(0, {2}).u32(4, {1338365109, 0x021E}).u32(12, {0, 1, 0, 0, 0, 1, 0}).u32(40, counting(7, 100));
    expectStandard(0x4154, 0x4055, record, xml, xml);

    VEXO_NET_DVR_AUTOREBOOTCFG sparse{};
    // The lowest byte of this flag is zero. It must still count as set, so the test has to be on
    // the whole word.
    sparse.dwWeekdayEnabled[1] = 0x100;
    EXPECT_EQ(written(0x4154, sparse, -1, 0), "<PARAMETERS WD='2'/>");
}

TEST(DeviceRecords, Exceptions) {
    Image record(260);
    record.sizeWord();
    for (int kind = 0; kind < 32; ++kind) {
        // An entry takes eight bytes after the size word: a type and four flags. Flags 1 and 3
        // give P = 2 + 8 = 10.
        record.u32(4 + 8 * kind, {-kind - 1}).u8(8 + 8 * kind, {0, 1, 0, 1});
    }
    std::string numbered;
    for (int kind = 0; kind < 32; ++kind) {
        // Two calls are needed because the element number starts at 0 and the value at 1, as in
        // EXC0 with T='-1'.
        numbered += times(1, "<EXC#", kind) + times(1, " T='-#' P='10'/>", kind + 1);
    }
    expectStandard(0x410E, 0x400E, record, "<PARAMETERS>" + times(32, "<EXC T='-#' P='10'/>", 1) + "</PARAMETERS>",
                   "<PARAMETERS>" + numbered + "</PARAMETERS>");
    // Version 0 drops the zero attributes but keeps the numbered elements.
    EXPECT_EQ(written(0x410E, VEXO_NET_DVR_EXCEPTION{}, -1, 0),
              "<PARAMETERS>" + times(32, "<EXC#/>") + "</PARAMETERS>");
}

TEST(DeviceRecords, SerialPortWithDialUp) {
    const std::string xml =
        "<PARAMETERS B='9' D='3' S='4' P='5' F='6' W='2'><PPP A='16909060' MTU='1500' PNO='555' N='user' P='secret'"
        " MIP='255.0.0.0' LIP4='10.0.0.2' RIP4='10.0.0.1'/></PARAMETERS>";
    Image record(492);
    record.sizeWord().u32(4, {9}).u8(8, counting(4, 3)).u32(12, {2}).text(100, 16, "10.0.0.1");
    record.text(244, 16, "10.0.0.2").text(388, 16, "255.0.0.0").text(404, 32, "user").text(436, 16, "secret");
    record.u8(452, counting(4, 1)).u32(456, {1500}).text(460, 32, "555");
    expectStandard(0x4107, 0x4007, record, xml, xml);

    // 32 characters fill the name without a terminator. The writer has to stop at the field's end,
    // or the password that starts at offset 436 would run into the name.
    EXPECT_THAT(record.text(404, 32, std::string(32, 'u')).written(0x4107),
                testing::HasSubstr(" N='" + std::string(32, 'u') + "' P='secret'"));
    EXPECT_EQ(written(0x4107, VEXO_NET_DVR_RS232CFG{}, -1, 0), "<PARAMETERS><PPP/></PARAMETERS>");
}

TEST(DeviceRecords, VoiceAnd4KOutput) {
    expectUnversioned(0x413C, 0x403C, Image(8).u8(0, {200}), "<PARAMETERS TYPE='200'/>", renamed);
    const std::string output = "<PARAMETERS Mode='1' SelectID='2' Res1='5' Res2='7'/>";
    expectUnversioned(0x4189, 0x4090, Image(16).u32(0, {1, 2, 5, 7}), output, reversed);
    // A larger buffer is accepted and the record's own 16 bytes are reported; one byte too few
    // reports nothing.
    EXPECT_EQ(Image(20).read(0x4090, output), 16u);
    EXPECT_EQ(Image(15).read(0x4090, output), kUnreported);
}

TEST(DeviceRecords, ChannelNamesAreReadByPositionInVersion0Too) {
    Image one(40);
    one.sizeWord().text(4, 32, "Gate").u8(36, {1, 2, 3, 250});
    EXPECT_EQ(one.written(0x417B, 2), "<PARAMETERS CH='-1' NAME='Gate' EN='1' A0='2' A1='3' A2='250'/>");
    const std::string answer = "<PARAMETERS a='Gate' b='1' c='2' d='3' e='250'/>";
    EXPECT_TRUE(one.isReadFrom(0x4080, answer, 0));
    EXPECT_TRUE(Image(40).sizeWord().isReadFrom(0x4080, answer, 2));

    Image all(2056);
    // The total of 70 is passed on unchanged in both directions, while the names stop at the 64
    // the record can hold.
    all.sizeWord().u32(4, {70});
    for (int i = 0; i < 64; ++i) {
        all.text(8 + 32 * i, 32, times(1, "Camera #", i));
    }
    const std::string xml = "<PARAMETERS T='70'>" + times(64, "<CH A='Camera #'/>") + "</PARAMETERS>";
    EXPECT_EQ(all.written(0x417C, 2), xml);
    EXPECT_TRUE(all.isReadFrom(0x4081, renamed(xml), 0));
}

TEST(DeviceRecords, ChannelNameListIsAsLongAsBufferAndTotalAllow) {
    // 100 bytes hold two whole entries of 40; the last 20 bytes are ignored.
    Image two(100);
    two.text(4, 32, "Gate").u8(36, {1, 2, 3, 4}).text(44, 32, "Yard").u8(76, {0, 0, 0, 0});
    EXPECT_EQ(two.written(0x4181),
              "<PARAMETERS TOTAL='2'><CH00 NAME='Gate' EN='1' A00='2' A01='3' A02='4'/>"
              "<CH01 NAME='Yard' EN='0' A00='0' A01='0' A02='0'/></PARAMETERS>");

    const std::string child = "<x A01='3' NAME='Gate'/></PARAMETERS>";
    Image list(130);
    // A missing or negative total means no entries, even though a child is present.
    EXPECT_EQ(list.read(0x4086, "<PARAMETERS>" + child), 0u);
    EXPECT_EQ(list.read(0x4086, "<PARAMETERS TOTAL='-1'>" + child), 0u);
    EXPECT_TRUE(list.equals(Image(130)));
    // 25 entries are announced but 130 bytes hold three, so 3 * 40 = 120 is reported. One child
    // exists, and the other two entries are left as they were, without a size word.
    EXPECT_EQ(list.read(0x4086, "<PARAMETERS TOTAL='25'>" + child), 120u);
    EXPECT_TRUE(list.equals(Image(130).u32(0, {40}).text(4, 32, "Gate").u8(36, {0, 0, 3, 0})));
}

TEST(DeviceRecords, FactoryItemsAreNotClearedFirst) {
    Image list(1000);
    // An entry takes 304 bytes, so three fit into 1000 and the fourth child is dropped: 3 * 304 =
    // 912.
    EXPECT_EQ(list.read(0x4088, "<PARAMETERS TOTAL='9'><a Describe='d' Name='n'/><b Name='" + std::string(300, 'x') +
                                    "'/><c/><d Name='surplus'/></PARAMETERS>"),
              912u);
    // The long name is cut to 47 characters to leave room for the terminator. Fields without an
    // attribute keep their old bytes.
    EXPECT_TRUE(list.equals(Image(1000).text(0, 48, "n").text(48, 256, "d").text(304, 48, std::string(47, 'x'))));
}

TEST(DeviceRecords, SensorReadsAnAbsentModeAsZero) {
    const std::string xml =
        "<PARAMETERS Channel='3' VMask='1' MMode='6' GMode='7' AMode='8' PQMode='9' WBMode='10' BLMode='11' SMode='12'"
        " IRISMode='13' SPMode='14' SPLevel='15' L3DNRMode='16' L3DNRLevel='17' L3DNRTFode='18' WDMode='19'"
        " GammaMode='20' AntiflickerFreqMode='21' ATTRIBUTE='-16711165'>"
        "<DN DNMode='2' Delay='3' N2DT='4' D2NT='5'/></PARAMETERS>";
    Image record(92);
    // The record order differs from the XML: words 2 to 5 belong to the DN child and lie between
    // VMask and MMode. ATTRIBUTE is 0xFF010203 read as a signed number.
    record.sizeWord().u32(4, counting(21, 1)).u8(88, {0xFF, 1, 2, 3});
    EXPECT_EQ(record.written(0x417E, 2, 3), xml);
    EXPECT_TRUE(record.isReadFrom(0x4083, reversed(xml)));

    Image sparse(92);
    // The 17 words from offset 24 become 0 when their attributes are absent. The four DN words
    // before them are left alone unless a DN child exists, and then its absent attributes become 0
    // as well.
    sparse.sizeWord().u32(4, {1}).u32(24, std::vector<std::int64_t>(17));
    EXPECT_TRUE(sparse.isReadFrom(0x4083, "<PARAMETERS VMask='1'/>"));
    EXPECT_TRUE(sparse.u32(8, {0, 3, 0, 0}).isReadFrom(0x4083, "<PARAMETERS VMask='1'><DN Delay='3'/></PARAMETERS>"));
}

// Callers have to handle both outcomes: a reported length of 0 and a length that is never set.
TEST(DeviceRecords, AWrongSizeIsReportedAsZeroOnlyByTheOlderReaders) {
    for (const unsigned type : {0x4001, 0x400A, 0x400F, 0x4055, 0x400E, 0x4007, 0x403C}) {
        EXPECT_EQ(Image(3000).read(type, "<PARAMETERS/>"), 0u) << type;
    }
    for (const unsigned type : {0x4093, 0x4080, 0x4081, 0x4083}) {
        EXPECT_EQ(Image(3000).read(type, "<PARAMETERS/>"), kUnreported) << type;
    }
}

}  // namespace
