// The thread that moves frames from the rings of a partition's open recordings to its disk.
//
// They share it because they share the disk, and because waking a thread for each frame of each channel costs several
// times as much as writing the frame. Partitions do not share one, so a disk that hangs holds up no other.
#pragma once

#include <deque>
#include <vector>

#include "avi/PacketManager.h"
#include "base/Thread.h"

namespace vexo_clipvault {

/// What the thread serves: the rings of one open recording, which a file writer empties onto its file.
class RingDrain {
public:
    /// Writes what is due in the rings, up to a limit. Gives when the rest is due.
    virtual Due write_blocks() noexcept = 0;

protected:
    ~RingDrain() = default;
};

class WriterThread {
public:
    int Start() { return m_thread.Start(this, kUntilWoken); }

    /// The writer's rings have blocks due at `due`. Writers whose blocks are due take turns, a block at a time.
    void Schedule(RingDrain& writer, Instant due);
    /// Once this has returned, the thread leaves the writer alone.
    void Withdraw(const RingDrain& writer);

    int ThreadFunc();

private:
    struct Timed {
        RingDrain* writer;
        Instant due;
    };

    void Enqueue(RingDrain& writer, Instant due, Instant now) REQUIRES(m_lock);
    /// Moves the writers whose time has come to those that take turns, and gives the time of the next.
    Due TakeDue(Instant now) REQUIRES(m_lock);

    CMutex m_lock;
    ConditionVariable m_turnOver;
    std::deque<RingDrain*> m_waiting GUARDED_BY(m_lock);
    std::vector<Timed> m_timed GUARDED_BY(m_lock);  ///< each writer once, at its earliest time
    RingDrain* m_active GUARDED_BY(m_lock) = nullptr;

    CThread<WriterThread> m_thread;
};

}  // namespace vexo_clipvault
