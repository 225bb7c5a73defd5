// Finding IP cameras, directly or through a recorder, changing their addresses, and the recorder's own MAC address.
#include <tinyxml.h>

#include "codec/Messages.h"

using namespace codec;

namespace {

using Camera = VEXO_NET_DVR_DISCOVERYCFG;

constexpr char kPrefixedMac[] = "0x%02x:0x%02x:0x%02x:0x%02x:0x%02x:0x%02x";
constexpr char kDeviceName[] = "DeviceName";
constexpr std::size_t kDeviceNameCharactersRead = 16;
constexpr int kUnstatedSearchStatus = 6;

/// The records of a discovered camera and of one behind a recorder differ in the name of the mask.
template <class Network>
void addresses(Fields& f, std::string_view maskName, Network& r) {
    f.text(g_lpvexoXmlIP, r.szIP);
    f.text(maskName, r.szMask);
    f.text(g_lpvexoXmlGatewayIP, r.szGateway);
    f.text(g_lpvexoXmlDns1, r.szDns1);
    f.text(g_lpvexoXmlDns2, r.szDns2);
}

void networkSettings(Fields& f, VEXO_NET_DVR_IPV4& r) {
    f.mac(g_lpvexoXmlMAC, r.byMac);
    f.number(g_lpvexoXmlDHCP, r.dwDhcp);
    addresses(f, g_lpvexoXmlMask, r);
}

void foundCamera(Fields& f, VEXO_NET_DVR_REARCH_DEVICE_INFO& r) {
    r.dwSize = sizeof r;
    f.number({}, r.dwValue1);
    f.text({}, r.szValue2);
    f.text({}, r.szValue3);
    f.text({}, r.szValue4);
    f.number({}, r.byValue5);
    f.child(g_lpvexoXmlPort).numbers(kAttributes, r.dwPort);
    f.child(g_lpvexoXmlNode).with(networkSettings, r.struNetwork);
}

void networkInterface(Fields& f, VEXO_NET_DVR_DISCOVERY_INTERFACE& r) {
    addresses(f, g_lpvexoXmlMaskV1, r);
    f.mac(g_lpvexoXmlMAC, r.byMac);
}

/// The names in which the attribute form and the stand-alone document differ.
struct CameraNames {
    std::string_view http;
    std::string_view user;
    std::string_view password;
};

void cameraBasics(Fields& f, CameraNames names, Camera& r) {
    f.byPosition();
    f.child(g_lpvexoXmlEth).with(networkInterface, r.struWired);
    f.child(g_lpvexoXmlWifi).with(networkInterface, r.struWifi);
    f.child(g_lpvexoXmlG3).with(networkInterface, r.stru3G);
    f.child(g_lpvexoXmlPort)
        .number(g_lpvexoXmlPrivate, r.wPrivatePort)
        .number(names.http, r.wHttpPort)
        .number(g_lpvexoXmlRtsp, r.wRtspPort);
    f.child(g_lpvexoXmlSerialNo).text(g_lpvexoXmlAttribute, r.szSerialNumber);
    f.child(g_lpvexoXmlUserV1).text(names.user, r.szUserName).text(names.password, r.szPassword);
    f.child(g_lpvexoXmlModelV1).text(g_lpvexoXmlAttribute, r.szModel);
}

void firmware(Fields& f, Camera& r) {
    f.child(g_lpvexoXmlVersionV1)
        .byPosition()
        .number(g_lpvexoXmlVersionV1, r.dwVersion)
        .number(g_lpvexoXmlDateV2, r.dwDate);
    f.child("Programs").byPosition().number("OldPrograms", r.byOldPrograms);
}

void standAloneForm(Fields& f, Camera& r) {
    cameraBasics(f, {g_lpvexoXmlHttpV1, g_lpvexoXmlNameV2, g_lpvexoXmlPwdV2}, r);
}

void attributeForm(Fields& f, Camera& r) {
    cameraBasics(f, {g_lpvexoXmlHttp, g_lpvexoXmlUser, g_lpvexoXmlPwdEx}, r);
    firmware(f, r);
    f.child(kDeviceName)
        .text(g_lpvexoXmlNameV2, r.szDeviceName, f.isWriter() ? sizeof r.szDeviceName : kDeviceNameCharactersRead + 1);
}

void interfaceAsTexts(Fields& f, VEXO_NET_DVR_DISCOVERY_INTERFACE& r) {
    f.child("MacAddress").mac(kElementText, r.byMac);
    f.child("LocalIp").text(kElementText, r.szIP);
    f.child("NetMask").text(kElementText, r.szMask);
    f.child("GateWay").text(kElementText, r.szGateway);
    f.child("Dns1").text(kElementText, r.szDns1);
    f.child("Dns2").text(kElementText, r.szDns2);
}

void textForm(Fields& f, Camera& r) {
    f.child("SerialNo").text(kElementText, r.szSerialNumber);
    f.child("DeviceType").text(kElementText, r.szModel);
    f.child(kDeviceName).text(kElementText, r.szDeviceName);
    f.child(g_lpvexoXmlUserV1).text(kElementText, r.szUserName);
    f.child(g_lpvexoXmlPwdV2).text(kElementText, r.szPassword);
    firmware(f, r);
    f.child("Eth0").with(interfaceAsTexts, r.struWired);
    f.child("PrivatePort").number(kElementText, r.wPrivatePort);
    f.child("HttpPort").number(kElementText, r.wHttpPort);
    f.child("RtspPort").number(kElementText, r.wRtspPort);
}

int buildSearch(TiXmlDocument& doc, unsigned version, unsigned type, const char* ip, unsigned short port) {
    if (!ip) {
        return 0;
    }
    beginRequest(doc, version, type).put(g_lpvexoXmlIP, ip).put(g_lpvexoXmlPort, port);
    return 1;
}

int readDiscovered(TiXmlHandle& message, void (*form)(Fields&, Camera&), Camera* camera) {
    return camera && CCAPStructureWrapper::XML2ResultCode(message) == 0 &&
           answerOf(message).with(form, *camera).exists();
}

Fields beginStandAlone(TiXmlDocument& doc) {
    return Fields::writer(*doc.LinkEndChild(new TiXmlElement(g_lpvexoXmlMessage))->ToElement());
}

}  // namespace

