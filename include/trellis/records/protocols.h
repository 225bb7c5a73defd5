/* The lists of what a recorder can talk to: IP cameras, management hosts and DDNS providers. */
#pragma once

#include "trellis/types.h"

enum {
    VEXO_MAX_IPC_PROTOCOLS = 128,
    VEXO_IPC_PROTOCOL_NAME_LEN = 16,
    VEXO_MAX_HOST_PROTOCOL_LABELS = 8,
    VEXO_MAX_DDNS_PROVIDERS = 202,
    VEXO_DDNS_PROVIDER_SERVER_LEN = 64
};

typedef struct VEXO_NET_DVR_IPC_PROTO_ENTRY {
    uint32_t dwType;
    char szDescribe[VEXO_IPC_PROTOCOL_NAME_LEN]; /* not zero-terminated when full */
    uint8_t byEnable;
    uint8_t byOption;
    uint8_t byRes[14];
} VEXO_NET_DVR_IPC_PROTO_ENTRY;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_IPC_PROTO_ENTRY, 36);

typedef struct VEXO_NET_DVR_IPC_PROTO_LIST {
    uint32_t dwSize;
    uint32_t dwCount; /* as the device sent it, which may exceed the array: walk at most the smaller of dwCount and
                         VEXO_MAX_IPC_PROTOCOLS */
    VEXO_NET_DVR_IPC_PROTO_ENTRY struProtocol[VEXO_MAX_IPC_PROTOCOLS];
    uint8_t byRes[8];
} VEXO_NET_DVR_IPC_PROTO_LIST;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_IPC_PROTO_LIST, 4624);

typedef struct VEXO_NET_DVR_NET_MANAGERHOST_PROTOCOL {
    uint32_t dwValue[3]; /* the device's codes */
    char szName[VEXO_NAME_LEN];
    char szLabel[VEXO_MAX_HOST_PROTOCOL_LABELS][VEXO_NAME_LEN];
} VEXO_NET_DVR_NET_MANAGERHOST_PROTOCOL;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NET_MANAGERHOST_PROTOCOL, 300);

typedef struct VEXO_NET_DVR_DDNS_PROVIDER {
    uint32_t dwType;
    char szName[VEXO_NAME_LEN];
    char szServer[VEXO_DDNS_PROVIDER_SERVER_LEN]; /* the default */
    uint16_t wPort;                               /* the default */
    uint16_t wRes;
} VEXO_NET_DVR_DDNS_PROVIDER;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_DDNS_PROVIDER, 104);

typedef struct VEXO_NET_DVR_DDNSSERVICE_ABILITY {
    uint32_t dwSize;
    uint32_t dwCount; /* the device's count, cut to VEXO_MAX_DDNS_PROVIDERS; the entries past those it sent stay as
                         they were */
    VEXO_NET_DVR_DDNS_PROVIDER struProvider[VEXO_MAX_DDNS_PROVIDERS];
    uint8_t byRes[48];
} VEXO_NET_DVR_DDNSSERVICE_ABILITY;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_DDNSSERVICE_ABILITY, 21064);
