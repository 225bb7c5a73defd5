/* Pan, tilt and zoom. Commands and values are the device's own, and are passed on as they are.
 *
 * A camera is named by a live stream of its channel or, in the "_Other" forms, by user ID and channel. An "_EX" form is
 * another name for the plain one. All but U7_NET_DVR_GetPTZCruise are send only. */
#pragma once

#include "trellis/records/ptz.h"
#include "trellis/sdk/twin.h"

/* Starts a movement at speed 8, or ends it. */
TRELLIS_API uint32_t U7_NET_DVR_PTZControl(int32_t realHandle, uint32_t command, uint32_t stop);
TRELLIS_TWIN(PTZControl, 3);
TRELLIS_API uint32_t U7_NET_DVR_PTZControl_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t stop);
TRELLIS_TWIN(PTZControl_Other, 4);
TRELLIS_API uint32_t U7_NET_DVR_PTZControl_EX(int32_t realHandle, uint32_t command, uint32_t stop);
TRELLIS_TWIN(PTZControl_EX, 3);

TRELLIS_API uint32_t U7_NET_DVR_PTZControlWithSpeed(int32_t realHandle, uint32_t command, uint32_t stop,
                                                    uint32_t speed);
TRELLIS_TWIN(PTZControlWithSpeed, 4);
TRELLIS_API uint32_t U7_NET_DVR_PTZControlWithSpeed_Other(int32_t userId, int32_t channel, uint32_t command,
                                                          uint32_t stop, uint32_t speed);
TRELLIS_TWIN(PTZControlWithSpeed_Other, 5);
TRELLIS_API uint32_t U7_NET_DVR_PTZControlWithSpeed_EX(int32_t realHandle, uint32_t command, uint32_t stop,
                                                       uint32_t speed);
TRELLIS_TWIN(PTZControlWithSpeed_EX, 4);

/* Passes bytes of the camera's own protocol on. */
TRELLIS_API uint32_t U7_NET_DVR_TransPTZ(int32_t realHandle, const char* data, uint32_t size);
TRELLIS_TWIN(TransPTZ, 3);
TRELLIS_API uint32_t U7_NET_DVR_TransPTZ_Other(int32_t userId, int32_t channel, const char* data, uint32_t size);
TRELLIS_TWIN(TransPTZ_Other, 4);
TRELLIS_API uint32_t U7_NET_DVR_TransPTZ_EX(int32_t realHandle, const char* data, uint32_t size);
TRELLIS_TWIN(TransPTZ_EX, 3);

TRELLIS_API uint32_t U7_NET_DVR_PTZPreset(int32_t realHandle, uint32_t command, uint32_t preset);
TRELLIS_TWIN(PTZPreset, 3);
TRELLIS_API uint32_t U7_NET_DVR_PTZPreset_Other(int32_t userId, int32_t channel, uint32_t command, uint32_t preset);
TRELLIS_TWIN(PTZPreset_Other, 4);
TRELLIS_API uint32_t U7_NET_DVR_PTZPreset_EX(int32_t realHandle, uint32_t command, uint32_t preset);
TRELLIS_TWIN(PTZPreset_EX, 3);

TRELLIS_API uint32_t U7_NET_DVR_PTZCruise(int32_t realHandle, uint32_t command, uint8_t route, uint8_t point,
                                          uint16_t value);
TRELLIS_TWIN(PTZCruise, 5);
TRELLIS_API uint32_t U7_NET_DVR_PTZCruise_Other(int32_t userId, int32_t channel, uint32_t command, uint8_t route,
                                                uint8_t point, uint16_t value);
TRELLIS_TWIN(PTZCruise_Other, 6);
TRELLIS_API uint32_t U7_NET_DVR_PTZCruise_EX(int32_t realHandle, uint32_t command, uint8_t route, uint8_t point,
                                             uint16_t value);
TRELLIS_TWIN(PTZCruise_EX, 5);

TRELLIS_API uint32_t U7_NET_DVR_PTZTrack(int32_t realHandle, uint32_t command);
TRELLIS_TWIN(PTZTrack, 2);
TRELLIS_API uint32_t U7_NET_DVR_PTZTrack_Other(int32_t userId, int32_t channel, uint32_t command);
TRELLIS_TWIN(PTZTrack_Other, 3);
TRELLIS_API uint32_t U7_NET_DVR_PTZTrack_EX(int32_t realHandle, uint32_t command);
TRELLIS_TWIN(PTZTrack_EX, 2);

/* Centres and zooms on a point of the picture. */
TRELLIS_API uint32_t U7_NET_DVR_PTZSet3DEx(int32_t realHandle, uint32_t x, uint32_t y, uint32_t scale);
TRELLIS_TWIN(PTZSet3DEx, 4);
TRELLIS_API uint32_t U7_NET_DVR_PTZSet3D(int32_t userId, int32_t channel, uint32_t x, uint32_t y, uint32_t scale);
TRELLIS_TWIN(PTZSet3D, 5);

TRELLIS_API uint32_t U7_NET_DVR_GetPTZCruise(int32_t userId, int32_t channel, uint32_t route,
                                             VEXO_NET_DVR_CRUISE_RET* cruise);
TRELLIS_TWIN(GetPTZCruise, 4);
