/* Per-channel detection and privacy: video loss, motion, tampering and privacy masks. */
#pragma once

#include "trellis/types.h"

enum {
    VEXO_MOTION_ROWS = 64,
    VEXO_MOTION_COLUMNS = 96,
    VEXO_MOTION_WORDS_V3 = 512,
    VEXO_MAX_LINKS_V3 = 16,
    VEXO_MAX_SHELTERS = 4
};

/* A rectangle in a picture of 704 x 576, whatever the channel's resolution. */
typedef struct VEXO_NET_DVR_SHELTER {
    uint16_t wLeft;
    uint16_t wTop;
    uint16_t wWidth;
    uint16_t wHeight;
} VEXO_NET_DVR_SHELTER;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_SHELTER, 8);

/* Privacy masks. */
typedef struct VEXO_NET_DVR_SHELTERCFG {
    uint32_t dwEnable;
    VEXO_NET_DVR_SHELTER struShelter[VEXO_MAX_SHELTERS];
} VEXO_NET_DVR_SHELTERCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_SHELTERCFG, 36);

/* Video loss. */
typedef struct VEXO_NET_DVR_VILOST {
    uint8_t byEnable;
    uint8_t byRes[3];
    VEXO_NET_DVR_HANDLEEXCEPTION struHandleType;
    VEXO_NET_DVR_SCHEDULE struAlarmTime;
} VEXO_NET_DVR_VILOST;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_VILOST, 236);

/* Motion detection on a recorder of up to 16 channels. */
typedef struct VEXO_NET_DVR_MOTION {
    uint8_t byMotionScope[VEXO_MOTION_ROWS][VEXO_MOTION_COLUMNS]; /* 1: the cell is armed */
    uint8_t bySensitive;                                          /* 0 to 5; 0xFF is lower still */
    uint8_t byEnable;
    uint8_t byPrecision;
    uint8_t byRes;
    VEXO_NET_DVR_HANDLEEXCEPTION struHandleType;
    VEXO_NET_DVR_SCHEDULE struAlarmTime;
    uint8_t byRelRecordChan[VEXO_MAX_CHANNELS]; /* 1: this channel records on motion */
} VEXO_NET_DVR_MOTION;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MOTION, 6396);

/* The same for up to 64 channels. */
typedef struct VEXO_NET_DVR_MOTION_V2 {
    uint8_t byMotionScope[VEXO_MOTION_ROWS][VEXO_MOTION_COLUMNS];
    uint8_t bySensitive;
    uint8_t byEnable;
    uint8_t byPrecision;
    uint8_t byRes;
    VEXO_NET_DVR_HANDLEEXCEPTION struHandleType;
    VEXO_NET_DVR_SCHEDULE struAlarmTime;
    uint8_t byRelRecordChan[VEXO_MAX_CHANNELS_V2];
} VEXO_NET_DVR_MOTION_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MOTION_V2, 6444);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_MOTION_V2, struAlarmTime, 6156);

/* Video tampering. */
typedef struct VEXO_NET_DVR_HIDEALARM {
    uint32_t dwEnable; /* 0: off; 1 to 3: on, with that sensitivity */
    VEXO_NET_DVR_SHELTER struArea;
    VEXO_NET_DVR_HANDLEEXCEPTION struHandleType;
    VEXO_NET_DVR_SCHEDULE struAlarmTime;
} VEXO_NET_DVR_HIDEALARM;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_HIDEALARM, 244);

/* The third layouts. The recorder gives their area words and links their meaning; the SDK only carries them. */

typedef struct VEXO_NET_DVR_VILOST_V3 {
    uint8_t byEnable;
    uint8_t byRes[3];
    uint32_t dwHandleType;
    uint32_t dwRelAlarmOut[VEXO_MAX_LINKS_V3];
    VEXO_NET_DVR_SCHEDULE struAlarmTime;
} VEXO_NET_DVR_VILOST_V3;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_VILOST_V3, 296);

typedef struct VEXO_NET_DVR_MOTION_V3 {
    uint16_t wWidth;
    uint16_t wHeight;
    uint32_t dwMotionScope[VEXO_MOTION_WORDS_V3];
    uint8_t bySensitive;
    uint8_t byEnable;
    uint8_t byPrecision;
    uint8_t byRes;
    uint32_t dwHandleType;
    uint32_t dwRelAlarmOut[VEXO_MAX_LINKS_V3];
    uint32_t dwRelRecordChan[VEXO_MAX_LINKS_V3];
    VEXO_NET_DVR_SCHEDULE struAlarmTime;
    uint8_t bySnapCount;
    uint8_t bySnapInterval;
    uint8_t byRes1[2];
    uint32_t dwRes2[4];
} VEXO_NET_DVR_MOTION_V3;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MOTION_V3, 2432);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_MOTION_V3, struAlarmTime, 2188);

typedef struct VEXO_NET_DVR_HIDEALARM_V3 {
    uint32_t dwEnable;
    VEXO_NET_DVR_SHELTER struArea;
    uint32_t dwHandleType;
    uint32_t dwRelAlarmOut[VEXO_MAX_LINKS_V3];
    VEXO_NET_DVR_SCHEDULE struAlarmTime;
} VEXO_NET_DVR_HIDEALARM_V3;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_HIDEALARM_V3, 304);
