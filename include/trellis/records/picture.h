/* A channel's picture: colour, video standard, the texts drawn into it, and the records that gather all of these. */
#pragma once

#include "trellis/records/detection.h"
#include "trellis/types.h"

enum { VEXO_SHOWSTRING_LEN = 44 };

enum VEXO_VIDEO_FORMAT { VEXO_VIDEO_FORMAT_NTSC = 1, VEXO_VIDEO_FORMAT_PAL = 2 };

/* Each 0 to 255. */
typedef struct VEXO_NET_DVR_COLOR {
    uint8_t byBrightness;
    uint8_t byContrast;
    uint8_t bySaturation;
    uint8_t byHue;
} VEXO_NET_DVR_COLOR;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_COLOR, 4);

typedef struct VEXO_NET_DVR_VIDEOFORMAT {
    uint32_t dwVideoFormat; /* VEXO_VIDEO_FORMAT */
} VEXO_NET_DVR_VIDEOFORMAT;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_VIDEOFORMAT, 4);

/* Indexes of OsdAttrib: how the date and time are drawn. */
enum VEXO_OSD_ATTRIB {
    VEXO_OSD_DATE_FORMAT = 0, /* 0 year-month-day, 1 month-day-year, 2 day-month-year */
    VEXO_OSD_SHOW_WEEKDAY = 1,
    VEXO_OSD_STYLE = 2,
    VEXO_OSD_HOUR_FORMAT = 3, /* 0: 24 hours, 1: 12 hours */
    VEXO_OSD_ATTRIB_COUNT = 4
};

/* The channel's name, and whether and where it and the time are drawn: top left corners in a picture of 352 x 288. */
typedef struct VEXO_NET_DVR_OSDCFG {
    uint32_t Size;
    char OsdName[VEXO_NAME_LEN];
    uint32_t ShowName;
    uint16_t NameX;
    uint16_t NameY;
    uint32_t ShowOsd;
    uint16_t OsdX;
    uint16_t OsdY;
    uint8_t OsdAttrib[VEXO_OSD_ATTRIB_COUNT];
} VEXO_NET_DVR_OSDCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_OSDCFG, 56);

/* A free text drawn into the picture. */
typedef struct VEXO_NET_DVR_SHOWSTRING {
    uint32_t dwSize;
    uint16_t wShowString;
    uint16_t wStringSize;
    uint16_t wLeft;
    uint16_t wTop;
    char szString[VEXO_SHOWSTRING_LEN];
} VEXO_NET_DVR_SHOWSTRING;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_SHOWSTRING, 56);

/* Everything about one channel's picture, on a recorder of up to 16 channels. */
typedef struct VEXO_NET_DVR_PICCFG {
    uint32_t Size;
    char ChanName[VEXO_NAME_LEN];
    uint32_t VideoFormat; /* VEXO_VIDEO_FORMAT */
    VEXO_NET_DVR_COLOR Color;
    uint8_t Res1[60];
    uint32_t ShowName;
    uint16_t NameX;
    uint16_t NameY;
    VEXO_NET_DVR_VILOST VILost;
    uint8_t Res2[236];
    VEXO_NET_DVR_MOTION Motion;
    VEXO_NET_DVR_HIDEALARM HideAlarm;
    VEXO_NET_DVR_SHELTERCFG Shelter;
    uint32_t ShowOsd;
    uint16_t OsdX;
    uint16_t OsdY;
    uint8_t OsdAttrib[VEXO_OSD_ATTRIB_COUNT];
    uint8_t Res3[64];
} VEXO_NET_DVR_PICCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_PICCFG, 7336);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG, ShowName, 104);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG, Motion, 584);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG, ShowOsd, 7260);

/* The same for up to 64 channels. */
typedef struct VEXO_NET_DVR_PICCFG_V2 {
    uint32_t Size;
    char ChanName[VEXO_NAME_LEN];
    uint32_t VideoFormat;
    VEXO_NET_DVR_COLOR Color;
    uint8_t Res1[60];
    uint32_t ShowName;
    uint16_t NameX;
    uint16_t NameY;
    VEXO_NET_DVR_VILOST VILost;
    uint8_t Res2[236];
    VEXO_NET_DVR_MOTION_V2 Motion;
    VEXO_NET_DVR_HIDEALARM HideAlarm;
    VEXO_NET_DVR_SHELTERCFG Shelter;
    uint32_t ShowOsd;
    uint16_t OsdX;
    uint16_t OsdY;
    uint8_t OsdAttrib[VEXO_OSD_ATTRIB_COUNT];
    uint8_t Res3[64];
} VEXO_NET_DVR_PICCFG_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_PICCFG_V2, 7384);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG_V2, ShowName, 104);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG_V2, Motion, 584);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG_V2, ShowOsd, 7308);

/* The same with the third layouts of the detection records. */
typedef struct VEXO_NET_DVR_PICCFG_V3 {
    uint32_t Size;
    char ChanName[VEXO_NAME_LEN];
    uint32_t VideoFormat;
    VEXO_NET_DVR_COLOR Color;
    uint32_t ShowName;
    uint16_t NameX;
    uint16_t NameY;
    VEXO_NET_DVR_VILOST_V3 VILost;
    VEXO_NET_DVR_MOTION_V3 Motion;
    VEXO_NET_DVR_HIDEALARM_V3 HideAlarm;
    VEXO_NET_DVR_SHELTERCFG Shelter;
    uint32_t ShowOsd;
    uint16_t OsdX;
    uint16_t OsdY;
    uint8_t OsdAttrib[VEXO_OSD_ATTRIB_COUNT];
    uint8_t Res[64];
} VEXO_NET_DVR_PICCFG_V3;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_PICCFG_V3, 3196);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG_V3, Motion, 348);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG_V3, ShowOsd, 3120);
