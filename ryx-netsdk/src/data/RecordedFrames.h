// How a recording arrives: each CAP frame carries one media frame, whose type is the CAP frame's data type.
#pragma once

#include "data/CapFrame.h"
#include "data/FrameView.h"

constexpr std::size_t kMaxRecordedFrame = 1024 * 1024 + kFrameOverhead;

/// Calls `take` with the video frame, or with each audio unit. Other types and frames that lie give no call.
template <class Take>
void forEachPiece(const CapFrame& frame, Take take) {
    if (frame.head.dataType == CLVT_FRAME_AUDIO) {
        AudioUnits units(frame.payload, frame.size);
        while (const auto unit = units.next()) {
            take(*unit);
        }
    } else if (const auto video = FrameView::of(frame.head.dataType, frame.payload, frame.size);
               video && video->isVideo()) {
        take(*video);
    }
}
