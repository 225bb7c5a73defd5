// The frame around the exported functions that are given a real-play handle.
#pragma once

#include "data/CCAPMediaSession.h"
#include "vexo/Export.h"

inline DeviceLease kplGetUserIdByRealHandles(const Handles& handles, Use use) {
    return {SessionKind::Media, handles, use};
}

/// The first argument of a function whose others are passed on: `handle`, or `{handle, argumentsValid}`.
struct StreamCall {
    StreamCall(std::int32_t handle, bool argumentsValid = true, const CallSite& site = CallSite())
        : handle(handle), argumentsValid(argumentsValid), site(site) {}

    std::int32_t handle;
    bool argumentsValid;
    CallSite site;
};

/// deviceCall() with a `body` that takes the device's lease and the stream.
template <class Body>
std::int32_t streamCall(std::int32_t failure, std::int32_t handle, bool argumentsValid, Use use, Body body,
                        const CallSite& site = CallSite()) noexcept {
    const auto withStream = [&]() -> std::int32_t {
        const DeviceLease device = kplGetUserIdByRealHandles({handle}, use);
        const auto stream = device ? device->sessions().find<CCAPMediaSession>(handle) : nullptr;
        return stream ? body(device, *stream) : failWith(U7_ERR_PARAMETER, failure);
    };
    return deviceCall(failure, argumentsValid, withStream, site);
}

/// For a truth-valued function that sends nothing. `body` takes the stream.
template <class Body>
std::uint32_t onStream(std::int32_t handle, bool argumentsValid, Body body,
                       const CallSite& site = CallSite()) noexcept {
    const auto withoutDevice = [&](const DeviceLease& /*device*/, CCAPMediaSession& stream) { return body(stream); };
    return streamCall(0, handle, argumentsValid, Use::Local, withoutDevice, site);
}
