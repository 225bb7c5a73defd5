// Takes firmware. The upgrade is running (state 2) while chunks arrive, done (1) when the announced size has come, and
// failed (3) when the connection ends early or a chunk is out of order. Its progress is the share received.
#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "simulator/Service.h"

namespace sim {

class Firmware : public Service {
public:
    enum : int { kStart = 0x3014, kState = 0x3015, kProgress = 0x3016, kStop = 0x3017 };

    /// What the latest upgrade has brought so far.
    struct Upload {
        int state = 0;
        std::size_t announcedSize = 0;
        std::string image;
        std::vector<std::size_t> chunkSizes;
    };

    explicit Firmware(Recorder& recorder);

    /// Makes the recorder a slow reader: it rests that long before each 64 KiB.
    void setPace(std::chrono::milliseconds rest) { m_rest = rest; }
    /// While held, it reads nothing more.
    void hold(bool held) { m_held = held; }

    Upload upload() const;

private:
    bool receive(Connection& link, Upload& upload);
    bool takeBreath(Connection& link) const;

    std::atomic<std::chrono::milliseconds> m_rest{};
    std::atomic<bool> m_held{false};

    mutable std::mutex m_mutex;  ///< Also guards every Upload.
    std::shared_ptr<Upload> m_latest = std::make_shared<Upload>();
};

}  // namespace sim
