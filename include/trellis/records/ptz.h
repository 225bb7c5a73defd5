/* Pan, tilt and zoom: the protocols that a device speaks and the points of a cruise. */
#pragma once

#include "trellis/types.h"

enum { VEXO_MAX_PTZ_PROTOCOLS = 200, VEXO_MAX_CRUISE_POINTS = 32 };

typedef struct VEXO_NET_DVR_PTZ_PROTOCOL_ENTRY {
    uint32_t dwType;
    char szName[VEXO_NAME_LEN];
} VEXO_NET_DVR_PTZ_PROTOCOL_ENTRY;

typedef struct VEXO_NET_DVR_PTZCFG {
    uint32_t dwSize;
    VEXO_NET_DVR_PTZ_PROTOCOL_ENTRY struProtocol[VEXO_MAX_PTZ_PROTOCOLS];
    uint32_t dwCount; /* never above VEXO_MAX_PTZ_PROTOCOLS */
    uint8_t byRes[8];
} VEXO_NET_DVR_PTZCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_PTZCFG, 7216);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PTZCFG, dwCount, 7204);

typedef struct VEXO_NET_DVR_CRUISE_RET {
    uint8_t byPoint[VEXO_MAX_CRUISE_POINTS][4]; /* four of the device's codes for each point */
} VEXO_NET_DVR_CRUISE_RET;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_CRUISE_RET, 128);
