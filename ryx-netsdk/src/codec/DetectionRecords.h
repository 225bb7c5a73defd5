// Field tables of the detection and privacy records, and of the parts that other records embed too.
#pragma once

#include "codec/Record.h"
#include "trellis/records/detection.h"

namespace codec {

/// A segment as one integer.
void segment(Fields& f, std::string_view name, VEXO_NET_DVR_SCHEDTIME& r);
/// Seven day children of eight segment attributes.
void schedule(Fields& f, VEXO_NET_DVR_SCHEDULE& r);
void handling(Fields& f, VEXO_NET_DVR_HANDLEEXCEPTION& r);

/// The rules of a part of the older picture records when it travels on its own.
constexpr Rules kPicturePart = kByPosition | kChannelIfGiven | kSilentOnSize | kSilentOnVersion;

void videoLoss(Fields& f, VEXO_NET_DVR_VILOST& r);
void motion(Fields& f, VEXO_NET_DVR_MOTION& r);
void motionV2(Fields& f, VEXO_NET_DVR_MOTION_V2& r);
void tampering(Fields& f, VEXO_NET_DVR_HIDEALARM& r);
void privacyMasks(Fields& f, VEXO_NET_DVR_SHELTERCFG& r);

// The third layouts spell everything out.

constexpr Rules kThirdLayout = kAlwaysByName | kLongChannel | kLargerBuffer | kSilentOnSize;

/// The attribute names of a child that carries an array.
const Series kIndexedList{g_lpvexoXmlAttributeV3, 1};

void rectangleV3(Fields& f, VEXO_NET_DVR_SHELTER& r);
void videoLossV3(Fields& f, VEXO_NET_DVR_VILOST_V3& r);
void motionV3(Fields& f, VEXO_NET_DVR_MOTION_V3& r);
void tamperingV3(Fields& f, VEXO_NET_DVR_HIDEALARM_V3& r);

}  // namespace codec
