// A scratch folder that can stand for a partition, whose path has to fit into 31 characters.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "support/Files.h"

namespace test {

/// Reached through a descriptor, so the path is short wherever temporary folders lie. Child processes inherit it.
class MountDir {
public:
    ~MountDir() { ::close(m_descriptor); }

    std::string path() const { return "/proc/self/fd/" + std::to_string(m_descriptor); }
    std::string operator/(const std::string& name) const { return path() + '/' + name; }

private:
    const TempDir m_dir;
    const int m_descriptor = ::open(m_dir.path().c_str(), O_PATH | O_DIRECTORY);
};

}  // namespace test
