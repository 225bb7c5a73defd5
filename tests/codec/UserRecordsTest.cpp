#include "Wire.h"

using namespace wire;

namespace {

/// Right array i has only flag i, so that no two can be taken for each other. The name fills its field.
template <class Users>
Users withOperator() {
    Users users{};
    auto& r = users.struUser[0];
    std::memset(r.szUserName, 'n', sizeof r.szUserName);
    std::strcpy(r.szPassword, "secret");
    r.byLocalRight[0] = r.byRemoteRight[1] = r.byRemotePreview[2] = r.byLocalPlayback[3] = r.byRemotePlayback[4] = 1;
    r.byLocalRecord[5] = r.byRemoteRecord[6] = r.byLocalPTZ[7] = r.byRemotePTZ[8] = r.byLocalBackup[9] = 1;
    r.byLocalPreview[10] = 1;
    std::strcpy(r.struUserIP.szIpV4, "10.0.0.7");
    std::memcpy(r.byMacAddr, "\x00\x1A\x2B\x3C\x4D\xFE", 6);
    r.byPriority = VEXO_USER_OPERATOR;
    return users;
}

const std::string kName = " N='" + std::string(32, 'n') + "' P='secret'";
const std::string kAddresses = " IP4='10.0.0.7' MAC='00:1a:2b:3c:4d:fe'";
const std::string kNoMac = " MAC='00:00:00:00:00:00'";

TEST(UserRecords, TheVersionsPutTheLocalPreviewRightInDifferentPlaces) {
    auto users = withOperator<VEXO_NET_DVR_USER>();
    users.struUser[0].byRemoteRight[1] = 255;  // must not grant the rights after it
    const std::string masks = " LR='1' RR='2' EP='4' ELPB='8' ERPB='16' ELR='32' ERR='64' ELP='128' ERP='256' LB='512'";
    EXPECT_EQ(written(0x410D, users, 1, 0), "<PARAMETERS><U0" + masks + " LPR='1024' PRI='1'" + kName + kAddresses +
                                                "/>" + times(7, "<U#" + kNoMac + "/>", 1) + "</PARAMETERS>");
    EXPECT_EQ(written(0x410D, users, 1, 1),
              "<PARAMETERS><U" + masks + " PRI='1'" + kName + kAddresses + " LPR='1024'/>" +
                  times(7,
                        "<U LR='0' RR='0' EP='0' ELPB='0' ERPB='0' ELR='0' ERR='0' ELP='0' ERP='0' LB='0' PRI='0' "
                        "N='' P='' IP4=''" +
                            kNoMac + " LPR='0'/>") +
                  "</PARAMETERS>");
}

TEST(UserRecords, AnAccountLosesTheRightsItsAnswerLacksAndKeepsTheRest) {
    for (const int version : {0, 1}) {
        auto users = withOperator<VEXO_NET_DVR_USER>();
        users.struUser[1] = users.struUser[0];
        auto expected = users;
        expected.dwSize = 3268;
        auto& r = expected.struUser[0];
        r.byRemoteRight[1] = r.byRemotePreview[2] = r.byLocalPlayback[3] = r.byRemotePlayback[4] = 0;
        r.byLocalRecord[5] = r.byRemoteRecord[6] = r.byLocalPTZ[7] = r.byRemotePTZ[8] = r.byLocalBackup[9] = 0;
        r.byLocalPreview[10] = 0;
        r.byLocalRight[2] = r.byLocalRight[9] = r.byRemoteRight[31] = 1;
        EXPECT_EQ(read(0x400D, "<PARAMETERS><U0 LR='517' RR='-2147483648'/></PARAMETERS>", users, version), 3268u);
        EXPECT_EQ(bytesOf(users), bytesOf(expected));
    }
}

/// A child of `count` flags of which one is set.
std::string flags(const std::string& name, int count, int set) {
    return "<" + name + times(set, " A#='0'") + times(1, " A#='1'", set) + times(count - set - 1, " A#='0'", set + 1) +
           "/>";
}

TEST(UserRecords, TheSecondLayoutHasAChildForEachRightArray) {
    const auto users = withOperator<VEXO_NET_DVR_USER_V2>();
    EXPECT_THAT(written(0x4164, users),
                testing::StartsWith("<PARAMETERS><U" + kName + " PRI='1'" + kAddresses + ">" + flags("LR", 32, 0) +
                                    flags("RR", 32, 1) + flags("LPR", 64, 10) + flags("EP", 64, 2) +
                                    flags("ELPB", 64, 3) + flags("ERPB", 64, 4) + flags("ELR", 64, 5) +
                                    flags("ERR", 64, 6) + flags("ELP", 64, 7) + flags("ERP", 64, 8) +
                                    flags("LB", 64, 9) + "</U><U N='' P='' PRI='0' IP4=''" + kNoMac + "><LR "));
    EXPECT_EQ(written(0x4164, users, 1, 0), "<PARAMETERS/>");
}

TEST(UserRecords, TheSecondLayoutKeepsTheFlagsItsAnswerLacks) {
    const std::string xml = "<PARAMETERS><x/><y a='ann' b='" + std::string(20, 'p') +
                            "' c='258' d='' e='0a:0b:zz'><LB z='0'/><EP z='0' y='1'/></y></PARAMETERS>";
    auto users = filledWith<VEXO_NET_DVR_USER_V2>(9);
    auto expected = users;
    expected.dwSize = 6724;
    EXPECT_EQ(read(0x4067, xml, users, 0), 6724u);
    EXPECT_EQ(bytesOf(users), bytesOf(expected));

    auto& r = expected.struUser[1];
    std::strncpy(r.szUserName, "ann", 32);
    std::strcpy(r.szPassword, "ppppppppppppppp");
    r.byPriority = 2;
    std::memset(r.struUserIP.szIpV4, 0, 16);
    std::memcpy(r.byMacAddr, "\x0A\x0B\0\0\0\0", 6);
    r.byLocalBackup[0] = r.byRemotePreview[0] = 0;
    r.byRemotePreview[1] = 1;
    EXPECT_EQ(read(0x4067, xml, users, 1), 6724u);
    EXPECT_EQ(bytesOf(users), bytesOf(expected));
}

}  // namespace
