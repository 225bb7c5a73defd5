// The part of the device record's field table that the login answer shares.
#pragma once

#include "codec/Fields.h"

namespace codec {

/// For either layout of the device record.
template <class Device>
void versionsAndCounts(Fields& f, Device& r) {
    f.number(g_lpvexoXmlSoftwareVersion, r.dwSoftwareVersion);
    f.number(g_lpvexoXmlSoftwareBuildDate, r.dwSoftwareBuildDate);
    f.number(g_lpvexoXmlDSPSoftwareVersion, r.dwDSPSoftwareVersion);
    f.number(g_lpvexoXmlDSPSoftwareBuildDate, r.dwDSPSoftwareBuildDate);
    f.number(g_lpvexoXmlPanelVersion, r.dwPanelVersion);
    f.number(g_lpvexoXmlHardwareVersion, r.dwHardwareVersion);
    f.packed(kAttributes[0], {r.byAlarmInCount, r.byAlarmOutCount, r.byRes2[0], r.byRes2[1]});
    f.packed(kAttributes[1], {r.byRes2[2], r.byRes2[3], r.byDiskCount, r.byDeviceType});
    f.packed(kAttributes[2], {r.byChannelCount, r.byStartChannel, r.byRes3[0], r.byRes3[1]});
    f.packed(kAttributes[3], {r.byRes3[2], r.byRes3[3], r.byRes3[4], r.byRes3[5]});
}

}  // namespace codec
