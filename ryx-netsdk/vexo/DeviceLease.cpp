#include "vexo/DeviceLease.h"

namespace {

using Outcome = CCAPControlSession::Outcome;
using Turn = Turns::Turn;

constexpr int kBusyWaitMs = 2000;

// Removes the sessions of a start that has not kept them, however it ends.
class Rollback {
public:
    Rollback(CCAPControlSession& device, StartResults& results)
        : m_device(device), m_results(results), m_kept(results.size()) {}

    ~Rollback() {
        for (std::size_t i = 0; i < m_results.size(); ++i) {
            if (!m_kept[i]) {
                unregisterHandles(m_device.userId(), {m_results[i].handle()});
                m_device.removeSession(m_results[i].handle());
                m_results[i].session = nullptr;
                m_results[i].connection = nullptr;
            }
        }
    }

    void keep(std::size_t index) { m_kept[index] = true; }

private:
    CCAPControlSession& m_device;
    StartResults& m_results;
    std::vector<bool> m_kept;
};

}  // namespace

DeviceLease::DeviceLease(ControlSessionPtr session, Use use, std::optional<SessionKind> kind)
    : m_session(std::move(session)), m_use(use), m_kind(kind) {
    if (!m_session) {
        setLastError(U7_ERR_PARAMETER);
    } else if (m_use == Use::Request) {
        m_session->IncOptCounter();
    }
}

DeviceLease::~DeviceLease() {
    if (!m_session) {
        return;
    }
    if (m_use == Use::Request) {
        m_session->DecOptCounter();
    }
    kplReleaseLockByUserId(m_session->userId());
}

bool DeviceLease::succeeded(Outcome outcome) const {
    m_session->turns().assertTurn();
    return outcome == Outcome::NotSent ? failWith(m_session->sendError()) : outcome == Outcome::Done;
}

bool DeviceLease::mayAwaitAnswer() const {
    return !m_session->turns().readsOwnAnswers() || failWith(U7_ERR_BUSY);
}

bool DeviceLease::request(const Send& send, std::uint32_t waitMs) const {
    if (!m_session || !mayAwaitAnswer()) {
        return false;
    }
    const Turn turn(m_session->turns());
    return succeeded(m_session->exchange(send, waitMs));
}

bool DeviceLease::requestUnlessBusy(const Send& send) const {
    if (!m_session || !mayAwaitAnswer()) {
        return false;
    }
    if (!m_session->turns().TryCtrlLock(kBusyWaitMs)) {
        return failWith(U7_ERR_BUSY);
    }
    const Turn turn(m_session->turns(), std::adopt_lock);
    return succeeded(m_session->exchange(send));
}

bool DeviceLease::sendOnly(const Send& send) const {
    if (!m_session) {
        return false;
    }
    if (!m_session->turns().takeTurn(Turns::OnlyIfFree::OnItsReader)) {
        return failWith(U7_ERR_BUSY);
    }
    const Turn turn(m_session->turns(), std::adopt_lock);
    return send() || failWith(m_session->sendError());
}

bool DeviceLease::start(StartResults& results, const Send& send, const Complete& step, Link link) const {
    if (!m_session || !mayAwaitAnswer()) {
        return false;
    }
    const Turn turn(m_session->turns());
    Rollback rollback(*m_session, results);
    if (!succeeded(m_session->exchangeStart(results, send, link))) {
        return false;
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (complete(results[i], step)) {
            rollback.keep(i);
        }
    }
    m_session->wakePlayBackThread();
    return true;
}

std::int32_t DeviceLease::startOne(const SendStart& send, const Complete& step, Link link) const {
    StartResults results(1);
    const Send sendOne = [&] { return send(results[0]); };
    start(results, sendOne, step, link);
    return results[0].handle();
}

bool DeviceLease::transfer(const SendStart& send, const Run& run, Link link) const {
    bool moved = false;
    const Complete runAndDrop = [&](StartResult& result) {
        const U7_NET_DVR_ERROR outcome = run(result);
        setLastError(outcome);
        moved = outcome == U7_ERR_NONE;
        return false;
    };
    startOne(send, runAndDrop, link);
    return moved;
}

std::int32_t DeviceLease::open(SessionKind kind, const Send& send) const {
    if (!m_session || !mayAwaitAnswer()) {
        return kNoHandle;
    }
    const Turn turn(m_session->turns());
    if (!succeeded(m_session->exchange(send))) {
        return kNoHandle;
    }
    const std::int32_t handle = newHandle();
    registerHandle(m_session->userId(), kind, handle);
    return handle;
}

bool DeviceLease::complete(StartResult& result, const Complete& step) const {
    if (result.session) {
        // The handle comes first, because the session's first callback may already use it.
        registerHandle(m_session->userId(), result.session->kind(), result.handle());
        if (result.session->isRetired()) {
            return failWith(U7_ERR_SOCKET_CLOSED);
        }
        result.session->setRemoteHandle(result.remoteHandle);
        result.session->SetSocket(std::move(result.connection));
    }
    return !step || step(result);
}

bool DeviceLease::stopping(const Send& stop) const {
    return m_session && (m_session->turns().stopInTurnOrHandOver(stop) || failWith(U7_ERR_SEND));
}

bool DeviceLease::stop(const Handles& handles, const Send& send) const {
    const bool sent = stopping([&] {
        unregisterHandles(m_session->userId(), handles);
        const bool sent = send();
        for (const std::int32_t handle : handles) {
            m_session->removeSession(handle);
        }
        return sent;
    });
    settle(handles);
    return sent;
}

void DeviceLease::settle(const Handles& handles) const {
    for (const std::int32_t handle : handles) {
        const DataSessionPtr session = DataSession::existing(handle);
        // A session that a logged-in device still holds is not this stop's: the handles were not all of one device.
        if (session && m_kind == session->kind() && !isHandleHeld(*m_kind, handle)) {
            session->finish();
        }
    }
}
