#include "avi/WriterThread.h"

#include <algorithm>

namespace vexo_clipvault {

void WriterThread::Schedule(RingDrain& writer) {
    {
        CAutoMutex lock(m_lock);
        Enqueue(writer);
    }
    m_thread.Wake();
}

void WriterThread::Enqueue(RingDrain& writer) {
    if (std::find(m_waiting.begin(), m_waiting.end(), &writer) == m_waiting.end()) {
        m_waiting.push_back(&writer);
    }
}

void WriterThread::Withdraw(const RingDrain& writer) {
    UniqueLock lock(m_lock);
    m_turnOver.wait(lock, [&]() REQUIRES(m_lock) { return m_active != &writer; });
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), &writer), m_waiting.end());
}

int WriterThread::ThreadFunc() {
    UniqueLock lock(m_lock);
    while (!m_waiting.empty()) {
        RingDrain& writer = *m_waiting.front();
        m_waiting.pop_front();
        m_active = &writer;
        lock.unlock();
        const bool more = writer.write_blocks();
        lock.lock();
        m_active = nullptr;
        m_turnOver.notify_all();
        if (more) {
            Enqueue(writer);
        }
    }
    return CLVT_OK;
}

}  // namespace vexo_clipvault