int CCAPStructureWrapper::CreateSearchIPCOnLanReqXML(TiXmlDocument& doc, unsigned version, const char* ip,
                                                     unsigned short port) {
    return buildSearch(doc, version, MessageType::kSearchIPCOnLan, ip, port);
}

int CCAPStructureWrapper::CreateSearchIPCOnWanReqXML(TiXmlDocument& doc, unsigned version, const char* ip,
                                                     unsigned short port) {
    return buildSearch(doc, version, MessageType::kSearchIPCOnWan, ip, port);
}

int CCAPStructureWrapper::CreateQueryIPCOnLanReqXML(TiXmlDocument& doc, unsigned version) {
    return buildRequest(doc, version, MessageType::kQueryIPCOnLan);
}

int CCAPStructureWrapper::CreateQueryIPCOnWanReqXML(TiXmlDocument& doc, unsigned version) {
    return buildRequest(doc, version, MessageType::kQueryIPCOnWan);
}

int CCAPStructureWrapper::XML2RearchResultRes(TiXmlHandle& message, VEXO_NET_DVR_REARCH_DEVICE_INFO* cameras,
                                              unsigned capacity, unsigned* count, int* status) {
    if (!cameras || !count || !status) {
        return 0;
    }
    *count = 0;
    return readAnswer(message, kByName | kReadsAnyVersion, [&](Fields& f) {
        *status = kUnstatedSearchStatus;
        f.number(g_lpvexoXmlCount, *count);
        f.number(g_lpvexoXmlStatus, *status);
        f.byPosition().repeated(g_lpvexoXmlNode, cameras, Fields::within(static_cast<std::int32_t>(*count), capacity),
                                foundCamera);
    });
}

