// A media frame from a recorder, checked once so that whoever plays, saves or passes it on can trust its lengths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "clipvault/clipvault.h"
#include "trellis/records/stream.h"

bool isKeyFrame(int type);
bool isVideoFrame(int type);

/// The bytes stay their owner's. They need not be aligned.
class FrameView {
public:
    static constexpr std::size_t kHeaderSize = sizeof(_tagVexoIPCFrameHeader);

    /// Nothing for a frame that is shorter than its header, or claims more data than it holds. `type` is the one that
    /// the connection's own framing gave it.
    static std::optional<FrameView> of(int type, const std::uint8_t* bytes, std::size_t size);

    bool isKey() const { return isKeyFrame(m_type); }
    bool isVideo() const { return isVideoFrame(m_type); }
    const _tagVexoIPCFrameHeader& header() const { return m_header; }

    /// The whole frame. Not const, because the player and the host's callbacks take it so.
    std::uint8_t* bytes() const { return m_bytes; }
    std::uint32_t size() const { return m_size; }
    /// What follows the header: at least header().length bytes.
    std::uint8_t* data() const { return m_bytes + kHeaderSize; }

    /// What a callback is told beside the frame, but for the rates.
    VEXO_NET_DVR_REALSTREAMINFO info() const;

private:
    FrameView() = default;

    int m_type = 0;
    _tagVexoIPCFrameHeader m_header{};
    std::uint8_t* m_bytes = nullptr;
    std::uint32_t m_size = 0;
};

/// Walks the units of an audio frame, each of which begins at a frame header's magic.
class AudioUnits {
public:
    AudioUnits(const std::uint8_t* bytes, std::size_t size) : m_next(bytes), m_end(bytes + size) {}

    /// Nothing after the last unit, and from the first that passes the frame's end.
    std::optional<FrameView> next();
    /// Whether the units so far end exactly where the frame does.
    bool atEnd() const { return m_next == m_end; }

private:
    const std::uint8_t* m_next;
    const std::uint8_t* m_end;
};
