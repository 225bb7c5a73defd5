#include "vexo/Registry.h"

#include <algorithm>
#include <map>

#include "ThreadSafety.h"
#include "control/CCAPControlSession.h"

namespace {

struct CLIENTCONTEXT {
    bool holds(SessionKind kind, const Handles& wanted) const {
        return !wanted.empty() && std::all_of(wanted.begin(), wanted.end(), [&](std::int32_t handle) {
            const auto entry = handles.find(handle);
            return entry != handles.end() && entry->second == kind;
        });
    }

    template <class Predicate>
    void forgetKinds(Predicate chosen) {
        for (auto entry = handles.begin(); entry != handles.end();) {
            entry = chosen(entry->second) ? handles.erase(entry) : std::next(entry);
        }
    }

    ControlSessionPtr session;
    bool valid = true;
    int calls = 0;
    std::map<std::int32_t, SessionKind> handles{};
};

StdMutex g_lpIdleSessionMutex;
bool g_open GUARDED_BY(g_lpIdleSessionMutex) = false;
// Never destroyed, as the process may end with devices logged in.
std::vector<CLIENTCONTEXT>& g_ClientContentVector GUARDED_BY(g_lpIdleSessionMutex) = *new std::vector<CLIENTCONTEXT>;

auto findContext(std::int32_t userId) REQUIRES(g_lpIdleSessionMutex) {
    return std::find_if(g_ClientContentVector.begin(), g_ClientContentVector.end(),
                        [&](const CLIENTCONTEXT& context) { return context.session->userId() == userId; });
}

template <class Change>
void changeContext(std::int32_t userId, Change change) {
    const LockGuard lock(g_lpIdleSessionMutex);
    if (const auto context = findContext(userId); context != g_ClientContentVector.end()) {
        change(*context);
    }
}

template <class Predicate>
ControlSessionPtr acquireFirst(Predicate matches) {
    const LockGuard lock(g_lpIdleSessionMutex);
    for (CLIENTCONTEXT& context : g_ClientContentVector) {
        if (context.valid && matches(context)) {
            ++context.calls;
            return context.session;
        }
    }
    return nullptr;
}

}  // namespace

void openRegistry() {
    const LockGuard lock(g_lpIdleSessionMutex);
    g_open = true;
}

bool isRegistryOpen() {
    const LockGuard lock(g_lpIdleSessionMutex);
    return g_open;
}

std::vector<ControlSessionPtr> closeRegistry() {
    const LockGuard lock(g_lpIdleSessionMutex);
    g_open = false;
    std::vector<ControlSessionPtr> sessions;
    for (const CLIENTCONTEXT& context : g_ClientContentVector) {
        sessions.push_back(context.session);
    }
    g_ClientContentVector.clear();
    return sessions;
}

bool kplSetUserId2ClientContext(const ControlSessionPtr& session) {
    const LockGuard lock(g_lpIdleSessionMutex);
    if (g_open) {
        g_ClientContentVector.push_back({session});
    }
    return g_open;
}

std::vector<ControlSessionPtr> loggedInDevices() {
    const LockGuard lock(g_lpIdleSessionMutex);
    std::vector<ControlSessionPtr> sessions;
    for (const CLIENTCONTEXT& context : g_ClientContentVector) {
        if (context.valid) {
            sessions.push_back(context.session);
        }
    }
    return sessions;
}

ControlSessionPtr acquireDevice(std::int32_t userId) {
    return acquireFirst([&](const CLIENTCONTEXT& context) { return context.session->userId() == userId; });
}

ControlSessionPtr acquireDevice(SessionKind kind, const Handles& handles) {
    return acquireFirst([&](const CLIENTCONTEXT& context) { return context.holds(kind, handles); });
}

bool isHandleHeld(SessionKind kind, std::int32_t handle) {
    const LockGuard lock(g_lpIdleSessionMutex);
    return std::any_of(g_ClientContentVector.begin(), g_ClientContentVector.end(),
                       [&](const CLIENTCONTEXT& context) { return context.valid && context.holds(kind, {handle}); });
}

void kplReleaseLockByUserId(std::int32_t userId) {
    changeContext(userId, [](CLIENTCONTEXT& context) { --context.calls; });
}

bool invalidateDevice(std::int32_t userId) {
    bool wasValid = false;
    changeContext(userId, [&](CLIENTCONTEXT& context) { std::swap(wasValid, context.valid); });
    return wasValid;
}

RetiredDevice takeRetiredDevice(std::int32_t userId) {
    const LockGuard lock(g_lpIdleSessionMutex);
    const auto context = findContext(userId);
    if (context == g_ClientContentVector.end() || context->valid) {
        return {};
    }
    RetiredDevice device{context->session, context->calls > 0};
    if (!device.busy) {
        g_ClientContentVector.erase(context);
    }
    return device;
}

void registerHandle(std::int32_t userId, SessionKind kind, std::int32_t handle) {
    changeContext(userId, [&](CLIENTCONTEXT& context) {
        if (sessionLimit(kind) == 1) {
            context.forgetKinds([&](SessionKind other) { return other == kind; });
        }
        context.handles.emplace(handle, kind);
    });
}

void unregisterHandles(std::int32_t userId, const Handles& handles) {
    changeContext(userId, [&](CLIENTCONTEXT& context) {
        for (const std::int32_t handle : handles) {
            context.handles.erase(handle);
        }
    });
}

void kplCleanInvalidHandle4ClientContext(std::int32_t userId) {
    changeContext(userId, [](CLIENTCONTEXT& context) {
        context.forgetKinds([](SessionKind kind) { return !outlastsLoss(kind); });
    });
}
