// The CAP frame, in which messages and most stream data travel: a 12-byte head, the payload and an end code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class TCPSocket;

constexpr int kFrameCodeSize = 4;
inline constexpr std::uint8_t vexostxCode[kFrameCodeSize] = {0x00, 0x00, 0x01, 0xC7};
inline constexpr std::uint8_t vexoetxCode[kFrameCodeSize] = {0x00, 0x00, 0x01, 0xAB};

struct CapFrameHead {
    std::uint8_t startCode[kFrameCodeSize];
    std::uint8_t dataType;  ///< 0 for a message; on data connections, what the payload is
    std::uint8_t extra[3];  ///< zero, except in a playback of several channels
    std::uint32_t length;   ///< of the payload and the end code

    static CapFrameHead forPayload(std::size_t size, std::uint8_t dataType = 0);

    /// Whether this begins a frame whose payload has at most `maxPayload` bytes.
    bool isValid(std::size_t maxPayload) const;
    std::size_t payloadSize() const { return length - kFrameCodeSize; }
};
static_assert(sizeof(CapFrameHead) == 12);

/// What a frame adds to its payload.
constexpr std::size_t kFrameOverhead = sizeof(CapFrameHead) + kFrameCodeSize;

/// Replaces the contents of `frame`, whose memory is used again.
void encodeCapFrame(std::vector<std::uint8_t>& frame, const void* payload, std::size_t size, std::uint8_t dataType = 0);

/// A frame inside a FrameReader, valid until the reader is given more bytes.
struct CapFrame {
    CapFrameHead head;
    std::uint8_t* payload;  ///< not aligned; a zero byte follows it
    std::size_t size;
};

/// Cuts frames out of a byte stream. Bytes between frames, and frames that lie about their length, are skipped.
class FrameReader {
public:
    enum class Status {
        Received,
        NothingYet,
        Closed,
        Failed,
        Overflow,  ///< the limit's worth of bytes has come without a frame
    };

    /// Whether more can come after that.
    static bool goesOn(Status status) { return status == Status::Received || status == Status::NothingYet; }

    /// `limit` is the size of the largest frame. Memory is taken as it is needed.
    explicit FrameReader(std::size_t limit) : m_limit(limit) {}

    /// Reads once from a socket that is readable. Take all frames out before calling it again.
    Status receive(TCPSocket& socket);
    /// The same with bytes at hand; returns how many fitted.
    std::size_t append(const void* bytes, std::size_t size);

    std::optional<CapFrame> next();
    /// Once next() has given nothing: whether a frame has begun whose end is still to come.
    bool isInsideFrame() const;

private:
    std::size_t makeRoom();

    std::size_t m_limit;
    std::vector<std::uint8_t> m_buffer;
    std::size_t m_begin = 0;  ///< the first byte after the last frame
    std::size_t m_scan = 0;   ///< no frame starts before it
    std::size_t m_end = 0;
};

/// 1 with the position of the first four-byte `code` in `offset`; else 0 with `offset` 0. `codeLength` is not used.
int kpl_client_vexo_find_stxcode_v2(const std::uint8_t* buffer, int length, const std::uint8_t* code, int codeLength,
                                    int& offset);
/// The same for the last one, which is not looked for at position 0.
int kpl_client_vexo_find_etxcode_v2(const std::uint8_t* buffer, int length, const std::uint8_t* code, int codeLength,
                                    int& offset);
