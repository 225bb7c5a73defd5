// A counting semaphore, private to its process.
#pragma once

#include "ThreadSafety.h"

/// Every call gives 0 on success.
class Semaphore {
public:
    explicit Semaphore(unsigned int count) : m_count(count) {}
    Semaphore(unsigned int /*unused*/, unsigned int count) : Semaphore(count) {}

    int Post();
    int Wait();
    /// Returns as soon as the semaphore is taken; -1 when that does not happen within `ms`.
    int TryWait(unsigned int ms);
    int GetValue(int& value);

private:
    StdMutex m_mutex;
    ConditionVariable m_posted;
    unsigned int m_count GUARDED_BY(m_mutex);
};
