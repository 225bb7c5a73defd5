/* Network service records: NTP, dynamic DNS, e-mail, NFS, SNMP, management hosts and FTP upload. */
#pragma once

#include "trellis/types.h"

enum {
    VEXO_DDNS_ENTRIES = 10,
    VEXO_EMAIL_RECEIVERS = 3,
    VEXO_NFS_MOUNTS = 8,
    VEXO_MANAGER_HOSTS = 2,
    VEXO_MANAGER_HOSTS_V2 = 8,
    VEXO_MANAGER_HOST_ITEMS = 8
};

typedef struct VEXO_NET_DVR_NTPCFG {
    char szServer[64];
    uint16_t wInterval; /* between updates, 1 to 10080 */
    uint8_t byEnable;
    int8_t cZoneHours; /* from GMT, -12 to 13 */
    int8_t cZoneMinutes;
    uint8_t byRes1;
    uint16_t wPort;
    uint8_t byRes2[8];
} VEXO_NET_DVR_NTPCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NTPCFG, 80);

/* The account with one dynamic DNS provider. */
typedef struct VEXO_NET_DVR_DDNS_ENTRY {
    char szUserName[VEXO_NAME_LEN];
    char szPassword[VEXO_PASSWD_LEN];
    char szDomain[64];
    char szServer[64];
    uint16_t wPort;
    uint16_t wCheckIPTime;
    uint16_t wUpdateIPTime;
    uint8_t byRes[6];
} VEXO_NET_DVR_DDNS_ENTRY;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_DDNS_ENTRY, 188);

typedef struct VEXO_NET_DVR_DDNSCFG {
    uint8_t byEnable;
    uint8_t byHostIndex; /* the type number of the provider in use, which is also the index of its entry */
    uint8_t byRes1[2];
    VEXO_NET_DVR_DDNS_ENTRY struEntry[VEXO_DDNS_ENTRIES];
    uint8_t byRes2[16];
} VEXO_NET_DVR_DDNSCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_DDNSCFG, 1900);

typedef struct VEXO_NET_DVR_MAILBOX {
    char szName[VEXO_NAME_LEN];
    char szAddress[48];
} VEXO_NET_DVR_MAILBOX;

typedef struct VEXO_NET_DVR_EMAILCFG {
    uint32_t dwSize;
    char szUserName[VEXO_NAME_LEN];
    char szPassword[32];
    VEXO_NET_DVR_MAILBOX struSender;
    char szSmtpServer[48];
    char szPop3Server[48];
    VEXO_NET_DVR_MAILBOX struReceiver[VEXO_EMAIL_RECEIVERS];
    uint8_t byAttachment; /* 1 = mails carry a picture */
    uint8_t byRes1;
    uint8_t byInterval; /* seconds between mails: 25, 35, 45 or 55 */
    uint8_t byEnableSSL;
    uint16_t wSmtpPort;
    uint8_t byRes2[74];
} VEXO_NET_DVR_EMAILCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_EMAILCFG, 564);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_EMAILCFG, byAttachment, 484);

typedef struct VEXO_NET_DVR_NFS_MOUNT {
    char szServerIP[VEXO_IPV4_LEN];
    char szDirectory[128];
} VEXO_NET_DVR_NFS_MOUNT;

typedef struct VEXO_NET_DVR_NFSCFG {
    uint32_t dwSize;
    VEXO_NET_DVR_NFS_MOUNT struMount[VEXO_NFS_MOUNTS];
} VEXO_NET_DVR_NFSCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NFSCFG, 1156);

/* The secondary DNS settings. */
typedef struct VEXO_NET_DVR_NETOTHERCFG {
    uint32_t dwSize;
    char szFirstDNS[VEXO_IPV4_LEN];
    char szSecondDNS[VEXO_IPV4_LEN];
    int8_t cRes[32];
} VEXO_NET_DVR_NETOTHERCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NETOTHERCFG, 68);

typedef struct VEXO_NET_DVR_SNMPCFG {
    uint32_t dwSize;
    uint8_t byEnable;
    uint8_t byRes1[3];
    uint16_t wOptions[2];
    char szReadCommunity[32];
    char szWriteCommunity[32];
    char szTrapAddress[64];
    uint16_t wPort;
    uint8_t byRes2[102];
} VEXO_NET_DVR_SNMPCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_SNMPCFG, 244);

typedef struct VEXO_NET_DVR_MANAGERHOST {
    uint32_t dwEnable;
    char szAddress[128];
    uint16_t wPort;
    uint8_t byRes[2];
} VEXO_NET_DVR_MANAGERHOST;

typedef struct VEXO_NET_DVR_MANAGERHOST_CFG {
    uint32_t dwSize;
    VEXO_NET_DVR_MANAGERHOST struHost[VEXO_MANAGER_HOSTS];
    uint8_t byRes[128];
} VEXO_NET_DVR_MANAGERHOST_CFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MANAGERHOST_CFG, 404);

typedef struct VEXO_NET_DVR_MANAGERHOST_V2 {
    uint32_t dwEnable;
    uint32_t dwProtocol;
    uint32_t dwFixed;
    char szAddress[128];
    uint32_t dwPort;
    char szItem[VEXO_MANAGER_HOST_ITEMS][32];
} VEXO_NET_DVR_MANAGERHOST_V2;

typedef struct VEXO_NET_DVR_MANAGERHOST_CFG_V2 {
    VEXO_NET_DVR_MANAGERHOST_V2 struHost[VEXO_MANAGER_HOSTS_V2];
} VEXO_NET_DVR_MANAGERHOST_CFG_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MANAGERHOST_CFG_V2, 3200);

typedef struct VEXO_NET_DVR_FTPUPLOADCFG {
    uint8_t byEnable;
    uint8_t byPassive;
    uint16_t wPort;
    char szServer[256];
    char szUserName[64];
    char szPassword[64];
    char szDirectory[256];
    uint8_t byRes[32];
} VEXO_NET_DVR_FTPUPLOADCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_FTPUPLOADCFG, 676);
