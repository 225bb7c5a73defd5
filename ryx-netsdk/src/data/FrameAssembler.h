// Rebuilds the frames of a live stream from its packets. It knows no socket: the caller receives each packet's content
// straight into its place in the frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "vexo_util.h"

/// On the wire it is followed by the content: a piece of the frame, then the check word again.
struct MediaPacketHeader {
    static constexpr std::uint32_t kMaxFrame = 1024 * 1024;
    static constexpr std::uint32_t kMaxPayload = 32 * 1024;
    static constexpr int kMaxPackets = 32;
    /// The one type that is neither video nor audio.
    static constexpr int kPrivateFrame = 11;

    std::uint8_t FrameType;
    std::uint8_t PacketCount;
    std::uint8_t PacketID;  ///< from 1
    std::uint8_t reserved;
    std::uint32_t checkWord;
    std::uint32_t FrameLen;
    std::uint32_t PacketLen;  ///< of the content

    bool isValid() const;
    std::uint32_t payloadSize() const { return PacketLen - sizeof checkWord; }
};
static_assert(sizeof(MediaPacketHeader) == 16);

struct VexoFree {
    void operator()(void* block) const { vexo_free(block); }
};
using VexoBuffer = std::unique_ptr<std::uint8_t, VexoFree>;

struct LiveFrame {
    int type;
    std::uint8_t* bytes;  ///< without `buffer`, valid until the next packet
    std::uint32_t size;
    VexoBuffer buffer;  ///< holds `bytes` when the frame has memory of its own
};

class FrameAssembler {
public:
    enum class Result { Incomplete, WrongCheckWord, Complete };

    /// Where the PacketLen bytes of a packet with a valid header are to go; null when there is no memory. A frame that
    /// begins with `ownMemory` can be given away; the others all use one buffer. A packet that does not fit the frame
    /// in progress ends that frame.
    std::uint8_t* prepare(const MediaPacketHeader& header, bool ownMemory);
    /// The content is there now.
    Result commit();
    /// The frame that commit() has just completed.
    LiveFrame take();
    /// Forgets the frame in progress.
    void drop();

private:
    bool continuesFrame(const MediaPacketHeader& header) const;
    std::uint8_t* frameStart() const { return m_ownBuffer ? m_ownBuffer.get() : m_sharedBuffer.get(); }

    VexoBuffer m_sharedBuffer;
    VexoBuffer m_ownBuffer;
    MediaPacketHeader m_packet{};  ///< the latest
    bool m_isStray = false;        ///< that packet is read only to get past it
    std::uint32_t m_filled = 0;    ///< 0 when no frame is in progress
};
