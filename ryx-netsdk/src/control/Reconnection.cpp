// A lost connection: telling the host, logging in again, and restarting the sessions that outlast it.

#include "ScopeEnd.h"
#include "codec/CCAPStructureWrapper.h"
#include "control/CCAPControlSession.h"
#include "data/Log.h"

namespace {

using namespace std::chrono_literals;

constexpr std::uint32_t kRestartWaitMs = 5000;
constexpr int kRestartsPerConnection = 2;
constexpr auto kQueueRetryPause = 40ms;

bool isRestartable(const DataSession& session) {
    return outlastsLoss(session.kind());
}

}  // namespace

void CCAPControlSession::giveUp() {
    if (m_gate.isClosed()) {
        return;
    }
    const int missed = m_missedPasses;
    SESSION_LOG("[U7-Client] [%s:%08d:%s] ctrlsession[0x%x] keepalive[%d] timeout\n", m_userId, missed);
    UnLinkMediaSessions();
    UnLinkAlarmSessions();
    while (!SendReconnectMsg(Event::ReconnectControl)) {
        SESSION_LOG("[U7-Client] [%s:%08d:%s] ctrlsession[0x%x] keepalive[%d] send reconnect failed\n", m_userId,
                    missed);
        if (!Worker::pause(kQueueRetryPause)) {
            return;
        }
    }
    resetReconnectCounters();
    SESSION_LOG("[U7-Client] [%s:%08d:%s] ctrlsession[0x%x] keepalive[%d] send reconnect succ\n", m_userId, missed);
}

// A host that ends the thread that reads a login's answers ends that login's work, as ending a stream's thread ends
// the stream's: a new login would give it a reader again.
bool CCAPControlSession::restores() const {
    return g_bVexoClientEnableRecon && !m_readerEnded;
}

bool CCAPControlSession::SendReconnectMsg(Event message) {
    // A device that accepts each login and then hangs up must not be stormed.
    const std::chrono::milliseconds pause(m_nextReconnect.RemainingMs());
    if (!g_SessionPool.add({message, m_userId, kNoHandle}, pause)) {
        return false;
    }
    ExceptionCallBack();
    return true;
}

void CCAPControlSession::report(VEXO_EXCEPTION_TYPE type) {
    m_gate.call(g_lpVexoClientExceptionCallBack, type, m_userId, 0);
}

void CCAPControlSession::report(VEXO_EXCEPTION_TYPE type, DataSession& session) {
    session.callHost(g_lpVexoClientExceptionCallBack, type, m_userId, session.handle());
}

void CCAPControlSession::ExceptionCallBack() {
    report(VEXO_EXCEPTION_CONTROL_LOST);
    report(VEXO_EXCEPTION_CONTROL_RECONNECTING);
    for (const DataSessionPtr& session : m_sessions.all(SessionKind::Alarm)) {
        report(VEXO_EXCEPTION_ALARM_LOST, *session);
        report(VEXO_EXCEPTION_ALARM_RECONNECTING, *session);
    }
    for (const SessionKind kind : {SessionKind::PlayBack, SessionKind::PlayBackV2, SessionKind::Voice}) {
        for (const DataSessionPtr& session : m_sessions.all(kind)) {
            report(kind == SessionKind::Voice ? VEXO_EXCEPTION_VOICE_LOST : VEXO_EXCEPTION_PLAYBACK_LOST, *session);
        }
    }
}

void CCAPControlSession::OnDisconnectControlSession() {
    const Turns::Turn turn(m_turns);
    OnSendPacket_LogoutReq();
}

bool CCAPControlSession::OnReconnectControlSession() {
    if (!restores()) {
        return true;
    }
    StopThread();
    m_nextReconnect = Deadline(kReconnectPauseMs);
    resetReconnectCounters();
    for (const DataSessionPtr& session : m_sessions.select(isRestartable)) {
        session->StopThread();
    }
    // The host may have logged out on hearing of the loss.
    if (m_gate.isClosed()) {
        return true;
    }
    if (!OnConnect(kLinkWaitMs)) {
        SESSION_LOG("[U7-Client] [%s:%08d:%s] reconnect ctrlsession[0x%x] connect failed\n", m_userId);
        return false;
    }
    std::string userName, password;
    {
        const Turns::Turn turn(m_turns);
        userName = GetUserName();
        password = GetPassword();
    }
    VEXO_NET_DVR_DEVICEINFO info;
    const Outcome outcome = logIn(userName.c_str(), password.c_str(), &info, m_withPlayBackThread, kRestartWaitMs);
    if (outcome == Outcome::NotSent) {
        SESSION_LOG("[U7-Client] [%s:%08d:%s] reconnect ctrlsession[0x%x] send loginReq failed\n", m_userId);
    } else if (outcome == Outcome::Failed) {
        SESSION_LOG("[U7-Client] [%s:%08d:%s] reconnect ctrlsession[0x%x] get resultcode[%d]\n", m_userId,
                    GetResultCode());
    }
    if (outcome != Outcome::Done) {
        StopThread();
        return false;
    }
    confirmLogin();
    SESSION_LOG("[U7-Client] [%s:%08d:%s] reconnect ctrlsession[0x%x] login ok\n", m_userId);
    for (const DataSessionPtr& session : m_sessions.all(SessionKind::Alarm)) {
        SendReconnectAlarmMsg(session->handle());
    }
    for (const DataSessionPtr& session : m_sessions.all(SessionKind::Media)) {
        SendReconnectMediaMsg(session->handle());
    }
    report(VEXO_EXCEPTION_CONTROL_RESTORED);
    return true;
}

