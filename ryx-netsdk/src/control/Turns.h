// Who may send on one device's control connection, and when: the device's turns. One thread at a time holds the turn,
// and sends one request in it and waits for its answer, so that the answer is paired with its request by type alone.
//
// The turns know nothing of requests, records or sockets: the device gives them, as callables, what to send, what to
// deliver, what to do as a turn ends and whether its answers are being read.
//
// A turn's holder may be waiting for an answer that only the thread reading the device's answers can read, so a thread
// that reads answers never waits for a turn where that could close a cycle. It takes a turn only if it is free; a stop
// that it makes without the turn takes effect at once, and the stop's requests go to the postman, a thread of the
// device's own, which sends them in order in a turn of its own.
//
// The platform line is the one order, across every device, in which the receive threads deliver the devices' messages
// for the host: one at a time, each on the receive thread of its device, a device's in the order they came.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "Mutex.h"
#include "ThreadSafety.h"
#include "Waker.h"
#include "data/WaitGraph.h"
#include "data/Worker.h"

/// Whether Turns::assertTurn() checks: in every build but those with NDEBUG.
#ifdef NDEBUG
inline constexpr bool kChecksTurns = false;
#else
inline constexpr bool kChecksTurns = true;
#endif

/// Held by the device whose turns they are, which outlives every thread that uses them but the postman; the postman
/// holds a share of the device while it runs.
class CAPABILITY("turn") Turns {
public:
    /// Runs in the turn as it ends; what it returns, when not null, runs once the turn is free.
    using Leaving = std::function<std::function<void()>()>;
    /// Whether the device's answers are being read, on the thread that reads them.
    using Reading = std::function<bool()>;
    /// A stop, or a message to every device: true when it has done what it should.
    using Body = std::function<bool()>;
    /// Sends one request that a stop handed over. It runs in the postman's turn.
    using Post = std::function<void()>;
    /// Delivers one of the device's messages to the host. It runs on the device's receive thread, in the message's
    /// turn.
    using Delivery = std::function<void()>;

    /// `device` names the device in the message of assertTurn().
    Turns(std::int32_t device, Reading reading, Leaving leaving = nullptr);
    Turns(const Turns&) = delete;
    Turns& operator=(const Turns&) = delete;

    // ---- Holding the turn ----

    /// Waits for the turn.
    void CtrlLock() ACQUIRE();
    /// Takes the turn if it comes within `ms`.
    bool TryCtrlLock(int ms) TRY_ACQUIRE(true);
    /// Where takeTurn() takes the turn only if it is free, since its holder may be waiting for an answer that only the
    /// calling thread can read: on a thread that reads these turns' device's answers (`readsOwnAnswers`), as a request
    /// whose answer is dropped may, or on one that reads any device's, while it does, as a call that sends nothing may.
    enum class OnlyIfFree { OnItsReader, OnAnyReader };
    /// Waits for the turn, except where `onlyIfFree` says.
    bool takeTurn(OnlyIfFree onlyIfFree) TRY_ACQUIRE(true);
    /// Runs the device's Leaving, frees the turn, and then runs what the Leaving returned.
    void CtrlUnLock() RELEASE();
    /// Whether the calling thread holds the turn.
    bool held() const { return m_holder == std::this_thread::get_id(); }

    class SCOPED_CAPABILITY Turn {
    public:
        explicit Turn(Turns& turns) ACQUIRE(turns) : m_turns(turns) { turns.CtrlLock(); }
        Turn(Turns& turns, std::adopt_lock_t /*held*/) REQUIRES(turns) : m_turns(turns) {}
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() RELEASE() { m_turns.CtrlUnLock(); }

    private:
        Turns& m_turns;
    };

    // ---- The thread that reads the answers ----

