// What a device tells a host unasked, as documents: its registration and its alarms.
#include <cstring>

#include "codec/Messages.h"

using namespace codec;

namespace {

constexpr unsigned kAlarmDocumentVersion = 0x20120420;

void registration(Fields& f, PASSIVE_EVENT_CONTENT& r) {
    f.number(g_lpvexoXmlHandle, r.dwHandle);
    f.number(g_lpvexoXmlChanNum, r.dwChannelCount);
    f.number(g_lpvexoXmlStartChan, r.dwFirstChannel);
    f.number(g_lpvexoXmlID, r.dwDeviceID);
    f.text(g_lpvexoXmlName, r.szName);
    f.text(g_lpvexoXmlDVRLocalIPV4, r.szLocalIP);
    f.text(g_lpvexoXmlDVRRemoteIPV4, r.szRemoteIP);
    f.text(g_lpvexoXmlDDNS, r.szDDNS);
    f.text(g_lpvexoXmlSerialNo, r.szSerialNumber);
    f.mac(g_lpvexoXmlMAC, r.byMac);
    f.number(g_lpvexoXmlPort, r.wPort);
    f.number(g_lpvexoXml3GValid, r.w3GValid);
}

void alarmSource(Fields& f, VEXO_NET_DVR_ALARM_SOURCE& r) {
    f.number(g_lpvexoXmlUserValid, r.byUserValid);
    f.number(g_lpvexoXmlSerialValid, r.bySerialValid);
    f.number(g_lpvexoXmlVersionValid, r.byVersionValid);
    f.number(g_lpvexoXmlDeviceNameValid, r.byDeviceNameValid);
    f.number(g_lpvexoXmlMacAddrValid, r.byMacValid);
    f.number(g_lpvexoXmlLinkPortValid, r.byLinkPortValid);
    f.number(g_lpvexoXmlDeviceIPValid, r.byDeviceIPValid);
    f.number(g_lpvexoXmlSocketIPValid, r.bySocketIPValid);
    f.number(g_lpvexoXmlUserHandle, r.iUserID);
    f.text(g_lpvexoXmlSerialNo, r.szSerialNumber);
    f.number(g_lpvexoXmlVersion, r.dwVersion);
    f.text(g_lpvexoXmlDeviceName, r.szDeviceName);
    f.mac(g_lpvexoXmlMAC, r.byMac);
    f.number(g_lpvexoXmlLinkPort, r.wLinkPort);
    f.text(g_lpvexoXmlDeviceIP, r.szDeviceIP);
    f.text(g_lpvexoXmlSocketIP, r.szSocketIP);
    f.number(g_lpvexoXmlProtocol, r.byProtocol);
}

template <class Event>
void putAlarmEvent(Fields& parameters, const void* alarm) {
    Event r;
    std::memcpy(&r, alarm, sizeof r);
    Fields f = parameters.child(g_lpvexoXmlAlarmContent);
    f.number(g_lpvexoXmlAlarmType, r.dwAlarmType);
    f.number(g_lpvexoXmlAlarmInputNumber, r.dwAlarmInput);
    f.child(g_lpvexoXmlAlarmOutPutNumber).numbers(kAttributes, r.byAlarmOut);
    f.child(g_lpvexoXmlAlarmRelateChannel).numbers(kAttributes, r.byRelatedChannel);
    f.child(g_lpvexoXmlChannel).numbers(kAttributes, r.byChannel);
    f.child(g_lpvexoXmlDiskNumber).numbers(kAttributes, r.byDisk);
}

}  // namespace

int CCAPStructureWrapper::CreateRegisterReqXML(TiXmlDocument& doc, unsigned version, unsigned type,
                                               const PASSIVE_EVENT_CONTENT* device) {
    return buildRequest(doc, version, type, {}, registration, device);
}

int CCAPStructureWrapper::CreateAlarmXML(TiXmlDocument& doc, int type, const VEXO_NET_DVR_ALARM_SOURCE* alarmer,
                                         const void* alarm, unsigned alarmSize, const char* jpegName) {
    Fields f = beginRequest(doc, kAlarmDocumentVersion, type);
    if (alarmer) {
        f.child(g_lpvexoXmlAlarmer).with(alarmSource, *forWriting(alarmer));
    }
    if (alarm && type == MessageType::kAlarm) {
        if (alarmSize == sizeof(VEXO_NET_DVR_ALARM_EVENT)) {
            putAlarmEvent<VEXO_NET_DVR_ALARM_EVENT>(f, alarm);
        } else if (alarmSize >= sizeof(VEXO_NET_DVR_ALARM_EVENT_V2)) {
            putAlarmEvent<VEXO_NET_DVR_ALARM_EVENT_V2>(f, alarm);
        }
    }
    if (jpegName) {
        f.child(g_lpvexoXmlJpeg).put(g_lpvexoXmlName, jpegName);
    }
    return 1;
}