int CCAPStructureWrapper::CreateRemoteModifyIPCReqXML(TiXmlDocument& doc, unsigned version, const unsigned char* mac,
                                                      const VEXO_NET_DVR_IPV4* settings) {
    if (!mac || !settings) {
        return 0;
    }
    Fields f = beginRequest(doc, version, MessageType::kRemoteModifyIPC);
    f.child(g_lpvexoXmlMAC).mac(g_lpvexoXmlMAC, forWriting(mac));
    f.child(g_lpvexoXmlNode).with(networkSettings, *forWriting(settings));
    return 1;
}

int CCAPStructureWrapper::CreateGetMacAddrReqXML(TiXmlDocument& doc, unsigned version) {
    return CreateCommonReqXML(doc, MessageType::kGetMacAddr, version);
}

int CCAPStructureWrapper::XML2GetMacAddrRes(TiXmlHandle& message, unsigned char* mac) {
    return mac && answerOf(message).mac(g_lpvexoXmlMAC, mac, kPrefixedMac).take(g_lpvexoXmlMAC);
}

int CCAPStructureWrapper::CreateSetMacAddrReqXML(TiXmlDocument& doc, unsigned version, const unsigned char* mac) {
    return mac && beginRequest(doc, version, MessageType::kSetMacAddr)
                      .mac(g_lpvexoXmlMAC, forWriting(mac), kPrefixedMac)
                      .exists();
}

int CCAPStructureWrapper::CreateDiscoveryReqXML(TiXmlDocument& doc, unsigned version) {
    return CreateCommonReqXML(doc, MessageType::kDiscovery, version);
}

int CCAPStructureWrapper::XML2DiscoveryConfigRes(TiXmlHandle& message, VEXO_NET_DVR_DISCOVERYCFG* camera) {
    return readDiscovered(message, attributeForm, camera);
}

int CCAPStructureWrapper::XML2DiscoveryConfigV2Res(TiXmlHandle& message, VEXO_NET_DVR_DISCOVERYCFG* camera) {
    return readDiscovered(message, textForm, camera);
}

int CCAPStructureWrapper::CreateModifyIPCReqXML(TiXmlDocument& doc, unsigned version,
                                                const VEXO_NET_DVR_DISCOVERYCFG* camera) {
    return buildOrLeaveEnvelope(doc, version, MessageType::kModifyIPC, {}, attributeForm, camera);
}

int CCAPStructureWrapper::CreateModifyIPCV2ReqXML(TiXmlDocument& doc, unsigned version,
                                                  const VEXO_NET_DVR_DISCOVERYCFG* camera) {
    return buildOrLeaveEnvelope(doc, version, MessageType::kModifyIPC, {}, textForm, camera);
}

int CCAPStructureWrapper::CreateIPCXML(TiXmlDocument& doc, const VEXO_NET_DVR_DISCOVERYCFG* camera) {
    return camera && beginStandAlone(doc).child(g_lpvexoXmlParam).with(standAloneForm, *forWriting(camera)).exists();
}

int CCAPStructureWrapper::CreateIPCsXML(TiXmlDocument& doc, const VEXO_NET_DVR_DISCOVERYCFG* const* cameras,
                                        unsigned count) {
    if (!cameras || count == 0) {
        return 0;
    }
    Fields f = beginStandAlone(doc).number(g_lpvexoXmlCountV1, count);
    for (unsigned i = 0; i < count; ++i) {
        if (cameras[i]) {
            f.child(g_lpvexoXmlParam).with(standAloneForm, *forWriting(cameras[i]));
        }
    }
    return 1;
}

int CCAPStructureWrapper::XML2IPC(TiXmlHandle& message, VEXO_NET_DVR_DISCOVERYCFG* camera) {
    return camera && Fields::reader(XML2ParameterV2(message)).with(standAloneForm, *camera).exists();
}
