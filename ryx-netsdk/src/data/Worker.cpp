#include "data/Worker.h"

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "ThreadSafety.h"
#include "data/CallbackGate.h"
#include "data/Log.h"

struct Worker::Run {
    void join() {
        const LockGuard lock(joinMutex);
        if (thread.joinable()) {
            thread.join();
        }
    }

    StdMutex wakeMutex;
    ConditionVariable woken;
    std::atomic<bool> running{true};
    std::atomic<bool> finished{false};

    StdMutex joinMutex;
    std::thread thread;
};

namespace {

using RunPtr = std::shared_ptr<Worker::Run>;

thread_local Worker::Run* t_run = nullptr;
std::atomic<unsigned> g_started{0};

StdMutex g_stragglersMutex;
// Never destroyed, as the process may end while they run.
std::vector<RunPtr>& g_stragglers = *new std::vector<RunPtr>;

bool canWaitFor(const RunPtr& run) {
    return run->finished || (run.get() != t_run && !CallbackGate::isInsideCallback());
}

template <class Predicate>
void joinStragglersIf(Predicate chosen) {
    std::vector<RunPtr> runs;
    {
        const LockGuard lock(g_stragglersMutex);
        const auto rest = std::partition(g_stragglers.begin(), g_stragglers.end(), chosen);
        runs.assign(g_stragglers.begin(), rest);
        g_stragglers.erase(g_stragglers.begin(), rest);
    }
    for (const RunPtr& run : runs) {
        run->join();
    }
}

}  // namespace

unsigned Worker::start(std::function<void()> body, WhenEnded ending) {
    stop();
    const LockGuard lock(m_mutex);
    launch(std::move(body), ending, nullptr);
    return ++g_started;
}

void Worker::launch(std::function<void()> body, WhenEnded ending, RunPtr predecessor) {
    auto next = std::make_shared<Run>();
    next->thread = std::thread(
        [this, run = next.get(), body = std::move(body), ending, predecessor = std::move(predecessor)]() mutable {
            // Only the host may end the thread early, from its callback: see CallbackGate.
            pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, nullptr);
            t_run = run;
            if (predecessor) {
                predecessor->join();
                predecessor.reset();
            }
            // However the body ends, even by a callback that ends the thread.
            struct Finish {
                ~Finish() {
                    if (!returned && ending == WhenEnded::IsReplaced) {
                        worker.replace(run, body);
                    }
                    body = nullptr;
                    run.finished = true;
                }
                Worker& worker;
                std::function<void()>& body;
                Run& run;
                WhenEnded ending;
                bool returned = false;
            } finish{*this, body, *run, ending};
            try {
                body();
            } catch (const std::exception& error) {
                SESSION_LOG("[U7-Client] [%s:%d:%s] thread ended by exception[%s]\n", error.what());
            }
            finish.returned = true;
        });
    m_run = std::move(next);
}

void Worker::replace(const Run& ended, const std::function<void()>& body) noexcept {
    try {
        const LockGuard lock(m_mutex);
        if (m_run.get() != &ended || !ended.running) {
            return;
        }
        launch(body, WhenEnded::IsReplaced, m_run);
        SESSION_LOG("[U7-Client] [%s:%d:%s] thread ended by its host, replaced by[0x%x]\n", ++g_started);
    } catch (const std::exception& error) {
        SESSION_LOG("[U7-Client] [%s:%d:%s] thread ended by its host, not replaced[%s]\n", error.what());
    }
}

Worker::RunPtr Worker::halt() {
    // Under the lock, so that no replacement comes after it.
    const LockGuard lock(m_mutex);
    if (m_run) {
        const LockGuard wake(m_run->wakeMutex);
        m_run->running = false;
        m_run->woken.notify_all();
    }
    return m_run;
}

void Worker::requestStop() {
    halt();
}

void Worker::stop() {
    const RunPtr run = halt();
    if (!run) {
        return;
    }
    if (canWaitFor(run)) {
        run->join();
        return;
    }
    joinStragglersIf([](const RunPtr& straggler) { return straggler->finished.load(); });
    const LockGuard lock(g_stragglersMutex);
    g_stragglers.push_back(run);
}

bool Worker::shouldRun() {
    return t_run->running;
}

bool Worker::pause(std::chrono::milliseconds time) {
    UniqueLock lock(t_run->wakeMutex);
    return !t_run->woken.wait_for(lock, time, [] { return !shouldRun(); });
}

bool Worker::isCurrent() {
    return t_run != nullptr;
}

void Worker::joinStragglers() {
    joinStragglersIf(canWaitFor);
}
