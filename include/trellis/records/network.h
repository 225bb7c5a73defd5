/* Network interface records: wired cards, Wi-Fi, the 3G modem and the IP cameras that a recorder connects to. */
#pragma once

#include "trellis/types.h"

enum {
    VEXO_NETCFG_CARDS = 2,
    VEXO_NETCFG_MULTI_CARDS = 4,
    VEXO_WEP_KEYS = 4,
    VEXO_MAX_ACCESS_POINTS = 20,
    VEXO_MAX_3G_DEVICES = 200,
    VEXO_MAX_IP_CHANNELS = 32,
    VEXO_MAX_IP_CHANNELS_V2 = 64
};

typedef struct VEXO_NET_DVR_PPPOECFG {
    uint32_t dwEnable;
    char szUserName[VEXO_NAME_LEN];
    char szPassword[VEXO_PASSWD_LEN];
    VEXO_NET_DVR_IPADDR struIP; /* obtained by the device */
} VEXO_NET_DVR_PPPOECFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_PPPOECFG, 196);

typedef struct VEXO_NET_DVR_NETCARD {
    VEXO_NET_DVR_IPADDR struIP;
    VEXO_NET_DVR_IPADDR struMask;
    uint32_t dwLinkType; /* speed and duplex, 1 to 6 */
    uint16_t wPort;
    uint16_t wMTU;
    uint8_t byMAC[VEXO_MACADDR_LEN];
    uint8_t byRes[2];
} VEXO_NET_DVR_NETCARD;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NETCARD, 304);

/* The two-card layout. Only the IPv4 half of its addresses reaches the device. */
typedef struct VEXO_NET_DVR_NETCFG {
    uint32_t dwSize;
    VEXO_NET_DVR_NETCARD struCard[VEXO_NETCFG_CARDS];
    uint8_t byRes1[288];
    VEXO_NET_DVR_IPADDR struAlarmHostIP;
    uint16_t wHttpsPort;
    uint16_t wMulticastPort;
    uint16_t wAlarmHostPort;
    uint8_t byEnableDHCP;
    uint8_t byEnableUPnP;
    VEXO_NET_DVR_IPADDR struDNS1;
    VEXO_NET_DVR_IPADDR struDNS2;
    char szResolver[64];
    uint16_t wResolverPort;
    uint16_t wHttpPort;
    VEXO_NET_DVR_IPADDR struMulticastIP;
    VEXO_NET_DVR_IPADDR struGateway;
    VEXO_NET_DVR_PPPOECFG struPPPoE;
    char szManagerHost[32];
    uint16_t wManagerHostPort;
    uint8_t byEnableManagerHost;
    uint8_t byEnableOnvif;
    uint16_t wOnvifPort;
    uint16_t wRtmpPort;
    uint8_t byEnableRtmp;
    uint8_t byRes2[23];
} VEXO_NET_DVR_NETCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NETCFG, 1956);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_NETCFG, struAlarmHostIP, 900);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_NETCFG, struPPPoE, 1696);

typedef struct VEXO_NET_DVR_NETCARD_MULTI {
    VEXO_NET_DVR_IPADDR struIP;
    VEXO_NET_DVR_IPADDR struMask;
    uint32_t dwLinkType; /* speed and duplex, 1 to 6 */
    uint8_t byRes1[2];
    uint16_t wMTU;
    uint8_t byMAC[VEXO_MACADDR_LEN];
    uint8_t byRes2[2];
    uint8_t byEnableDHCP;
    uint8_t byRes3[3];
    VEXO_NET_DVR_IPADDR struGateway;
    VEXO_NET_DVR_IPADDR struDNS1;
    VEXO_NET_DVR_IPADDR struDNS2;
} VEXO_NET_DVR_NETCARD_MULTI;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NETCARD_MULTI, 740);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_NETCARD_MULTI, byEnableDHCP, 304);

