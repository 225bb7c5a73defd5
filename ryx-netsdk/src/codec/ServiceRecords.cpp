// Field tables of the network service records.
#include "codec/Record.h"

namespace codec {
namespace {

void ntp(Fields& f, VEXO_NET_DVR_NTPCFG& r) {
    f.number(g_lpvexoXmlEnable, r.byEnable);
    f.number(g_lpvexoXmlInterval, r.wInterval);
    f.number(g_lpvexoXmlHour, r.cZoneHours);
    f.number(g_lpvexoXmlMinute, r.cZoneMinutes);
    f.text(g_lpvexoXmlNTPServer, r.szServer);
    f.number(g_lpvexoXmlPortEx, r.wPort);
}

void ddnsEntry(Fields& f, VEXO_NET_DVR_DDNS_ENTRY& r) {
    f.text(g_lpvexoXmlNameEx, r.szUserName);
    f.text(g_lpvexoXmlPwdEx, r.szPassword);
    f.text(g_lpvexoXmlDomain, r.szDomain);
    f.text(g_lpvexoXmlServerName, r.szServer);
    f.number(g_lpvexoXmlPort, r.wPort);
    f.byName().writingZeros();
    f.number("CheckIPTime", r.wCheckIPTime);
    f.number("UpdateIPTime", r.wUpdateIPTime);
    f.numbers(kReservedValues, r.byRes);
}

void ddns(Fields& f, VEXO_NET_DVR_DDNSCFG& r) {
    f.number(g_lpvexoXmlEnable, r.byEnable);
    f.number(g_lpvexoXmlHostIndex, r.byHostIndex);
    f.repeated(g_lpvexoXmlDDNS, r.struEntry, ddnsEntry);
}

void sender(Fields& f, VEXO_NET_DVR_MAILBOX& r) {
    f.text(g_lpvexoXmlNameEx, r.szName);
    f.text(g_lpvexoXmlAddressEx, r.szAddress);
}

void receivers(Fields& f, VEXO_NET_DVR_MAILBOX (&r)[VEXO_EMAIL_RECEIVERS]) {
    for (std::size_t i = 0; i < std::size(r); ++i) {
        f.text(Series{g_lpvexoXmlNameEx}[i], r[i].szName);
        f.text(Series{g_lpvexoXmlAddressEx}[i], r[i].szAddress);
    }
}

void email(Fields& f, VEXO_NET_DVR_EMAILCFG& r) {
    f.text(g_lpvexoXmlNameEx, r.szUserName);
    f.text(g_lpvexoXmlPwdEx, r.szPassword);
    f.text(g_lpvexoXmlSMTP, r.szSmtpServer);
    f.text(g_lpvexoXmlPOP3, r.szPop3Server);
    f.packed(g_lpvexoXmlAttribute, {r.byAttachment, r.byRes1, r.byInterval, r.byEnableSSL});
    f.number(g_lpvexoXmlPort, r.wSmtpPort);
    f.child(g_lpvexoXmlSender).with(sender, r.struSender);
    f.child(g_lpvexoXmlReceiver).with(receivers, r.struReceiver);
}

void nfsMount(Fields& f, VEXO_NET_DVR_NFS_MOUNT& r) {
    f.text(g_lpvexoXmlAddressEx, r.szServerIP);
    f.text(g_lpvexoXmlDir, r.szDirectory);
}

void nfs(Fields& f, VEXO_NET_DVR_NFSCFG& r) {
    f.repeated(g_lpvexoXmlNFS, r.struMount, nfsMount);
}

void secondaryDns(Fields& f, VEXO_NET_DVR_NETOTHERCFG& r) {
    f.text(g_lpvexoXmlFirstDnsIp, r.szFirstDNS);
    f.text(g_lpvexoXmlSecondDnsIp, r.szSecondDNS);
    f.absentMeansZero().numbers(kReservedValues, r.cRes);
}

void snmp(Fields& f, VEXO_NET_DVR_SNMPCFG& r) {
    f.number(g_lpvexoXmlEnable, r.byEnable);
    f.packed(g_lpvexoXmlAttribute, {r.wOptions[0], r.wOptions[1]});
    f.text(g_lpvexoXmlRead, r.szReadCommunity);
    f.text(g_lpvexoXmlWrite, r.szWriteCommunity);
    f.text(g_lpvexoXmlAddress, r.szTrapAddress);
    f.number(g_lpvexoXmlPortEx, r.wPort);
}

void managerHost(Fields& f, VEXO_NET_DVR_MANAGERHOST& r) {
    f.number(g_lpvexoXmlEnable, r.dwEnable);
    f.text(g_lpvexoXmlIPV4, r.szAddress);
    f.number(g_lpvexoXmlPort, r.wPort);
}

void managerHosts(Fields& f, VEXO_NET_DVR_MANAGERHOST_CFG& r) {
    f.children(allNamed(g_lpvexoXmlNode), Find::InOrder, r.struHost, managerHost);
}

void managerHostV2(Fields& f, VEXO_NET_DVR_MANAGERHOST_V2& r) {
    f.number(g_lpvexoXmlEnableV2, r.dwEnable);
    f.number(g_lpvexoXmlType, r.dwProtocol);
    f.number(g_lpvexoXmlFixed, r.dwFixed);
    f.text(g_lpvexoXmlAddress, r.szAddress);
    f.number(g_lpvexoXmlPort, r.dwPort);
    f.textChildren(twoDigits(g_lpvexoXmlItem), g_lpvexoXmlAttributeV2, r.szItem);
}

void managerHostsV2(Fields& f, VEXO_NET_DVR_MANAGERHOST_CFG_V2& r) {
    f.children(twoDigits(g_lpvexoXmlManagerHostV2), Find::InOrder, r.struHost, managerHostV2);
}

void ftpUpload(Fields& f, VEXO_NET_DVR_FTPUPLOADCFG& r) {
    f.number(g_lpvexoXmlEnableV3, r.byEnable);
    f.number(g_lpvexoXmlPassive, r.byPassive);
    f.number(g_lpvexoXmlPortV2, r.wPort);
    f.text(g_lpvexoXmlIPV42, r.szServer);
    f.text(g_lpvexoXmlNameV2, r.szUserName);
    f.text(g_lpvexoXmlPwdV2, r.szPassword);
    f.text(g_lpvexoXmlPathV2, r.szDirectory);
    f.numbers(kReservedValues, r.byRes);
}

}  // namespace
}  // namespace codec

