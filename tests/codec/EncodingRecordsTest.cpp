/*
 * Checks stream compression, the zero channel, recording plans and decoder settings. Small fields
 * are packed four to a signed 32-bit attribute with the first one in the highest byte. Version 0
 * leaves out zero fields and may number its elements, whereas version 1 writes them in full.
 * Several records carry a reserved 9 that is not sent, which shows whether a reader keeps or
 * clears such bytes.
 */
#include "Wire.h"

using namespace wire;

namespace {

TEST(EncodingRecords, AChannelHasFourStreams) {
    VEXO_NET_DVR_COMPRESSIONCFG record{};
    EXPECT_EQ(written(0x4104, record, 2, 0), "<PARAMETERS CH='2'><NOR/><RES/><EVT/><NET/></PARAMETERS>");

    // The first four bytes make A0 = 0x80010203, negative because the top bit is set. A1 is
    // 0x02010500, built from 2, 1 and 5; the 9 between them is not sent.
    record.struMainStream = {0x80, 1, 2, 3, 0x80000200, 25, 100, 2, 9, {1, 5}, {9}};
    record.struEventStream.dwVideoFrameRate = 12;
    // The sub stream is the one written as NET, and 65535 stays positive.
    record.struSubStream.wIntervalFrameI = 65535;
    const std::string main = " A0='-2147417597' A1='33621248' BR='-2147483136' FR='25' IF='100'/>";
    EXPECT_EQ(written(0x4104, record, 2), "<PARAMETERS CH='2'><NOR" + main +
                                              "<RES A0='0' A1='0' BR='0' FR='0' IF='0'/>"
                                              "<EVT A0='0' A1='0' BR='0' FR='12' IF='0'/>"
                                              "<NET A0='0' A1='0' BR='0' FR='0' IF='65535'/></PARAMETERS>");
    EXPECT_EQ(written(0x4111, record.struMainStream, 2), "<PARAMETERS CH='2'" + main);

    VEXO_NET_DVR_COMPRESSION_INFO answer{};
    EXPECT_EQ(read(0x4011, "<PARAMETERS" + main, answer), 28u);
    // The text needs its length of 18 because it contains zero bytes. Byte 15, where the sender
    // had 9, is 0 after the trip.
    EXPECT_EQ(bytesOf(answer), std::string("\x80\1\2\3\0\2\0\x80\x19\0\0\0\x64\0\2\0\1\5", 18) + std::string(10, '\0'));
}

TEST(EncodingRecords, OnlyVersion1TakesAnyFirstChildForTheMainStream) {
    const std::string xml = "<PARAMETERS><X A0='1'/><RES/><EVT A0='2'/><NET A0='3'/></PARAMETERS>";
    VEXO_NET_DVR_COMPRESSIONCFG record{}, expected{};
    expected.dwSize = 116;
    // Without a NOR element version 0 reads no stream at all, not even EVT and NET; only the size
    // word is set.
    EXPECT_EQ(read(0x4004, xml, record, 0), 116u);
    EXPECT_EQ(bytesOf(record), bytesOf(expected));

    // A0='1' has its 1 in the lowest byte, which is the fourth field, the picture quality.
    expected.struMainStream.byPicQuality = 1;
    expected.struEventStream.byPicQuality = 2;
    expected.struSubStream.byPicQuality = 3;
    EXPECT_EQ(read(0x4004, xml, record, 1), 116u);
    EXPECT_EQ(bytesOf(record), bytesOf(expected));
}

TEST(EncodingRecords, TheZeroChannelIgnoresVersionAndChannelAndClearsWhatIsAbsent) {
    VEXO_NET_DVR_ZEROCODECCFG record{0, 512, 25, 3, 1, 50, {9}};
    EXPECT_EQ(written(0x418B, record, 3, 0),
              "<PARAMETERS PictureFormat='0' BitRate='512' FrameRate='25' Quality='3' CBR='1' IFrameInterval='50'/>");
    EXPECT_EQ(read(0x4092, "<PARAMETERS/>", &record, 55, 1), kUnreported);
    EXPECT_EQ(read(0x4092, "<PARAMETERS CBR='1' BitRate='64'/>", record, 5), 56u);
    // Absent attributes become 0, so a partial answer does not keep old settings. The reserved 9
    // is left alone.
    EXPECT_EQ(bytesOf(record), bytesOf(VEXO_NET_DVR_ZEROCODECCFG{0, 64, 0, 0, 1, 0, {9}}));
}

TEST(EncodingRecords, ARecordPlanIsWrittenDayByDay) {
    VEXO_NET_DVR_RECORD record{0, 1, {}, {}, 2, 3, 30, 1, 2, {}};
    // The all-day flag 1 and type 4 are packed as 0x00010400, which is 66560. The trailing 9 is
    // not written.
    record.struAllDay[6] = {1, 4, 9};
    record.struRecordSched[6][7] = {{8, 30, 17, 45}, 3, {}};
    const std::string head = "<PARAMETERS CH='0' EN='1' RT='2' PRT='3' RD='30' A='16908288'>";
    const std::string tail = " RT7='3' T7='136188205'/></PARAMETERS>";
    // Version 0 still writes the empty days, because the digit in the name ties an element to its
    // day.
    EXPECT_EQ(written(0x4105, record, 0, 0), head + times(6, "<D#/>") + "<D6 ADR='66560'" + tail);
    EXPECT_EQ(written(0x4105, record, 0, 1), head + times(6, "<D ADR='0'" + times(8, " RT#='0' T#='0'") + "/>") +
                                                 "<D ADR='66560'" + times(7, " RT#='0' T#='0'") + tail);
}

TEST(EncodingRecords, AVersion0PlanChangesOnlyTheDaysItHolds) {
    auto record = filledWith<VEXO_NET_DVR_RECORD>(9);
    auto expected = record;
    expected.dwSize = 508;
    // D2 is found by its number although it comes after D6. The reserved bytes keep their 9s, as
    // do the header fields and days that were not sent.
    expected.struAllDay[2] = {1, 4, 9};
    expected.struRecordSched[6][1] = {{8, 30, 17, 45}, 2, {9, 9, 9}};
    EXPECT_EQ(read(0x4005, "<PARAMETERS><D6 T1='136188205' RT1='2'/><D2 ADR='66560'/></PARAMETERS>", record, 0), 508u);
    EXPECT_EQ(bytesOf(record), bytesOf(expected));
}

TEST(EncodingRecords, ADecoderPacksItsFlagsFourToAnAttribute) {
    VEXO_NET_DVR_DECODERCFG record{0, 9, 3, 1, 2, 0, 5, 6, {1}, {0, 0, 0, 0, 0, 1}, {}};
    // Flag 255 is the last byte of word 63, so it appears as A63='7'. Preset 0 is the highest byte
    // of its word, 1 * 16777216, and cruise 5 is the second byte of word 1, 65536.
    record.bySetTrack[255] = 7;
    EXPECT_EQ(written(0x4106, record, 1, 0),
              "<PARAMETERS CH='1' A='327686' B='9' D='3' S='1' P='2'>"
              "<EP A0='16777216'/><EC A1='65536'/><ET A63='7'/></PARAMETERS>");
    EXPECT_EQ(written(0x4106, VEXO_NET_DVR_DECODERCFG{}), "<PARAMETERS A='0' B='0' D='0' S='0' P='0' F='0'><EP" +
                                                              times(64, " A#='0'") + "/><EC" + times(64, " A#='0'") +
                                                              "/><ET" + times(64, " A#='0'") + "/></PARAMETERS>");

    // Without presets, only version 0 still finds the cruises.
    for (const int version : {0, 1}) {
        VEXO_NET_DVR_DECODERCFG answer{};
        EXPECT_EQ(read(0x4006, "<PARAMETERS><EC A0='7'/></PARAMETERS>", answer, version), 784u);
        // A0='7' fills the lowest byte of the first word, which is flag 3 and not flag 0.
        EXPECT_EQ(answer.bySetCruise[3], version == 0 ? 7 : 0);
    }
}

}  // namespace
