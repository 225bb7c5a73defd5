#include "Semaphore.h"

int Semaphore::Post() {
    const LockGuard lock(m_mutex);
    ++m_count;
    m_posted.notify_one();
    return 0;
}

int Semaphore::Wait() {
    UniqueLock lock(m_mutex);
    m_posted.wait(lock, [this]() REQUIRES(m_mutex) { return m_count > 0; });
    --m_count;
    return 0;
}

int Semaphore::TryWait(unsigned int ms) {
    UniqueLock lock(m_mutex);
    if (!m_posted.wait_for(lock, std::chrono::milliseconds(ms), [this]() REQUIRES(m_mutex) { return m_count > 0; })) {
        return -1;
    }
    --m_count;
    return 0;
}

int Semaphore::GetValue(int& value) {
    const LockGuard lock(m_mutex);
    value = static_cast<int>(m_count);
    return 0;
}
