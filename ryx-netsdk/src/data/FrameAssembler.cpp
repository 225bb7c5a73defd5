#include "data/FrameAssembler.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr int kLiveTypes[] = {1, 8, 9, MediaPacketHeader::kPrivateFrame, 18, 19};

// The last packet's check word lands behind the frame.
VexoBuffer allocateFrame(std::uint32_t size) {
    return VexoBuffer(static_cast<std::uint8_t*>(vexo_malloc(size + sizeof(MediaPacketHeader::checkWord))));
}

}  // namespace

bool MediaPacketHeader::isValid() const {
    return std::count(std::begin(kLiveTypes), std::end(kLiveTypes), FrameType) != 0 && PacketID >= 1 &&
           PacketID <= PacketCount && PacketCount <= kMaxPackets && FrameLen <= kMaxFrame &&
           PacketLen > sizeof checkWord && payloadSize() <= kMaxPayload;
}

bool FrameAssembler::continuesFrame(const MediaPacketHeader& header) const {
    return m_filled != 0 && header.PacketID == m_packet.PacketID + 1 && header.FrameType == m_packet.FrameType &&
           header.PacketCount == m_packet.PacketCount && header.FrameLen == m_packet.FrameLen;
}

std::uint8_t* FrameAssembler::prepare(const MediaPacketHeader& header, bool ownMemory) {
    const bool begins = header.PacketID == 1;
    m_isStray = !(begins || continuesFrame(header)) || (begins ? 0 : m_filled) + header.payloadSize() > header.FrameLen;
    m_packet = header;
    if (!begins && !m_isStray) {
        return frameStart() + m_filled;
    }
    drop();
    if (ownMemory && !m_isStray) {
        m_ownBuffer = allocateFrame(header.FrameLen);
        return m_ownBuffer.get();
    }
    if (!m_sharedBuffer) {
        m_sharedBuffer = allocateFrame(MediaPacketHeader::kMaxFrame);
    }
    return m_sharedBuffer.get();
}

FrameAssembler::Result FrameAssembler::commit() {
    const std::uint32_t end = m_filled + m_packet.payloadSize();
    if (std::memcmp(frameStart() + end, &m_packet.checkWord, sizeof m_packet.checkWord) != 0) {
        drop();
        return Result::WrongCheckWord;
    }
    if (m_isStray) {
        return Result::Incomplete;
    }
    m_filled = end;
    // A frame of one packet is as long as that packet makes it.
    const bool whole = m_packet.PacketCount == 1 || m_filled == m_packet.FrameLen;
    return m_packet.PacketID == m_packet.PacketCount && whole ? Result::Complete : Result::Incomplete;
}

LiveFrame FrameAssembler::take() {
    LiveFrame frame{m_packet.FrameType, frameStart(), m_filled, std::move(m_ownBuffer)};
    drop();
    return frame;
}

void FrameAssembler::drop() {
    m_ownBuffer.reset();
    m_filled = 0;
}
