// The frame around the exported functions that are given a real-play handle.
#pragma once

#include "data/CCAPMediaSession.h"
#include "vexo/Export.h"

inline DeviceLease kplGetUserIdByRealHandles(const Handles& handles, Use use) {
    return {SessionKind::Media, handles, use};
}

template <class Operation>
std::int32_t onStream(const Call& call, Operation operation, std::int32_t failure = 0, InTurn inTurn = InTurn::No) {
    return onSession<CCAPMediaSession>(SessionKind::Media, call, operation, failure, inTurn);
}
