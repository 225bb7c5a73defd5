// What the log search and the record search share: a thread that receives blocks of packed records, and the queue from
// which the host takes them one by one.
#pragma once

#include <deque>

#include "ThreadSafety.h"
#include "data/CapFrame.h"
#include "data/DataSession.h"
#include "trellis/records/find.h"

/// Give it its connection, then StartThread(). The search ends when the connection does, or sends what is no block.
class SearchSession : public DataSession {
public:
    /// A block with room for more than `recordsPerBlock` records, or for none, ends the search.
    SearchSession(SessionKind kind, std::int32_t userId, std::size_t recordSize, std::size_t recordsPerBlock)
        : DataSession(kind, userId), m_recordSize(recordSize), m_maxBlock(recordSize * recordsPerBlock) {}

    /// Moves the oldest record to `record`, without waiting. Any thread may call.
    U7_FIND_RESULT ReadNode(void* record);

private:
    /// How many of the `whole` records of a block count, from the first on.
    virtual std::size_t recordsIn(const CapFrameHead& /*head*/, std::size_t whole) const { return whole; }

    void MainProc() override;
    bool receiveBlock(Connection& link, std::vector<std::uint8_t>& block);
    bool isQueueFull();

    const std::size_t m_recordSize;
    const std::size_t m_maxBlock;

    StdMutex m_queueLock;
    std::deque<std::uint8_t> m_queue GUARDED_BY(m_queueLock);  ///< whole records, back to back
    bool m_finished GUARDED_BY(m_queueLock) = false;
};
