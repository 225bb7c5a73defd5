#include "data/CapFrame.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "TCPSocket.h"
#include "vexo_util.h"

namespace {

constexpr std::size_t kFirstCapacity = 128 * 1024;
constexpr std::size_t kSmallestRead = 16 * 1024;

bool isCode(const std::uint8_t* bytes, const std::uint8_t* code) {
    return std::memcmp(bytes, code, kFrameCodeSize) == 0;
}

}  // namespace

CapFrameHead CapFrameHead::forPayload(std::size_t size, std::uint8_t dataType) {
    CapFrameHead head{{}, dataType, {}, static_cast<std::uint32_t>(size + kFrameCodeSize)};
    std::memcpy(head.startCode, vexostxCode, kFrameCodeSize);
    return head;
}

bool CapFrameHead::isValid(std::size_t maxPayload) const {
    return isCode(startCode, vexostxCode) && length >= kFrameCodeSize && payloadSize() <= maxPayload;
}

void encodeCapFrame(std::vector<std::uint8_t>& frame, const void* payload, std::size_t size, std::uint8_t dataType) {
    const CapFrameHead head = CapFrameHead::forPayload(size, dataType);
    frame.resize(size + kFrameOverhead);
    std::memcpy(frame.data(), &head, sizeof head);
    std::uint8_t* tail = std::copy_n(static_cast<const std::uint8_t*>(payload), size, frame.data() + sizeof head);
    std::memcpy(tail, vexoetxCode, kFrameCodeSize);
}

FrameReader::Status FrameReader::receive(TCPSocket& socket) {
    const int room = static_cast<int>(makeRoom());
    if (room == 0) {
        return Status::Overflow;
    }
    const int count = socket.Read(&m_buffer[m_end], room);
    if (count < 0) {
        return errno == EINTR || errno == EAGAIN || errno == ETIMEDOUT ? Status::NothingYet : Status::Failed;
    }
    m_end += count;
    return count == 0 ? Status::Closed : Status::Received;
}

std::size_t FrameReader::append(const void* bytes, std::size_t size) {
    const std::size_t count = std::min(size, makeRoom());
    std::copy_n(static_cast<const std::uint8_t*>(bytes), count, m_buffer.data() + m_end);
    m_end += count;
    return count;
}

std::size_t FrameReader::makeRoom() {
    // Garbage counts against the limit only until the head of a frame shows up behind it.
    const std::size_t keepFrom = m_end - m_scan >= sizeof(CapFrameHead) ? m_scan : m_begin;
    if (keepFrom > 0) {
        std::copy(m_buffer.begin() + keepFrom, m_buffer.begin() + m_end, m_buffer.begin());
        m_scan -= keepFrom;
        m_end -= keepFrom;
        m_begin = 0;
    }
    if (m_buffer.size() - m_end < kSmallestRead) {
        m_buffer.resize(std::min(m_limit, std::max(kFirstCapacity, 2 * m_buffer.size())));
    }
    return m_buffer.size() - m_end;
}

std::optional<CapFrame> FrameReader::next() {
    while (m_end - m_scan >= sizeof(CapFrameHead)) {
        int offset = 0;
        if (!kpl_client_vexo_find_stxcode_v2(&m_buffer[m_scan], static_cast<int>(m_end - m_scan), vexostxCode,
                                             kFrameCodeSize, offset)) {
            m_scan = m_end - (kFrameCodeSize - 1);
            break;
        }
        m_scan += offset;
        CapFrameHead head;
        if (m_end - m_scan < sizeof head) {
            break;
        }
        std::memcpy(&head, &m_buffer[m_scan], sizeof head);
        if (head.isValid(m_limit - kFrameOverhead)) {
            const std::size_t payload = m_scan + sizeof head;
            if (m_end - payload < head.length) {
                break;
            }
            if (isCode(&m_buffer[payload + head.payloadSize()], vexoetxCode)) {
                m_begin = m_scan = payload + head.length;
                return CapFrame{head, &m_buffer[payload], head.payloadSize()};
            }
        }
        m_begin = m_scan += kFrameCodeSize;
    }
    return std::nullopt;
}

bool FrameReader::isInsideFrame() const {
    return m_end - m_scan >= kFrameCodeSize && isCode(&m_buffer[m_scan], vexostxCode);
}

int kpl_client_vexo_find_stxcode_v2(const std::uint8_t* buffer, int length, const std::uint8_t* code,
                                    int /*codeLength*/, int& offset) {
    return kpl_vexo_find_stxcode(buffer, length, code, kFrameCodeSize, offset);
}

int kpl_client_vexo_find_etxcode_v2(const std::uint8_t* buffer, int length, const std::uint8_t* code,
                                    int /*codeLength*/, int& offset) {
    for (offset = std::max(length, kFrameCodeSize) - kFrameCodeSize; offset > 0; --offset) {
        if (isCode(buffer + offset, code)) {
            return 1;
        }
    }
    return 0;
}
