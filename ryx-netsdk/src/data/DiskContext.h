// The root of the dated recordings, and the disk manager, which makes room by deleting the oldest of them. It deletes
// only files that this process has finished since the root was last set. Any thread may call anything.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "ThreadSafety.h"
#include "data/Worker.h"

class DiskContext {
public:
    /// Puts a new context, with its manager running, in the place of the present one.
    static void open(std::string firstRoot, std::string secondRoot);
    static void close();

    DiskContext(std::string firstRoot, std::string secondRoot);

    const std::string& firstRoot() const { return m_firstRoot; }
    const std::string& secondRoot() const { return m_secondRoot; }

    /// The file may be deleted from now on.
    void addFinished(std::string path);

private:
    void kplDiskManagerThread();
    /// Takes the oldest file whose own disk is short of room off the list. Empty if there is none, or if a file that
    /// has gone was found before it, and dropped.
    std::string takeOldestOnShortDisk();

    const std::string m_firstRoot;
    const std::string m_secondRoot;
    StdMutex m_mutex;
    std::deque<std::string> m_finished GUARDED_BY(m_mutex);
    Worker m_manager;
};

/// Null until a root is set, and after the last Cleanup.
std::shared_ptr<DiskContext> kpl_vexo_get_diskcontent();
