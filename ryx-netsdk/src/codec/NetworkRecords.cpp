// Field tables of the network interface records. None of them has a second encoding for version 0.
#include "codec/Record.h"

namespace codec {
namespace {

// The two-card record.

void card(Fields& f, VEXO_NET_DVR_NETCARD& r) {
    f.number(g_lpvexoXmlInterface, r.dwLinkType);
    f.number(g_lpvexoXmlMTU, r.wMTU);
    f.number(g_lpvexoXmlPort, r.wPort);
    f.mac(g_lpvexoXmlMAC, r.byMAC);
    f.text(g_lpvexoXmlLocalIPV4, r.struIP.szIpV4);
    f.text(g_lpvexoXmlMaskIPV4, r.struMask.szIpV4);
}

void pppoe(Fields& f, VEXO_NET_DVR_PPPOECFG& r) {
    f.number(g_lpvexoXmlEnable, r.dwEnable);
    f.text(g_lpvexoXmlName, r.szUserName);
    f.text(g_lpvexoXmlPwd, r.szPassword);
    f.text(g_lpvexoXmlIPV4, r.struIP.szIpV4);
}

void network(Fields& f, VEXO_NET_DVR_NETCFG& r) {
    f.text(g_lpvexoXmlAlarmHostIPV4, r.struAlarmHostIP.szIpV4);
    f.text(g_lpvexoXmlPreferredDNSIPV4, r.struDNS1.szIpV4);
    f.text(g_lpvexoXmlAlternateDNSIPV4, r.struDNS2.szIpV4);
    f.text(g_lpvexoXmlMultiCastIPV4, r.struMulticastIP.szIpV4);
    f.text(g_lpvexoXmlGatewayIPV4, r.struGateway.szIpV4);
    f.text(g_lpvexoXmlManagerHostIPV4, r.szManagerHost);
    f.text(g_lpvexoXmlResolver, r.szResolver);
    f.number(g_lpvexoXmlDHCP, r.byEnableDHCP);
    f.number(g_lpvexoXmlUpnp, r.byEnableUPnP);
    f.number(g_lpvexoXmlEnableManagerHost, r.byEnableManagerHost);
    f.number(g_lpvexoXmlAlarmHostPort, r.wAlarmHostPort);
    f.number(g_lpvexoXmlManagerHostPort, r.wManagerHostPort);
    f.number(g_lpvexoXmlResolverPort, r.wResolverPort);
    f.number(g_lpvexoXmlHttp, r.wHttpPort);
    f.number(g_lpvexoXmlHttps, r.wHttpsPort);
    f.number(g_lpvexoXmlMulticastPort, r.wMulticastPort);
    f.number(g_lpvexoXmlOnvifPort, r.wOnvifPort);
    f.number(g_lpvexoXmlRTMPPort, r.wRtmpPort);
    f.number(g_lpvexoXmlOnvif, r.byEnableOnvif);
    f.number(g_lpvexoXmlRTMP, r.byEnableRtmp);
    f.children(allNamed(g_lpvexoXmlEth), Find::FromNamed, r.struCard, card);
    f.child(g_lpvexoXmlPPPOE).with(pppoe, r.struPPPoE);
}

// The four-card record.

const Series kReserve = twoDigits(g_lpvexoXmlReserve);
const Series kReservedBytes = twoDigits(g_lpvexoXmlAttributeV2);

void address(Fields& f, VEXO_NET_DVR_IPADDR& r) {
    f.text(g_lpvexoXmlIPV4, r.szIpV4);
    f.text(g_lpvexoXmlIPV6, r.szIpV6);
}

void host(Fields& f, std::string_view name, VEXO_NET_DVR_IPADDR& ip, std::uint16_t& port) {
    f.child(name).number(g_lpvexoXmlPort, port).child(g_lpvexoXmlIP).with(address, ip);
}

void cardMulti(Fields& f, VEXO_NET_DVR_NETCARD_MULTI& r) {
    f.number(g_lpvexoXmlInterface, r.dwLinkType);
    f.mac(g_lpvexoXmlMAC, r.byMAC);
    f.number(g_lpvexoXmlMTU, r.wMTU);
    f.number(g_lpvexoXmlDHCP, r.byEnableDHCP);
    f.child(g_lpvexoXmlIP).with(address, r.struIP);
    f.child(g_lpvexoXmlMaskV2).with(address, r.struMask);
    f.child(g_lpvexoXmlGatewayIP).with(address, r.struGateway);
    f.child(g_lpvexoXmlDns1).with(address, r.struDNS1);
    f.child(g_lpvexoXmlDns2).with(address, r.struDNS2);
    f.child(kReserve[1]).byPosition().numbers(kReservedBytes, r.byRes1);
    f.child(kReserve[2]).byPosition().numbers(kReservedBytes, r.byRes2);
    f.child(kReserve[3]).byPosition().numbers(kReservedBytes, r.byRes3);
}

void pppoeMulti(Fields& f, VEXO_NET_DVR_PPPOECFG& r) {
    f.number(g_lpvexoXmlEnableV2, r.dwEnable);
    f.text(g_lpvexoXmlUserName, r.szUserName);
    f.text(g_lpvexoXmlPassword, r.szPassword);
    f.child(g_lpvexoXmlIP).with(address, r.struIP);
}

void networkMulti(Fields& f, VEXO_NET_DVR_NETCFG_MULTI& r) {
    const Series kManagerHost = twoDigits(g_lpvexoXmlManagerHostV2);
    f.put(g_lpvexoXmlSize, static_cast<std::int32_t>(r.dwSize));
    f.number(g_lpvexoXmlDefaultRoute, r.byDefaultRoute);
    f.number(g_lpvexoXmlNetworkCardNum, r.byCardCount);
    f.number(g_lpvexoXmlUpnp, r.byEnableUPnP);
    f.number(g_lpvexoXmlHttp, r.wHttpPort);
    f.number(g_lpvexoXmlDvrPort, r.wDevicePort);
    f.number(g_lpvexoXmlHttps, r.wHttpsPort);
    f.number(g_lpvexoXmlOnvif, r.byEnableOnvif);
    f.number(g_lpvexoXmlRTMP, r.byEnableRtmp);
    f.number(g_lpvexoXmlOnvifPort, r.wOnvifPort);
    f.number(g_lpvexoXmlRTMPPort, r.wRtmpPort);
    f.number(g_lpvexoXmlMulticastPort, r.wMulticastPort);
    f.child(g_lpvexoXmlEtherNets).children(twoDigits(g_lpvexoXmlEth), Find::InOrder, r.struCard, cardMulti);
    host(f, kManagerHost[1], r.struManagerHost1IP, r.wManagerHost1Port);
    host(f, kManagerHost[2], r.struManagerHost2IP, r.wManagerHost2Port);
    host(f, g_lpvexoXmlAlarmHostV2, r.struAlarmHostIP, r.wAlarmHostPort);
    f.child(g_lpvexoXmlIPResolver).text(g_lpvexoXmlIP, r.szResolver).number(g_lpvexoXmlPort, r.wResolverPort);
    f.child(g_lpvexoXmlMultiCastIPV2).with(address, r.struMulticastIP);
    f.child(g_lpvexoXmlPPPOE).with(pppoeMulti, r.struPPPoE);
    f.child(kReserve[3]).numbers(kReservedBytes, r.byRes2);
    f.child(kReserve[4]).numbers(kReservedBytes, r.byRes1);
}

void secondAddress(Fields& f, VEXO_NET_DVR_SLAVENETCFG& r) {
    f.text("IPv4", r.struIP.szIpV4);
    f.text("IPv6", r.struIP.szIpV6);
}

// Wi-Fi.

void wifiAddresses(Fields& f, VEXO_NET_DVR_WIFI_CFG& r) {
    f.text(g_lpvexoXmlIPV4, r.szIP);
    f.text(g_lpvexoXmlMaskIPV4, r.szMask);
    f.text(g_lpvexoXmlGatewayIPV4, r.szGateway);
    f.text(g_lpvexoXmlPreferredDNSIPV4, r.szDNS1);
    f.text(g_lpvexoXmlAlternateDNSIPV4, r.szDNS2);
    f.mac(g_lpvexoXmlMAC, r.byMAC);
    f.packed(g_lpvexoXmlAttribute, {Bits::lowByte(r.dwAutoIP), Bits::lowByte(r.dwAutoDNS)});
}

void wep(Fields& f, VEXO_NET_DVR_WIFI_WEP& r) {
    f.packed(g_lpvexoXmlWep, {Bits::lowByte(r.dwParam[0]), Bits::lowByte(r.dwParam[1]), Bits::lowByte(r.dwParam[2]),
                              Bits::lowByte(r.dwParam[3])});
    f.textChildren(allNamed(g_lpvexoXmlKey), g_lpvexoXmlAttribute, r.szKey);
}

void wpa(Fields& f, VEXO_NET_DVR_WIFI_WPA& r) {
    f.number(g_lpvexoXmlWpa, r.dwMode);
    f.text(g_lpvexoXmlKey, r.szKey);
}

void wifiCell(Fields& f, VEXO_NET_DVR_WIFI_CFG& r) {
    f.text(g_lpvexoXmlSsid, r.szSSID);
    f.packed(g_lpvexoXmlAttribute, {Bits::lowByte(r.dwAttribute), Bits::lowByte(r.dwSecurity)});
    if (r.dwSecurity == VEXO_WIFI_SECURITY_WEP) {
        wep(f, r.uKey.struWep);
    } else if (r.dwSecurity == VEXO_WIFI_SECURITY_WPA) {
        wpa(f, r.uKey.struWpa);
    }
}

void wifi(Fields& f, VEXO_NET_DVR_WIFI_CFG& r) {
    f.child(g_lpvexoXmlWifiEth).with(wifiAddresses, r);
    f.child(g_lpvexoXmlCell).with(wifiCell, r);
}

void accessPoint(Fields& f, VEXO_NET_DVR_AP_INFO& r) {
    f.packed(g_lpvexoXmlAttribute, {Bits::lowByte(r.dwAttribute), Bits::lowByte(r.dwSecurity),
                                    Bits::lowByte(r.dwChannel), Bits::lowByte(r.dwSignalStrength)});
    f.number(g_lpvexoXmlRate, r.dwRate);
    f.text(g_lpvexoXmlSsid, r.szSSID);
}

void accessPoints(Fields& f, VEXO_NET_DVR_AP_INFO_LIST& r) {
    f.number(g_lpvexoXmlCount, r.dwCount);
    f.children(kAnyName, Find::InOrder, r.struAccessPoint, accessPoint);
}

void wifiWorkMode(Fields& f, VEXO_NET_DVR_WIFI_WORKMODE& r) {
    f.number(g_lpvexoXmlMode, r.dwMode);
}

// 3G.

void modemSettings(Fields& f, VEXO_NET_DVR_3G_CFG& r) {
    f.number(g_lpvexoXmlEnable, r.dwEnable);
    f.text(g_lpvexoXmlAddress, r.szAPN);
    f.text(g_lpvexoXmlPhoneNo, r.szDialNumber);
    f.text(g_lpvexoXmlIPV4, r.szIP);
    f.number(g_lpvexoXmlMode, r.dwMode);
    f.number(g_lpvexoXmlType, r.dwDeviceType);
}

void modem(Fields& f, VEXO_NET_DVR_3GDEVICE& r) {
    f.number(g_lpvexoXmlType, r.dwType);
    f.text(g_lpvexoXmlName, r.szName);
    f.text(g_lpvexoXmlPhoneNo, r.szDialNumber);
}

void modems(Fields& f, VEXO_NET_DVR_3GDEVICE_CFG& r) {
    f.number(g_lpvexoXmlCount, r.dwCount);
    f.children(allNamed(g_lpvexoXmlNode), Find::FromNamed, r.struDevice, modem);
}

// IP channels. The three layouts differ only in their widths.

constexpr auto ipChannel = [](Fields& f, auto& r) {
    f.text(g_lpvexoXmlIP, r.szIP);
    f.number(g_lpvexoXmlPortV1, r.dwPort);
    f.number(g_lpvexoXmlChannel, r.dwChannel);
    f.number(g_lpvexoXmlProtocolV1, r.dwProtocol);
    f.number(g_lpvexoXmlModeV1, r.dwMode);
    f.number(g_lpvexoXmlLinkV1, r.dwLink);
    f.number(g_lpvexoXmlModeV2, r.dwSecondMode);
    f.text(g_lpvexoXmlNameV1, r.szUserName);
    f.text(g_lpvexoXmlPwdV1, r.szPassword);
    f.text(g_lpvexoXmlMainRtspAddr, r.szMainRtspAddress);
    f.text(g_lpvexoXmlSubRtspAddr, r.szSubRtspAddress);
    f.numbers(kAttributes, r.cRes);
};

constexpr auto ipChannels = [](Fields& f, auto& r) {
    f.children(allNamed(g_lpvexoXmlNode), Find::InOrder, r.struDevice, ipChannel);
};

constexpr auto singleValue = [](Fields& f, auto& r) { f.absentMeansZero().number(g_lpvexoXmlAttribute, r.dwValue); };

void connectionList(Fields& f, VEXO_NET_DVR_NETDEVCONNECT_EX* items, std::size_t count) {
    f.absentMeansZero();
    for (std::size_t i = 0; i < count; ++i) {
        f.number(twoDigits(g_lpvexoXmlAttribute)[i], items[i].dwValue);
    }
}

constexpr Rules kInterface = kAlwaysByPosition | kSizeWord;
constexpr Rules kSingleValue = kByName | kWritesAnyVersion | kNoByteCount;

}  // namespace
}  // namespace codec

