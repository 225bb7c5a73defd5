// Logging in, and the accounts of those who have.
#include <cstring>

#include "codec/DeviceRecords.h"
#include "codec/Messages.h"
#include "codec/UserRecords.h"

using namespace codec;

namespace {

constexpr char kPlayThreadDisable[] = "PlayThreadDisable";
// For printing only: mac() scans into unsigned ints, which suits %x but not %c.
constexpr char kMacAsCharacters[] = "%c:%c:%c:%c:%c:%c";

void loggedInUser(Fields& f, VEXO_NET_DVR_LOGINUSERINFO& r) {
    // By position the whole record is cleared first; by name, members without a row below keep
    // what the caller had in them.
    if (f.style().byPosition) {
        r = {};
    }
    // Cleared in both styles, because absentMeansZero() acts on numbers only and text() leaves its
    // member alone when the attribute is absent.
    std::memset(r.struAddress.szIpV4, 0, sizeof r.struAddress.szIpV4);
    f.absentMeansZero();
    f.text(g_lpvexoXmlNameEx, r.szUserName);
    f.number(g_lpvexoXmlLocal, r.iLoginType);
    f.number(g_lpvexoXmlTime, r.iLoginTime);
    f.text(g_lpvexoXmlIPV4, r.struAddress.szIpV4);
}

}  // namespace

int CCAPStructureWrapper::CreateLoginReqXML(TiXmlDocument& doc, unsigned version, const char* user,
                                            const char* password, int playThreadDisabled, const unsigned char* mac) {
    if (!user || !password || !mac) {
        return 0;
    }
    Fields f = beginRequest(doc, version, MessageType::kLogin);
    // For other versions the request holds just what beginRequest() gave it, and the result is
    // still 1.
    if (version == kNamedVersion || version == kPositionalVersion) {
        f.put(g_lpvexoXmlNameEx, user);
        f.put(g_lpvexoXmlPwdEx, password);
        // The same six bytes travel in two spellings: a byte 0x41 is written as the character A
        // for the named version and as the digits 41 for the positional one.
        f.mac(g_lpvexoXmlMAC, forWriting(mac), version == kNamedVersion ? kMacAsCharacters : kMacFormat);
        f.put(kPlayThreadDisable, playThreadDisabled);
    }
    return 1;
}

// The two text buffers must hold VEXO_IPV4_LEN bytes and mac VEXO_MACADDR_LEN, since a row that
// finds its attribute fills the full width. The rows have empty names, so they work only by
// position, and their order is the layout of the answer.
int CCAPStructureWrapper::XML2LoginRes(TiXmlHandle& message, int& serverVersion, unsigned short& port,
                                       VEXO_NET_DVR_DEVICECFG* device, char* text1, char* text2, unsigned char* mac,
                                       unsigned& value, int& serverVersionDate, int& playBackVersion) {
    if (!device || !text1 || !text2 || !mac) {
        return 0;
    }
    return readAnswer(message, kByPosition | kReadsAnyVersion, [&](Fields& f) {
        device->dwSize = sizeof *device;
        f.text({}, device->szDeviceName);
        f.text({}, device->szSerialNumber);
        f.text({}, text1, VEXO_IPV4_LEN);
        f.mac({}, mac);
        f.number({}, device->dwDeviceID);
        // byRes1 has to stay in the list even if nobody needs it, as it holds the place that puts
        // wRecycleHours at its bits.
        f.packed({}, {device->byRecycleRecord, device->byRes1, device->wRecycleHours});
        versionsAndCounts(f, *device);
        f.number({}, serverVersion);
        f.number({}, port);
        f.text({}, text2, VEXO_IPV4_LEN);
        f.number({}, value);
        f.number({}, serverVersionDate);
        f.number({}, playBackVersion);
    });
}

int CCAPStructureWrapper::XML2GetLoginUserInfoRes(TiXmlHandle& message, int* count, VEXO_NET_DVR_LOGINUSERINFO* users) {
    if (!count || !users) {
        return 0;
    }
    return readAnswer(message, kStandard, [&](Fields& f) {
        f.number(g_lpvexoXmlTotal, *count);
        *count = static_cast<int>(Fields::within(*count, VEXO_MAX_LOGIN_USERS));
        // The total has been cut to 0..VEXO_MAX_LOGIN_USERS, so the caller's array needs room for
        // that many. If fewer children follow, the users without one are left untouched and the
        // count still shows the total.
        f.repeated(g_lpvexoXmlUser, users, *count, loggedInUser);
    });
}

int CCAPStructureWrapper::XML2GetUserInfoRes(TiXmlHandle& message, VEXO_NET_DVR_USER_INFO* user) {
    return readFreshAnswer(message, kStandard, account, user);
}

int CCAPStructureWrapper::XML2GetUserInfoV2Res(TiXmlHandle& message, VEXO_NET_DVR_USER_INFO_V2* user) {
    return readFreshAnswer(message, kOnlyVersion1, accountV2, user);
}
