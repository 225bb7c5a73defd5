#include "data/EventQueue.h"

#include <algorithm>
#include <cstdio>

// Never destroyed, as the process may end while the manager waits on it.
EventQueue& g_SessionPool = *new EventQueue;

namespace {

bool reconnectsControl(Event message) {
    return message == Event::ReconnectControl || message == Event::RebuildControl;
}

bool frees(Event message) {
    return message == Event::FreeDevice || message == Event::RemoveMedia;
}

void log(const char* format, const EVENTV2& event, int line = __builtin_LINE()) {
    std::printf(format, "kpl_vexo_addsession2pool", line, static_cast<int>(event.message), event.userId, event.context);
}

}  // namespace

void EventQueue::open() {
    const LockGuard lock(m_mutex);
    m_open = true;
}

void EventQueue::close() {
    const LockGuard lock(m_mutex);
    m_open = false;
    m_entries.clear();
    m_changed.notify_all();
}

bool EventQueue::add(const EVENTV2& event, std::chrono::milliseconds delay) {
    const LockGuard lock(m_mutex);
    if (!m_open) {
        return false;
    }
    const auto isQueued = [&](auto matches) REQUIRES(m_mutex) {
        return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
            return entry.event.userId == event.userId && matches(entry.event);
        });
    };
    if (isQueued(
            [&](const EVENTV2& other) { return other.message == event.message && other.context == event.context; })) {
        log("[%s:%d] match message[0x%x] userid[0x%x] context[0x%x]\n", event);
        log("[%s:%d] match message[0x%x] userid[0x%x] context[0x%x] succ\n", event);
        return true;
    }
    if (reconnectsControl(event.message)) {
        const auto isCovered = [&](const Entry& entry) {
            const bool covered = entry.event.userId == event.userId && !frees(entry.event.message);
            if (covered) {
                log("[%s:%d] match message[0x%x] userid[0x%x] context[0x%x] delete other event\n", entry.event);
            }
            return covered;
        };
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(), isCovered), m_entries.end());
    } else if (!frees(event.message) &&
               isQueued([](const EVENTV2& other) { return reconnectsControl(other.message); })) {
        log("[%s:%d] match message[0x%x] userid[0x%x] context[0x%x] 11\n", event);
        log("[%s:%d] match message[0x%x] userid[0x%x] context[0x%x] 22\n", event);
        return true;
    }
    m_entries.push_back({event, std::chrono::steady_clock::now() + delay});
    m_changed.notify_all();
    log("[%s:%d] message[0x%x] userid[0x%x] context[0x%x] create succ\n", event);
    return true;
}

std::optional<EVENTV2> EventQueue::take() {
    UniqueLock lock(m_mutex);
    while (m_open) {
        const auto first = std::min_element(m_entries.begin(), m_entries.end(),
                                            [](const Entry& a, const Entry& b) { return a.due < b.due; });
        if (first == m_entries.end()) {
            m_changed.wait(lock);
        } else if (const Entry entry = *first; entry.due > std::chrono::steady_clock::now()) {
            m_changed.wait_until(lock, entry.due);
        } else {
            m_entries.erase(first);
            return entry.event;
        }
    }
    return std::nullopt;
}
