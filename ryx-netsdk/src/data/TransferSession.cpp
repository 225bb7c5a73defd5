#include "data/TransferSession.h"

#include <utility>

bool TransferSession::StartThread() {
    m_outcome = U7_ERR_UNFINISHED;
    m_started = DataSession::StartThread();
    return m_started;
}

void TransferSession::Wait2StopThread() {
    if (std::exchange(m_started, false)) {
        m_ended.Wait();
    }
    StopThread();
}

U7_NET_DVR_ERROR TransferSession::run() {
    StartThread();
    Wait2StopThread();
    return GetOutcome();
}

void TransferSession::MainProc() {
    try {
        m_outcome = Transfer(*connection());
    } catch (const std::bad_alloc&) {
        m_outcome = U7_ERR_ALLOCATION;
    }
    Close();
    m_ended.Post();
}
