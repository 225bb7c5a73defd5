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

unsigned Worker::start(std::function<void()> body) {
    static std::atomic<unsigned> started{0};
    stop();
    const LockGuard lock(m_mutex);
    m_run = std::make_shared<Run>();
    m_run->thread = std::thread([run = m_run.get(), body = std::move(body)]() mutable {
        // Only the host may end the thread early, from its callback: see CallbackGate.
        pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, nullptr);
        t_run = run;
        // However the body ends, even by a callback that ends the thread.
        const struct Finish {
            ~Finish() {
                body = nullptr;
                run.finished = true;
            }
            std::function<void()>& body;
            Run& run;
        } finish{body, *run};
        try {
            body();
        } catch (const std::exception& error) {
            SESSION_LOG("[U7-Client] [%s:%d:%s] thread ended by exception[%s]\n", error.what());
        }
    });
    return ++started;
}

RunPtr Worker::currentRun() {
    const LockGuard lock(m_mutex);
    return m_run;
}

void Worker::requestStop() {
    if (const RunPtr run = currentRun()) {
        const LockGuard lock(run->wakeMutex);
        run->running = false;
        run->woken.notify_all();
    }
}

void Worker::stop() {
    const RunPtr run = currentRun();
    if (!run) {
        return;
    }
    requestStop();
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
