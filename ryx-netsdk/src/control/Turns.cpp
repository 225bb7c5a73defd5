// Who may send on a device's control connection, and the line of the devices' messages for the host.

#include "control/Turns.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "ScopeEnd.h"

namespace {

// The turns whose device's answers this thread reads.
thread_local const Turns* t_readsAnswersOf = nullptr;

// The turns whose device's stop this thread makes without the turn.
thread_local const Turns* t_handingOver = nullptr;

}  // namespace

Turns::Turns(std::int32_t device, Reading reading, Leaving leaving)
    : m_device(device), m_reading(std::move(reading)), m_leaving(std::move(leaving)) {}

void Turns::CtrlLock() {
    {
        const Holding::Wait wait(m_turn);
        m_lock.Lock();
    }
    m_turn.enter();
    m_holder = std::this_thread::get_id();
}

bool Turns::TryCtrlLock(int ms) {
    {
        const Holding::Wait wait(m_turn);
        if (m_lock.TryLock(ms) != 0) {
            return false;
        }
    }
    m_turn.enter();
    m_holder = std::this_thread::get_id();
    return true;
}

bool Turns::takeTurn(OnlyIfFree onlyIfFree) {
    if (onlyIfFree == OnlyIfFree::OnItsReader ? readsOwnAnswers() : readsAnswersNow()) {
        return TryCtrlLock(0);
    }
    CtrlLock();
    return true;
}

void Turns::CtrlUnLock() {
    const std::function<void()> once = m_leaving ? m_leaving() : nullptr;
    m_holder = std::thread::id();
    m_turn.leave();
    m_lock.Unlock();
    if (once) {
        once();
    }
}

void Turns::readOnThisThread() const {
    t_readsAnswersOf = this;
}

bool Turns::readsOwnAnswers() const {
    return t_readsAnswersOf == this && readsAnswersNow();
}

bool Turns::readsAnswersNow() {
    return t_readsAnswersOf && t_readsAnswersOf->m_reading();
}

bool Turns::stopInTurnOrHandOver(const Body& body) {
    return inTurnOrHandedOver(body, readsAnswersNow());
}

bool Turns::tellInTurn(const Body& body) {
    return inTurnOrHandedOver(body, readsOwnAnswers());
}

bool Turns::inTurnOrHandedOver(const Body& body, bool mustNotWait) {
    if (!mustNotWait) {
        const Turn turn(*this);
        return body();
    }
    // A message that waits already goes first.
    if (!hasHandedOver()) {
        if (TryCtrlLock(0)) {
            const Turn turn(*this, std::adopt_lock);
            return body();
        }
    }
    t_handingOver = this;
    const ScopeEnd handedOver([] { t_handingOver = nullptr; });
    return body();
}

bool Turns::handsOver() const {
    return t_handingOver == this;
}

bool Turns::hasHandedOver() const {
    const LockGuard lock(m_handOverMutex);
    return m_postmanBusy;
}

void Turns::handOver(Post post, std::shared_ptr<const void> owner) {
    const LockGuard lock(m_handOverMutex);
    m_handedOver.push_back(std::move(post));
    if (!m_postmanBusy) {
        m_postmanBusy = true;
        m_postman.start([this, owner = std::move(owner)] { sendHandedOver(); });
    }
}

void Turns::sendHandedOver() {
    for (;;) {
        const Turn turn(*this);
        std::deque<Post> posts;
        {
            const LockGuard lock(m_handOverMutex);
            if (m_handedOver.empty()) {
                m_postmanBusy = false;
                return;
            }
            posts.swap(m_handedOver);
        }
        for (const Post& post : posts) {
            post();
        }
    }
}

void Turns::turnMissing(const char* caller) const {
    std::fprintf(stderr, "%s on device %d: this thread does not hold the device's turn\n", caller, m_device);
    std::abort();
}

// ---- The platform line ----

namespace {

// The platform-callback lock, over the line below. Never destroyed, as a device may receive while the process exits.
StdMutex& g_lpVexoClientPlatformMutex = *new StdMutex;

// A receive thread never waits here for another device's delivery: its message waits in line, and the thread reads on
// until it is woken to deliver it.
struct PlatformLine {
    struct Message {
        const Turns* device;  ///< alive, since its receive thread drops its messages before it ends
        Turns::Delivery deliver;
    };

    /// Wakes the device whose message is next, should none be delivered.
    void wakeNext() REQUIRES(g_lpVexoClientPlatformMutex) {
        if (!deliverer && !line.empty()) {
            line.front().device->platformWaker().wake();
        }
    }

    ConditionVariable done;
    std::deque<Message> line GUARDED_BY(g_lpVexoClientPlatformMutex);
    std::optional<std::thread::id> deliverer GUARDED_BY(g_lpVexoClientPlatformMutex);
    Holding delivering;
};

// Never destroyed, as a device may receive while the process exits.
PlatformLine& g_platformLine = *new PlatformLine;

}  // namespace

void Turns::whileNoPlatformMessageIsDelivered(const std::function<void()>& change) {
    PlatformLine& platform = g_platformLine;
    const Holding::Wait wait(platform.delivering);
    UniqueLock lock(g_lpVexoClientPlatformMutex);
    platform.done.wait(lock, [&]() REQUIRES(g_lpVexoClientPlatformMutex) {
        return !platform.deliverer || *platform.deliverer == std::this_thread::get_id();
    });
    change();
}

void Turns::linePlatformMessage(Delivery deliver) {
    {
        const LockGuard lock(g_lpVexoClientPlatformMutex);
        g_platformLine.line.push_back({this, std::move(deliver)});
    }
    deliverPlatformMessages();
}

void Turns::deliverPlatformMessages() {
    PlatformLine& platform = g_platformLine;
    for (;;) {
        UniqueLock lock(g_lpVexoClientPlatformMutex);
        if (platform.deliverer || platform.line.empty() || platform.line.front().device != this) {
            return;
        }
        const PlatformLine::Message message = std::move(platform.line.front());
        platform.line.pop_front();
        platform.deliverer = std::this_thread::get_id();
        platform.delivering.enter();
        // Hands the line on however the delivery ends, even by ending the thread.
        const ScopeEnd delivered([&] {
            const LockGuard handOn(g_lpVexoClientPlatformMutex);
            platform.delivering.leave();
            platform.deliverer.reset();
            platform.done.notify_all();
            platform.wakeNext();
        });
        lock.unlock();
        message.deliver();
    }
}

void Turns::dropPlatformMessages() {
    const LockGuard lock(g_lpVexoClientPlatformMutex);
    std::deque<PlatformLine::Message>& line = g_platformLine.line;
    line.erase(std::remove_if(line.begin(), line.end(), [&](const auto& message) { return message.device == this; }),
               line.end());
    g_platformLine.wakeNext();
}
