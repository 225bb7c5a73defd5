/*
 * Lets one thread empty the rings of several writers in turn. Schedule files a writer as due now
 * or due later and wakes the thread to match. ThreadFunc moves timed writers over as their moment
 * comes, serves the waiting ones from the front and puts one with more to do at the back. One lock
 * guards this state and is let go during each write, so Schedule need not wait for the disk.
 */
#include "avi/WriterThread.h"

#include <algorithm>

namespace vexo_clipvault {

void WriterThread::Schedule(RingDrain& writer, Instant due) {
    const Instant now = RingClock::now();
    {
        CAutoMutex lock(m_lock);
        Enqueue(writer, due, now);
    }
    // Woken after the queue is let go, so that the thread's own lock is never taken under it.
    if (due <= now) {
        m_thread.Wake();
    } else {
        m_thread.WakeAt(due);
    }
}

void WriterThread::Enqueue(RingDrain& writer, Instant due, Instant now) {
    if (due <= now) {
        if (std::find(m_waiting.begin(), m_waiting.end(), &writer) == m_waiting.end()) {
            m_waiting.push_back(&writer);
        }
        return;
    }
    const auto timed =
        std::find_if(m_timed.begin(), m_timed.end(), [&](const Timed& t) { return t.writer == &writer; });
    if (timed == m_timed.end()) {
        m_timed.push_back({&writer, due});
    } else {
        timed->due = std::min(timed->due, due);
    }
}

void WriterThread::Withdraw(const RingDrain& writer) {
    UniqueLock lock(m_lock);
    // The predicate is tested again under the lock, so a writer that was requeued or became active
    // again is still caught here or by the erasures below.
    m_turnOver.wait(lock, [&]() REQUIRES(m_lock) { return m_active != &writer; });
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), &writer), m_waiting.end());
    m_timed.erase(std::remove_if(m_timed.begin(), m_timed.end(), [&](const Timed& t) { return t.writer == &writer; }),
                  m_timed.end());
}

Due WriterThread::TakeDue(Instant now) {
    Due next;
    for (auto timed = m_timed.begin(); timed != m_timed.end();) {
        if (timed->due <= now) {
            Enqueue(*timed->writer, timed->due, now);
            timed = m_timed.erase(timed);
        } else {
            next = std::min(next.value_or(timed->due), timed->due);
            ++timed;
        }
    }
    return next;
}

int WriterThread::ThreadFunc() {
    UniqueLock lock(m_lock);
    Due next = TakeDue(RingClock::now());
    while (!m_waiting.empty()) {
        RingDrain& writer = *m_waiting.front();
        m_waiting.pop_front();
        // Set before the lock is let go, or Withdraw could return while the write is just
        // starting.
        m_active = &writer;
        lock.unlock();
        const Due due = writer.write_blocks();
        lock.lock();
        m_active = nullptr;
        m_turnOver.notify_all();
        const Instant now = RingClock::now();
        // No due time means the writer is dropped until its next Schedule.
        if (due) {
            Enqueue(writer, *due, now);
        }
        next = TakeDue(now);
    }
    lock.unlock();
    if (next) {
        m_thread.WakeAt(*next);
    }
    return CLVT_OK;
}

}  // namespace vexo_clipvault
