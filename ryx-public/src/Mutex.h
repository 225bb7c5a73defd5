// A mutex that can be waited for with a time limit, and its scoped guard.
#pragma once

#include <pthread.h>

#include "ThreadSafety.h"

/// Not recursive.
class CAPABILITY("mutex") Mutex {
public:
    Mutex() = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;
    ~Mutex() { pthread_mutex_destroy(&m_mutex); }

    /// 0, or the POSIX error.
    int Lock() ACQUIRE() { return pthread_mutex_lock(&m_mutex); }
    int Unlock() RELEASE() { return pthread_mutex_unlock(&m_mutex); }

    /// 0 when taken within `ms` (0: one attempt), else -1.
    int TryLock(unsigned int ms) TRY_ACQUIRE(0);

private:
    pthread_mutex_t m_mutex = PTHREAD_MUTEX_INITIALIZER;
};

/// Holds a mutex for as long as it lives.
class SCOPED_CAPABILITY Lock {
public:
    explicit Lock(Mutex* mutex) ACQUIRE(mutex) : m_mutex(mutex) { m_mutex->Lock(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() RELEASE() { m_mutex->Unlock(); }

private:
    Mutex* m_mutex;
};
