// The work that sessions and SDK functions leave for the reconnect manager.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

#include "ThreadSafety.h"

enum class Event : std::int32_t {
    ReconnectControl = 1,
    RestartMedia = 2,  ///< the context is the stream's handle, as for RestartAlarm and RemoveMedia
    RestartAlarm = 8,
    FreeDevice = 32,
    RemoveMedia = 64,
    RebuildControl = 1025,  ///< log out first, then as ReconnectControl
};

struct EVENTV2 {
    Event message;
    std::int32_t userId;
    std::int32_t context;
};

/// An event is queued only once. Reconnecting a device covers the restarts of its sessions: it replaces those that are
/// queued, and keeps new ones out. Events that free something always stay.
class EventQueue {
public:
    void open();
    /// Drops what is queued and wakes the taker.
    void close();

    /// False only while the queue is closed. Other events overtake one that has a delay.
    bool add(const EVENTV2& event, std::chrono::milliseconds delay = {});
    /// Waits for the oldest event that is due; nothing once the queue is closed.
    std::optional<EVENTV2> take();

private:
    struct Entry {
        EVENTV2 event;
        std::chrono::steady_clock::time_point due;
    };

    StdMutex m_mutex;
    ConditionVariable m_changed;
    bool m_open GUARDED_BY(m_mutex) = false;
    std::deque<Entry> m_entries GUARDED_BY(m_mutex);
};

/// Open between the first Init and the last Cleanup.
extern EventQueue& g_SessionPool;

inline bool kpl_vexo_addsession2pool(Event message, std::int32_t userId, std::int32_t context) {
    return g_SessionPool.add({message, userId, context});
}
