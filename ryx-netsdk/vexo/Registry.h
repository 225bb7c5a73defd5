// The devices that are logged in, and which of them each handle belongs to.
//
// Its lock is held only inside these functions. Everything here ignores a user ID that it does not know.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/SessionKind.h"

class CCAPControlSession;

using ControlSessionPtr = std::shared_ptr<CCAPControlSession>;
using Handles = std::vector<std::int32_t>;

/// Devices can be registered only while the registry is open, from the first Init to the last Cleanup.
void openRegistry();
bool isRegistryOpen();
/// Empties it, and returns the devices that it held, logged out or not.
std::vector<ControlSessionPtr> closeRegistry();

bool kplSetUserId2ClientContext(const ControlSessionPtr& session);
/// The devices that are logged in.
std::vector<ControlSessionPtr> loggedInDevices();

// A call in progress. DeviceLease pairs these up; nothing else should use them.

/// The device, if it is logged in.
ControlSessionPtr acquireDevice(std::int32_t userId);
/// The logged-in device that holds every one of the handles.
ControlSessionPtr acquireDevice(SessionKind kind, const Handles& handles);
void kplReleaseLockByUserId(std::int32_t userId);
/// Whether a logged-in device holds the handle as one of that kind.
bool isHandleHeld(SessionKind kind, std::int32_t handle);

/// No call finds the device from now on. False when that was so already.
bool invalidateDevice(std::int32_t userId);

struct RetiredDevice {
    ControlSessionPtr session;
    bool busy = false;  ///< a call is still in progress, and the device is still registered
};
/// Takes a device that has been invalidated out of the registry.
RetiredDevice takeRetiredDevice(std::int32_t userId);

/// Where a device may have only one of the kind, the new handle replaces the old.
void registerHandle(std::int32_t userId, SessionKind kind, std::int32_t handle);
void unregisterHandles(std::int32_t userId, const Handles& handles);
/// Forgets the handles that do not outlast a lost connection.
void kplCleanInvalidHandle4ClientContext(std::int32_t userId);