/* The four-card layout. */
typedef struct VEXO_NET_DVR_NETCFG_MULTI {
    uint32_t dwSize;
    uint8_t byDefaultRoute; /* index of the card that carries it */
    uint8_t byCardCount;    /* as the device sent it, and sent back so: it may exceed the array, so walk at most
                               the smaller of byCardCount and VEXO_NETCFG_MULTI_CARDS */
    uint8_t byEnableUPnP;
    uint8_t byEnableOnvif;
    VEXO_NET_DVR_NETCARD_MULTI struCard[VEXO_NETCFG_MULTI_CARDS];
    VEXO_NET_DVR_IPADDR struManagerHost1IP;
    VEXO_NET_DVR_IPADDR struManagerHost2IP;
    VEXO_NET_DVR_IPADDR struAlarmHostIP;
    uint16_t wManagerHost1Port;
    uint16_t wManagerHost2Port;
    uint16_t wAlarmHostPort;
    uint8_t byRes1[2];
    char szResolver[64];
    uint16_t wResolverPort;
    uint16_t wDevicePort; /* the control port */
    uint16_t wHttpPort;
    uint16_t wHttpsPort;
    uint16_t wMulticastPort;
    uint16_t wOnvifPort;
    VEXO_NET_DVR_IPADDR struMulticastIP;
    VEXO_NET_DVR_PPPOECFG struPPPoE;
    uint16_t wRtmpPort;
    uint8_t byEnableRtmp;
    uint8_t byRes2[21];
} VEXO_NET_DVR_NETCFG_MULTI;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NETCFG_MULTI, 3848);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_NETCFG_MULTI, wDevicePort, 3474);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_NETCFG_MULTI, struPPPoE, 3628);

/* The device's second address. */
typedef struct VEXO_NET_DVR_SLAVENETCFG {
    VEXO_NET_DVR_IPADDR struIP;
} VEXO_NET_DVR_SLAVENETCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_SLAVENETCFG, 144);

typedef enum VEXO_WIFI_SECURITY {
    VEXO_WIFI_SECURITY_NONE = 0,
    VEXO_WIFI_SECURITY_WEP = 1,
    VEXO_WIFI_SECURITY_WPA = 2
} VEXO_WIFI_SECURITY;

typedef struct VEXO_NET_DVR_WIFI_WEP {
    uint32_t dwParam[4]; /* only the low byte of each reaches the device */
    char szKey[VEXO_WEP_KEYS][33];
} VEXO_NET_DVR_WIFI_WEP;

typedef struct VEXO_NET_DVR_WIFI_WPA {
    uint32_t dwMode;
    char szKey[144];
} VEXO_NET_DVR_WIFI_WPA;

typedef struct VEXO_NET_DVR_WIFI_CFG {
    uint32_t dwSize;
    char szIP[VEXO_IPV4_LEN];
    char szMask[VEXO_IPV4_LEN];
    uint8_t byMAC[VEXO_MACADDR_LEN];
    uint8_t byRes1[2];
    uint32_t dwAutoIP;  /* 1 = address from DHCP */
    uint32_t dwAutoDNS; /* 1 = DNS servers from DHCP */
    char szDNS1[VEXO_IPV4_LEN];
    char szDNS2[VEXO_IPV4_LEN];
    char szGateway[VEXO_IPV4_LEN];
    uint8_t byRes2[8];
    char szSSID[32];
    uint32_t dwAttribute; /* of the access point, one byte */
    uint32_t dwSecurity;  /* VEXO_WIFI_SECURITY: selects the member of uKey */
    union {
        VEXO_NET_DVR_WIFI_WEP struWep;
        VEXO_NET_DVR_WIFI_WPA struWpa;
    } uKey;
} VEXO_NET_DVR_WIFI_CFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_WIFI_CFG, 296);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_WIFI_CFG, szSSID, 108);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_WIFI_CFG, uKey, 148);

typedef struct VEXO_NET_DVR_AP_INFO {
    char szSSID[32];
    uint32_t dwAttribute;
    uint32_t dwSecurity; /* VEXO_WIFI_SECURITY */
    uint32_t dwChannel;
    uint32_t dwSignalStrength;
    uint32_t dwRate; /* Mbit/s */
} VEXO_NET_DVR_AP_INFO;

/* The access points that the device sees. */
typedef struct VEXO_NET_DVR_AP_INFO_LIST {
    uint32_t dwSize;
    uint32_t dwCount; /* as the device sent it, which may exceed the array: walk at most the smaller of dwCount and
                         VEXO_MAX_ACCESS_POINTS */
    VEXO_NET_DVR_AP_INFO struAccessPoint[VEXO_MAX_ACCESS_POINTS];
} VEXO_NET_DVR_AP_INFO_LIST;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_AP_INFO_LIST, 1048);

typedef enum VEXO_WIFI_MODE { VEXO_WIFI_IN_USE = 0, VEXO_WIFI_NOT_IN_USE = 1 } VEXO_WIFI_MODE;

typedef struct VEXO_NET_DVR_WIFI_WORKMODE {
    uint32_t dwSize;
    uint32_t dwMode; /* VEXO_WIFI_MODE */
} VEXO_NET_DVR_WIFI_WORKMODE;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_WIFI_WORKMODE, 8);

