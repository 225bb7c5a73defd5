// Holding a callback of the SDK until the test lets it go.
#pragma once

#include <condition_variable>
#include <mutex>

#include "support/Wait.h"

namespace test {

/// Holds the first callback that passes it until it is released; later ones pass at once.
class Latch {
public:
    /// For a callback.
    void pass() {
        std::unique_lock lock(m_mutex);
        if (m_held) {
            return;
        }
        m_held = true;
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_released; });
        m_returned = true;
    }

    [[nodiscard]] bool awaitHeld() {
        return eventually([&] {
            const std::lock_guard lock(m_mutex);
            return m_held;
        });
    }

    void release() {
        const std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }

    /// Whether the held callback has returned.
    bool hasReturned() {
        const std::lock_guard lock(m_mutex);
        return m_returned;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_released = false;
    bool m_returned = false;
};

}  // namespace test
