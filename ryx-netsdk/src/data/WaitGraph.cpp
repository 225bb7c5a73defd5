#include "data/WaitGraph.h"

#include <algorithm>
#include <atomic>
#include <utility>

/// A thread, with what it waits for now.
struct Holding::Node {
    const Holding* waitsFor = nullptr;
};

StdMutex Holding::s_mutex;

namespace {

// Trivially destructible, so that it lasts as long as any code of its thread runs.
thread_local Holding::Node t_self;

ConditionVariable g_changed;
// Of the threads, those inside awaitOthers(); only they need to hear of a change. Changed under Holding::s_mutex.
std::atomic<int> g_awaiting = 0;

}  // namespace

void Holding::enter() {
    const LockGuard lock(m_mutex);
    m_holders.push_back(&t_self);
}

void Holding::leave() {
    {
        const LockGuard lock(m_mutex);
        m_holders.erase(std::find(m_holders.begin(), m_holders.end(), &t_self));
    }
    if (g_awaiting != 0) {
        // Under the walk's lock, so that no waiter misses it between testing and waiting.
        const LockGuard lock(s_mutex);
        g_changed.notify_all();
    }
}

std::vector<const Holding::Node*> Holding::holders() const {
    const LockGuard lock(m_mutex);
    return m_holders;
}

Holding::Wait::Wait(const Holding& holding) {
    const LockGuard lock(s_mutex);
    m_outer = std::exchange(t_self.waitsFor, &holding);
    // The new edge may close the cycle that another thread's wait depends on.
    if (g_awaiting != 0) {
        g_changed.notify_all();
    }
}

Holding::Wait::~Wait() {
    const LockGuard lock(s_mutex);
    t_self.waitsFor = m_outer;
}

bool Holding::reaches(const Node* from, const Node* to, std::vector<const Node*>& seen) {
    if (!from->waitsFor || std::find(seen.begin(), seen.end(), from) != seen.end()) {
        return false;
    }
    seen.push_back(from);
    for (const Node* holder : from->waitsFor->holders()) {
        if (holder == to || (holder != from && reaches(holder, to, seen))) {
            return true;
        }
    }
    return false;
}

bool Holding::onlyWaitersFor(const Node* self) const {
    for (const Node* holder : holders()) {
        std::vector<const Node*> seen;
        if (holder != self && !reaches(holder, self, seen)) {
            return false;
        }
    }
    return true;
}

void Holding::awaitOthers() const {
    const Wait wait(*this);
    UniqueLock lock(s_mutex);
    ++g_awaiting;
    g_changed.wait(lock, [&]() REQUIRES(s_mutex) { return onlyWaitersFor(&t_self); });
    --g_awaiting;
}
