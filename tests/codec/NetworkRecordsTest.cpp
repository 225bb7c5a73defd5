#include "Image.h"

using namespace wire;

namespace {

TEST(NetworkRecords, TwoCards) {
    Image record(1956);
    record.sizeWord();
    for (int i = 0; i < 2; ++i) {
        const std::size_t card = 4 + 304 * i;
        record.text(card, 16, times(1, "10.0.#.2", i)).text(card + 144, 16, "255.0.0.0").u32(card + 288, {5});
        record.u16(card + 292, {50000, 1500}).u8(card + 296, {0, 0x1A, 0xFF, 3, 4, i});
    }
    record.text(900, 16, "alarm").u16(1044, {443, 9000, 7200}).u8(1050, {1, 2}).text(1052, 16, "dns1");
    record.text(1196, 16, "dns2").text(1340, 64, "resolver").u16(1404, {7070, 80}).text(1408, 16, "multicast");
    record.text(1552, 16, "gateway").u32(1696, {1}).text(1700, 32, "user").text(1732, 16, "secret");
    record.text(1748, 16, "dialled").text(1892, 32, "manager").u16(1924, {7660}).u8(1926, {3, 4});
    record.u16(1928, {8080, 1935}).u8(1932, {5});

    expectUnversioned(
        0x4102, 0x4002, record,
        "<PARAMETERS AHIP4='alarm' DNS14='dns1' DNS24='dns2' MLIP4='multicast' GW4='gateway' MHIP4='manager'"
        " RSH='resolver' DHCP='1' UPNP='2' ENABLEMH='3' AHP='7200' MHP='7660' RP='7070' HTTP='80' HTTPS='443'"
        " MulticastPort='9000' OnvifPort='8080' RtmpPort='1935' Onvif='4' Rtmp='5'>" +
            times(2, "<ETH IF='5' MTU='1500' PORT='50000' MAC='00:1a:ff:03:04:0#' LIP4='10.0.#.2' MIP4='255.0.0.0'/>") +
            "<PPPOE EN='1' NAME='user' PWD='secret' IP4='dialled'/></PARAMETERS>",
        renamed);
    EXPECT_TRUE(Image(1956).sizeWord().u32(292, {1}).u32(596, {2}).isReadFrom(
        0x4002, "<PARAMETERS><skipped a='9'/><ETH a='1'/><any a='2'/><ETH a='3'/></PARAMETERS>"));
}

TEST(NetworkRecords, FourCards) {
    Image record(3848);
    const auto address = [&](std::size_t offset, const std::string& name) {
        record.text(offset, 16, name + "4").text(offset + 16, 128, name + "6");
    };
    record.sizeWord().u8(4, {1, 2, 3, 4});
    for (int i = 0; i < 4; ++i) {
        const std::size_t card = 8 + 740 * i;
        record.u32(card + 288, {i}).u8(card + 292, {11, 12}).u16(card + 294, {1500});
        record.u8(card + 296, {1, 2, 3, 4, 5, 6, 21, 22, 1, 31, 32, 33});
        address(card, "ip");
        address(card + 144, "mask");
        address(card + 308, "gw");
        address(card + 452, "one");
        address(card + 596, "two");
    }
    address(2968, "first");
    address(3112, "second");
    address(3256, "alarm");
    address(3484, "multi");
    address(3680, "dialled");
    record.u16(3400, {101, 102, 103}).u8(3406, {41, 42}).text(3408, 64, "resolver").u16(3472, counting(6, 104));
    record.u32(3628, {1}).text(3632, 32, "user").text(3664, 16, "secret").u16(3824, {110}).u8(3826, {5});
    record.u8(3827, counting(21, 0));

    const std::string xml =
        "<PARAMETERS SIZE='3848' DEFAULTROUTE='1' NETWORKCARDNUM='2' UPNP='3' HTTP='106' DVRPORT='105' HTTPS='107'"
        " Onvif='4' Rtmp='5' OnvifPort='109' RtmpPort='110' MulticastPort='108'><ETHARRAY>" +
        times(4,
              "<ETH0# IF='#' MAC='01:02:03:04:05:06' MTU='1500' DHCP='1'><IP IP4='ip4' IP6='ip6'/>"
              "<MASK IP4='mask4' IP6='mask6'/><GW IP4='gw4' IP6='gw6'/><DNS1 IP4='one4' IP6='one6'/>"
              "<DNS2 IP4='two4' IP6='two6'/><RESERVE01 ATTRIBUTE00='11' ATTRIBUTE01='12'/>"
              "<RESERVE02 ATTRIBUTE00='21' ATTRIBUTE01='22'/>"
              "<RESERVE03 ATTRIBUTE00='31' ATTRIBUTE01='32' ATTRIBUTE02='33'/></ETH0#>") +
        "</ETHARRAY><MANAGERHOST01 PORT='101'><IP IP4='first4' IP6='first6'/></MANAGERHOST01>"
        "<MANAGERHOST02 PORT='102'><IP IP4='second4' IP6='second6'/></MANAGERHOST02>"
        "<ALARMHOST PORT='103'><IP IP4='alarm4' IP6='alarm6'/></ALARMHOST><IPRESOLVER IP='resolver' PORT='104'/>"
        "<MULTICAST IP4='multi4' IP6='multi6'/>"
        "<PPPOE ENABLE='1' USERNAME='user' PASSWORD='secret'><IP IP4='dialled4' IP6='dialled6'/></PPPOE><RESERVE03" +
        times(10, " ATTRIBUTE0#='#'") + times(11, " ATTRIBUTE#='#'", 10) +
        "/><RESERVE04 ATTRIBUTE00='41' ATTRIBUTE01='42'/></PARAMETERS>";
    EXPECT_EQ(record.written(0x414F), xml);
    EXPECT_TRUE(record.isReadFrom(0x4050, xml));

    // Only the cards themselves and their reserved bytes go by position.
    EXPECT_TRUE(Image(3848)
                    .sizeWord()
                    .u8(300, {7})
                    .u16(302, {9})
                    .u8(304, {0xAB, 0xCD, 0, 0, 0, 0})
                    .u8(3407, {8})
                    .isReadFrom(0x4050,
                                "<PARAMETERS SIZE='1'><RESERVE04 ATTRIBUTE01='8'/><ETHARRAY><any MTU='9' "
                                "MAC='ab:CD:zz'><RESERVE01 x='7'/></any>"
                                "</ETHARRAY></PARAMETERS>"));
}

TEST(NetworkRecords, WifiCarriesOnlyTheKeysOfItsSecurityKind) {
    const std::string start =
        "<PARAMETERS><WIFIETH IP4='ip' MIP4='mask' GW4='gw' DNS14='one' DNS24='two' MAC='01:02:03:04:05:06'"
        " A='16908288'/><CELL SSID='Office'";
    Image base(296);
    base.sizeWord().text(4, 16, "ip").text(20, 16, "mask").u8(36, counting(6, 1)).u32(44, {1, 2});
    base.text(52, 16, "one").text(68, 16, "two").text(84, 16, "gw").text(108, 32, "Office").u32(140, {3});

    expectUnversioned(0x415D, 0x405F, Image(base).u32(144, {0}), start + " A='50331648'/></PARAMETERS>", renamed);
    expectUnversioned(0x415D, 0x405F, Image(base).u32(144, {2, 7}).text(152, 144, "phrase"),
                      start + " A='50462720' WPA='7' KEY='phrase'/></PARAMETERS>", renamed);
    base.u32(144, {1, 1, 0, 2, 0}).text(164, 33, "k0").text(197, 33, "k1").text(230, 33, "k2").text(263, 33, "k3");
    expectUnversioned(0x415D, 0x405F, base,
                      start + " A='50397184' WEP='16777728'>" + times(4, "<KEY A='k#'/>") + "</CELL></PARAMETERS>",
                      renamed);
}

TEST(NetworkRecords, AccessPointAndModemListsKeepTheCountAsSent) {
    Image accessPoints(1048);
    accessPoints.sizeWord().u32(4, {25});
    for (int i = 0; i < 20; ++i) {
        accessPoints.text(8 + 52 * i, 32, times(1, "net#", i)).u32(40 + 52 * i, {1, 2, 3, 200, i});
    }
    EXPECT_TRUE(accessPoints.isReadFrom(
        0x405E, "<PARAMETERS n='25'>" + times(25, "<any a='16909256' b='#' c='net#'/>") + "</PARAMETERS>"));

    Image modems(10664);
    modems.sizeWord().u32(4, {-1, 7}).text(12, 32, "Stick").text(44, 16, "*99").u32(60, {8});
    EXPECT_TRUE(modems.isReadFrom(
        0x4063, "<PARAMETERS n='-1'><skipped a='1'/><ND a='7' b='Stick' c='*99'/><any a='8'/></PARAMETERS>", 0));
}

TEST(NetworkRecords, SecondAddressWorkModeAnd3G) {
    expectUnversioned(0x418A, 0x4091, Image(144).text(0, 16, "10.0.0.9").text(16, 128, "fe80::9"),
                      "<PARAMETERS IPv4='10.0.0.9' IPv6='fe80::9'/>", reversed);
    expectUnversioned(0x415E, 0x4060, Image(8).sizeWord().u32(4, {0}), "<PARAMETERS MODE='0'/>", renamed);
    Image modem(240);
    modem.sizeWord().u32(4, {1}).text(8, 32, "apn").text(40, 32, "*99").text(72, 32, "ip").u32(104, {2, 3});
    expectUnversioned(0x415F, 0x4061, modem, "<PARAMETERS EN='1' ADDR='apn' PNO='*99' IP4='ip' MODE='2' TYPE='3'/>",
                      renamed);
}

TEST(NetworkRecords, IpChannelsInThreeLayouts) {
    const struct {
        unsigned set, get;
        int count, size, name, password;
    } layouts[] = {
        {0x4161, 0x4064, 32, 360, 32, 16}, {0x4162, 0x4065, 64, 360, 32, 16}, {0x417F, 0x4084, 64, 444, 65, 65}};
    const std::string channel =
        "<ND IP='10.0.0.#' PV1='1' CH='2' PV2='3' MV1='4' LV1='5' MV2='6' NV1='user' PV3='secret' MAINRTSPADDR='main'"
        " SUBRTSPADDR='sub' A0='-128'" +
        times(15, " A#='#'", 1) + "/>";

    for (const auto& layout : layouts) {
        Image record(4 + layout.count * layout.size);
        for (int i = 0; i < layout.count; ++i) {
            const std::size_t at = 4 + i * layout.size, rtsp = at + 40 + layout.name + layout.password;
            record.text(at, 16, times(1, "10.0.0.#", i)).u32(at + 16, counting(6, 1));
            record.text(at + 40, layout.name, "user").text(at + 40 + layout.name, layout.password, "secret");
            record.text(rtsp, 128, "main")
                .text(rtsp + 128, 128, "sub")
                .u8(rtsp + 256, {0x80})
                .u8(rtsp + 257, counting(15, 1));
        }
        expectUnversioned(layout.set, layout.get, record.sizeWord(),
                          "<PARAMETERS>" + times(layout.count, channel) + "</PARAMETERS>", renamed);
    }
}

TEST(NetworkRecords, SingleValuesReportNoByteCount) {
    Image value(4);
    EXPECT_EQ(value.u32(0, {7}).written(0x417A, 2), "<PARAMETERS CH='-1' A='7'/>");
    EXPECT_EQ(value.written(0x4179, 2, 3), "<PARAMETERS A='7'/>");
    for (const unsigned type : {0x407E, 0x407F}) {
        EXPECT_EQ(value.read(type, "<PARAMETERS CH='1' A='9'/>", 1), kUnreported);
        value.read(type, "<PARAMETERS A='5'/>", 2);
        EXPECT_TRUE(value.equals(Image(4).u32(0, {9})));
        value.read(type, "<PARAMETERS/>", 0);
        EXPECT_TRUE(value.equals(Image(4).u32(0, {0})));
    }
}

TEST(NetworkRecords, ConnectionListIsWrittenOnlyWithOneValue) {
    EXPECT_EQ(Image(4).u32(0, {7}).written(0x4182), "<PARAMETERS TOTAL='1' A00='7'/>");
    EXPECT_EQ(Image(8).written(0x4182), "<PARAMETERS/>");
    Image list(16);
    EXPECT_EQ(list.read(0x4087, "<PARAMETERS A02='3' A01='2' TOTAL='2'/>"), 8u);
    EXPECT_TRUE(list.equals(Image(16).u32(0, {0, 2})));
}

}  // namespace
