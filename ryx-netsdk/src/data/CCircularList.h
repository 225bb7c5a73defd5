// A ring of frames that keeps the newest. Any thread may add or read.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "ThreadSafety.h"

class CCircularList {
public:
    /// One slot always stays free.
    CCircularList(std::size_t slotCount, std::size_t slotSize) : m_slotCount(slotCount), m_slotSize(slotSize) {}

    /// False for a frame that is larger than a slot.
    bool AddOneFrame(std::int32_t owner, const std::uint8_t* data, std::size_t size);
    /// Takes the oldest frame out. False when there is none, or when it does not fit, which loses it.
    bool ReadOneFrame(std::int32_t& owner, std::uint8_t* buffer, std::size_t capacity, std::size_t& size);

private:
    struct Slot {
        std::int32_t owner;
        std::vector<std::uint8_t> data;
    };

    const std::size_t m_slotCount;
    const std::size_t m_slotSize;
    StdMutex m_mutex;
    std::deque<Slot> m_unread GUARDED_BY(m_mutex);
};

/// While there is one, it receives the private frames of all live streams. The SDK itself creates none.
inline std::unique_ptr<CCircularList> g_lpVexoClientCircularList;
