#include "data/CCAPPassiveSession.h"

#include <algorithm>

#include "clipvault/clipvault.h"

namespace {

constexpr int kMsPerSecond = 1000;
// More tries than this would overflow a wait in milliseconds.
constexpr std::uint32_t kMostTries = INT_MAX / (2 * kMsPerSecond);

struct StreamHead {
    std::uint8_t startCode[kFrameCodeSize];
    std::uint32_t channel;
    std::uint32_t stream;
    std::uint8_t reserved[32];
    std::uint32_t length;  ///< of the payload and the end code
};
static_assert(sizeof(StreamHead) == 48);

_tagVexoIPCFrameHeader frameHeaderOf(const VEXO_NET_DVR_H264STREAM_PARAM& frame, std::size_t length) {
    _tagVexoIPCFrameHeader header{};
    header.magic = CLVT_FRAME_MAGIC;
    header.type = frame.iFrameType;
    header.sequence = frame.dwSequence;
    header.seconds = frame.dwSeconds;
    header.microseconds = frame.dwMicroseconds;
    header.length = static_cast<std::uint32_t>(length);
    if (frame.iFrameType == CLVT_FRAME_AUDIO) {
        header.audio = {frame.byEncoding, {1, 1, 1, 1}, frame.dwStreamWord};
    } else {
        header.video = {frame.wWidth, frame.wHeight, frame.byEncoding, {}, frame.dwStreamWord};
    }
    return header;
}

Bytes encodeStreamFrame(std::uint32_t channel, std::uint32_t stream, Piece prefix, Piece data) {
    StreamHead head{{}, channel, stream, {}, static_cast<std::uint32_t>(prefix.size + data.size + kFrameCodeSize)};
    std::copy_n(vexostxCode, kFrameCodeSize, head.startCode);
    Bytes frame(sizeof head + head.length);
    std::uint8_t* end = frame.data();
    for (const Piece& piece : {Piece{&head, sizeof head}, prefix, data, Piece{vexoetxCode, kFrameCodeSize}}) {
        end = std::copy_n(static_cast<const std::uint8_t*>(piece.bytes), piece.size, end);
    }
    return frame;
}

}  // namespace

bool CCAPPassiveSession::SendPassiveData(Piece data) {
    const LockGuard lock(m_sendLock);
    return sendCapFrame(*connection(), data.bytes, data.size);
}

U7_PASSIVE_RESULT CCAPPassiveSession::SendH264Stream(std::uint32_t channel, std::uint32_t stream,
                                                     const VEXO_NET_DVR_H264STREAM_PARAM& frame, Piece data,
                                                     std::uint32_t tries) {
    const _tagVexoIPCFrameHeader header = frameHeaderOf(frame, data.size);
    return sendStreamFrame(channel, stream, {&header, sizeof header}, data, tries);
}

U7_PASSIVE_RESULT CCAPPassiveSession::sendStreamFrame(std::uint32_t channel, std::uint32_t stream, Piece prefix,
                                                      Piece data, std::uint32_t tries) {
    // In one piece, because a socket that has room takes a small frame whole, but may stall between its pieces.
    const Bytes frame = encodeStreamFrame(channel, stream, prefix, data);
    const int budget = static_cast<int>(std::clamp(tries, 1U, kMostTries));
    const LockGuard lock(m_sendLock);
    const ConnectionPtr link = connection();
    // Only a frame of which no byte has left can be given up with the stream intact, so that wait comes first.
    if (m_paused || !link->CanWrite((2 * budget - 1) * kMsPerSecond)) {
        return link->isUp() ? U7_PASSIVE_BUSY : U7_PASSIVE_CLOSED;
    }
    return sendPieces(*link, {{frame.data(), frame.size()}}, budget) ? U7_PASSIVE_SENT : U7_PASSIVE_CLOSED;
}
