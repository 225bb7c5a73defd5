// A scratch folder that can stand for a partition, whose path has to fit into 31 characters.
#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "support/Files.h"

namespace test {

/// Reached through a descriptor, so the path is short wherever temporary folders lie. Child processes inherit it.
class MountDir {
public:
    ~MountDir() { ::close(m_descriptor); }

    std::string path() const { return "/proc/self/fd/" + std::to_string(m_descriptor); }
    std::string operator/(const std::string& name) const { return path() + '/' + name; }

    /// Makes the folder read-only for this process alone, which must have no other thread, and only while it runs.
    /// False when the system offers it no mount namespace.
    bool makeReadOnly() const {
        const char* folder = m_dir.path().c_str();
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(folder, folder, nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            return false;
        }
        // The descriptor still leads to the writable mount that it was opened on.
        const int view = ::open(folder, O_PATH | O_DIRECTORY);
        const bool moved = view >= 0 && ::dup2(view, m_descriptor) == m_descriptor;
        ::close(view);
        return moved;
    }

    /// Makes the folder writable again in this process's view, after `makeReadOnly`.
    bool makeWritable() const {
        return ::mount(nullptr, m_dir.path().c_str(), nullptr, MS_REMOUNT | MS_BIND, nullptr) == 0;
    }

private:
    const TempDir m_dir;
    const int m_descriptor = ::open(m_dir.path().c_str(), O_PATH | O_DIRECTORY);
};

}  // namespace test
