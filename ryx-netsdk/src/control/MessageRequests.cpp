// Payloads between the host and the device that the SDK does not read.

#include <deque>
#include <optional>

#include "ScopeEnd.h"
#include "ThreadSafety.h"
#include "control/Requests.h"

namespace {

// The platform-callback lock, over the line below. Never destroyed, as a device may receive while the process exits.
StdMutex& g_lpVexoClientPlatformMutex = *new StdMutex;

}  // namespace

// The platform callbacks run one at a time, each on the receive thread of its device, and a device's in the order that
// they came. A receive thread never waits here for another device's callback: its message waits in line, and the
// thread reads on until it is woken to deliver it.
struct CCAPControlSession::PlatformLine {
    struct Message {
        CCAPControlSession* device;  ///< alive, since its receive thread drops its messages before it ends
        unsigned command;
        std::vector<unsigned char> payload;
    };

    /// Wakes the device whose message is next, should none be running.
    void wakeNext() REQUIRES(g_lpVexoClientPlatformMutex) {
        if (!deliverer && !line.empty()) {
            line.front().device->m_wake.wake();
        }
    }

    ConditionVariable done;
    std::deque<Message> line GUARDED_BY(g_lpVexoClientPlatformMutex);
    std::optional<std::thread::id> deliverer GUARDED_BY(g_lpVexoClientPlatformMutex);
    Holding delivering;
};

namespace {

// Never destroyed, as a device may receive while the process exits.
CCAPControlSession::PlatformLine& g_platformLine = *new CCAPControlSession::PlatformLine;

}  // namespace

void CCAPControlSession::SetPlatformCallBack(VEXO_PLATFORM_CALLBACK callback, std::uint32_t user) {
    PlatformLine& platform = g_platformLine;
    const Holding::Wait wait(platform.delivering);
    UniqueLock lock(g_lpVexoClientPlatformMutex);
    // The running callback may set one itself.
    platform.done.wait(lock, [&]() REQUIRES(g_lpVexoClientPlatformMutex) {
        return !platform.deliverer || *platform.deliverer == std::this_thread::get_id();
    });
    g_lpVexoClientPlatformCallBack.set(callback, user);
}

bool CCAPControlSession::OnSendPacket_SendMessageReq(int command, const std::uint8_t* data, std::uint32_t length) {
    // Its own copy, since it may be handed over, and built once the caller has taken the data back.
    std::vector<std::uint8_t> payload(data, data + length);
    return tell(MessageType::kSendMessage, [command, payload = std::move(payload)](TiXmlDocument& doc) {
        return Codec::CreateSendMessageReqXML(doc, kVersion0, command, payload.data(), payload.size()) != 0;
    });
}

// Nobody waits for this answer, so it is decoded on the receive thread.
void CCAPControlSession::OnReceivePacket_SendMessageRes(TiXmlHandle& message) {
    unsigned command = 0;
    unsigned char* payload = nullptr;
    unsigned size = 0;
    const bool decoded =
        Codec::XML2ResultCode(message) == 0 && Codec::XML2SendMessageRes(message, &command, &payload, &size);
    const std::unique_ptr<unsigned char, void (*)(void*)> owner(payload, vexo_free);
    if (decoded && size != 0) {
        {
            const LockGuard lock(g_lpVexoClientPlatformMutex);
            g_platformLine.line.push_back({this, command, {payload, payload + size}});
        }
        deliverPlatformMessages();
    }
}

void CCAPControlSession::deliverPlatformMessages() {
    PlatformLine& platform = g_platformLine;
    for (;;) {
        UniqueLock lock(g_lpVexoClientPlatformMutex);
        if (platform.deliverer || platform.line.empty() || platform.line.front().device != this) {
            return;
        }
        const PlatformLine::Message message = std::move(platform.line.front());
        platform.line.pop_front();
        platform.deliverer = std::this_thread::get_id();
        platform.delivering.enter();
        // Hands the line on however the callback ends, even by ending the thread.
        const ScopeEnd delivered([&] {
            const LockGuard handOn(g_lpVexoClientPlatformMutex);
            platform.delivering.leave();
            platform.deliverer.reset();
            platform.done.notify_all();
            platform.wakeNext();
        });
        lock.unlock();
        m_gate.call(g_lpVexoClientPlatformCallBack, m_userId, message.command,
                    const_cast<unsigned char*>(message.payload.data()), static_cast<unsigned>(message.payload.size()));
    }
}

void CCAPControlSession::dropPlatformMessages() {
    const LockGuard lock(g_lpVexoClientPlatformMutex);
    std::deque<PlatformLine::Message>& line = g_platformLine.line;
    line.erase(std::remove_if(line.begin(), line.end(), [&](const auto& message) { return message.device == this; }),
               line.end());
    g_platformLine.wakeNext();
}

bool CCAPControlSession::OnSendPacket_SendRemoteControlReq(std::uint32_t command, const std::uint8_t* data,
                                                           std::uint32_t length) {
    return tell(MessageType::kSendRemoteControl,
                builder(Codec::CreateSendRemoteControlReqXML, kVersion0, command, data, length));
}

bool CCAPControlSession::OnSendPacket_RecvRemoteControlReq(std::uint32_t command, const std::uint8_t* data,
                                                           std::uint32_t length, std::uint8_t* output,
                                                           std::uint32_t capacity, std::uint32_t* outputLength) {
    const auto OnReceivePacket_RecvRemoteControlRes = [=](TiXmlHandle& answer) {
        if (!Codec::XML2RecvRemoteControlRes(answer, output, capacity, outputLength)) {
            rejectAnswer(U7_ERR_BAD_DATA);
        }
    };
    return ask(MessageType::kRecvRemoteControl,
               builder(Codec::CreateRecvRemoteControlReqXML, kVersion0, command, data, length),
               OnReceivePacket_RecvRemoteControlRes);
}
