// A session that moves one thing on its thread and then ends by itself, while its owner waits.
//
// Set it up, SetSocket(), StartThread(), Wait2StopThread(), then read the outcome. Those calls belong to one thread;
// any other may call ShutDown() meanwhile.
#pragma once

#include "Semaphore.h"
#include "data/DataSession.h"
#include "data/Transfer.h"

class TransferSession : public DataSession {
public:
    using DataSession::DataSession;

    bool StartThread();
    /// Waits for the transfer to end by itself, then lets the connection go.
    void Wait2StopThread();
    /// Both of those, and then the outcome.
    U7_NET_DVR_ERROR run();

    /// U7_ERR_NONE only when everything was moved. U7_ERR_PARAMETER when the session was not set up.
    U7_NET_DVR_ERROR GetOutcome() const { return m_outcome; }

private:
    /// `link` has no descriptor when the connection could not be made.
    virtual U7_NET_DVR_ERROR Transfer(Connection& link) = 0;

    void MainProc() override;

    bool m_started = false;
    Semaphore m_ended{0};
    std::atomic<U7_NET_DVR_ERROR> m_outcome{U7_ERR_UNFINISHED};
};