    /// On the thread that reads the device's answers, before it reads the first: from here on it reads them whenever
    /// the device's Reading says so.
    void readOnThisThread() const;
    /// Whether this thread reads these turns' device's answers, while it does: a request made here would wait for an
    /// answer that only this thread can read, and for a turn whose holder may be waiting for one.
    bool readsOwnAnswers() const;
    /// Whether the calling thread reads some device's answers, while it does.
    static bool readsAnswersNow();

    // ---- Stops, and what they hand over ----

    /// For a stop or a logout: `body`, in the turn. On a thread that reads a device's answers, when the turn is not
    /// free, `body` runs at once without it, ending what the host sees at once, and the requests that it sends are
    /// handed over (`handsOver`) to the postman, which sends them in the turn. Only requests whose answers are dropped
    /// can be, and what sends them holds what it needs, since it runs after `body` has returned.
    bool stopInTurnOrHandOver(const Body& body);
    /// For a request whose answer is dropped, made to every device: `body`, in the turn; on the thread that reads this
    /// device's answers, when the turn is not free, its requests are handed over as a stop's are.
    bool tellInTurn(const Body& body);
    /// Whether the calling thread makes a stop of this device without its turn, whose requests are to be handed over.
    bool handsOver() const;
    /// For such a stop: `post` goes to the postman, which runs it in its turn after what was handed over before it. The
    /// postman's thread holds `owner`, the device, while it runs.
    void handOver(Post post, std::shared_ptr<const void> owner) EXCLUDES(m_handOverMutex);
    /// Waits until the postman has sent what was handed over, and has ended; what is handed over later starts it anew.
    void stopPostman() { m_postman.stop(); }

    /// Tells the analysis that this thread holds the turn where it cannot see it: inside a callable that the holder
    /// runs, or through an object that holds a Turn. Where kChecksTurns, it also checks, and ends the process with a
    /// message naming `caller` when this thread holds no turn and makes no stop that hands its requests over: a request
    /// made outside its turn would mix its answer up with another's.
    void assertTurn(const char* caller = __builtin_FUNCTION()) const ASSERT_CAPABILITY(this) {
        if constexpr (kChecksTurns) {
            if (!mayRequest()) {
                turnMissing(caller);
            }
        }
    }
    /// Holds the turn, or makes a stop whose requests are handed over.
    bool mayRequest() const { return held() || handsOver(); }

    // ---- The platform line ----

    /// On the receive thread: puts the device's message at the end of the line, and delivers what is due.
    void linePlatformMessage(Delivery deliver);
    /// On the receive thread: delivers those of the device's messages whose turn has come.
    void deliverPlatformMessages();
    /// On the receive thread, as it stops reading: the device's messages leave the line, and the next in line is woken.
    void dropPlatformMessages();
    /// Readable when the device's next platform message may be delivered; clear it before delivering.
    const Waker& platformWaker() const { return m_platformWaker; }
    /// Runs `change` once no platform message is being delivered, unless the calling thread is delivering one; none
    /// starts meanwhile.
    static void whileNoPlatformMessageIsDelivered(const std::function<void()>& change);

private:
    bool inTurnOrHandedOver(const Body& body, bool mustNotWait);
    bool hasHandedOver() const EXCLUDES(m_handOverMutex);
    /// The body of the postman.
    void sendHandedOver();
    [[noreturn]] void turnMissing(const char* caller) const;

    const std::int32_t m_device;
    const Reading m_reading;
    const Leaving m_leaving;

    Mutex m_lock;
    std::atomic<std::thread::id> m_holder{};
    Holding m_turn;  ///< by the thread that holds the turn

    // Under the hand-over lock: what stops have handed over, which the postman sends in order.
    mutable StdMutex m_handOverMutex;
    std::deque<Post> m_handedOver GUARDED_BY(m_handOverMutex);
    bool m_postmanBusy GUARDED_BY(m_handOverMutex) = false;
    Worker m_postman;

    Waker m_platformWaker;  ///< of the receive thread, when its platform message is next
};
