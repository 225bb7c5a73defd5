/* The recorder's alarm inputs and outputs, and those that it borrows from its IP cameras. */
#pragma once

#include "trellis/types.h"

enum { VEXO_MAX_IP_ALARMIN = 128, VEXO_MAX_IP_ALARMOUT = 64 };

enum VEXO_ALARMIN_TYPE { VEXO_ALARMIN_NORMALLY_OPEN = 0, VEXO_ALARMIN_NORMALLY_CLOSED = 1 };

/* One alarm input of a recorder of up to 16 channels. The arrays say, channel by channel, what the alarm sets off:
 * recording, and a preset, cruise or track of the camera. */
typedef struct VEXO_NET_DVR_ALARMINCFG {
    uint32_t Size;
    char Name[VEXO_NAME_LEN];
    uint8_t AlarmType; /* VEXO_ALARMIN_TYPE */
    uint8_t Enable;    /* 1: the alarm is handled */
    uint8_t SnapCount;
    uint8_t SnapInterval;
    VEXO_NET_DVR_HANDLEEXCEPTION AlarmHandle;
    VEXO_NET_DVR_SCHEDULE ArmSchedule;
    uint8_t EnableRelRecordChan[VEXO_MAX_CHANNELS];
    uint8_t EnablePreset[VEXO_MAX_CHANNELS];
    uint8_t PresetNo[VEXO_MAX_CHANNELS];
    uint8_t Res1[192];
    uint8_t EnableCruise[VEXO_MAX_CHANNELS];
    uint8_t CruiseNo[VEXO_MAX_CHANNELS];
    uint8_t EnableTrack[VEXO_MAX_CHANNELS];
    uint8_t TrackNo[VEXO_MAX_CHANNELS];
    uint8_t Res2[16];
} VEXO_NET_DVR_ALARMINCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_ALARMINCFG, 592);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_ALARMINCFG, ArmSchedule, 48);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_ALARMINCFG, EnableCruise, 512);

/* The same for up to 64 channels. */
typedef struct VEXO_NET_DVR_ALARMINCFG_V2 {
    uint32_t Size;
    char Name[VEXO_NAME_LEN];
    uint8_t AlarmType;
    uint8_t Enable;
    uint8_t SnapCount;
    uint8_t SnapInterval;
    VEXO_NET_DVR_HANDLEEXCEPTION AlarmHandle;
    VEXO_NET_DVR_SCHEDULE ArmSchedule;
    uint8_t EnableRelRecordChan[VEXO_MAX_CHANNELS_V2];
    uint8_t EnablePreset[VEXO_MAX_CHANNELS_V2];
    uint8_t PresetNo[VEXO_MAX_CHANNELS_V2];
    uint8_t Res1[192];
    uint8_t EnableCruise[VEXO_MAX_CHANNELS_V2];
    uint8_t CruiseNo[VEXO_MAX_CHANNELS_V2];
    uint8_t EnableTrack[VEXO_MAX_CHANNELS_V2];
    uint8_t TrackNo[VEXO_MAX_CHANNELS_V2];
    uint8_t Res2[16];
} VEXO_NET_DVR_ALARMINCFG_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_ALARMINCFG_V2, 928);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_ALARMINCFG_V2, ArmSchedule, 48);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_ALARMINCFG_V2, EnableCruise, 656);

/* One alarm output. */
typedef struct VEXO_NET_DVR_ALARMOUTCFG {
    uint32_t Size;
    char Name[VEXO_NAME_LEN];
    uint32_t AlarmOutDelay; /* how long it stays on; 0 to 7: 5, 10, 30 s, 1, 2, 5, 10 min, until switched off */
    VEXO_NET_DVR_SCHEDULE ArmSchedule;
    uint8_t Res[16];
} VEXO_NET_DVR_ALARMOUTCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_ALARMOUTCFG, 280);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_ALARMOUTCFG, ArmSchedule, 40);

/* An alarm input that belongs to an IP camera. */
typedef struct VEXO_NET_DVR_IPALARMININFO {
    uint8_t byIpId;    /* the IP channel, from 1; 0: the entry is not in use */
    uint8_t byAlarmIn; /* from 0 */
    uint8_t byRes[18];
} VEXO_NET_DVR_IPALARMININFO;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_IPALARMININFO, 20);

typedef struct VEXO_NET_DVR_IPALARMINCFG {
    uint32_t dwSize;
    VEXO_NET_DVR_IPALARMININFO struIPAlarmInInfo[VEXO_MAX_IP_ALARMIN];
} VEXO_NET_DVR_IPALARMINCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_IPALARMINCFG, 2564);

/* An alarm output that belongs to an IP camera. */
typedef struct VEXO_NET_DVR_IPALARMOUTINFO {
    uint8_t byIpId;     /* the IP channel, from 1; 0: the entry is not in use */
    uint8_t byAlarmOut; /* from 0 */
    uint8_t byRes[18];
} VEXO_NET_DVR_IPALARMOUTINFO;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_IPALARMOUTINFO, 20);

typedef struct VEXO_NET_DVR_IPALARMOUTCFG {
    uint32_t dwSize;
    VEXO_NET_DVR_IPALARMOUTINFO struIPAlarmOutInfo[VEXO_MAX_IP_ALARMOUT];
} VEXO_NET_DVR_IPALARMOUTCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_IPALARMOUTCFG, 1284);
