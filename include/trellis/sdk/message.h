/* Payloads between a host and a device that the SDK carries without reading them. */
#pragma once

#include "trellis/callbacks.h"
#include "trellis/sdk/twin.h"

/* Receives the replies to U7_NET_DVR_SendMessage. Ignored when null, or before the SDK is started. It runs on the
 * thread that reads its device's answers, for one reply at a time of all devices, and for each device's replies in the
 * order that they came; a callback set anew waits for the running one to return, unless it is set from there. The
 * device's answers wait while it runs, so a call to that device that waits for an answer gives U7_ERR_BUSY at once,
 * and one marked "send only" goes out only while no other call has the device's turn, else U7_ERR_BUSY: such calls
 * are for another thread. Such a call to another device works as anywhere else. A stop or a logout, of any device,
 * takes effect at once, and a function on a handle that asks nothing gives U7_ERR_BUSY rather than wait: see
 * trellis/sdk.h. */
TRELLIS_API void U7_NET_DVR_SetPlatformCallBack(VEXO_PLATFORM_CALLBACK callback, uint32_t user);
TRELLIS_TWIN(SetPlatformCallBack, 2);

/* Send only. User ID 0 or -1 sends to every device, and returns 1 however that goes. Called so from the platform
 * callback while another call has the turn of the callback's own device, it leaves out no device: that device's copy
 * is sent from another thread once that call is done, as a stop's message is. */
TRELLIS_API uint32_t U7_NET_DVR_SendMessage(int32_t userId, int32_t command, const uint8_t* data, uint32_t size);
TRELLIS_TWIN(SendMessage, 4);

/* Send only. A null parameter sends the command alone. */
TRELLIS_API uint32_t U7_NET_DVR_SendRemoteControl(int32_t userId, uint32_t command, const uint8_t* parameter,
                                                  uint32_t size);
TRELLIS_TWIN(SendRemoteControl, 4);

/* The same with an answer, of which at most `answerCapacity` bytes are stored. */
TRELLIS_API uint32_t U7_NET_DVR_RecvRemoteControl(int32_t userId, uint32_t command, const uint8_t* parameter,
                                                  uint32_t size, uint8_t* answer, uint32_t answerCapacity,
                                                  uint32_t* answerSize);
TRELLIS_TWIN(RecvRemoteControl, 7);
