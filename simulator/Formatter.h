// Formats disks. Formats are numbered from 1, and each is half done at the first question and finished at the second.
// The disk, if the settings list it, has all its space free from the start.
#pragma once

#include <mutex>

#include "simulator/Service.h"

namespace sim {

class Formatter : public Service {
public:
    enum : int { kStart = 0x3003, kStatus = 0x3004, kStop = 0x3005 };

    explicit Formatter(Recorder& recorder);

private:
    std::mutex m_mutex;
    int m_formats = 0;
    int m_disk = 0;
    int m_percent = 0;
};

}  // namespace sim
