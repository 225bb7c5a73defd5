#include "data/CCircularList.h"

#include <algorithm>

bool CCircularList::AddOneFrame(std::int32_t owner, const std::uint8_t* data, std::size_t size) {
    if (!data || size > m_slotSize) {
        return false;
    }
    const LockGuard lock(m_mutex);
    m_unread.push_back({owner, {data, data + size}});
    if (m_unread.size() >= m_slotCount) {
        m_unread.pop_front();
    }
    return true;
}

bool CCircularList::ReadOneFrame(std::int32_t& owner, std::uint8_t* buffer, std::size_t capacity, std::size_t& size) {
    const LockGuard lock(m_mutex);
    if (!buffer || m_unread.empty()) {
        return false;
    }
    const Slot oldest = std::move(m_unread.front());
    m_unread.pop_front();
    if (oldest.data.size() > capacity) {
        return false;
    }
    owner = oldest.owner;
    size = oldest.data.size();
    std::copy(oldest.data.begin(), oldest.data.end(), buffer);
    return true;
}
