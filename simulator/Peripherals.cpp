/*
 * Serves requests whose work happens on a data connection: a start handler claims one, and the
 * claimed handler then talks over it. Alarms and Decoder share state between those handlers and
 * their public methods under a mutex, while Intercom and Snapshots keep none.
 */
#include "simulator/Peripherals.h"

#include "simulator/Recorder.h"

namespace sim {
namespace {

using namespace std::string_literals;

constexpr std::uint32_t kCountedAlarm = 0x20;
constexpr std::size_t kAlarmerSize = 372;

void echo(Connection& link) {
    while (const auto audio = link.receiveFrame()) {
        link.send(frame(*audio));
    }
}

}  // namespace

Alarms::Alarms(Recorder& recorder) {
    const DataHandler holdOpen = [this](Connection& link) {
        std::unique_lock lock(m_mutex);
        m_channels.insert(&link);
        // Unlocked during the wait, or raise() would block until the client closes. The pointer is
        // erased before the handler returns, so raise() finds only channels whose handlers still
        // run.
        lock.unlock();
        link.receiveAll();
        lock.lock();
        m_channels.erase(&link);
    };
    recorder.on(kStart, [holdOpen](Exchange& exchange) { exchange.claim(Port::Data, holdOpen); });
}

// The lock is held across the sends, so that no channel's handler can return and leave a stale
// pointer. Every open channel is tried, and one success makes the result true.
bool Alarms::raise(int command, const std::string& info) {
    const std::string alarm = le32(command) + std::string(kAlarmerSize, '\0') + le32(info.size()) + info;
    const std::lock_guard lock(m_mutex);
    bool sent = false;
    for (Connection* channel : m_channels) {
        sent |= channel->isOpen() && channel->send(frame(alarm, kCountedAlarm));
    }
    return sent;
}

Intercom::Intercom(Recorder& recorder) {
    for (const int start : {kStart, kStartMR}) {
        recorder.on(start, [](Exchange& exchange) { exchange.claim(Port::Data, echo); });
    }
}

Snapshots::Snapshots(Recorder& recorder) {
    recorder.on(kCapture, [](Exchange& exchange) {
        exchange.claim(Port::Data, [](Connection& link) { link.send(frame(picture())); });
    });
}

// An 8 by 8 JPEG with one component. The s suffix matters: without it a literal would end at its
// first zero byte. The scan's last byte, 3F, is the picture: one bit for no change in brightness,
// one for the end of the block, the rest padding.
std::string Snapshots::picture() {
    const std::string quantisation = "\xFF\xDB\x00\x43\x00"s + std::string(64, '\x01');
    const std::string oneGreyBlock = "\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00"s;
    const std::string oneCode = '\x01' + std::string(16, '\0');
    const std::string codeTables = "\xFF\xC4\x00\x14\x00"s + oneCode + "\xFF\xC4\x00\x14\x10"s + oneCode;
    const std::string scan = "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F"s;
    return "\xFF\xD8" + quantisation + oneGreyBlock + codeTables + scan + "\xFF\xD9";
}

Decoder::Decoder(Recorder& recorder) {
    recorder.on(kLogo, [this](Exchange& exchange) {
        exchange.claim(Port::Data, [this](Connection& link) { takeFrame(link); });
    });
    recorder.on(kStartDecode, [this](Exchange& exchange) {
        exchange.claim(Port::Data, [this](Connection& link) {
            while (takeFrame(link)) {
            }
        });
        const std::lock_guard lock(m_mutex);
        exchange.parameters().set("A", m_nextDecode++);
    });
    recorder.on(kDecodeStatus, [](Exchange& exchange) { exchange.parameters().set("Status", 1); });
}

// Receives outside the lock, so that frames() need not wait for a client.
bool Decoder::takeFrame(Connection& link) {
    const auto payload = link.receiveFrame();
    if (payload) {
        const std::lock_guard lock(m_mutex);
        m_frames.push_back(*payload);
    }
    return payload.has_value();
}

std::vector<std::string> Decoder::frames() const {
    const std::lock_guard lock(m_mutex);
    return m_frames;
}

}  // namespace sim
