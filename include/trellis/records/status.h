/* What a recorder is doing now: its disks, channels, alarm inputs and outputs. */
#pragma once

#include "trellis/types.h"

enum { VEXO_STATUS_DISKS = 8, VEXO_STATUS_DISKS_V2 = 24, VEXO_MAX_CHANNEL_CLIENTS = 6 };

typedef struct VEXO_NET_DVR_DISK_STATUS {
    uint32_t dwVolume;
    uint32_t dwFreeSpace;
    uint32_t dwState;
} VEXO_NET_DVR_DISK_STATUS;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_DISK_STATUS, 12);

typedef struct VEXO_NET_DVR_CHANNEL_STATUS {
    uint8_t byState[4]; /* the device's codes */
    uint32_t dwBitRate;
    uint32_t dwLinkCount;
    VEXO_NET_DVR_IPADDR struClient[VEXO_MAX_CHANNEL_CLIENTS]; /* IPv4 texts only */
    uint32_t dwIPLink;
    uint8_t byRes[12];
} VEXO_NET_DVR_CHANNEL_STATUS;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_CHANNEL_STATUS, 892);

/* A recorder of up to 16 channels and 8 disks. */
typedef struct VEXO_NET_DVR_WORKSTATE {
    uint32_t dwDeviceState;
    VEXO_NET_DVR_DISK_STATUS struDisk[VEXO_STATUS_DISKS];
    VEXO_NET_DVR_CHANNEL_STATUS struChannel[VEXO_MAX_CHANNELS];
    uint8_t byAlarmIn[VEXO_MAX_CHANNELS];
    uint8_t byAlarmOut[VEXO_MAX_ALARMOUT];
    uint32_t dwDisplayState;
    uint8_t byExtraState[2]; /* the device's codes */
    uint8_t byRes[10];
} VEXO_NET_DVR_WORKSTATE;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_WORKSTATE, 14408);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_WORKSTATE, byAlarmIn, 14372);

/* Up to 64 channels and 8 disks. */
typedef struct VEXO_NET_DVR_WORKSTATE_V2 {
    uint32_t dwDeviceState;
    VEXO_NET_DVR_DISK_STATUS struDisk[VEXO_STATUS_DISKS];
    VEXO_NET_DVR_CHANNEL_STATUS struChannel[VEXO_MAX_CHANNELS_V2];
    uint8_t byAlarmIn[VEXO_MAX_CHANNELS_V2];
    uint8_t byAlarmOut[VEXO_MAX_ALARMOUT];
    uint32_t dwDisplayState;
    uint8_t byExtraState[2];
    uint8_t byRes[10];
} VEXO_NET_DVR_WORKSTATE_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_WORKSTATE_V2, 57272);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_WORKSTATE_V2, byAlarmIn, 57188);

/* Up to 64 channels and 24 disks. */
typedef struct VEXO_NET_DVR_WORKSTATE_V3 {
    uint32_t dwDeviceState;
    VEXO_NET_DVR_DISK_STATUS struDisk[VEXO_STATUS_DISKS_V2];
    VEXO_NET_DVR_CHANNEL_STATUS struChannel[VEXO_MAX_CHANNELS_V2];
    uint8_t byAlarmIn[VEXO_MAX_CHANNELS_V2];
    uint8_t byAlarmOut[VEXO_MAX_ALARMOUT];
    uint32_t dwDisplayState;
    uint8_t byExtraState[2];
    uint8_t byRes[10];
} VEXO_NET_DVR_WORKSTATE_V3;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_WORKSTATE_V3, 57464);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_WORKSTATE_V3, byAlarmIn, 57380);

typedef struct VEXO_NET_DVR_ALARMOUTSTATUS {
    uint8_t byOutput[VEXO_MAX_ALARMOUT]; /* 0 or 1 each */
} VEXO_NET_DVR_ALARMOUTSTATUS;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_ALARMOUTSTATUS, 4);
