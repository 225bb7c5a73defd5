// What a live stream's link mode says: which of the channel's streams, whether for a window, and over which transport.
#pragma once

#include <cstdint>

class LinkMode {
public:
    explicit LinkMode(std::uint32_t value) : m_value(value) {}

    std::uint32_t value() const { return m_value; }

    bool isMainStream() const { return (m_value & kStreamBits) == 0; }
    bool isSubStream() const { return (m_value & kStreamBits) == kSubStream; }
    /// Only such a stream is given to the player.
    bool isForWindow() const { return isKnown() && (m_value & kPreview) == 0; }
    /// The one transport that the SDK can receive.
    bool isTcp() const { return isKnown() && (m_value & kTransportBits) == 0; }

    /// The device knows nothing of previews.
    std::uint32_t onTheWire() const { return isKnown() ? m_value & ~kPreview : m_value; }

private:
    static constexpr std::uint32_t kStreamBits = 0xC0000000;
    static constexpr std::uint32_t kSubStream = 0x80000000;
    static constexpr std::uint32_t kPreview = 0x10000000;
    static constexpr std::uint32_t kTransportBits = 0x3;

    bool isKnown() const {
        return (m_value & ~(kStreamBits | kPreview | kTransportBits)) == 0 && (m_value & kStreamBits) != kStreamBits;
    }

    std::uint32_t m_value;
};
