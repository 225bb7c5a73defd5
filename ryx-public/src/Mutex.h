// A mutex that can be waited for with a time limit, and its scoped guard.
#pragma once

#include <pthread.h>

/// Not recursive.
class Mutex {
public:
    Mutex() = default;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;
    ~Mutex() { pthread_mutex_destroy(&m_mutex); }

    /// 0, or the POSIX error.
    int Lock() { return pthread_mutex_lock(&m_mutex); }
    int Unlock() { return pthread_mutex_unlock(&m_mutex); }

    /// 0 when taken within `ms` (0: one attempt), else -1.
    int TryLock(unsigned int ms);

private:
    pthread_mutex_t m_mutex = PTHREAD_MUTEX_INITIALIZER;
};

/// Holds a mutex for as long as it lives.
class Lock {
public:
    explicit Lock(Mutex* mutex) : m_mutex(mutex) { m_mutex->Lock(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { m_mutex->Unlock(); }

private:
    Mutex* m_mutex;
};
