#include "avi/PacketManager.h"

#include <algorithm>
#include <cstring>

#include "base/FileIO.h"
#include "base/Log.h"

namespace vexo_clipvault {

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
    if (bytes > 0) {  // what holds none touches nothing that the producer may be moving
        m_fill -= std::min(bytes, m_fill);
    }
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
    m_committed = 0;
    m_toldDue.reset();
    SeeRings();
}

int CPacketManager::SetFrameData(vexo_avi_frame_head& head, std::string_view data, const my_aviidx_ex& record) {
    m_newDue.reset();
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

/// What the producer saw last is enough while it shows room; only a ring that looked full is looked at again.
bool CPacketManager::HasRoom(std::size_t frameSize) {
    if (m_seenDataRoom < frameSize || m_seenIndexRoom < sizeof(my_aviidx_ex)) {
        CAutoMutex lock(m_lock);
        SeeRings();
    }
    if (m_seenDataRoom < frameSize) {
        CLVT_WARN("remain size is too small: (%d < %d), drop current frame\n", as_int(m_seenDataRoom),
                  as_int(frameSize));
        return false;
    }
    if (m_seenIndexRoom < sizeof(my_aviidx_ex)) {
        CLVT_ERROR("idx buffer remain size is too small: (%d < %d), drop current idx info\n", as_int(m_seenIndexRoom),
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
    const Instant arrival = m_now();
    head.node.position = static_cast<std::uint32_t>(m_nextPosition);
    m_nextPosition += size;
    // A ring that the disk keeps up with then uses the same few pages, which stay in the cache. The consumer holds
    // none of so few bytes, and cannot take any before more are committed, so they are moved without the lock.
    if (m_unread.load(std::memory_order_acquire) < kSmallestWrite) {
        m_data.rewind();
    }
    m_data.stage({bytes_of(head), data, pad_of(data)});
    SetIdxInfo(record);
    Commit(size, arrival);
    return CLVT_OK;
}

void CPacketManager::SetIdxInfo(const my_aviidx_ex& record) {
    m_index.stage({bytes_of(record)});
}

/// The frame and its record become the consumer's together, so that it never has a frame without its record.
void CPacketManager::Commit(std::size_t frameSize, Instant arrival) {
    CAutoMutex lock(m_lock);
    if (m_data.fill() == 0) {
        m_oldest = arrival;
    }
    for (std::uint64_t block = (m_committed + kBlockSize - 1) / kBlockSize;
         block * kBlockSize < m_committed + frameSize; ++block) {
        m_blockArrivals[block % m_blockArrivals.size()] = arrival;
    }
    m_committed += frameSize;
    m_data.commit(frameSize);
    m_index.commit(sizeof(my_aviidx_ex));
    const Due due = DueLocked();
    if (due && (!m_toldDue || *due < *m_toldDue)) {
        m_toldDue = m_newDue = due;
    }
    SeeRings();
}

void CPacketManager::SeeRings() {
    m_seenDataRoom = m_data.room();
    m_seenIndexRoom = m_index.room();
    m_unread.store(m_data.fill(), std::memory_order_release);
}

Due CPacketManager::DueLocked() const {
    const std::size_t blocks = m_data.fill() - m_data.fill() % kBlockSize;
    if (blocks < kSmallestWrite) {
        return std::nullopt;
    }
    // Small frames fill the index ring first, and frames without room for their records are lost.
    if (blocks >= kLargestWrite || m_index.fill() >= kIndexRingSize / 2) {
        return Instant::min();
    }
    return m_oldest + kLongestWait;
}

int CPacketManager::FreeIdxRecords() const {
    CAutoMutex lock(m_lock);
    return static_cast<int>(m_index.room() / sizeof(my_aviidx_ex));
}

std::size_t CPacketManager::FreeDataBytes() const {
    CAutoMutex lock(m_lock);
    return m_data.room();
}

RingBytes CPacketManager::GetFrameData(bool wholeBlocks) const {
    CAutoMutex lock(m_lock);
    if (!wholeBlocks) {
        return m_data.peek(m_data.fill());
    }
    const Due due = DueLocked();
    if (!due || *due > m_now()) {
        return {};  // without a look at the tail, which the producer may be moving
    }
    return m_data.peek(std::min(m_data.fill() - m_data.fill() % kBlockSize, kLargestWrite));
}

Due CPacketManager::ReleaseFrameData(std::size_t bytes, bool comingBack) {
    CAutoMutex lock(m_lock);
    m_data.release(bytes);
    m_unread.store(m_data.fill(), std::memory_order_release);
    const std::uint64_t oldest = m_committed - m_data.fill();
    // The block of the oldest byte arrived with the frame that holds it, when the consumer wrote whole blocks.
    if (bytes > 0 && m_data.fill() > 0) {
        m_oldest = m_blockArrivals[oldest / kBlockSize % m_blockArrivals.size()];
    }
    m_toldDue = comingBack ? DueLocked() : std::nullopt;
    return m_toldDue;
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
