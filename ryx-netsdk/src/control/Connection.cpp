// The control connection, the thread that reads it and keeps it alive, and the playback thread.

#include "ScopeEnd.h"
#include "control/Requests.h"

namespace {

using namespace std::chrono_literals;

constexpr int kFirstTransferTimeoutMs = 5000;
constexpr int kLaterTransferTimeoutMs = 3000;

constexpr int kPassMs = 1000;
constexpr int kPassesToHeartBeat = 5;
constexpr int kPassesToGiveUp = 10;
constexpr auto kRetryPause = 40ms;

}  // namespace

CCAPControlSession::CCAPControlSession()
    : m_turns(
          m_userId, [this] { return answersRead(); }, [this] { return endTurn(); }),
      m_expectedType(MessageType::kNone) {}

CCAPControlSession::~CCAPControlSession() = default;

bool CCAPControlSession::OnConnect(const char* host, std::uint16_t port, int timeoutMs) {
    if (!host || port == 0) {
        return failWith(U7_ERR_PARAMETER);
    }
    m_host = host;
    m_port = port;
    vexo_get_if_mac("eth0", m_clientMac);
    return connect(timeoutMs, kFirstTransferTimeoutMs);
}

bool CCAPControlSession::OnConnect(int timeoutMs) {
    return connect(timeoutMs, kLaterTransferTimeoutMs);
}

bool CCAPControlSession::connect(int timeoutMs, int transferTimeoutMs) {
    const auto connection = std::make_shared<Connection>();
    if (!connection->ConnectRemoteServer(GetDVRIPV4(), m_port, timeoutMs)) {
        return failWith(U7_ERR_CONNECT);
    }
    connection->SetSoKeepAlive(true);
    connection->SetKeepAlive();
    connection->SetSoRcvtimeo(transferTimeoutMs);
    connection->SetSoSndtimeo(transferTimeoutMs);
    connection->sendWithoutDelay();
    m_connection.reset(connection);
    return true;
}

void CCAPControlSession::StartThread(bool withPlayBackThread) {
    {
        const LockGuard lock(m_eventLock);
        m_linkDown = false;
    }
    m_withPlayBackThread = withPlayBackThread;
    m_serverVersion = 0;
    m_playBackVersion = 0;
    UpdateHeartBeatTime();
    UpdateKeepAlive();
    const auto MainThread = [self = shared_from_this()] { self->MainProc(); };
    SESSION_LOG("[U7-Client] [%s:%d:%s] Create MainThread[0x%x]\n", m_receiveThread.start(MainThread));
    if (withPlayBackThread) {
        const auto PlayBackThread = [self = shared_from_this()] { self->PlayBackProc(); };
        SESSION_LOG("[U7-Client] [%s:%d:%s] Create PlayBackThread[0x%x]\n", m_playBackThread.start(PlayBackThread));
    }
}

void CCAPControlSession::StopThread() {
    SetLoginOK(false);
    // What a stop or a logout has handed over goes out first, while the receive thread still reads the answer that
    // the turn's holder may be waiting for; once it stops, it shuts the connection.
    m_turns.stopPostman();
    m_receiveThread.requestStop();
    m_playBackThread.requestStop();
    m_connection.reset();
    wakePlayBackThread();
    SetCanRecv(false);
    // The receive thread may be naming the sessions in its loss report, so they go after it.
    m_receiveThread.stop();
    removeSessions([](const DataSession& session) { return !outlastsLoss(session.kind()); });
    m_playBackThread.stop();
    m_formatHandle = kNoHandle;
    m_serialHandle = kNoHandle;
    SetFirstLoginFlag(true);
}

void CCAPControlSession::close() {
    StopThread();
    RemoveMediaSessions();
    RemoveAlarmSessions();
}

void CCAPControlSession::setAndNotify(std::atomic<bool>& flag, bool on) {
    const LockGuard lock(m_eventLock);
    flag = on;
    PostSingal();
}

void CCAPControlSession::PlayBackProc() {
    m_playBackPoller.run([this] { return m_sessions.all(SessionKind::PlayBack); }, &DataSession::OnDetectTime);
}

