#include "Image.h"

using namespace wire;

namespace {

TEST(ServiceRecords, NtpZoneIsSigned) {
    const std::string xml = "<PARAMETERS EN='1' IVAL='10080' H='-5' M='-30' N='time.example' P='123'/>";
    expectStandard(0x4129, 0x4029,
                   Image(80).text(0, 64, "time.example").u16(64, {10080}).u8(66, {1, 0xFB, 0xE2}).u16(70, {123}), xml,
                   xml);
}

TEST(ServiceRecords, DdnsIntervalsAreAlwaysWrittenAndReadByName) {
    Image record(1900);
    record.u8(0, {1, 2});
    for (int i = 0; i < 10; ++i) {
        const std::size_t at = 4 + 188 * i;
        record.text(at, 32, times(1, "user#", i)).text(at + 32, 16, "secret").text(at + 48, 64, "domain");
        record.text(at + 112, 64, "server").u16(at + 176, {80, 30, 60}).u8(at + 182, counting(6, 1));
    }
    const std::string entry =
        " N='user#' P='secret' DOM='domain' S='server' PORT='80' CheckIPTime='30' UpdateIPTime='60'" +
        times(6, " Res#='#'", 1) + "/>";
    const std::string version1 = "<PARAMETERS EN='1' HI='2'>" + times(10, "<DDNS" + entry) + "</PARAMETERS>";
    const std::string version0 = "<PARAMETERS EN='1' HI='2'>" + times(10, "<DDNS#" + entry) + "</PARAMETERS>";
    EXPECT_EQ(record.written(0x412A, 1), version1);
    EXPECT_TRUE(record.isReadFrom(0x402A, version1, 1));
    EXPECT_TRUE(record.isReadFrom(0x402A, reversed(version0), 0));

    EXPECT_EQ(written(0x412A, VEXO_NET_DVR_DDNSCFG{}, -1, 0),
              "<PARAMETERS>" + times(10, "<DDNS# CheckIPTime='0' UpdateIPTime='0'" + times(6, " Res#='0'", 1) + "/>") +
                  "</PARAMETERS>");
    Image mixed(1900);
    mixed.text(4, 32, "u").text(36, 16, "p").text(52, 64, "d").text(116, 64, "s").u16(180, {1}).u16(184, {2});
    EXPECT_TRUE(
        mixed.text(192, 32, "next")
            .isReadFrom(0x402A,
                        "<PARAMETERS><x a='u' b='p' c='d' d='s' e='1' UpdateIPTime='2'/><y a='next'/></PARAMETERS>"));
}

TEST(ServiceRecords, Email) {
    Image record(564);
    record.sizeWord().text(4, 32, "user").text(36, 32, "secret").text(68, 32, "Recorder").text(100, 48, "r@example");
    record.text(148, 48, "smtp").text(196, 48, "pop").u8(484, {1, 0, 25, 1}).u16(488, {465});
    for (int i = 0; i < 3; ++i) {
        record.text(244 + 80 * i, 32, times(1, "name#", i)).text(276 + 80 * i, 48, times(1, "#@example", i));
    }
    const std::string xml =
        "<PARAMETERS N='user' P='secret' SMTP='smtp' POP3='pop' A='16783617' PORT='465'><SND N='Recorder' "
        "A='r@example'/><RCV" +
        times(3, " N#='name#' A#='#@example'") + "/></PARAMETERS>";
    expectStandard(0x412B, 0x402B, record, xml, xml);
    EXPECT_TRUE(Image(564)
                    .sizeWord()
                    .text(244, 32, "n")
                    .text(276, 48, "a")
                    .isReadFrom(0x402B, "<PARAMETERS><RCV N0='n' A0='a'/></PARAMETERS>"));
}

TEST(ServiceRecords, NfsAndSnmp) {
    Image mounts(1156);
    for (int i = 0; i < 8; ++i) {
        mounts.text(4 + 144 * i, 16, times(1, "10.0.0.#", i)).text(20 + 144 * i, 128, "/export");
    }
    expectStandard(0x412C, 0x402C, mounts.sizeWord(),
                   "<PARAMETERS>" + times(8, "<NFS A='10.0.0.#' D='/export'/>") + "</PARAMETERS>",
                   "<PARAMETERS>" + times(8, "<NFS# A='10.0.0.#' D='/export'/>") + "</PARAMETERS>");

    Image snmp(244);
    snmp.sizeWord().u8(4, {1}).u16(8, {2, 161}).text(12, 32, "public").text(44, 32, "private").text(76, 64, "trap");
    const std::string xml = "<PARAMETERS EN='1' A='131233' R='public' W='private' ADDR='trap' P='162'/>";
    expectStandard(0x414C, 0x404D, snmp.u16(140, {162}), xml, xml);
}

TEST(ServiceRecords, SecondaryDnsIsWrittenFromAnyBufferThatHoldsIt) {
    const auto record = [](std::size_t size) {
        return Image(size).sizeWord().text(4, 16, "one").text(20, 16, "two").u8(36, {0xFF}).u8(37, counting(31, 2));
    };
    const std::string xml = "<PARAMETERS FirstDns='one' SecondDns='two' Res1='-1'" + times(31, " Res#='#'", 2) + "/>";
    expectUnversioned(0x412D, 0x402D, record(68), xml, reversed);
    EXPECT_EQ(record(100).written(0x412D), xml);
    EXPECT_EQ(Image(67).written(0x412D), "<PARAMETERS/>");
    EXPECT_TRUE(Image(68).sizeWord().text(36, 32, "").isReadFrom(0x402D, "<PARAMETERS/>"));
}

TEST(ServiceRecords, ManagementHostsInBothLayouts) {
    Image two(404);
    two.sizeWord()
        .u32(4, {0})
        .text(8, 128, "host0")
        .u16(136, {7660})
        .u32(140, {1})
        .text(144, 128, "host1")
        .u16(272, {7661});
    expectUnversioned(0x4160, 0x4062, two,
                      "<PARAMETERS>" + times(2, "<ND EN='#' IP4='host#' PORT='766#'/>") + "</PARAMETERS>", renamed);

    Image eight(3200);
    for (int i = 0; i < 8; ++i) {
        eight.u32(400 * i, {1, 2, 3}).text(400 * i + 12, 128, "host").u32(400 * i + 140, {i});
        for (int item = 0; item < 8; ++item) {
            eight.text(400 * i + 144 + 32 * item, 32, times(1, "item#", item));
        }
    }
    const std::string host = "<MANAGERHOST0# ENABLE='1' TYPE='2' FIXED='3' ADDR='host' PORT='#'>" +
                             times(8, "<ITEM0# ATTRIBUTE='item#'/>") + "</MANAGERHOST0#>";
    expectUnversioned(0x4180, 0x4085, eight, "<PARAMETERS>" + times(8, host) + "</PARAMETERS>", renamed);
}

TEST(ServiceRecords, FtpUploadIsReadIntoAnyBufferThatHoldsIt) {
    Image record(676);
    record.u8(0, {1, 2}).u16(2, {21}).text(4, 256, "ftp").text(260, 64, "user").text(324, 64, "secret");
    record.text(388, 256, "/clips").u8(644, {200}).u8(645, counting(31, 2));
    const std::string xml =
        "<PARAMETERS Enable='1' Passive='2' Port='21' Ipv4='ftp' Name='user' Password='secret' Path='/clips' "
        "Res1='200'" +
        times(31, " Res#='#'", 2) + "/>";
    expectUnversioned(0x4183, 0x4089, record, xml, reversed);
    EXPECT_EQ(Image(700).read(0x4089, xml), 676u);

    Image small(675);
    EXPECT_EQ(small.read(0x4089, xml), kUnreported);
    EXPECT_TRUE(small.equals(Image(675)));
}

}  // namespace