bool CCAPControlSession::restartSession(std::int32_t handle, const RestartSteps& steps) {
    StartResults results(1);
    StartResult& result = results.front();
    result.session = m_sessions.find(handle);
    if (!restores() || !result.session) {
        return true;
    }
    DataSession& session = *result.session;
    const auto log = [&](const char* line) { SESSION_LOG(line, m_userId, handle, GetResultCode()); };
    {
        // A host may end this thread as it hears of the restart, before anything has changed: then the thread that
        // takes its place restarts the session.
        ScopeEnd unheard([&] { queueRestart(session); });
        report(steps.lost, session);
        report(steps.reconnecting, session);
        unheard.dismiss();
    }
    session.StopThread();
    ++session.reconnectCounter;
    session.restartRefused = false;
    {
        // The host's stop takes a turn too, so it finds either the old device handle or the new one.
        const Turns::Turn turn(m_turns);
        if (session.isRetired()) {
            return true;
        }
        const std::int32_t oldRemoteHandle = session.remoteHandle();
        session.setRemoteHandle(kNoHandle);
        const Send send = [&] { return steps.send(oldRemoteHandle, results); };
        const Outcome outcome = exchangeStart(results, send, Link::ByServerVersion, kRestartWaitMs);
        // From here on the control connection has carried the device's answer, whatever it says of the session.
        session.restartRefused = outcome != Outcome::NotSent && GetResultCode() != codec::kNoResultCode;
        if (outcome != Outcome::Done) {
            log(outcome == Outcome::NotSent ? steps.notSentLog : steps.refusedLog);
            return false;
        }
        // A refusal leaves no number of the device's that a later stop could send.
        if (result.remoteHandle >= 0) {
            session.setRemoteHandle(result.remoteHandle);
        }
    }
    log(steps.answeredLog);
    const bool linked = result.connection->isUp() || !result.wantsConnection;
    if (linked) {
        session.SetSocket(result.connection);
    }
    if (!linked || !steps.resume(result) || session.isRetired()) {
        log(steps.failedLog);
        session.StopThread();
        return session.isRetired();
    }
    session.reconnectCounter = 0;
    session.restartRefused = false;
    session.newLoginTried = false;
    log(steps.restoredLog);
    report(steps.restored, session);
    return true;
}

void CCAPControlSession::queueRestart(const DataSession& session) {
    // Not at once: a host that ends every such thread must not have them made as fast as they can be.
    const Event restart = session.kind() == SessionKind::Alarm ? Event::RestartAlarm : Event::RestartMedia;
    g_SessionPool.add({restart, m_userId, session.handle()}, std::chrono::milliseconds(kReconnectPauseMs));
}

CCAPControlSession::Retry CCAPControlSession::afterFailedRestart(std::int32_t handle) {
    const DataSessionPtr session = m_sessions.find(handle);
    if (!IsValidSocket()) {
        return Retry::AfterNewLogin;
    }
    if (!session) {
        return Retry::Now;
    }
    // The device answers, and will not have this session. A new login may mend that, once; but it ends every session
    // that does not outlast a loss, so it waits until there is none.
    const bool refused = session->restartRefused;
    if (refused && session->newLoginTried) {
        return Retry::Later;
    }
    if (session->reconnectCounter < kRestartsPerConnection) {
        return Retry::Now;
    }
    const auto endsWithALoss = [](const DataSession& other) { return !isRestartable(other) && !other.isRetired(); };
    if (refused && !m_sessions.select(endsWithALoss).empty()) {
        return Retry::Later;
    }
    if (refused) {
        session->newLoginTried = true;
    }
    return Retry::AfterNewLogin;
}

void CCAPControlSession::resetReconnectCounters() {
    for (const DataSessionPtr& session : m_sessions.select(isRestartable)) {
        session->reconnectCounter = 0;
    }
}
