/* A device's alarms and alarm outputs. */
#pragma once

#include "trellis/records/status.h"
#include "trellis/sdk/twin.h"

/* Has the device's alarms sent to the callback of U7_NET_DVR_SetDVRMessageCallBack. Returns the alarm handle, which
 * outlasts a lost connection. A device has one alarm channel: a second replaces the first. */
TRELLIS_API int32_t U7_NET_DVR_SetupAlarmChan(int32_t userId);
TRELLIS_TWIN(SetupAlarmChan, 1);

/* The handle is gone even when the device could not be told. */
TRELLIS_API uint32_t U7_NET_DVR_CloseAlarmChan(int32_t alarmHandle);
TRELLIS_TWIN(CloseAlarmChan, 1);

/* Switches the device's alarm upload on or off; send only. */
TRELLIS_API uint32_t U7_NET_DVR_EnableAlarm(int32_t userId, int32_t enable);
TRELLIS_TWIN(EnableAlarm, 2);

TRELLIS_API uint32_t U7_NET_DVR_GetAlarmOut(int32_t userId, VEXO_NET_DVR_ALARMOUTSTATUS* status);
TRELLIS_TWIN(GetAlarmOut, 2);

/* Send only. */
TRELLIS_API uint32_t U7_NET_DVR_SetAlarmOut(int32_t userId, uint32_t output, uint32_t state);
TRELLIS_TWIN(SetAlarmOut, 3);
