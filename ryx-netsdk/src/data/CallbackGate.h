// How the SDK calls its host: with no lock held, and never again once a stop has returned.
//
// The host may end the thread that runs its callback, by pthread_exit or pthread_cancel. The SDK's threads can be
// cancelled only while they run the host's code, and a cancel asked for meanwhile takes effect as the callback
// returns, so that no thread ever ends in the middle of the SDK's own work.
#pragma once

#include <utility>

#include "CatchAll.h"
#include "ThreadSafety.h"
#include "data/WaitGraph.h"

/// A host's function and the user word that goes with it, set and read as a pair.
template <class Function, class User = void*>
class CallbackSlot {
public:
    void set(Function function, User user) {
        const LockGuard lock(m_mutex);
        m_pair = {function, user};
    }

    std::pair<Function, User> get() const {
        const LockGuard lock(m_mutex);
        return m_pair;
    }

private:
    mutable StdMutex m_mutex;
    std::pair<Function, User> m_pair GUARDED_BY(m_mutex){};
};

/// Every callback that concerns one handle passes through that handle's gate.
class CallbackGate {
public:
    /// Calls the slot's function with `arguments` and its user word. False when it has none, or the gate is closed.
    template <class Function, class User, class... Arguments>
    bool call(const CallbackSlot<Function, User>& slot, Arguments... arguments) {
        const std::pair<Function, User> entry = slot.get();
        const Function& function = entry.first;
        const User& user = entry.second;
        if (!function) {
            return false;
        }
        const Passage passage(*this);
        if (passage.admitted) {
            catchAll(
                [&] {
                    const HostCode host;
                    function(arguments..., user);
                    host.endIfCancelled();
                },
                logThrow);
        }
        return passage.admitted;
    }

    /// Admits no more calls, for good. It does not wait, so any lock may be held.
    void close();
    bool isClosed() const;

    /// Waits for the calls that were admitted; hold no lock that a callback's own SDK calls may need. A callback may
    /// do this too: it waits neither for itself nor for one that waits, directly or through others, for it.
    void drain() const { m_passages.awaitOthers(); }

    static bool isInsideCallback();

private:
    /// While it lasts, the thread can be cancelled.
    class HostCode {
    public:
        HostCode();
        HostCode(const HostCode&) = delete;
        HostCode& operator=(const HostCode&) = delete;
        ~HostCode();

        /// Ends the thread here if it has been cancelled.
        void endIfCancelled() const;

    private:
        int m_previous = 0;
    };

    struct Passage {
        explicit Passage(CallbackGate& gate);
        ~Passage();

        CallbackGate& gate;
        CallbackGate* outer;
        bool admitted;
    };

    /// A host that throws must not end the thread, which may serve other sessions too.
    static void logThrow();

    mutable StdMutex m_mutex;
    bool m_closed GUARDED_BY(m_mutex) = false;
    Holding m_passages;  ///< by the threads inside admitted calls
};
