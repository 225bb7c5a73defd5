// Logging in, and the accounts of those who have.
#include "codec/Messages.h"

#include <cstring>

using namespace codec;

namespace {

constexpr char kPlayThreadDisable[] = "PlayThreadDisable";
constexpr char kMacAsCharacters[] = "%c:%c:%c:%c:%c:%c";

/// The part of the device record that a login answer gives in one run. It names nothing.
void deviceNumbers(Fields& f, VEXO_NET_DVR_DEVICECFG& r) {
    f.number({}, r.dwDeviceID);
    f.packed({}, {r.byRecycleRecord, r.byRes1, r.wRecycleHours});
    f.number({}, r.dwSoftwareVersion);
    f.number({}, r.dwSoftwareBuildDate);
    f.number({}, r.dwDSPSoftwareVersion);
    f.number({}, r.dwDSPSoftwareBuildDate);
    f.number({}, r.dwPanelVersion);
    f.number({}, r.dwHardwareVersion);
    f.packed({}, {r.byAlarmInCount, r.byAlarmOutCount, r.byRes2[0], r.byRes2[1]});
    f.packed({}, {r.byRes2[2], r.byRes2[3], r.byDiskCount, r.byDeviceType});
    f.packed({}, {r.byChannelCount, r.byStartChannel, r.byRes3[0], r.byRes3[1]});
    f.packedBytes({}, &r.byRes3[2]);
}

void loggedInUser(Fields& f, VEXO_NET_DVR_LOGINUSERINFO& r) {
    if (f.style().byPosition) {
        r = {};
    }
    std::memset(r.struAddress.szIpV4, 0, sizeof r.struAddress.szIpV4);
    f.absentMeansZero();
    f.text(g_lpvexoXmlNameEx, r.szUserName);
    f.number(g_lpvexoXmlLocal, r.iLoginType);
    f.number(g_lpvexoXmlTime, r.iLoginTime);
    f.text(g_lpvexoXmlIPV4, r.struAddress.szIpV4);
}

}  // namespace

int CCAPStructureWrapper::CreateLoginReqXML(TiXmlDocument& doc, unsigned version, const char* user, const char* password, int playThreadDisabled, const unsigned char* mac) {
    if (!user || !password || !mac) {
        return 0;
    }
    Fields f = beginRequest(doc, version, MessageType::kLogin);
    if (version == kNamedVersion || version == kPositionalVersion) {
        f.put(g_lpvexoXmlNameEx, user);
        f.put(g_lpvexoXmlPwdEx, password);
        f.mac(g_lpvexoXmlMAC, forWriting(mac), version == kNamedVersion ? kMacAsCharacters : kMacFormat);
        f.put(kPlayThreadDisable, playThreadDisabled);
    }
    return 1;
}

int CCAPStructureWrapper::XML2LoginRes(TiXmlHandle& message, int& serverVersion, unsigned short& port, VEXO_NET_DVR_DEVICECFG* device, char* text1, char* text2, unsigned char* mac, unsigned& value, int& serverVersionDate, int& playBackVersion) {
    return device && text1 && text2 && mac && readAnswer(message, kByPosition | kReadsAnyVersion, [&](Fields& f) {
        device->dwSize = sizeof *device;
        f.text({}, device->szDeviceName);
        f.text({}, device->szSerialNumber);
        f.text({}, text1, VEXO_IPV4_LEN);
        f.mac({}, mac);
        f.with(deviceNumbers, *device);
        f.number({}, serverVersion);
        f.number({}, port);
        f.text({}, text2, VEXO_IPV4_LEN);
        f.number({}, value);
        f.number({}, serverVersionDate);
        f.number({}, playBackVersion);
    });
}

int CCAPStructureWrapper::XML2GetLoginUserInfoRes(TiXmlHandle& message, int* count, VEXO_NET_DVR_LOGINUSERINFO* users) {
    return count && users && readAnswer(message, kStandard, [&](Fields& f) {
        f.number(g_lpvexoXmlTotal, *count);
        *count = static_cast<int>(Fields::within(*count, VEXO_MAX_LOGIN_USERS));
        f.repeated(g_lpvexoXmlUser, users, *count, loggedInUser);
    });
}
