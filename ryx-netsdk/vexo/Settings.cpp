// The process-wide settings and callbacks.

#include <algorithm>

#include "vexo/Export.h"

namespace {

struct Range {
    uint32_t clamp(uint32_t value) const { return std::clamp(value, least, most); }

    uint32_t least;
    uint32_t most;
};

constexpr Range kConnectWaitMs{300, 75000};
constexpr Range kConnectTries{3, 5};
constexpr Range kReconnectInterval{30, 120};

template <class Function, class User>
uint32_t storeCallback(CallbackSlot<Function, User>& slot, Function callback, User user,
                       const CallSite& site = CallSite()) {
    const CallFrame frame(site);
    if (!callback) {
        return failWith(U7_ERR_PARAMETER, 0U);
    }
    slot.set(callback, user);
    return 1;
}

}  // namespace

uint32_t VEXO_NET_DVR_SetConnectTime(uint32_t waitMs, uint32_t tries) {
    const CallFrame frame;
    g_dwVexoClientWaitTime = kConnectWaitMs.clamp(waitMs);
    g_dwVexoClientTryTimes = kConnectTries.clamp(tries);
    return 1;
}

uint32_t VEXO_NET_DVR_SetReconnect(uint32_t interval, uint32_t enable) {
    const CallFrame frame;
    g_dwVexoClientInterVal = kReconnectInterval.clamp(interval);
    g_bVexoClientEnableRecon = enable;
    return 1;
}

uint32_t VEXO_NET_DVR_GetSDKVersion() {
    const CallFrame frame;
    return g_dwVexoClientNetSDKVersion;
}

uint32_t VEXO_NET_DVR_GetSDKBuildVersion() {
    const CallFrame frame;
    return g_dwVexoClientNetSDKBuildVersion;
}

uint32_t VEXO_NET_DVR_SetExceptionCallBack(uint32_t /*message*/, uint32_t /*window*/, VEXO_EXCEPTION_CALLBACK callback,
                                           void* user) {
    const CallFrame frame;
    g_lpVexoClientExceptionCallBack.set(callback, user);
    return 1;
}

uint32_t VEXO_NET_DVR_SetDVRMessageCallBack(VEXO_MESSAGE_CALLBACK callback, void* user) {
    return storeCallback(g_lpVexoClientMessageCallBack, callback, user);
}

uint32_t VEXO_NET_DVR_SetDVRMessageCallBackV2(VEXO_UNUSED_CALLBACK callback, uint32_t user) {
    return storeCallback(g_lpVexoClientMessageCallBackV2, callback, user);
}

uint32_t VEXO_NET_DVR_SetRegisterCallBack(VEXO_UNUSED_CALLBACK callback, void* user) {
    return storeCallback(g_lpVexoClientServerRegisterCallBack, callback, user);
}

uint32_t VEXO_NET_DVR_SetPassivePlatformCallBack(VEXO_UNUSED_CALLBACK callback, void* user) {
    return storeCallback(g_lpVexoClientPassivePlatformCallBack, callback, user);
}

uint32_t VEXO_NET_DVR_SetCheckUserCallBack(VEXO_UNUSED_CALLBACK callback, void* user) {
    return storeCallback(g_lpVexoClientMobileCheckUserCallBack, callback, user);
}

uint32_t VEXO_NET_DVR_SetRealStreamPaintCallBack(VEXO_UNUSED_CALLBACK callback, void* user) {
    return storeCallback(g_lpVexoClientRealStreamPaintCallBack, callback, user);
}

uint32_t VEXO_NET_DVR_SetMotionDetectDataCallBack(VEXO_UNUSED_CALLBACK callback, void* user) {
    setLastError(callback ? U7_ERR_NONE : U7_ERR_PARAMETER);
    return storeCallback(g_lpVexoClientMotionDetectionCallBack, callback, user);
}
