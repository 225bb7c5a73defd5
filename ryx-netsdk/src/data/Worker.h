// Every thread of the SDK: one that can be woken, stopped and joined from anywhere, itself included.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "ThreadSafety.h"

class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { stop(); }

    /// Runs `body` on a new thread, and returns a number for it to log. The previous one must have been stopped.
    /// `body` should hold a share of whatever it uses: see stop().
    unsigned start(std::function<void()> body);

    /// Clears the run flag and ends a pause(), without waiting.
    void requestStop();
    /// requestStop(), then joins. The thread itself and a host callback cannot wait without risking a deadlock: for
    /// them it returns at once, and the thread is joined later.
    void stop();

    /// For the body: whether the calling thread's run flag is still set.
    static bool shouldRun();
    /// For the body: sleeps unless stopped, and returns shouldRun().
    static bool pause(std::chrono::milliseconds time);

    /// Whether the calling thread is one of the SDK's.
    static bool isCurrent();
    /// Joins the threads that stop() had to leave running.
    static void joinStragglers();

    struct Run;

private:
    std::shared_ptr<Run> currentRun();

    StdMutex m_mutex;
    std::shared_ptr<Run> m_run GUARDED_BY(m_mutex);
};
