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

/* Whether and where the channel's name is drawn: its top left corner in a picture of 352 x 288. */
typedef struct VEXO_NET_DVR_NAMEOVERLAY {
    uint32_t dwShowName;
    uint16_t wNameX;
    uint16_t wNameY;
} VEXO_NET_DVR_NAMEOVERLAY;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NAMEOVERLAY, 8);

/* Whether, where and how the date and time are drawn, in the same picture. */
typedef struct VEXO_NET_DVR_TIMEOVERLAY {
    uint32_t dwShowOsd;
    uint16_t wOsdX;
    uint16_t wOsdY;
    uint8_t byOsdType; /* 0 year-month-day, 1 month-day-year, 2 day-month-year */
    uint8_t byDispWeek;
    uint8_t byOsdAttrib;
    uint8_t byHourOsdType; /* 0: 24 hours, 1: 12 hours */
} VEXO_NET_DVR_TIMEOVERLAY;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_TIMEOVERLAY, 12);

/* The channel's name and both overlays. */
typedef struct VEXO_NET_DVR_OSDCFG {
    uint32_t dwSize;
    char szOsdName[VEXO_NAME_LEN];
    VEXO_NET_DVR_NAMEOVERLAY struName;
    VEXO_NET_DVR_TIMEOVERLAY struOsd;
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
    uint32_t dwSize;
    char szChanName[VEXO_NAME_LEN];
    uint32_t dwVideoFormat; /* VEXO_VIDEO_FORMAT */
    VEXO_NET_DVR_COLOR struColor;
    uint8_t byRes1[60];
    VEXO_NET_DVR_NAMEOVERLAY struName;
    VEXO_NET_DVR_VILOST struVILost;
    uint8_t byRes2[236];
    VEXO_NET_DVR_MOTION struMotion;
    VEXO_NET_DVR_HIDEALARM struHideAlarm;
    VEXO_NET_DVR_SHELTERCFG struShelter;
    VEXO_NET_DVR_TIMEOVERLAY struOsd;
    uint8_t byRes3[64];
} VEXO_NET_DVR_PICCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_PICCFG, 7336);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG, struName, 104);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG, struMotion, 584);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG, struOsd, 7260);

/* The same for up to 64 channels. */
typedef struct VEXO_NET_DVR_PICCFG_V2 {
    uint32_t dwSize;
    char szChanName[VEXO_NAME_LEN];
    uint32_t dwVideoFormat;
    VEXO_NET_DVR_COLOR struColor;
    uint8_t byRes1[60];
    VEXO_NET_DVR_NAMEOVERLAY struName;
    VEXO_NET_DVR_VILOST struVILost;
    uint8_t byRes2[236];
    VEXO_NET_DVR_MOTION_V2 struMotion;
    VEXO_NET_DVR_HIDEALARM struHideAlarm;
    VEXO_NET_DVR_SHELTERCFG struShelter;
    VEXO_NET_DVR_TIMEOVERLAY struOsd;
    uint8_t byRes3[64];
} VEXO_NET_DVR_PICCFG_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_PICCFG_V2, 7384);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG_V2, struName, 104);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG_V2, struMotion, 584);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG_V2, struOsd, 7308);

/* The same with the third layouts of the detection records. */
typedef struct VEXO_NET_DVR_PICCFG_V3 {
    uint32_t dwSize;
    char szChanName[VEXO_NAME_LEN];
    uint32_t dwVideoFormat;
    VEXO_NET_DVR_COLOR struColor;
    VEXO_NET_DVR_NAMEOVERLAY struName;
    VEXO_NET_DVR_VILOST_V3 struVILost;
    VEXO_NET_DVR_MOTION_V3 struMotion;
    VEXO_NET_DVR_HIDEALARM_V3 struHideAlarm;
    VEXO_NET_DVR_SHELTERCFG struShelter;
    VEXO_NET_DVR_TIMEOVERLAY struOsd;
    uint8_t byRes[64];
} VEXO_NET_DVR_PICCFG_V3;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_PICCFG_V3, 3196);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG_V3, struMotion, 348);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PICCFG_V3, struOsd, 3120);
