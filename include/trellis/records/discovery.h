/* IP cameras found on a network, by the client itself or by a recorder on its behalf. */
#pragma once

#include "trellis/types.h"

enum { VEXO_DISCOVERY_NAME_LEN = 23, VEXO_MAX_FOUND_PORTS = 64 };

/* One network interface of a camera. The texts are IPv4 addresses. */
typedef struct VEXO_NET_DVR_DISCOVERY_INTERFACE {
    char szIP[VEXO_IPV4_LEN];
    char szMask[VEXO_IPV4_LEN];
    char szGateway[VEXO_IPV4_LEN];
    char szDns1[VEXO_IPV4_LEN];
    char szDns2[VEXO_IPV4_LEN];
    uint8_t byMac[VEXO_MACADDR_LEN];
    uint8_t byRes[14];
} VEXO_NET_DVR_DISCOVERY_INTERFACE;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_DISCOVERY_INTERFACE, 100);

/* A camera that answered the client's broadcast. Every text read from a camera is zero-terminated. */
typedef struct VEXO_NET_DVR_DISCOVERYCFG {
    VEXO_NET_DVR_DISCOVERY_INTERFACE struWired;
    VEXO_NET_DVR_DISCOVERY_INTERFACE struWifi;
    VEXO_NET_DVR_DISCOVERY_INTERFACE stru3G;
    uint16_t wPrivatePort; /* the SDK's */
    uint16_t wHttpPort;
    uint16_t wRtspPort;
    uint8_t byRes[2];
    char szSerialNumber[VEXO_SERIALNO_LEN];
    char szUserName[VEXO_NAME_LEN];
    char szPassword[VEXO_PASSWD_LEN];
    char szModel[VEXO_NAME_LEN];
    uint32_t dwVersion;
    uint32_t dwDate;
    uint8_t byOldPrograms;
    char szDeviceName[VEXO_DISCOVERY_NAME_LEN];
} VEXO_NET_DVR_DISCOVERYCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_DISCOVERYCFG, 468);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_DISCOVERYCFG, szSerialNumber, 308);

/* The network settings of a camera behind a recorder. */
typedef struct VEXO_NET_DVR_IPV4 {
    uint8_t byMac[VEXO_MACADDR_LEN];
    uint8_t byRes[2];
    uint32_t dwDhcp;
    char szIP[VEXO_IPV4_LEN];
    char szMask[VEXO_IPV4_LEN];
    char szGateway[VEXO_IPV4_LEN];
    char szDns1[VEXO_IPV4_LEN];
    char szDns2[VEXO_IPV4_LEN];
} VEXO_NET_DVR_IPV4;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_IPV4, 92);

/* A camera that a recorder found. The recorder gives the five numbered values their meaning. */
typedef struct VEXO_NET_DVR_REARCH_DEVICE_INFO {
    uint32_t dwSize;
    uint32_t dwValue1;
    uint32_t dwPort[VEXO_MAX_FOUND_PORTS];
    char szValue2[64];
    char szValue3[40];
    char szValue4[40];
    VEXO_NET_DVR_IPV4 struNetwork;
    uint8_t byRes1[128];
    uint8_t byValue5;
    uint8_t byRes2[127];
} VEXO_NET_DVR_REARCH_DEVICE_INFO;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_REARCH_DEVICE_INFO, 756);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_REARCH_DEVICE_INFO, struNetwork, 408);
