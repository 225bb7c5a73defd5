// The recorder's live streams. Each channel that it has sends made-up video, 25 frames a second, until the client
// closes; a stream of any other channel is refused.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "simulator/Service.h"

namespace sim {

class LiveStreams : public Service {
public:
    static constexpr int kStart = 0x1003;
    static constexpr int kStop = 0x1004;
    /// The streams are given the handles from this one upwards, and none is used twice.
    static constexpr int kFirstHandle = 100;

    /// Sends one stream, of a channel counted from 0. The connection stays open afterwards.
    using Source = std::function<void(int channel, Connection&)>;

    explicit LiveStreams(Recorder& recorder);

    /// For the streams that start from now on.
    void setSource(Source source);
    /// Closes the connections of the streams of that channel, counted from 0, and from now on answers each start of
    /// it with `handle` in place of one of its own.
    void refuse(int channel, int handle);

    /// The handles of the streams that it has started and that no stop has named since: a recorder goes on sending a
    /// stream until it is told to stop it.
    std::set<int> running() const;

private:
    void start(Exchange& exchange);
    void stop(const Exchange& exchange);

    mutable std::mutex m_mutex;
    Source m_source;
    int m_nextHandle = kFirstHandle;
    std::set<int> m_running;
    std::map<int, int> m_refusals;                ///< by channel
    std::multimap<int, Connection*> m_streaming;  ///< by channel, while their handlers run
};

/// One packet of a live connection; `number` counts from 1.
std::string livePacket(int frameType, int count, int number, std::size_t frameSize, std::string_view payload);
/// A whole frame, cut into packets.
std::string livePackets(int frameType, std::string_view frame, std::size_t payloadSize = 32768);

}  // namespace sim
