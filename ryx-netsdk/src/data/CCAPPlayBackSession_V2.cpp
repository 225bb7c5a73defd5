#include "data/CCAPPlayBackSession_V2.h"

#include "data/PlayerPorts.h"
#include "data/Transfer.h"

namespace {

// What the spare bytes of a CAP frame's head hold.
enum Extra { kChannelIndex, kTag };

}  // namespace

void CCAPPlayBackSession_V2::MainProc() {
    receiveFrames(*connection(), kMaxRecordedFrame, [this](const CapFrame& frame) { InputData(frame); });
    Close();
}

void CCAPPlayBackSession_V2::InputData(const CapFrame& frame) {
    const auto callBack = [&](VEXO_DATA_TYPE type, std::uint8_t* bytes, std::uint32_t size) {
        callHost(m_callback, handle(), m_firstChannel + frame.head.extra[kChannelIndex], frame.head.extra[kTag], type,
                 bytes, size);
    };
    forEachPiece(frame, [&](const FrameView& piece) {
        if (!m_keyFrameDelivered && piece.isKey()) {
            m_keyFrameDelivered = true;
            callBack(VEXO_DATA_FILE_HEADER, FileHeaderCopy().bytes(), FileHeaderCopy::kSize);
        }
        if (m_keyFrameDelivered || !piece.isVideo()) {
            callBack(piece.isVideo() ? VEXO_DATA_VIDEO : VEXO_DATA_AUDIO, piece.bytes(), piece.size());
        }
    });
}