using namespace codec;

TRELLIS_FIELDS(VEXO_NET_DVR_NETCFG, network, kInterface)
TRELLIS_FIELDS(VEXO_NET_DVR_NETCFG_MULTI, networkMulti, kAlwaysByName | kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_SLAVENETCFG, secondAddress, kAlwaysByName | kSilentOnSize)
TRELLIS_FIELDS(VEXO_NET_DVR_WIFI_CFG, wifi, kInterface)
TRELLIS_READS(VEXO_NET_DVR_AP_INFO_LIST, accessPoints, kInterface)
TRELLIS_FIELDS(VEXO_NET_DVR_WIFI_WORKMODE, wifiWorkMode, kInterface)
TRELLIS_FIELDS(VEXO_NET_DVR_3G_CFG, modemSettings, kInterface)
TRELLIS_READS(VEXO_NET_DVR_3GDEVICE_CFG, modems, kInterface)
TRELLIS_FIELDS(VEXO_NET_DVR_NETWORKDEVICECFG, ipChannels, kInterface)
TRELLIS_FIELDS(VEXO_NET_DVR_NETWORKDEVICECFG_V2, ipChannels, kInterface)
TRELLIS_FIELDS(VEXO_NET_DVR_NETWORKDEVICECFG_V3, ipChannels, kInterface)
TRELLIS_FIELDS(VEXO_NET_DVR_NETDEVCONNECT, singleValue, kSingleValue | kChannelAlways)
TRELLIS_FIELDS(VEXO_NET_DVR_AUTOSWITCH, singleValue, kSingleValue)
TRELLIS_LIST_READS(VEXO_NET_DVR_NETDEVCONNECT_EX, connectionList)

template <>
void codec::writeConfig<ListOf<VEXO_NET_DVR_NETDEVCONNECT_EX>>(int, TiXmlElement* parent, int, unsigned char* record,
                                                               unsigned size) {
    if (size == sizeof(VEXO_NET_DVR_NETDEVCONNECT_EX)) {
        writeList(connectionList, parent, record, size);
    }
}
