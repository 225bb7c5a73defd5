// A thread that runs its owner's `int ThreadFunc()` over and over, resting in between.
#pragma once

#include <chrono>
#include <exception>
#include <optional>
#include <system_error>
#include <thread>

#include "base/Log.h"
#include "base/Mutex.h"
#include "clipvault/clipvault.h"

namespace vexo_clipvault {

using Interval = std::chrono::milliseconds;
/// For a thread that has work only after `Wake`.
constexpr Interval kUntilWoken = Interval::max();

/// One thread at a time starts and stops it; any thread may wake it. Declare it after the members that its passes use.
template <class T>
class CThread {
public:
    ~CThread() { Stop(); }

    /// The thread rests before each pass, but one that keeps an interval has its first pass made here, so that what it
    /// does at start is done before anything else can happen. A pass that returns non-zero is the last.
    int Start(T* owner, Interval interval) {
        if (m_thread.joinable()) {
            return logged(CLVT_ERR_STARTED);
        }
        if (interval > Interval::zero() && interval != kUntilWoken && RunPass(owner) != CLVT_OK) {
            return CLVT_OK;
        }
        Set(&CThread::m_stopping, false);
        try {
            m_thread = std::thread([=] {
                while (Rest(interval) && RunPass(owner) == CLVT_OK) {
                }
            });
        } catch (const std::system_error&) {
            return logged(CLVT_ERR_FAILED);
        }
        return CLVT_OK;
    }

    /// Cuts a rest short and waits for the pass in progress.
    int Stop() {
        if (!m_thread.joinable()) {
            return CLVT_ERR_NOT_STARTED;
        }
        Set(&CThread::m_stopping, true);
        m_thread.join();
        return CLVT_OK;
    }

    /// Ends the rest in progress, or else the next one.
    void Wake() { Set(&CThread::m_woken, true); }
    /// Ends a rest until woken at `time` at the latest, the rest in progress or else the next one. The earliest such
    /// time holds; a rest that ends forgets it.
    void WakeAt(std::chrono::steady_clock::time_point time) {
        {
            CAutoMutex lock(m_lock);
            if (m_alarm && *m_alarm <= time) {
                return;
            }
            m_alarm = time;
        }
        m_changed.notify_one();
    }

    /// For the thread itself: waits until `interval` is over or it is woken. False when it is being stopped.
    bool Rest(Interval interval) {
        UniqueLock lock(m_lock);
        const auto roused = [this]() REQUIRES(m_lock) { return m_woken || m_stopping; };
        if (interval == kUntilWoken) {
            // The alarm only ever moves earlier, so once the one waited for has passed, so has the one that holds.
            while (!roused()) {
                if (!m_alarm) {
                    m_changed.wait(lock);
                } else if (m_changed.wait_until(lock, *m_alarm) == std::cv_status::timeout) {
                    break;
                }
            }
        } else if (interval > Interval::zero()) {
            m_changed.wait_for(lock, interval, roused);
        }
        m_woken = false;
        m_alarm.reset();
        return !m_stopping;
    }

private:
    static int RunPass(T* owner) {
        try {
            return owner->ThreadFunc();
        } catch (const std::exception& error) {
            // Memory that is short now may be there for the next pass.
            CLVT_ERROR("%s\n", error.what());
            return CLVT_OK;
        }
    }

    void Set(bool CThread::*flag, bool value) {
        {
            CAutoMutex lock(m_lock);
            this->*flag = value;
        }
        m_changed.notify_one();
    }

    std::thread m_thread;

    CMutex m_lock;
    ConditionVariable m_changed;
    bool m_stopping GUARDED_BY(m_lock) = false;
    bool m_woken GUARDED_BY(m_lock) = false;
    std::optional<std::chrono::steady_clock::time_point> m_alarm GUARDED_BY(m_lock);
};

}  // namespace vexo_clipvault
