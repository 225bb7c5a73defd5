// How fast the SDK takes live streams from a recorder that sends as fast as it can. The baseline is one thread for each
// stream that receives the same packets into a buffer and looks at none of them.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <stdexcept>
#include <thread>
#include <utility>

#include "Login.h"
#include "Measure.h"
#include "Report.h"
#include "data/Connection.h"
#include "simulator/LiveStreams.h"
#include "simulator/Recorder.h"
#include "support/Frames.h"
#include "support/Wait.h"
#include "trellis/sdk.h"

namespace {

using namespace std::chrono_literals;

constexpr int kStreams = 16;
constexpr int kMostStreams = 255;
constexpr auto kWarmUp = 200ms;
constexpr auto kSpan = 1s;

// One second of a 4 Mbit/s camera.
std::string groupOfPictures() {
    test::FrameSource camera(0);
    // One picture of 128 KiB and 24 of 16 KiB make 512 KiB, which is about 4 Mbit for the 25
    // pictures of a second.
    std::string packets = sim::livePackets(1, camera.video(1, std::string(128 << 10, 'k')).bytes());
    for (int i = 1; i < 25; ++i) {
        packets += sim::livePackets(9, camera.video(9, std::string(16 << 10, 'p')).bytes());
    }
    return packets;
}

void flood(sim::Connection& connection) {
    // Built once, by whichever stream comes first, so that later streams send the same bytes
    // without spending time on making them.
    static const std::string packets = groupOfPictures();
    // A send that fails is the only way out, so a stream lasts until its receiver goes away.
    while (connection.send(packets)) {
    }
}

// Aligned to the usual size of a cache line, so that threads counting for different streams do not
// slow each other down. The last buffer needs no atomic as long as one stream's callbacks do not
// overlap, since only count() touches it.
struct alignas(64) Tally {
    std::atomic<std::uint64_t> bytes{0};
    std::atomic<int> buffers{0};  ///< how often a frame was somewhere else than the one before
    const std::uint8_t* lastBuffer = nullptr;
};
using Tallies = std::deque<Tally>;

void count(std::int32_t /*handle*/, std::uint32_t type, std::uint8_t* frame, std::uint32_t size, void* user) {
    auto* tally = static_cast<Tally*>(user);
    if (type == VEXO_DATA_VIDEO) {
        // The exchange stores the new address and yields the old one. The first frame differs from
        // the initial null and counts as 1, so a stream that stays in one buffer ends at 1, while
        // frames at A, A, B, A give 3.
        tally->buffers += std::exchange(tally->lastBuffer, frame) != frame;
        tally->bytes += size;
    }
}

double sum(const Tallies& tallies) {
    double bytes = 0;
    for (const Tally& tally : tallies) {
        bytes += tally.bytes;
    }
    return bytes;
}

int countRunning(const Tallies& tallies) {
    const auto running = [&] {
        return std::count_if(tallies.begin(), tallies.end(), [](const Tally& tally) { return tally.bytes > 0; });
    };
    // When the wait gives up, the streams are counted afresh, so the caller learns how many did
    // deliver.
    return test::eventually([&] { return running() == static_cast<long>(tallies.size()); }) ? tallies.size()
                                                                                            : running();
}

struct Measurement {
    double bytesPerSecond;
    double heapGrowthKiB;
};

// Takes the difference between two readings while the streams keep running, so what arrived during
// start-up and warm-up stays out of the rate.
Measurement measure(const Tallies& tallies) {
    countRunning(tallies);
    std::this_thread::sleep_for(kWarmUp);
    const double heapBefore = bench::heapKiB();
    const double bytesBefore = sum(tallies);
    const double seconds = bench::secondsOf([] { std::this_thread::sleep_for(kSpan); });
    // Divides by the time that really passed, as a sleep may overrun: 100 MB in 1.25 s is 80 MB/s.
    // Braces evaluate from left to right, so the bytes are read before the heap is looked at.
    return {(sum(tallies) - bytesBefore) / seconds, bench::heapKiB() - heapBefore};
}

/// One stream for each tally, which must outlive the login.
void startStreams(const bench::Login& login, Tallies& tallies) {
    std::vector<VEXO_NET_DVR_STREAMREQ> requests;
    for (Tally& tally : tallies) {
        // The tally's address comes back to count() as its user pointer.
        requests.push_back({login.device.byFirstChannel, 0, {}, nullptr, count, &tally, 1, -1});
    }
    if (!U7_NET_DVR_RealPlayEx(login.user, requests.data(), requests.size())) {
        throw std::runtime_error("the streams did not start");
    }
}

double bareBytesPerSecond(sim::Recorder& recorder) {
    Tallies tallies(kStreams);
    std::atomic<bool> running{true};
    std::vector<std::thread> threads;
    for (Tally& tally : tallies) {
        // Claimed before the thread exists, so that the flood is in place when its socket
        // connects.
        recorder.claim(sim::Port::Live, flood);
        threads.emplace_back([&] {
            Connection socket;
            socket.Connect(sim::Recorder::kAddress, recorder.port(sim::Port::Live));
            char buffer[64 << 10];
            for (int size = 0; running && (size = socket.Read(buffer, sizeof buffer)) > 0;) {
                tally.bytes += size;
            }
        });
    }
    const double rate = measure(tallies).bytesPerSecond;
    // Must come before the joins: the recorder does not stop sending by itself, so the threads
    // would go on reading. The joins in turn must come before the tallies go out of scope.
    running = false;
    for (std::thread& thread : threads) {
        thread.join();
    }
    return rate;
}

// The two take turns, so that whatever else the machine does weighs on both alike.
void sixteenStreams(benchmark::State& state) {
    sim::Recorder recorder;
    recorder.service<sim::LiveStreams>().setSource([](int /*channel*/, sim::Connection& to) { flood(to); });
    std::vector<double> sdkRates;
    std::vector<double> bareRates;
    double heapGrowthKiB = 0;
    int mostBuffers = 0;
    for ([[maybe_unused]] const auto turn : state) {
        bareRates.push_back(bareBytesPerSecond(recorder));
        // Declared before the login and so destroyed after it, because the callbacks write into
        // the tallies while the login lasts.
        Tallies tallies(kStreams);
        const bench::Login login(recorder);
        startStreams(login, tallies);
        const Measurement sdk = measure(tallies);
        sdkRates.push_back(sdk.bytesPerSecond);
        heapGrowthKiB = std::max(heapGrowthKiB, sdk.heapGrowthKiB);
        for (const Tally& tally : tallies) {
            // The worst stream of all turns decides, so one that changes buffers is not hidden by
            // the others.
            mostBuffers = std::max<int>(mostBuffers, tally.buffers);
        }
    }
    state.counters["sdk_bytes_per_s"] = bench::median(sdkRates);
    state.counters["bare_bytes_per_s"] = bench::median(bareRates);
    bench::atLeast("16 live streams: bytes, times those of a bare receive loop",
                   bench::median(sdkRates) / bench::median(bareRates), 0.5);
    bench::atMost("16 live streams: buffers in which one stream's frames arrive", mostBuffers, 1);
    bench::atMost("16 live streams: KiB by which the heap grows in a second", heapGrowthKiB, 64);
}
BENCHMARK(sixteenStreams)->Iterations(5)->UseRealTime();

// At the recorder's own pace.
void mostStreams(benchmark::State& state) {
    const sim::Recorder recorder;
    for ([[maybe_unused]] const auto turn : state) {
        Tallies tallies(kMostStreams);
        const bench::Login login(recorder);
        startStreams(login, tallies);
        countRunning(tallies);
        for (Tally& tally : tallies) {
            // Set back to zero once the streams have started, so that the second count takes in
            // only those that still deliver while all the others are open.
            tally.bytes = 0;
        }
        bench::atLeast("live streams that deliver at once", countRunning(tallies), kMostStreams);
    }
}
BENCHMARK(mostStreams)->Iterations(1)->UseRealTime();

}  // namespace
