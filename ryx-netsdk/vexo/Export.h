// The frame around every exported function: it prints the call line, and lets no exception out. A thread that is
// being ended inside one, by pthread_exit or pthread_cancel, unwinds on through it; so none of these is noexcept.
#pragma once

#include <cstdint>
#include <type_traits>

#include "CatchAll.h"
#include "data/SharedState.h"
#include "trellis/sdk.h"
#include "vexo/CallSite.h"
#include "vexo/DeviceLease.h"

/// Runs `body`; `failure` is the result should it throw. The last error is left as it is.
template <class Body>
std::int32_t exported(std::int32_t failure, Body body, const CallSite& site = CallSite()) {
    const CallFrame frame(site);
    return catchAll([&]() -> std::int32_t { return body(); },
                    [&] {
                        site.reportException();
                        return failure;
                    });
}

/// For a function that addresses a device: the last error starts at U7_ERR_NONE, and `failure` comes with last error
/// U7_ERR_PARAMETER unless the arguments are valid.
template <class Body>
std::int32_t deviceCall(std::int32_t failure, bool argumentsValid, Body body, const CallSite& site = CallSite()) {
    const auto checked = [&]() -> std::int32_t {
        if (!argumentsValid) {
            return failWith(U7_ERR_PARAMETER, failure);
        }
        setLastError(U7_ERR_NONE);
        return body();
    };
    return exported(failure, checked, site);
}

/// The first argument of the shapes below: `id`, a user ID or a handle, or `{id, argumentsValid}`.
struct Call {
    Call(std::int32_t id, bool argumentsValid = true, const CallSite& site = CallSite())
        : id(id), argumentsValid(argumentsValid), site(site) {}

    std::int32_t id;
    bool argumentsValid;
    CallSite site;
};

using Session = CCAPControlSession;

/// The whole of a function that makes one request and waits for the answer.
template <class Request, class... Arguments>
std::uint32_t requestAndWait(const Call& call, Request request, Arguments... arguments) {
    const auto body = [&] {
        const DeviceLease device = kplGetLockByUserId(call.id);
        return device.request([&] { return (*device.*request)(arguments...); });
    };
    return deviceCall(0, call.argumentsValid, body, call.site);
}

/// The whole of a function that succeeds once its one request is sent.
template <class Request, class... Arguments>
std::uint32_t sendOnly(const Call& call, Request request, Arguments... arguments) {
    const auto body = [&] {
        const DeviceLease device = kplGetLockByUserId(call.id);
        return device.sendOnly([&] { return (*device.*request)(arguments...); });
    };
    return deviceCall(0, call.argumentsValid, body, call.site);
}

/// The whole of a function that sends nothing, and gives the session of a handle to `operation` in the device's turn
/// (DeviceLease::inTurn). An operation without a result succeeds.
template <class Target, class Operation>
std::int32_t onSession(SessionKind kind, const Call& call, Operation operation, std::int32_t failure = 0) {
    const auto body = [&]() -> std::int32_t {
        const DeviceLease device(kind, {call.id}, Use::Local);
        return device.inTurn(failure, [&]() -> std::int32_t {
            const auto session = device.find<Target>(call.id);
            if (!session) {
                return failure;
            }
            if constexpr (std::is_void_v<decltype(operation(*session))>) {
                operation(*session);
                return 1;
            } else {
                return operation(*session);
            }
        });
    };
    return deviceCall(failure, call.argumentsValid, body, call.site);
}
