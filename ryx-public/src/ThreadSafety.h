// Locks that the compiler checks: the annotations of clang's thread-safety analysis, and thin annotated wrappers over
// the standard mutexes, their scoped locks and the condition variable, which the standard library does not annotate.
//
// A member that a lock guards is declared GUARDED_BY(that lock); a function that must be called with it held says
// REQUIRES(it), one that takes it itself EXCLUDES(it), and one that returns it RETURN_CAPABILITY(it), so that what
// its callers take through the result is that lock. On a compiler without the analysis the macros expand to nothing.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

#if defined(__clang__) && defined(__has_attribute)
#if __has_attribute(capability)
#define TRELLIS_THREAD_ANNOTATION(x) __attribute__((x))
#endif
#endif
#ifndef TRELLIS_THREAD_ANNOTATION
#define TRELLIS_THREAD_ANNOTATION(x)
#endif

#define CAPABILITY(x) TRELLIS_THREAD_ANNOTATION(capability(x))
#define SCOPED_CAPABILITY TRELLIS_THREAD_ANNOTATION(scoped_lockable)
#define GUARDED_BY(x) TRELLIS_THREAD_ANNOTATION(guarded_by(x))
#define REQUIRES(...) TRELLIS_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define ACQUIRE(...) TRELLIS_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define RELEASE(...) TRELLIS_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define TRY_ACQUIRE(...) TRELLIS_THREAD_ANNOTATION(try_acquire_capability(__VA_ARGS__))
#define EXCLUDES(...) TRELLIS_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
#define ASSERT_CAPABILITY(x) TRELLIS_THREAD_ANNOTATION(assert_capability(x))
#define RETURN_CAPABILITY(x) TRELLIS_THREAD_ANNOTATION(lock_returned(x))
#define NO_THREAD_SAFETY_ANALYSIS TRELLIS_THREAD_ANNOTATION(no_thread_safety_analysis)

/// A standard mutex that the analysis knows. Lock it with LockGuard or UniqueLock.
template <class Native>
class CAPABILITY("mutex") BasicMutex {
public:
    void lock() ACQUIRE() { m_native.lock(); }
    void unlock() RELEASE() { m_native.unlock(); }
    bool try_lock() TRY_ACQUIRE(true) { return m_native.try_lock(); }

    Native& native() { return m_native; }

private:
    Native m_native;
};

using StdMutex = BasicMutex<std::mutex>;
/// The analysis does not follow a lock that is taken again by its holder: take it again only through a call.
using RecursiveMutex = BasicMutex<std::recursive_mutex>;

/// Holds a mutex for as long as it lives, as std::lock_guard does.
template <class Native>
class SCOPED_CAPABILITY LockGuard {
public:
    explicit LockGuard(BasicMutex<Native>& mutex) ACQUIRE(mutex) : m_mutex(mutex) { mutex.lock(); }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;
    ~LockGuard() RELEASE() { m_mutex.unlock(); }

private:
    BasicMutex<Native>& m_mutex;
};

/// Holds two mutexes, taken as std::scoped_lock takes them, so that no order between them is needed.
template <class Native>
class SCOPED_CAPABILITY LockGuard2 {
public:
    LockGuard2(BasicMutex<Native>& first, BasicMutex<Native>& second) ACQUIRE(first, second)
        : m_first(first), m_second(second) {
        std::lock(first.native(), second.native());
    }
    LockGuard2(const LockGuard2&) = delete;
    LockGuard2& operator=(const LockGuard2&) = delete;
    ~LockGuard2() RELEASE() {
        m_first.native().unlock();
        m_second.native().unlock();
    }

private:
    BasicMutex<Native>& m_first;
    BasicMutex<Native>& m_second;
};

/// A std::unique_lock on a StdMutex: it may be let go and taken again, and a ConditionVariable waits with it.
class SCOPED_CAPABILITY UniqueLock {
public:
    explicit UniqueLock(StdMutex& mutex) ACQUIRE(mutex) : m_native(mutex.native()) {}
    UniqueLock(const UniqueLock&) = delete;
    UniqueLock& operator=(const UniqueLock&) = delete;
    ~UniqueLock() RELEASE() {}

    void lock() ACQUIRE() { m_native.lock(); }
    void unlock() RELEASE() { m_native.unlock(); }

    std::unique_lock<std::mutex>& native() { return m_native; }

private:
    std::unique_lock<std::mutex> m_native;
};

/// std::condition_variable, waited on with a UniqueLock. A predicate that reads guarded members says REQUIRES(the
/// mutex), since the analysis does not see that the wait calls it with the lock held.
class ConditionVariable {
public:
    void notify_one() noexcept { m_native.notify_one(); }
    void notify_all() noexcept { m_native.notify_all(); }

    void wait(UniqueLock& lock) { m_native.wait(lock.native()); }
    template <class Predicate>
    void wait(UniqueLock& lock, Predicate predicate) {
        m_native.wait(lock.native(), predicate);
    }

    template <class Rep, class Period, class Predicate>
    bool wait_for(UniqueLock& lock, const std::chrono::duration<Rep, Period>& time, Predicate predicate) {
        return m_native.wait_for(lock.native(), time, predicate);
    }

    template <class Clock, class Duration>
    std::cv_status wait_until(UniqueLock& lock, const std::chrono::time_point<Clock, Duration>& time) {
        return m_native.wait_until(lock.native(), time);
    }

private:
    std::condition_variable m_native;
};