using namespace codec;

TRELLIS_FIELDS(VEXO_NET_DVR_NTPCFG, ntp, kStandard)
TRELLIS_FIELDS(VEXO_NET_DVR_DDNSCFG, ddns, kStandard)
TRELLIS_FIELDS(VEXO_NET_DVR_EMAILCFG, email, kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_NFSCFG, nfs, kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_SNMPCFG, snmp, kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_MANAGERHOST_CFG, managerHosts, kAlwaysByPosition | kSizeWord)
TRELLIS_FIELDS(VEXO_NET_DVR_MANAGERHOST_CFG_V2, managerHostsV2, kAlwaysByPosition)
TRELLIS_FIELDS(VEXO_NET_DVR_FTPUPLOADCFG, ftpUpload, kAlwaysByName | kLargerBuffer | kSilentOnSize)
TRELLIS_READS(VEXO_NET_DVR_NETOTHERCFG, secondaryDns, kAlwaysByName | kSizeWord)

/// Alone among the writers, this one takes its record from any buffer that is large enough.
template <>
void codec::writeConfig<VEXO_NET_DVR_NETOTHERCFG>(int version, TiXmlElement* parent, int channel, unsigned char* record,
                                                  unsigned size) {
    using Record = VEXO_NET_DVR_NETOTHERCFG;
    writeRecord<Record>(secondaryDns, kAlwaysByName, version, parent, channel, record,
                        std::min<unsigned>(size, sizeof(Record)));
}
