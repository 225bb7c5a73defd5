/* The process-wide callbacks of a host. Those of a single stream are declared with the functions that take them. */
#pragma once

#include "trellis/types.h"

/* What the exception callback reports. */
typedef enum VEXO_EXCEPTION_TYPE {
    /* The control connection, with handle 0. A loss is reported again after each failed attempt to restore it. */
    VEXO_EXCEPTION_CONTROL_LOST = 0x8000,
    VEXO_EXCEPTION_CONTROL_RECONNECTING = 0x9000, /* always follows the loss */
    VEXO_EXCEPTION_CONTROL_RESTORED = 0x9001,

    /* Alarm channels and live streams come back under the same handle. */
    VEXO_EXCEPTION_ALARM_LOST = 0x8002,
    VEXO_EXCEPTION_ALARM_RECONNECTING = 0x8006,
    VEXO_EXCEPTION_ALARM_RESTORED = 0x8016,
    VEXO_EXCEPTION_LIVE_LOST = 0x8003,
    VEXO_EXCEPTION_LIVE_RECONNECTING = 0x8005,
    VEXO_EXCEPTION_LIVE_RESTORED = 0x8015,

    /* These handles are gone for good. */
    VEXO_EXCEPTION_VOICE_LOST = 0x8001,
    VEXO_EXCEPTION_PLAYBACK_LOST = 0x8010
} VEXO_EXCEPTION_TYPE;

typedef void (*VEXO_EXCEPTION_CALLBACK)(uint32_t dwType, int32_t iUserID, int32_t iHandle, void* pUser);

/* Who raised an alarm. The SDK fills in the first and the third word; the rest is as the device sent it. */
typedef struct VEXO_NET_DVR_ALARMER {
    uint32_t dwUserValid; /* 1 */
    uint32_t dwRes;
    int32_t iUserID;
    uint8_t byDevice[360];
} VEXO_NET_DVR_ALARMER;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_ALARMER, 372);

/* One alarm. `pAlarmer` and `pInfo` may be null, and last until the callback returns. */
typedef void (*VEXO_MESSAGE_CALLBACK)(int32_t iCommand, VEXO_NET_DVR_ALARMER* pAlarmer, char* pInfo, uint32_t dwSize,
                                      void* pUser);

/* A device's reply to U7_NET_DVR_SendMessage. It runs on the thread that reads that device's answers, so it must not
 * wait for one. The user word has 32 bits and cannot hold a pointer. */
typedef void (*VEXO_PLATFORM_CALLBACK)(int32_t iUserID, uint32_t dwCommand, uint8_t* pBuffer, uint32_t dwSize,
                                       uint32_t dwUser);

/* The type of the callbacks that are stored and never called. */
typedef void (*VEXO_UNUSED_CALLBACK)(void);
