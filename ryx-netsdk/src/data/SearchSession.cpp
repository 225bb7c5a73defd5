#include "data/SearchSession.h"

#include <algorithm>

#include "data/Transfer.h"

namespace {

// Beyond this the device is made to wait for the host, so that an endless result cannot use up the memory.
constexpr std::size_t kMaxQueuedBytes = 16 << 20;
constexpr std::chrono::milliseconds kFullQueuePause{40};

}  // namespace

U7_FIND_RESULT SearchSession::ReadNode(void* record) {
    if (!record) {
        return U7_FIND_FAILED;
    }
    const LockGuard lock(m_queueLock);
    if (m_queue.empty()) {
        return m_finished ? U7_FIND_FINISHED : U7_FIND_NOT_YET;
    }
    const auto end = m_queue.begin() + m_recordSize;
    std::copy(m_queue.begin(), end, static_cast<std::uint8_t*>(record));
    m_queue.erase(m_queue.begin(), end);
    return U7_FIND_FOUND;
}

void SearchSession::MainProc() {
    const ConnectionPtr link = connection();
    for (Bytes block; Worker::shouldRun();) {
        if (isQueueFull()) {
            Worker::pause(kFullQueuePause);
        } else if (!receiveBlock(*link, block)) {
            break;
        }
    }
    Close();
    const LockGuard lock(m_queueLock);
    m_finished = true;
}

bool SearchSession::receiveBlock(Connection& link, Bytes& block) {
    CapFrameHead head{};
    if (receiveExactly(link, &head, sizeof head) != U7_ERR_NONE || !head.isValid(m_maxBlock - kFrameCodeSize) ||
        head.length < m_recordSize) {
        return false;
    }
    block.resize(head.length);
    if (receiveExactly(link, block.data(), block.size()) != U7_ERR_NONE) {
        return false;
    }
    const std::size_t count = recordsIn(head, block.size() / m_recordSize);
    const LockGuard lock(m_queueLock);
    m_queue.insert(m_queue.end(), block.begin(), block.begin() + count * m_recordSize);
    return true;
}

bool SearchSession::isQueueFull() {
    const LockGuard lock(m_queueLock);
    return m_queue.size() >= kMaxQueuedBytes;
}
