// Every thread of the SDK: one that can be woken, stopped and joined from anywhere, itself included.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "ThreadSafety.h"

class Worker {
public:
    /// What becomes of a thread that a host's callback ends while it should still run.
    enum class WhenEnded {
        StaysEnded,  ///< a thread of one login or one session: that work ends with it
        IsReplaced,  ///< a thread that serves the whole SDK: a new one runs the body afresh
    };

    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() { stop(); }

    /// Runs `body` on a new thread, and returns a number for it to log. The previous one must have been stopped.
    /// `body` should hold a share of whatever it uses: see stop(). A body that is replaced must leave what it was
    /// doing in order when it is unwound, and the Worker must outlive it.
    unsigned start(std::function<void()> body, WhenEnded ending = WhenEnded::StaysEnded);

    /// Clears the run flag and ends a pause(), without waiting. No thread replaces it afterwards.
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
    using RunPtr = std::shared_ptr<Run>;

    /// The run that was current, now asked to stop.
    RunPtr halt() EXCLUDES(m_mutex);
    /// Starts the thread of a new current run; a predecessor is joined by it first.
    void launch(std::function<void()> body, WhenEnded ending, RunPtr predecessor) REQUIRES(m_mutex);
    /// On a thread that is being ended inside its body: puts a new one in its place, unless it was to stop.
    void replace(const Run& ended, const std::function<void()>& body) noexcept EXCLUDES(m_mutex);

    StdMutex m_mutex;
    RunPtr m_run GUARDED_BY(m_mutex);
};
