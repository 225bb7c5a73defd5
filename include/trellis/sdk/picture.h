/* A channel's overlay text, rates and camera sensor, and the device's VGA output. */
#pragma once

#include "trellis/records.h"
#include "trellis/sdk/twin.h"

/* Send only. The record names the channel. A null record gives U7_ERR_SEND. */
TRELLIS_API uint32_t U7_NET_DVR_SetOSD(int32_t userId, const VEXO_NET_DVR_OSDCFG_V2* osd);
TRELLIS_TWIN(SetOSD, 2);

/* Send only. The channel and the channel words are sent as they are given. */
TRELLIS_API uint32_t U7_NET_DVR_SetBFRate(int32_t userId, int32_t channel, int32_t streamType, int32_t bitRate,
                                          int32_t frameRate);
TRELLIS_TWIN(SetBFRate, 5);
TRELLIS_API uint32_t U7_NET_DVR_SetBFRate_V2(int32_t userId, int32_t channelWord0, int32_t channelWord1,
                                             int32_t streamType, int32_t bitRate, int32_t frameRate);
TRELLIS_TWIN(SetBFRate_V2, 6);

/* Calibrates the iris. The plain form is send only; Ex waits for the result. */
TRELLIS_API uint32_t U7_NET_DVR_SensorIrisCal(int32_t userId, uint32_t channel);
TRELLIS_TWIN(SensorIrisCal, 2);
TRELLIS_API uint32_t U7_NET_DVR_SensorIrisCalEx(int32_t userId, uint32_t channel, int32_t* irisStop);
TRELLIS_TWIN(SensorIrisCalEx, 3);

/* Waits up to 30 seconds. */
TRELLIS_API uint32_t U7_NET_DVR_SensorBadPixelDetect(int32_t userId, uint32_t channel, int32_t* badPixels,
                                                     int32_t* stopThreshold);
TRELLIS_TWIN(SensorBadPixelDetect, 4);

/* The set is send only. */
TRELLIS_API uint32_t U7_NET_DVR_GetVGAMode(int32_t userId, VEXO_NET_DVR_VGAPARAM* mode);
TRELLIS_TWIN(GetVGAMode, 2);
TRELLIS_API uint32_t U7_NET_DVR_SetVGAMode(int32_t userId, const VEXO_NET_DVR_VGAPARAM* mode);
TRELLIS_TWIN(SetVGAMode, 2);

/* The modes that the output offers; `count` is never above `capacity`. */
TRELLIS_API uint32_t U7_NET_DVR_GetVGAModeAbility(int32_t userId, VEXO_NET_DVR_VGAPARAM* modes, uint32_t capacity,
                                                  uint32_t* count);
TRELLIS_TWIN(GetVGAModeAbility, 4);
