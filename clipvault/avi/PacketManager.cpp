#include "avi/PacketManager.h"

#include <algorithm>
#include <cstring>

#include "base/FileIO.h"
#include "base/Log.h"

namespace vexo_clipvault {
namespace {

constexpr std::size_t kBlockSize = 4 * kKiB;
/// Also about what a crash can cost.
constexpr std::size_t kSmallestWrite = 16 * kKiB;
constexpr std::size_t kLargestWrite = 64 * kKiB;

}  // namespace

CPacketManager::Ring::Ring(std::size_t size) : m_size(size), m_bytes(new char[size]) {}

void CPacketManager::Ring::stage(std::initializer_list<std::string_view> parts) {
    std::size_t tail = m_tail;
    for (const std::string_view part : parts) {
        const std::size_t beforeEnd = part.copy(m_bytes.get() + tail, m_size - tail);
        part.copy(m_bytes.get(), m_size, beforeEnd);
        tail = (tail + part.size()) % m_size;
    }
}

void CPacketManager::Ring::commit(std::size_t bytes) {
    m_tail = (m_tail + bytes) % m_size;
    m_fill += bytes;
}

RingBytes CPacketManager::Ring::peek(std::size_t bytes) const {
    const std::size_t head = (m_tail + m_size - m_fill) % m_size;
    const std::size_t beforeEnd = std::min(bytes, m_size - head);
    return {{m_bytes.get() + head, beforeEnd}, {m_bytes.get(), bytes - beforeEnd}};
}

void CPacketManager::Ring::release(std::size_t bytes) {
    m_fill -= std::min(bytes, m_fill);
}

void CPacketManager::Ring::clear() {
    m_tail = 0;
    m_fill = 0;
}

void CPacketManager::Ring::rewind() {
    if (m_tail > m_fill) {
        std::memmove(m_bytes.get(), m_bytes.get() + m_tail - m_fill, m_fill);
        m_tail = m_fill;
    }
}

void CPacketManager::ClearAllData() {
    CAutoMutex lock(m_lock);
    m_data.clear();
    m_index.clear();
}

int CPacketManager::SetFrameData(vexo_avi_frame_head& head, std::string_view data, const my_aviidx_ex& record) {
    if (data.empty()) {
        return logged(CLVT_ERR_FAILED);
    }
    const std::size_t size = stored_size(data.size());
    if (size > kDataRingSize) {
        CLVT_ERROR("frame is too large: %d > %d \n", as_int(size), as_int(kDataRingSize));
        return CLVT_ERR_FAILED;
    }
    // Frames of silence have neither a time nor a length in their headers.
    const FrameHeader& header = head.node.header;
    if (header.magic != CLVT_FRAME_MAGIC || (header.seconds != 0 && header.length != data.size())) {
        return CLVT_ERR_FAILED;
    }
    return IsInSync(header) ? SetOneFrame(head, data, record) : CLVT_ERR_FAILED;
}

bool CPacketManager::IsInSync(const FrameHeader& header) {
    if (is_video_frame(header.type)) {
        const auto step = static_cast<std::int32_t>(header.sequence - m_lastSequence);
        m_lastSequence = header.sequence;
        m_inSync = is_i_frame(header.type) || (m_inSync && step >= -1 && step <= 1);
    }
    return m_inSync;
}

/// A ring that the disk keeps up with then uses the same few pages, which stay in the cache. With less than a write's
/// worth unread, the consumer holds none of it.
void CPacketManager::RewindIfIdle() {
    CAutoMutex lock(m_lock);
    if (m_data.fill() < kSmallestWrite) {
        m_data.rewind();
    }
}

bool CPacketManager::HasRoom(std::size_t frameSize) const {
    UniqueLock lock(m_lock);
    const std::size_t dataRoom = m_data.room();
    const std::size_t indexRoom = m_index.room();
    lock.unlock();
    if (dataRoom < frameSize) {
        CLVT_WARN("remain size is too small: (%d < %d), drop current frame\n", as_int(dataRoom), as_int(frameSize));
        return false;
    }
    if (indexRoom < sizeof(my_aviidx_ex)) {
        CLVT_ERROR("idx buffer remain size is too small: (%d < %d), drop current idx info\n", as_int(indexRoom),
                   as_int(sizeof(my_aviidx_ex)));
        return false;
    }
    return true;
}

int CPacketManager::SetOneFrame(vexo_avi_frame_head& head, std::string_view data, const my_aviidx_ex& record) {
    const std::size_t size = stored_size(data.size());
    if (!HasRoom(size)) {
        m_inSync = false;
        return CLVT_ERR_NO_ROOM;
    }
    head.node.position = static_cast<std::uint32_t>(m_nextPosition);
    m_nextPosition += size;
    RewindIfIdle();
    m_data.stage({bytes_of(head), data, pad_of(data)});
    SetIdxInfo(record);  // first, so that the consumer never has a frame without its record

    CAutoMutex lock(m_lock);
    m_data.commit(size);
    return CLVT_OK;
}

void CPacketManager::SetIdxInfo(const my_aviidx_ex& record) {
    m_index.stage({bytes_of(record)});
    CAutoMutex lock(m_lock);
    m_index.commit(sizeof record);
}

int CPacketManager::FreeIdxRecords() const {
    CAutoMutex lock(m_lock);
    return static_cast<int>(m_index.room() / sizeof(my_aviidx_ex));
}

std::size_t CPacketManager::FreeDataBytes() const {
    CAutoMutex lock(m_lock);
    return m_data.room();
}

bool CPacketManager::HasWholeBlocks() const {
    return GetFrameData(true).size() > 0;
}

RingBytes CPacketManager::GetFrameData(bool wholeBlocks) const {
    CAutoMutex lock(m_lock);
    const std::size_t fill = m_data.fill();
    if (!wholeBlocks) {
        return m_data.peek(fill);
    }
    return m_data.peek(fill < kSmallestWrite ? 0 : std::min(fill - fill % kBlockSize, kLargestWrite));
}

void CPacketManager::ReleaseFrameData(std::size_t bytes) {
    CAutoMutex lock(m_lock);
    m_data.release(bytes);
}

RingBytes CPacketManager::GetIdxData() const {
    CAutoMutex lock(m_lock);
    return m_index.peek(m_index.fill());
}

void CPacketManager::ReleaseIdxData(std::size_t bytes) {
    CAutoMutex lock(m_lock);
    m_index.release(bytes);
}

}  // namespace vexo_clipvault
