/*
 * Answers requests to start and stop live video, and feeds the live connections that follow. A
 * start request settles each stream's handle at once and, unless its transport bits are set,
 * claims a connection for it; the claimed handler later runs the source that was current at the
 * request. One mutex guards the source, the handles, the refusals and the table of open streams,
 * and it is free while a source sends.
 */
#include "simulator/LiveStreams.h"

#include <algorithm>
#include <chrono>

#include "simulator/Recorder.h"

namespace sim {
namespace {

using namespace std::chrono;

constexpr int kRefused = -1;
constexpr std::uint32_t kTransportBits = 0x0FFFFFFF;

constexpr int kKeyFrame = 1;
constexpr int kDependentFrame = 9;
constexpr int kFramesPerSecond = 25;

// The header takes 36 bytes, so a key frame comes to 8036 bytes and a dependent one to 836; either
// fits into one packet of the default size.
std::string madeUpFrame(int type, std::uint32_t sequence) {
    constexpr std::uint32_t kWidth = 704;
    constexpr std::uint32_t kHeight = 576;
    constexpr std::uint32_t kH264 = 1;
    const std::string data(type == kKeyFrame ? 8000 : 800, 'v');
    const auto now = system_clock::now().time_since_epoch();
    return std::string(kEndCode) + le32(type) + le32(sequence) + le32(duration_cast<seconds>(now).count()) +
           le32(duration_cast<microseconds>(now % 1s).count()) + le32(data.size()) + le32(kHeight << 16 | kWidth) +
           le32(kH264) + le32(0) + data;
}

void sendMadeUpVideo(int /*channel*/, Connection& connection) {
    std::uint32_t sequence = 0;
    do {
        const int type = sequence % kFramesPerSecond == 0 ? kKeyFrame : kDependentFrame;
        connection.send(livePackets(type, madeUpFrame(type, sequence++)));
    } while (connection.pause(1000ms / kFramesPerSecond));
}

}  // namespace

LiveStreams::LiveStreams(Recorder& recorder) : m_source(sendMadeUpVideo) {
    recorder.on(kStart, [this](Exchange& exchange) { start(exchange); });
    recorder.on(kStop, [this](Exchange& exchange) { stop(exchange); });
}

void LiveStreams::setSource(Source source) {
    const std::lock_guard lock(m_mutex);
    m_source = std::move(source);
}

void LiveStreams::refuse(int channel, int handle) {
    const std::lock_guard lock(m_mutex);
    m_refusals[channel] = handle;
    const auto [first, last] = m_streaming.equal_range(channel);
    for (auto stream = first; stream != last; ++stream) {
        stream->second->close();
    }
}

void LiveStreams::start(Exchange& exchange) {
    const std::lock_guard lock(m_mutex);
    int index = 0;
    for (const Element& stream : exchange.request.children) {
        const int channel = stream.number("C");
        const auto refusal = m_refusals.find(channel);
        const bool accepted =
            channel >= 0 && channel < exchange.recorder.options().channels && refusal == m_refusals.end();
        const int refused = refusal == m_refusals.end() ? kRefused : refusal->second;
        if (accepted) {
            m_running.insert(m_nextHandle);
        }
        // Only an accepted stream uses up a handle: when the second of three is refused, a first
        // answer reads A0=100, A1=-1, A2=101.
        exchange.parameters().set("A" + std::to_string(index++), accepted ? m_nextHandle++ : refused);
        if ((stream.number("M") & kTransportBits) != 0) {
            continue;
        }
        // The client connects for a refused stream too.
        exchange.claim(Port::Live, [this, source = m_source, channel, accepted](Connection& connection) {
            if (!accepted) {
                return;
            }
            {
                // Registering and looking for a refusal under one lock leaves no gap: an earlier
                // refuse() is seen here, and a later one finds the stream in the table and closes
                // it.
                const std::lock_guard lock(m_mutex);
                m_streaming.emplace(channel, &connection);
                if (m_refusals.count(channel) != 0) {
                    connection.close();
                }
            }
            source(channel, connection);
            connection.receiveAll();
            // The entry must go before the handler returns, since the table holds a bare pointer.
            // A channel may have several streams, hence the search by address.
            const std::lock_guard lock(m_mutex);
            const auto [first, last] = m_streaming.equal_range(channel);
            m_streaming.erase(
                std::find_if(first, last, [&](const auto& entry) { return entry.second == &connection; }));
        });
    }
}

// Each attribute's value is taken as a handle, whatever its name; an unknown one is ignored. No
// connection is closed here.
void LiveStreams::stop(const Exchange& exchange) {
    const std::lock_guard lock(m_mutex);
    for (const Element::Attribute& attribute : exchange.request.attributes) {
        m_running.erase(exchange.request.number(attribute.first));
    }
}

std::set<int> LiveStreams::running() const {
    const std::lock_guard lock(m_mutex);
    return m_running;
}

// The length field counts the payload and the closing check word: 100 bytes of payload give 104.
// Count and number have one byte each, which limits a frame to 255 packets.
std::string livePacket(int frameType, int count, int number, std::size_t frameSize, std::string_view payload) {
    const std::string checkWord = le32(0xC4EC0000 + number);
    std::string packet{static_cast<char>(frameType), static_cast<char>(count), static_cast<char>(number), '\0'};
    packet += checkWord + le32(frameSize) + le32(payload.size() + checkWord.size());
    return packet.append(payload) + checkWord;
}

// Rounds up: 70000 bytes make packets of 32768, 32768 and 4464. An empty frame makes none, and
// payloadSize must not be 0.
std::string livePackets(int frameType, std::string_view frame, std::size_t payloadSize) {
    const int count = static_cast<int>((frame.size() + payloadSize - 1) / payloadSize);
    std::string packets;
    for (int i = 0; i < count; ++i) {
        packets += livePacket(frameType, count, i + 1, frame.size(), frame.substr(i * payloadSize, payloadSize));
    }
    return packets;
}

}  // namespace sim
