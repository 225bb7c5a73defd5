// The frame around every exported function: it prints the call line, and lets no exception out.
#pragma once

#include <cstdint>

#include "data/SharedState.h"
#include "trellis/sdk.h"
#include "vexo/CallSite.h"
#include "vexo/DeviceLease.h"

/// Runs `body`; `failure` is the result should it throw. The last error is left as it is.
template <class Body>
std::int32_t exported(std::int32_t failure, Body body, const CallSite& site = CallSite()) noexcept {
    site.printCallLine();
    try {
        return body();
    } catch (...) {
        site.reportException();
        return failure;
    }
}

/// For a function that addresses a device: the last error starts at 0, and `failure` comes with last error 17 unless
/// the arguments are valid.
template <class Body>
std::int32_t deviceCall(std::int32_t failure, bool argumentsValid, Body body,
                        const CallSite& site = CallSite()) noexcept {
    const auto checked = [&]() -> std::int32_t {
        if (!argumentsValid) {
            return failWith(U7_ERR_PARAMETER, failure);
        }
        setLastError(U7_ERR_NONE);
        return body();
    };
    return exported(failure, checked, site);
}

/// The first argument of the two shapes below: `userId`, or `{userId, argumentsValid}`.
struct Call {
    Call(std::int32_t userId, bool argumentsValid = true, const CallSite& site = CallSite())
        : userId(userId), argumentsValid(argumentsValid), site(site) {}

    std::int32_t userId;
    bool argumentsValid;
    CallSite site;
};

using Session = CCAPControlSession;

/// The whole of a function that makes one request and waits for the answer.
template <class Request, class... Arguments>
std::uint32_t requestAndWait(const Call& call, Request request, Arguments... arguments) noexcept {
    const auto body = [&] {
        const DeviceLease device = kplGetLockByUserId(call.userId);
        return device.request([&] { return (*device.*request)(arguments...); });
    };
    return deviceCall(0, call.argumentsValid, body, call.site);
}

/// The whole of a function that succeeds once its one request is sent.
template <class Request, class... Arguments>
std::uint32_t sendOnly(const Call& call, Request request, Arguments... arguments) noexcept {
    const auto body = [&] {
        const DeviceLease device = kplGetLockByUserId(call.userId);
        return device.sendOnly([&] { return (*device.*request)(arguments...); });
    };
    return deviceCall(0, call.argumentsValid, body, call.site);
}
