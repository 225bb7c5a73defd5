// How the functions for a running playback or download find it.
#pragma once

#include "data/CCAPPlayBackSession.h"
#include "vexo/Export.h"

inline DeviceLease kplGetUserIdByPlayBackHandles(const Handles& handles, Use use) {
    return {SessionKind::PlayBack, handles, use};
}
