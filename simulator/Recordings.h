// The recordings on the recorder's disks, to be searched, played back and downloaded. There are none until some are
// added.
//
// A download and a playback of several channels send at once; a single playback waits for its start command. They
// send as fast as the client reads. A download then closes its connection, while a playback stays open for a seek.
// With playback version 1 only the commands that ask something are answered.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "simulator/Service.h"

namespace sim {

class Recordings : public Service {
public:
    enum Type : int {
        kStartPlayBack = 0x1005,
        kControlPlayBack = 0x1006,
        kStopPlayBack = 0x1007,
        kStartDownload = 0x1008,
        kStopDownload = 0x1009,
        kStartSearch = 0x3000,
        kStopSearch = 0x3002,
        kStartGroup = 0x3042,  ///< the playback of several channels
        kStopGroup = 0x3043,
        kControlGroup = 0x3044,
    };

    /// What a search finds is the recording's name, filled up with zeros to this size.
    static constexpr std::size_t kFoundSize = 188;
    /// The recorder numbers searches, playbacks and downloads together, from here on.
    static constexpr int kFirstHandle = 100;

    explicit Recordings(Recorder& recorder);

    /// Each of `frames` begins with its 36-byte header, whose times give the recording's. `channel` counts from 0.
    /// Add a channel's recordings in the order of their times. Returns the recording's name.
    std::string add(int channel, std::vector<std::string> frames);

private:
    struct Recording;
    class Transfer;
    using Found = std::vector<std::shared_ptr<const Recording>>;

    Found find(const Element& span);
    void search(Exchange& exchange);
    int open(Exchange& exchange, const std::vector<Element>& spans);
    void openEach(Exchange& exchange);
    std::shared_ptr<Transfer> transferOf(int handle);
    void control(Exchange& exchange);
    void stop(Exchange& exchange);

    std::mutex m_mutex;
    Found m_recordings;
    std::map<int, std::shared_ptr<Transfer>> m_transfers;
    int m_nextHandle = kFirstHandle;
};

}  // namespace sim
