/* The entries of a recorder's log. */
#pragma once

#include "trellis/types.h"

enum { VEXO_LOG_USER_LEN = 16 };

/* Texts are UTF-8. Channels and alarm inputs count from 0. */
typedef struct VEXO_NET_DVR_LOGV2 {
    VEXO_NET_DVR_TIME struTime;
    uint32_t dwMajorType;
    uint32_t dwMinorType;
    char szLocalUser[VEXO_LOG_USER_LEN];
    char szNetUser[VEXO_LOG_USER_LEN];
    char szRemoteHost[sizeof(VEXO_NET_DVR_IPADDR)]; /* one text in the room of an address record */
    uint32_t dwParaType;
    uint32_t dwChannel;
    uint32_t dwDisk;
    uint32_t dwAlarmIn;
    uint32_t dwAlarmOut;
    uint32_t dwInfoLen;
    uint8_t byInfo[4];
} VEXO_NET_DVR_LOGV2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_LOGV2, 236);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_LOGV2, dwChannel, 212);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_LOGV2, dwAlarmIn, 220);

/* The same entry in a larger record, whose rest is zero. */
typedef struct VEXO_NET_DVR_LOG {
    VEXO_NET_DVR_LOGV2 struEntry;
    uint8_t byRes[11836];
} VEXO_NET_DVR_LOG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_LOG, 12072);