typedef struct VEXO_NET_DVR_3G_CFG {
    uint32_t dwSize;
    uint32_t dwEnable;
    char szAPN[32];
    char szDialNumber[32];
    char szIP[32];         /* obtained by the modem */
    uint32_t dwMode;       /* 0 beside ADSL; 1 to 14 only after ADSL has been down for 30 to 270 seconds */
    uint32_t dwDeviceType; /* a dwType of the modem list */
    uint8_t byRes[128];
} VEXO_NET_DVR_3G_CFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_3G_CFG, 240);

typedef struct VEXO_NET_DVR_3GDEVICE {
    uint32_t dwType;
    char szName[VEXO_NAME_LEN];
    char szDialNumber[16]; /* the default for this modem */
} VEXO_NET_DVR_3GDEVICE;

/* The modems that the device supports. */
typedef struct VEXO_NET_DVR_3GDEVICE_CFG {
    uint32_t dwSize;
    uint32_t dwCount; /* as the device sent it, which may exceed the array: walk at most the smaller of dwCount and
                         VEXO_MAX_3G_DEVICES */
    VEXO_NET_DVR_3GDEVICE struDevice[VEXO_MAX_3G_DEVICES];
    uint8_t byRes[256];
} VEXO_NET_DVR_3GDEVICE_CFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_3GDEVICE_CFG, 10664);

/* The camera behind one IP channel. */
typedef struct VEXO_NET_DVR_NETWORKDEVICE {
    char szIP[VEXO_IPV4_LEN]; /* empty when the channel has no camera */
    uint32_t dwPort;
    uint32_t dwChannel; /* on the camera */
    uint32_t dwProtocol;
    uint32_t dwMode;
    uint32_t dwLink;
    uint32_t dwSecondMode;
    char szUserName[VEXO_NAME_LEN];
    char szPassword[VEXO_PASSWD_LEN];
    char szMainRtspAddress[128];
    char szSubRtspAddress[128];
    int8_t cRes[16];
} VEXO_NET_DVR_NETWORKDEVICE;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NETWORKDEVICE, 360);

/* The same with room for longer credentials. */
typedef struct VEXO_NET_DVR_NETWORKDEVICE_V3 {
    char szIP[VEXO_IPV4_LEN];
    uint32_t dwPort;
    uint32_t dwChannel;
    uint32_t dwProtocol;
    uint32_t dwMode;
    uint32_t dwLink;
    uint32_t dwSecondMode;
    char szUserName[65];
    char szPassword[65];
    char szMainRtspAddress[128];
    char szSubRtspAddress[128];
    int8_t cRes[16];
    uint8_t byPadding[2];
} VEXO_NET_DVR_NETWORKDEVICE_V3;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NETWORKDEVICE_V3, 444);

typedef struct VEXO_NET_DVR_NETWORKDEVICECFG {
    uint32_t dwSize;
    VEXO_NET_DVR_NETWORKDEVICE struDevice[VEXO_MAX_IP_CHANNELS];
} VEXO_NET_DVR_NETWORKDEVICECFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NETWORKDEVICECFG, 11524);

typedef struct VEXO_NET_DVR_NETWORKDEVICECFG_V2 {
    uint32_t dwSize;
    VEXO_NET_DVR_NETWORKDEVICE struDevice[VEXO_MAX_IP_CHANNELS_V2];
} VEXO_NET_DVR_NETWORKDEVICECFG_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NETWORKDEVICECFG_V2, 23044);

typedef struct VEXO_NET_DVR_NETWORKDEVICECFG_V3 {
    uint32_t dwSize;
    VEXO_NET_DVR_NETWORKDEVICE_V3 struDevice[VEXO_MAX_IP_CHANNELS_V2];
} VEXO_NET_DVR_NETWORKDEVICECFG_V3;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NETWORKDEVICECFG_V3, 28420);

/* The connection state of one IP channel. */
typedef struct VEXO_NET_DVR_NETDEVCONNECT {
    uint32_t dwValue;
} VEXO_NET_DVR_NETDEVCONNECT;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NETDEVCONNECT, 4);

/* One item of a list of such states. A get fills as many as the buffer holds; a set takes exactly one. */
typedef VEXO_NET_DVR_NETDEVCONNECT VEXO_NET_DVR_NETDEVCONNECT_EX;

typedef struct VEXO_NET_DVR_AUTOSWITCH {
    uint32_t dwValue;
} VEXO_NET_DVR_AUTOSWITCH;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_AUTOSWITCH, 4);
