/* What a device tells of itself and of an alarm when it reports one, or when it registers with a host. */
#pragma once

#include "trellis/records/status.h"
#include "trellis/types.h"

enum { VEXO_REGISTER_TEXT_LEN = 32 };

/* The device that raised an alarm. Each flag says whether the field of that name holds anything. */
typedef struct VEXO_NET_DVR_ALARM_SOURCE {
    uint8_t byUserValid;
    uint8_t bySerialValid;
    uint8_t byVersionValid;
    uint8_t byDeviceNameValid;
    uint8_t byMacValid;
    uint8_t byLinkPortValid;
    uint8_t byDeviceIPValid;
    uint8_t bySocketIPValid;
    int32_t iUserID;
    char szSerialNumber[VEXO_SERIALNO_LEN];
    uint32_t dwVersion;
    char szDeviceName[VEXO_NAME_LEN];
    uint8_t byMac[VEXO_MACADDR_LEN];
    uint16_t wLinkPort;
    char szDeviceIP[VEXO_IPV6_LEN];
    char szSocketIP[VEXO_IPV6_LEN];
    uint8_t byProtocol;
    uint8_t byRes[11];
} VEXO_NET_DVR_ALARM_SOURCE;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_ALARM_SOURCE, 372);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_ALARM_SOURCE, byProtocol, 360);

/* An alarm of a 16-channel device. The arrays hold one flag for each output, channel or disk concerned. */
typedef struct VEXO_NET_DVR_ALARM_EVENT {
    uint32_t dwAlarmType;
    uint32_t dwAlarmInput;
    uint8_t byAlarmOut[VEXO_MAX_ALARMOUT];
    uint8_t byRelatedChannel[VEXO_MAX_CHANNELS];
    uint8_t byChannel[VEXO_MAX_CHANNELS];
    uint8_t byDisk[VEXO_STATUS_DISKS];
} VEXO_NET_DVR_ALARM_EVENT;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_ALARM_EVENT, 52);

/* An alarm of a 64-channel device. The longer forms that some devices send begin like this one. */
typedef struct VEXO_NET_DVR_ALARM_EVENT_V2 {
    uint32_t dwAlarmType;
    uint32_t dwAlarmInput;
    uint8_t byAlarmOut[VEXO_MAX_ALARMOUT];
    uint8_t byRelatedChannel[VEXO_MAX_CHANNELS_V2];
    uint8_t byChannel[VEXO_MAX_CHANNELS_V2];
    uint8_t byDisk[VEXO_STATUS_DISKS];
} VEXO_NET_DVR_ALARM_EVENT_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_ALARM_EVENT_V2, 148);

/* A device's request to register with a host. */
typedef struct PASSIVE_EVENT_CONTENT {
    uint32_t dwHandle;
    uint32_t dwChannelCount;
    uint32_t dwFirstChannel;
    uint32_t dwDeviceID;
    char szName[VEXO_NAME_LEN];
    char szLocalIP[VEXO_REGISTER_TEXT_LEN];
    char szRemoteIP[VEXO_REGISTER_TEXT_LEN];
    char szDDNS[VEXO_REGISTER_TEXT_LEN];
    char szSerialNumber[VEXO_SERIALNO_LEN];
    uint8_t byMac[VEXO_MACADDR_LEN];
    uint8_t byRes[2];
    uint16_t wPort;
    uint16_t w3GValid;
} PASSIVE_EVENT_CONTENT;
TRELLIS_ASSERT_SIZE(PASSIVE_EVENT_CONTENT, 204);
