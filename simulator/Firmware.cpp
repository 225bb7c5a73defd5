/*
 * Plays the receiving side of a firmware upload. A start request makes a new Upload the latest and
 * claims the data connection; the claimed handler fills that Upload chunk by chunk, while state
 * and progress requests read the latest one. All of them take m_mutex for each access, never while
 * waiting for the network.
 */
#include "simulator/Firmware.h"

#include <algorithm>

#include "simulator/Recorder.h"

namespace sim {
namespace {

enum State { kDone = 1, kRunning = 2, kFailed = 3 };

constexpr std::size_t kWordSize = 4;
constexpr std::size_t kReadSize = 64 * 1024;
constexpr std::size_t kPercent = 100;
constexpr std::chrono::milliseconds kHeldRest{5};

// 0 when the connection has ended.
std::size_t receiveWord(Connection& link) {
    const std::string bytes = link.receive(kWordSize);
    return bytes.size() == kWordSize ? fromLe32(bytes) : 0;
}

}  // namespace

Firmware::Firmware(Recorder& recorder) {
    recorder.on(kStart, [this](Exchange& exchange) {
        const std::lock_guard lock(m_mutex);
        m_latest = std::make_shared<Upload>();
        m_latest->state = kRunning;
        // The handler shares ownership of its own Upload, so a later start can replace m_latest
        // without the two uploads mixing.
        exchange.claim(Port::Data, [this, upload = m_latest](Connection& link) {
            // Runs without the lock, because receive takes the same mutex for each piece it
            // stores.
            const bool whole = receive(link, *upload);
            const std::lock_guard endLock(m_mutex);
            upload->state = whole ? kDone : kFailed;
        });
    });
    recorder.on(kState, [this](Exchange& exchange) {
        const std::lock_guard lock(m_mutex);
        exchange.parameters().set("ST", m_latest->state);
    });
    recorder.on(kProgress, [this](Exchange& exchange) {
        const std::lock_guard lock(m_mutex);
        // The maximum avoids a division by zero before the first chunk header. With 300 of 1000
        // bytes the share is 30.
        const std::size_t share = m_latest->image.size() * kPercent / std::max<std::size_t>(m_latest->announcedSize, 1);
        // Stays at 99 until the state is done, even when the last byte is already in.
        exchange.parameters().set("POS", m_latest->state == kDone ? kPercent : std::min(share, kPercent - 1));
    });
}

Firmware::Upload Firmware::upload() const {
    const std::lock_guard lock(m_mutex);
    return *m_latest;
}

bool Firmware::takeBreath(Connection& link) const {
    // pause fails once the connection ends, so a held upload does not loop forever.
    while (m_held && link.pause(kHeldRest)) {
    }
    return link.pause(m_rest);
}

bool Firmware::receive(Connection& link, Upload& upload) {
    std::size_t received = 0;
    for (std::size_t expected = 1;; ++expected) {
        const std::size_t size = receiveWord(link);
        const std::size_t number = receiveWord(link);
        const std::size_t length = receiveWord(link);
        // Chunks count from 1, so the 0 that receiveWord gives for an ended connection fails here
        // too. With a size of 100, a chunk of 60 may be followed by one of 40, but not of 50.
        if (number != expected || length == 0 || received + length > size) {
            return false;
        }
        {
            const std::lock_guard lock(m_mutex);
            upload.announcedSize = size;
            upload.chunkSizes.push_back(length);
        }
        for (const std::size_t end = received + length; received < end;) {
            const std::string bytes = takeBreath(link) ? link.receive(std::min(end - received, kReadSize)) : "";
            if (bytes.empty()) {
                return false;
            }
            received += bytes.size();
            const std::lock_guard lock(m_mutex);
            upload.image += bytes;
        }
        if (received == size) {
            return true;
        }
    }
}

}  // namespace sim
