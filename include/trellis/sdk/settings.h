/* Process-wide settings and callbacks. They may be set at any time, and outlast Init and Cleanup. */
#pragma once

#include "trellis/callbacks.h"
#include "trellis/sdk/twin.h"

/* How long a login waits for its connection: 300 to 75000 ms, 3000 at first. `tries` has no effect. */
TRELLIS_API uint32_t U7_NET_DVR_SetConnectTime(uint32_t waitMs, uint32_t tries);
TRELLIS_TWIN(SetConnectTime, 2);

/* Whether lost connections are restored, as they are at first. `interval` has no effect. */
TRELLIS_API uint32_t U7_NET_DVR_SetReconnect(uint32_t interval, uint32_t enable);
TRELLIS_TWIN(SetReconnect, 2);

TRELLIS_API uint32_t U7_NET_DVR_GetSDKVersion(void);
TRELLIS_TWIN(GetSDKVersion, 0);

TRELLIS_API uint32_t U7_NET_DVR_GetSDKBuildVersion(void);
TRELLIS_TWIN(GetSDKBuildVersion, 0);

/* The first two arguments are not used. A null callback ends the reports. It returns at once: a call of the callback
 * that it replaces may still be running, or about to begin, so the old callback's context may be freed only once that
 * callback is known to have returned for good (after U7_NET_DVR_Cleanup, for instance). */
TRELLIS_API uint32_t U7_NET_DVR_SetExceptionCallBack(uint32_t message, uint32_t window,
                                                     VEXO_EXCEPTION_CALLBACK callback, void* user);
TRELLIS_TWIN(SetExceptionCallBack, 4);

/* This and the setters below return 0 with U7_ERR_PARAMETER for a null callback, and keep the one they have. Like the
 * exception callback's setter it returns at once, while a call of the alarm callback that it replaces may still be
 * running or about to begin: free the old callback's context only once no alarm can reach it (after U7_NET_DVR_Cleanup,
 * for instance). */
TRELLIS_API uint32_t U7_NET_DVR_SetDVRMessageCallBack(VEXO_MESSAGE_CALLBACK callback, void* user);
TRELLIS_TWIN(SetDVRMessageCallBack, 2);

/* The callbacks from here on are stored and NEVER CALLED. */
TRELLIS_API uint32_t U7_NET_DVR_SetDVRMessageCallBackV2(VEXO_UNUSED_CALLBACK callback, uint32_t user);
TRELLIS_TWIN(SetDVRMessageCallBackV2, 2);
TRELLIS_API uint32_t U7_NET_DVR_SetRegisterCallBack(VEXO_UNUSED_CALLBACK callback, void* user);
TRELLIS_TWIN(SetRegisterCallBack, 2);
TRELLIS_API uint32_t U7_NET_DVR_SetPassivePlatformCallBack(VEXO_UNUSED_CALLBACK callback, void* user);
TRELLIS_TWIN(SetPassivePlatformCallBack, 2);
TRELLIS_API uint32_t U7_NET_DVR_SetRealStreamPaintCallBack(VEXO_UNUSED_CALLBACK callback, void* user);
TRELLIS_TWIN(SetRealStreamPaintCallBack, 2);
TRELLIS_API uint32_t U7_NET_DVR_SetMotionDetectDataCallBack(VEXO_UNUSED_CALLBACK callback, void* user);
TRELLIS_TWIN(SetMotionDetectDataCallBack, 2);

/* Only the twin stores the callback; the facade returns 0 and leaves the last error alone. */
TRELLIS_API uint32_t U7_NET_DVR_SetCheckUserCallBack(VEXO_UNUSED_CALLBACK callback, void* user);
TRELLIS_DECLARE_TWIN(SetCheckUserCallBack);
