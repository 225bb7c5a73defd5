// How the functions for a running playback or download find it.
#pragma once

#include "data/CCAPPlayBackSession.h"
#include "vexo/Export.h"

inline DeviceLease kplGetUserIdByPlayBackHandles(const Handles& handles, Use use) {
    return {SessionKind::PlayBack, handles, use};
}

/// Null, with last error 17, when the lease is empty or the session has ended since.
inline std::shared_ptr<CCAPPlayBackSession> findPlayBack(const DeviceLease& device, std::int32_t handle) {
    const auto session = device ? device->sessions().find<CCAPPlayBackSession>(handle) : nullptr;
    return session ? session : failWith(U7_ERR_PARAMETER, session);
}
