/* Reading and writing a device's configuration. */
#pragma once

#include "trellis/commands.h"
#include "trellis/records/stream.h"
#include "trellis/sdk/twin.h"

/* The commands that these two functions carry are the named rows of trellis/commands.def: a U7_RECORD, U7_LIST or
 * U7_ARRAY row gives its U7_NET_DVR_GET_ and U7_NET_DVR_SET_ command, a U7_RECORD_GET or U7_LIST_GET row the get alone.
 *
 * Any other command number, and a get whose size the record's reader would not fill, fail with U7_ERR_PARAMETER
 * before anything is sent; only a number for which the protocol has no message at all, such as 259, gives
 * U7_ERR_SEND instead. */

/* Reads the record of a U7_NET_DVR_GET_* command. The buffer is zeroed first. `size` is the record's exact size, and
 * `sizeReturned` receives the bytes filled, where the record reports them. */
TRELLIS_API uint32_t U7_NET_DVR_GetDVRConfig(int32_t userId, uint32_t command, uint32_t channel, void* buffer,
                                             uint32_t size, uint32_t* sizeReturned);
TRELLIS_TWIN(GetDVRConfig, 6);

/* Writes the record of a U7_NET_DVR_SET_* command; send only. A wrong size, a schedule whose segments overlap or pass
 * 23:59, and an impossible daylight-saving rule give U7_ERR_PARAMETER, and nothing is sent. */
TRELLIS_API uint32_t U7_NET_DVR_SetDVRConfig(int32_t userId, uint32_t command, uint32_t channel, const void* buffer,
                                             uint32_t size);
TRELLIS_TWIN(SetDVRConfig, 5);

/* Asks for one VEXO_ABILITY_TYPE, which says what input and output are. The output is zeroed first. */
TRELLIS_API uint32_t U7_NET_DVR_GetDeviceAbility(int32_t userId, uint32_t type, const void* input, uint32_t inputSize,
                                                 void* output, uint32_t outputSize);
TRELLIS_TWIN(GetDeviceAbility, 6);

/* Back to the factory settings; send only. */
TRELLIS_API uint32_t U7_NET_DVR_RestoreConfig(int32_t userId);
TRELLIS_TWIN(RestoreConfig, 1);

/* Makes the device store its settings; send only. */
TRELLIS_API uint32_t U7_NET_DVR_SaveConfig(int32_t userId);
TRELLIS_TWIN(SaveConfig, 1);

/* The device's RTSP server. `command` is not used, and `size` need only be non-zero. The set is send only. */
TRELLIS_API uint32_t U7_NET_DVR_GetRtspConfig(int32_t userId, uint32_t command, VEXO_NET_DVR_RTSPCFG* config,
                                              uint32_t size);
TRELLIS_TWIN(GetRtspConfig, 4);
TRELLIS_API uint32_t U7_NET_DVR_SetRtspConfig(int32_t userId, uint32_t command, const VEXO_NET_DVR_RTSPCFG* config,
                                              uint32_t size);
TRELLIS_TWIN(SetRtspConfig, 4);
