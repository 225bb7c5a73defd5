/* What a login gives back, and who else is logged in to a device. */
#pragma once

#include "trellis/types.h"

enum { VEXO_MAX_LOGIN_USERS = 32 };

/* Filled by every successful login. */
typedef struct VEXO_NET_DVR_DEVICEINFO {
    char szSerialNumber[VEXO_SERIALNO_LEN]; /* not zero-terminated when full */
    uint8_t byAlarmInCount;
    uint8_t byAlarmOutCount;
    uint8_t byDiskCount;
    uint8_t byDeviceType;
    uint8_t byChannelCount;
    uint8_t byFirstChannel; /* the device's number for its first channel */
    uint8_t byExtra[2];     /* the last two description bytes of VEXO_NET_DVR_DEVICECFG */
} VEXO_NET_DVR_DEVICEINFO;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_DEVICEINFO, 56);

/* One logged-in user. A caller that asks for them provides room for VEXO_MAX_LOGIN_USERS. */
typedef struct VEXO_NET_DVR_LOGINUSERINFO {
    char szUserName[VEXO_NAME_LEN];
    int32_t iLoginTime; /* seconds, as the recorder counts them */
    int32_t iLoginType; /* 0 remote, otherwise at the recorder itself */
    VEXO_NET_DVR_IPADDR struAddress;
} VEXO_NET_DVR_LOGINUSERINFO;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_LOGINUSERINFO, 184);
