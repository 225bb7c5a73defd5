// One call's hold on a device. While it lasts the device is not freed, even if it is logged out meanwhile.
#pragma once

#include <functional>
#include <optional>

#include "control/CCAPControlSession.h"
#include "vexo/Registry.h"

/// Whether a call talks to the device. One that does keeps the heartbeat back, and the device is not given up for its
/// silence while it runs.
enum class Use { Local, Request };

/// A lease is empty, and has set last error U7_ERR_PARAMETER, when its device was not found. Its operations then simply
/// fail. Each takes the device's turn, and a request that is not sent sets last error U7_ERR_SEND. On the thread that
/// reads the device's answers (from the platform callback), one that awaits an answer gives U7_ERR_BUSY at once, and
/// one that only sends takes the turn only when it is free, and otherwise gives U7_ERR_BUSY.
class DeviceLease {
public:
    using Send = CCAPControlSession::Send;
    /// Sets one session going, which has its connection and the device's handle by now. False drops it.
    using Complete = std::function<bool(StartResult&)>;
    /// Makes one session, and sends its start request.
    using SendStart = std::function<bool(StartResult&)>;
    /// Runs a session to its end, and returns the outcome.
    using Run = std::function<U7_NET_DVR_ERROR(StartResult&)>;

    DeviceLease(std::int32_t userId, Use use) : DeviceLease(acquireDevice(userId), use) {}
    /// On the device that holds all these handles.
    DeviceLease(SessionKind kind, const Handles& handles, Use use)
        : DeviceLease(acquireDevice(kind, handles), use, kind) {}
    DeviceLease(const DeviceLease&) = delete;
    DeviceLease& operator=(const DeviceLease&) = delete;
    ~DeviceLease();

    explicit operator bool() const { return m_session != nullptr; }
    CCAPControlSession* operator->() const { return m_session.get(); }
    CCAPControlSession& operator*() const { return *m_session; }

    /// Null, with last error U7_ERR_PARAMETER, when the lease is empty or the session has ended since.
    template <class Session>
    std::shared_ptr<Session> find(std::int32_t handle) const {
        const auto session = m_session ? m_session->sessions().find<Session>(handle) : nullptr;
        return session ? session : failWith(U7_ERR_PARAMETER, session);
    }

    /// Sends a request and waits for its answer; true for result code 0.
    bool request(const Send& send, std::uint32_t waitMs = CCAPControlSession::kAnswerWaitMs) const;
    /// The same, but it gives last error U7_ERR_BUSY rather than wait long for its turn.
    bool requestUnlessBusy(const Send& send) const;
    bool sendOnly(const Send& send) const;

    /// Starts data sessions. `send` makes them and enters them in `results`; after the answer each is connected,
    /// registered under its handle and given to `complete`. Whatever fails is removed again and its result has no
    /// session. True when the device accepted the request, even if no session is left.
    bool start(StartResults& results, const Send& send, const Complete& complete = nullptr,
               Link link = Link::ByServerVersion) const;
    /// start() for one session: its handle, or kNoHandle.
    std::int32_t startOne(const SendStart& send, const Complete& complete = nullptr,
                          Link link = Link::ByServerVersion) const;
    /// start() for a session that is gone again when the turn ends. The outcome of `run` becomes the last error.
    bool transfer(const SendStart& send, const Run& run, Link link = Link::ByServerVersion) const;
    /// request() for the start of something that has no session: a new handle of that kind, or kNoHandle.
    std::int32_t open(SessionKind kind, const Send& send) const;
    /// For a stop: sendOnly(), except that on a thread that reads a device's answers it does not wait for the turn
    /// (Turns::stopInTurnOrHandOver).
    bool stopping(const Send& stop) const;
    /// Sends a stop request. Sent or not, the handles and their sessions are gone, and their callbacks have ended.
    bool stop(const Handles& handles, const Send& send) const;
    /// For a lease on handles, at the end of a stop of its own: a session of theirs that no logged-in device holds any
    /// more is ended, and its callbacks are waited for. The device may have been found logging out, or reconnecting,
    /// or not at all; or another thread may be ending the session already. Hold no lock.
    void settle(const Handles& handles) const;

    /// For a call that sends nothing: `operation`, in the device's turn, so that it comes wholly before or after any
    /// request, such as one that stops or restarts the session it works on. A host callback on the thread that reads
    /// the device's answers gets `failure` and last error U7_ERR_BUSY instead of waiting while another call has the
    /// turn.
    template <class Result, class Operation>
    Result inTurn(Result failure, Operation operation) const {
        if (!m_session) {
            return failure;
        }
        CCAPControlSession& device = *m_session;
        if (!device.turns().takeTurn(Turns::OnlyIfFree::OnAnyReader)) {
            return failWith(U7_ERR_BUSY, failure);
        }
        const Turns::Turn turn(device.turns(), std::adopt_lock);
        return operation();
    }

    /// For a call that holds a Turn of its own across several requests: true for Done, else the last error is set.
    bool succeeded(CCAPControlSession::Outcome outcome) const;
    /// False, with last error U7_ERR_BUSY, on the thread that reads the device's answers, where a call that awaits
    /// one would wait for itself (`Turns::readsOwnAnswers`). Every operation above that asks the device
    /// checks it.
    bool mayAwaitAnswer() const;

private:
    DeviceLease(ControlSessionPtr session, Use use, std::optional<SessionKind> kind = std::nullopt);

    bool complete(StartResult& result, const Complete& step) const;

    ControlSessionPtr m_session;
    Use m_use;
    std::optional<SessionKind> m_kind;  ///< of the handles that found the device
};

inline DeviceLease kplGetLockByUserId(std::int32_t userId, Use use = Use::Request) {
    return {userId, use};
}
