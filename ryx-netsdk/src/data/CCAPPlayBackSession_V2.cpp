#include "data/CCAPPlayBackSession_V2.h"

namespace {

constexpr int kPassMs = 1000;

// What the spare bytes of a CAP frame's head hold.
enum Extra { kChannelIndex, kTag };

}  // namespace

void CCAPPlayBackSession_V2::MainProc() {
    const ConnectionPtr source = connection();
    FrameReader reader(kMaxRecordedFrame);
    while (Worker::shouldRun() && source->isUp()) {
        const FrameReader::Status status =
            source->CanRead(kPassMs) ? reader.receive(*source) : FrameReader::Status::NothingYet;
        if (status != FrameReader::Status::Received && status != FrameReader::Status::NothingYet) {
            break;
        }
        while (const auto frame = reader.next()) {
            InputData(*frame);
        }
    }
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
            StreamFileHeader header = g_struVexoClientFileHeader;
            callBack(VEXO_DATA_FILE_HEADER, reinterpret_cast<std::uint8_t*>(&header), sizeof header);
        }
        if (m_keyFrameDelivered || !piece.isVideo()) {
            callBack(piece.isVideo() ? VEXO_DATA_VIDEO : VEXO_DATA_AUDIO, piece.bytes(), piece.size());
        }
    });
}