void CCAPControlSession::MainProc() {
    m_turns.readOnThisThread();
    m_answerReader.enter();
    const ConnectionPtr connection = m_connection.get();
    // However the thread ends, even by a callback that ends it: nobody waits for an answer that no thread will read,
    // and the platform line does not wait for this thread.
    ScopeEnd reading([&] { stopReading(*connection); });
    // A callback that ends this thread while it reads leaves the login without a reader for good.
    ScopeEnd endedByHost([this] { m_readerEnded = true; });
    FrameReader frames(kMaxFrame);
    UniqueLock lock(m_eventLock);
    while (!m_event.wait_for(lock, kRetryPause, [&] { return IsCanRecv() || !Worker::shouldRun(); })) {
        SESSION_LOG("[U7-Client] [%s:%08d:%s] ctrlsession[0x%x] recvdata[%d]\n", m_userId, 0);
    }
    lock.unlock();

    try {
        while (Worker::shouldRun() && OnTimeOut() && receivePass(*connection, frames)) {
        }
    } catch (const std::bad_alloc&) {
        SESSION_LOG("[U7-Client] [%s:%08d:%s] ctrlsession[0x%x] out of memory\n", m_userId);
    }
    endedByHost.dismiss();
    reading.runNow();

    lock.lock();
    // A login that is still under way may yet succeed with the answer that it has; only then is there a loss.
    m_event.wait(lock, [&] { return !m_firstLogin || !Worker::shouldRun(); });
    lock.unlock();
    if (Worker::shouldRun() && IsValidLogin()) {
        giveUp();
    }
}

void CCAPControlSession::stopReading(Connection& connection) {
    {
        const LockGuard lock(m_eventLock);
        m_linkDown = true;
        m_answerReader.leave();
        PostSingal();
    }
    m_turns.dropPlatformMessages();
    // A stop or a logout that the platform callback handed over before it ended this thread waits for no answer:
    // it still goes out, once the call that has the turn has given up the answer that this thread would have read.
    // A stop of the thread by the SDK has sent it already, and may hold the turn.
    if (m_readerEnded) {
        m_turns.stopPostman();
    }
    // Requests fail at once from here on, as on any lost connection.
    connection.interrupt();
}

// False when the connection is of no more use.
bool CCAPControlSession::receivePass(Connection& connection, FrameReader& frames) {
    const Deadline pass(kPassMs);
    const Waker& platform = m_turns.platformWaker();
    while (!connection.CanReadUnlessWoken(platform.descriptor(), pass.RemainingMs())) {
        platform.clear();
        m_turns.deliverPlatformMessages();
        if (pass.Passed() || !connection.isUp()) {
            heartBeatIfDue(connection);
            return connection.isUp();
        }
    }
    const FrameReader::Status status = frames.receive(connection);
    switch (status) {
    case FrameReader::Status::Received:
        ExtractData(frames);
        UpdateKeepAlive();
        return true;
    case FrameReader::Status::NothingYet:
        return Worker::pause(kRetryPause);
    case FrameReader::Status::Overflow:
        SESSION_LOG("[U7-Client] [%s:%08d:%s] ctrlsession[0x%x] keepalive[%d] socket[%d]\n", m_userId,
                    m_missedPasses.load(), connection.Descriptor());
        return false;
    default:
        SESSION_LOG("[U7-Client] [%s:%08d:%s] ctrlsession[0x%x] recv[%d] socket[%d]\n", m_userId,
                    status == FrameReader::Status::Closed ? 0 : -1, connection.Descriptor());
        return false;
    }
}

// False when the device has been silent for too long. A login that awaits its answer, and a call, have time limits of
// their own. Every pass after the login's answer counts, even before the caller has taken that answer in.
bool CCAPControlSession::OnTimeOut() {
    return awaitsLoginAnswer() || GetOptCounter() != 0 || m_missedPasses++ < kPassesToGiveUp;
}

bool CCAPControlSession::awaitsLoginAnswer() const {
    const LockGuard lock(m_eventLock);
    return m_awaited && m_expectedType == MessageType::kLogin;
}

bool CCAPControlSession::answersRead() const {
    const LockGuard lock(m_eventLock);
    return !m_linkDown;
}

// This thread must never block here: whoever has the turn may be waiting for an answer that only it can read.
void CCAPControlSession::heartBeatIfDue(Connection& connection) {
    if (IsValidLogin() && ++m_idlePasses >= kPassesToHeartBeat && GetOptCounter() == 0 && connection.CanWrite(0) &&
        m_turns.TryCtrlLock(0)) {
        const Turns::Turn turn(m_turns, std::adopt_lock);
        OnSendPacket_HeartBeatReq();
    }
}
