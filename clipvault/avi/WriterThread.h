// The thread that moves frames from the rings of a partition's open recordings to its disk.
//
// They share it because they share the disk, and because waking a thread for each frame of each channel costs several
// times as much as writing the frame. Partitions do not share one, so a disk that hangs holds up no other.
#pragma once

#include <deque>

#include "base/Thread.h"

namespace vexo_clipvault {

class vexo_avi_writer;

class WriterThread {
public:
    int Start() { return m_thread.Start(this, kUntilWoken); }

    /// The writer's rings have blocks to write. Writers take turns, a block at a time.
    void Schedule(vexo_avi_writer& writer);
    /// Once this has returned, the thread leaves the writer alone.
    void Withdraw(const vexo_avi_writer& writer);

    int ThreadFunc();

private:
    void Enqueue(vexo_avi_writer& writer) REQUIRES(m_lock);

    CMutex m_lock;
    ConditionVariable m_turnOver;
    std::deque<vexo_avi_writer*> m_waiting GUARDED_BY(m_lock);
    vexo_avi_writer* m_active GUARDED_BY(m_lock) = nullptr;

    CThread<WriterThread> m_thread;
};

}  // namespace vexo_clipvault
