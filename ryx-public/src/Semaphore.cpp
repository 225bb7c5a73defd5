#include "Semaphore.h"

int Semaphore::Post() {
    const std::lock_guard lock(m_mutex);
    ++m_count;
    m_posted.notify_one();
    return 0;
}

int Semaphore::Wait() {
    std::unique_lock lock(m_mutex);
    m_posted.wait(lock, [this] { return m_count > 0; });
    --m_count;
    return 0;
}

int Semaphore::TryWait(unsigned int ms) {
    std::unique_lock lock(m_mutex);
    if (!m_posted.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_count > 0; })) {
        return -1;
    }
    --m_count;
    return 0;
}

int Semaphore::GetValue(int& value) {
    const std::lock_guard lock(m_mutex);
    value = static_cast<int>(m_count);
    return 0;
}
