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
    uint32_t EnableShelter;
    VEXO_NET_DVR_SHELTER ShelterArea[VEXO_MAX_SHELTERS];
} VEXO_NET_DVR_SHELTERCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_SHELTERCFG, 36);

/* Video loss. */
typedef struct VEXO_NET_DVR_VILOST {
    uint8_t Enable;
    uint8_t Res[3];
    VEXO_NET_DVR_HANDLEEXCEPTION AlarmHandle;
    VEXO_NET_DVR_SCHEDULE ArmSchedule;
} VEXO_NET_DVR_VILOST;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_VILOST, 236);

/* Motion detection on a recorder of up to 16 channels. */
typedef struct VEXO_NET_DVR_MOTION {
    uint8_t MotionScope[VEXO_MOTION_ROWS][VEXO_MOTION_COLUMNS]; /* 1: the cell is armed */
    uint8_t MotionSensitive;                                    /* 0 to 5; 0xFF is lower still */
    uint8_t EnableMotion;
    uint8_t Precision;
    uint8_t Res;
    VEXO_NET_DVR_HANDLEEXCEPTION AlarmHandle;
    VEXO_NET_DVR_SCHEDULE ArmSchedule;
    uint8_t EnableRelRecordChan[VEXO_MAX_CHANNELS]; /* 1: this channel records on motion */
} VEXO_NET_DVR_MOTION;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MOTION, 6396);

/* The same for up to 64 channels. */
typedef struct VEXO_NET_DVR_MOTION_V2 {
    uint8_t MotionScope[VEXO_MOTION_ROWS][VEXO_MOTION_COLUMNS];
    uint8_t MotionSensitive;
    uint8_t EnableMotion;
    uint8_t Precision;
    uint8_t Res;
    VEXO_NET_DVR_HANDLEEXCEPTION AlarmHandle;
    VEXO_NET_DVR_SCHEDULE ArmSchedule;
    uint8_t EnableRelRecordChan[VEXO_MAX_CHANNELS_V2];
} VEXO_NET_DVR_MOTION_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MOTION_V2, 6444);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_MOTION_V2, ArmSchedule, 6156);

/* Video tampering. The watched area is measured like a VEXO_NET_DVR_SHELTER. */
typedef struct VEXO_NET_DVR_HIDEALARM {
    uint32_t EnableLevel; /* 0: off; 1 to 3: on, with that sensitivity */
    uint16_t AreaX;
    uint16_t AreaY;
    uint16_t AreaWidth;
    uint16_t AreaHeight;
    VEXO_NET_DVR_HANDLEEXCEPTION AlarmHandle;
    VEXO_NET_DVR_SCHEDULE ArmSchedule;
} VEXO_NET_DVR_HIDEALARM;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_HIDEALARM, 244);

/* The third layouts. The recorder gives their area words and links their meaning; the SDK only carries them. */

typedef struct VEXO_NET_DVR_VILOST_V3 {
    uint8_t Enable;
    uint8_t Res[3];
    uint32_t HandleType;
    uint32_t RelAlarmOut[VEXO_MAX_LINKS_V3];
    VEXO_NET_DVR_SCHEDULE ArmSchedule;
} VEXO_NET_DVR_VILOST_V3;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_VILOST_V3, 296);

typedef struct VEXO_NET_DVR_MOTION_V3 {
    uint16_t Width;
    uint16_t Height;
    uint32_t MotionScope[VEXO_MOTION_WORDS_V3];
    uint8_t MotionSensitive;
    uint8_t EnableMotion;
    uint8_t Precision;
    uint8_t Res;
    uint32_t HandleType;
    uint32_t RelAlarmOut[VEXO_MAX_LINKS_V3];
    uint32_t EnableRelRecordChan[VEXO_MAX_LINKS_V3];
    VEXO_NET_DVR_SCHEDULE ArmSchedule;
    uint8_t SnapCount;
    uint8_t SnapInterval;
    uint8_t Res1[2];
    uint32_t Res2[4];
} VEXO_NET_DVR_MOTION_V3;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MOTION_V3, 2432);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_MOTION_V3, ArmSchedule, 2188);

typedef struct VEXO_NET_DVR_HIDEALARM_V3 {
    uint32_t EnableLevel;
    uint16_t AreaX;
    uint16_t AreaY;
    uint16_t AreaWidth;
    uint16_t AreaHeight;
    uint32_t HandleType;
    uint32_t RelAlarmOut[VEXO_MAX_LINKS_V3];
    VEXO_NET_DVR_SCHEDULE ArmSchedule;
} VEXO_NET_DVR_HIDEALARM_V3;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_HIDEALARM_V3, 304);
