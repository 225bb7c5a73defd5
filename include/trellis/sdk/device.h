/* Controlling a device and asking what it is doing: one request each. */
#pragma once

#include "trellis/records.h"
#include "trellis/sdk/twin.h"

/* Send only. */
TRELLIS_API uint32_t U7_NET_DVR_RebootDVR(int32_t userId);
TRELLIS_TWIN(RebootDVR, 1);
TRELLIS_API uint32_t U7_NET_DVR_ShutDownDVR(int32_t userId);
TRELLIS_TWIN(ShutDownDVR, 1);

/* Recording by hand, on the device's own disks; send only. */
TRELLIS_API uint32_t U7_NET_DVR_StartDVRRecord(int32_t userId, int32_t channel, int32_t recordType);
TRELLIS_TWIN(StartDVRRecord, 3);
TRELLIS_API uint32_t U7_NET_DVR_StopDVRRecord(int32_t userId, int32_t channel);
TRELLIS_TWIN(StopDVRRecord, 2);

/* The record is zeroed first. These wait only two seconds for their turn on the device, then give U7_ERR_BUSY. */
TRELLIS_API uint32_t U7_NET_DVR_GetDVRWorkState(int32_t userId, VEXO_NET_DVR_WORKSTATE* state);
TRELLIS_TWIN(GetDVRWorkState, 2);
TRELLIS_API uint32_t U7_NET_DVR_GetDVRWorkState_V2(int32_t userId, VEXO_NET_DVR_WORKSTATE_V2* state);
TRELLIS_TWIN(GetDVRWorkState_V2, 2);
TRELLIS_API uint32_t U7_NET_DVR_GetDVRWorkState_V3(int32_t userId, VEXO_NET_DVR_WORKSTATE_V3* state);
TRELLIS_TWIN(GetDVRWorkState_V3, 2);

/* The account that is logged in, with its rights. */
TRELLIS_API uint32_t U7_NET_DVR_GetUserInfo(int32_t userId, VEXO_NET_DVR_USER_INFO* user);
TRELLIS_TWIN(GetUserInfo, 2);
TRELLIS_API uint32_t U7_NET_DVR_GetUserInfo_V2(int32_t userId, VEXO_NET_DVR_USER_INFO_V2* user);
TRELLIS_TWIN(GetUserInfo_V2, 2);

/* The PTZ protocols that the device speaks, or that one of its channels does. */
TRELLIS_API uint32_t U7_NET_DVR_GetPTZProtocol(int32_t userId, VEXO_NET_DVR_PTZCFG* protocols);
TRELLIS_TWIN(GetPTZProtocol, 2);
TRELLIS_API uint32_t U7_NET_DVR_GetPTZProtocol_Ex(int32_t userId, int32_t channel, VEXO_NET_DVR_PTZCFG* protocols);
TRELLIS_TWIN(GetPTZProtocol_Ex, 3);

/* The 3G modems that the device knows. */
TRELLIS_API uint32_t U7_NET_DVR_Get3gDeviceSet(int32_t userId, VEXO_NET_DVR_3GDEVICE_CFG* modems);
TRELLIS_TWIN(Get3gDeviceSet, 2);

/* Shows a channel with these picture values at once, without storing them; send only. The plain form and V3 send the
 * low byte of each value, V2 takes a scale of 0 to 10, and V4 sends whole words. */
TRELLIS_API uint32_t U7_NET_DVR_SetVideoEffect(int32_t userId, uint32_t channel, uint32_t brightness, uint32_t contrast,
                                               uint32_t saturation, uint32_t hue);
TRELLIS_TWIN(SetVideoEffect, 6);
TRELLIS_API uint32_t U7_NET_DVR_SetVideoEffectV2(int32_t userId, uint32_t channel, uint32_t brightness,
                                                 uint32_t contrast, uint32_t saturation, uint32_t hue);
TRELLIS_TWIN(SetVideoEffectV2, 6);
TRELLIS_API uint32_t U7_NET_DVR_SetVideoEffectV3(int32_t userId, uint32_t channel, uint32_t brightness,
                                                 uint32_t contrast, uint32_t saturation, uint32_t hue);
TRELLIS_TWIN(SetVideoEffectV3, 6);
TRELLIS_API uint32_t U7_NET_DVR_SetVideoEffectV4(int32_t userId, uint32_t channel, uint32_t brightness,
                                                 uint32_t contrast, uint32_t saturation, uint32_t hue);
TRELLIS_TWIN(SetVideoEffectV4, 6);

/* The plain form and V3 give 0 to 255, and leave the outputs alone on failure. V2 gives 0 to 10, and 0 on failure. */
TRELLIS_API uint32_t U7_NET_DVR_GetVideoEffect(int32_t userId, uint32_t channel, uint32_t* brightness,
                                               uint32_t* contrast, uint32_t* saturation, uint32_t* hue);
TRELLIS_TWIN(GetVideoEffect, 6);
TRELLIS_API uint32_t U7_NET_DVR_GetVideoEffectV2(int32_t userId, uint32_t channel, uint32_t* brightness,
                                                 uint32_t* contrast, uint32_t* saturation, uint32_t* hue);
TRELLIS_TWIN(GetVideoEffectV2, 6);
TRELLIS_API uint32_t U7_NET_DVR_GetVideoEffectV3(int32_t userId, uint32_t channel, uint32_t* brightness,
                                                 uint32_t* contrast, uint32_t* saturation, uint32_t* hue);
TRELLIS_TWIN(GetVideoEffectV3, 6);
