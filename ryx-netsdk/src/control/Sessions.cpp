// The device's data sessions: entering, connecting and ending them.

#include "control/CCAPControlSession.h"

namespace {

// From the control port.
constexpr int kLivePortOffset = 1;
constexpr int kDataPortOffset = 2;

}  // namespace

bool CCAPControlSession::enterSession(const DataSessionPtr& session) {
    if (sessionLimit(session->kind()) == 1) {
        removeSessions(session->kind());
    }
    if (!m_sessions.insert(session)) {
        stopSession(session);
        return false;
    }
    if (m_gate.isClosed()) {
        session->retire();
    }
    return true;
}

void CCAPControlSession::stopSession(const DataSessionPtr& session) {
    session->retire();
    if (m_turns.held()) {
        // Its callback may be waiting for the turn that this thread holds.
        m_turns.assertTurn();
        m_stoppedInTurn.push_back(session);
    } else {
        session->finish();
    }
}

void CCAPControlSession::unlinkSessions(SessionKind kind) {
    for (const DataSessionPtr& session : m_sessions.all(kind)) {
        session->ShutDown();
    }
}

void CCAPControlSession::removeSessions(const SessionTable::Filter& filter) {
    const SessionTable::Sessions sessions = m_sessions.take(filter);
    // All wind down together, before the first is waited for.
    for (const DataSessionPtr& session : sessions) {
        session->retire();
    }
    for (const DataSessionPtr& session : sessions) {
        stopSession(session);
    }
}

ConnectionPtr CCAPControlSession::LinkByTCP(bool forLiveStream, int timeoutMs) const {
    const auto connection = std::make_shared<Connection>();
    const auto port = static_cast<std::uint16_t>(m_port + (forLiveStream ? kLivePortOffset : kDataPortOffset));
    connection->ConnectRemoteServer(GetDVRIPV4(), port, timeoutMs);
    return connection;
}

CCAPControlSession::Outcome CCAPControlSession::exchangeStart(StartResults& results, const Send& send, Link link,
                                                              std::uint32_t waitMs) {
    const bool linkFirst = link == Link::ByServerVersion && GetServerVersion() == 0;
    const auto linkAll = [&] {
        for (StartResult& result : results) {
            const bool live = result.session && result.session->kind() == SessionKind::Media;
            result.connection = result.wantsConnection ? LinkByTCP(live, result.linkWaitMs.value_or(kLinkWaitMs))
                                                       : std::make_shared<Connection>();
        }
        return true;
    };
    const Outcome outcome = exchange([&] { return send() && (!linkFirst || linkAll()); }, waitMs);
    if (outcome == Outcome::Done && !linkFirst) {
        linkAll();
    }
    return outcome;
}
