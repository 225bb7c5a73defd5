// What needs no login: finding cameras by broadcast, and a device's own MAC address.

#include "discovery/DiscoveryContext.h"
#include "discovery/MacExchange.h"
#include "vexo/Export.h"

namespace {

bool succeeded(U7_NET_DVR_ERROR error) {
    setLastError(error);
    return error == U7_ERR_NONE;
}

/// Runs `body` on the discovery context. Without one, or with invalid arguments, the result is 0 and the last error
/// U7_ERR_PARAMETER.
template <class Body>
uint32_t withDiscovery(bool argumentsValid, Body body, const CallSite& site = CallSite()) {
    const auto checked = [&]() -> uint32_t {
        const auto context = DiscoveryContext::current();
        return context && argumentsValid ? body(*context) : failWith(U7_ERR_PARAMETER);
    };
    return exported(0, checked, site);
}

}  // namespace

uint32_t VEXO_NET_DVR_SetDiscoveryCallBack(VEXO_DISCOVERY_CALLBACK callback, uint32_t user) {
    return exported(0, [&] {
        if (!callback || !DiscoveryContext::current()) {
            return failWith(U7_ERR_PARAMETER);
        }
        DiscoveryContext::setCallback(callback, user);
        return true;
    });
}

uint32_t VEXO_NET_DVR_StartDiscoveryIPC() {
    return withDiscovery(true, [](DiscoveryContext& context) { return succeeded(context.start()); });
}

uint32_t VEXO_NET_DVR_StopDiscoveryIPC() {
    return withDiscovery(true, [](DiscoveryContext& context) {
        context.stop();
        return succeeded(U7_ERR_NONE);
    });
}

uint32_t VEXO_NET_DVR_GetIPCCount() {
    return withDiscovery(true, [](DiscoveryContext& context) {
        setLastError(U7_ERR_NONE);
        return context.count();
    });
}

uint32_t VEXO_NET_DVR_GetIPCContent(int32_t index, VEXO_NET_DVR_DISCOVERYCFG* camera) {
    return withDiscovery(camera != nullptr, [&](DiscoveryContext& context) {
        return (index >= 0 && context.copy(index, camera, 1) != 0) ? succeeded(U7_ERR_NONE)
                                                                   : failWith(U7_ERR_PARAMETER);
    });
}

uint32_t VEXO_NET_DVR_GetIPCArray(VEXO_NET_DVR_DISCOVERYCFG* cameras, uint32_t capacity, uint32_t* count) {
    return withDiscovery(cameras && capacity != 0 && count, [&](DiscoveryContext& context) {
        *count = context.copy(0, cameras, capacity);
        return *count != 0 && succeeded(U7_ERR_NONE);
    });
}

uint32_t VEXO_NET_DVR_ModifyIPC(const VEXO_NET_DVR_DISCOVERYCFG* camera) {
    return withDiscovery(camera != nullptr,
                         [&](DiscoveryContext& context) { return succeeded(context.modify(*camera)); });
}

uint32_t VEXO_NET_DVR_GetDVRMacAddr(const char* address, uint16_t port, uint8_t* mac, const void* unused) {
    return deviceCall(0, address && port != 0 && mac && unused,
                      [&] { return succeeded(discovery::readMac(address, port, mac)); });
}

uint32_t VEXO_NET_DVR_SetDVRMacAddr(const char* address, uint16_t port, const uint8_t* mac, const void* unused) {
    return deviceCall(0, address && port != 0 && mac && unused,
                      [&] { return succeeded(discovery::writeMac(address, port, mac)); });
}
