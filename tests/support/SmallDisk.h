// A real file system with little room, for writers that must fail whole when a disk fills up.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <string>

#include "support/Files.h"

namespace test {

/// A tmpfs of `bytes` mounted on a scratch folder while the object lives; every thread and child process sees it.
/// Mounting needs the right to mount: without it mounted() is false and the folder is an ordinary one.
class SmallDisk {
public:
    explicit SmallDisk(std::size_t bytes) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        m_mounted = ::mount("tmpfs", m_dir.path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (m_mounted) {
            ::umount2(m_dir.path().c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return m_mounted; }
    const std::filesystem::path& path() const { return m_dir.path(); }
    std::string operator/(const std::string& name) const { return m_dir / name; }

    /// Takes what room is left into a file of that name, so that the next byte written anywhere on the disk fails.
    void fill(const std::string& name = ".filler") const {
        const int descriptor = ::open((m_dir / name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        static const char kBlock[4096] = {};
        for (std::size_t size = sizeof kBlock; size > 0;) {
            if (::write(descriptor, kBlock, size) <= 0) {
                size /= 2;
            }
        }
        ::close(descriptor);
    }

private:
    const TempDir m_dir;
    bool m_mounted = false;
};

}  // namespace test
