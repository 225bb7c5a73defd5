// Recording 64 channels in real time against plainly writing the same frames, and the cost of a query as days pile up.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "Measure.h"
#include "Report.h"
#include "support/Files.h"
#include "support/Frames.h"
#include "support/MountDir.h"
#include "support/Wait.h"

namespace {

constexpr int kSeconds = 60;
constexpr int kFps = 25;
constexpr std::size_t kFrameSize = 20'000;  // 4 Mbit/s
constexpr int kQueriedChannels = 4;
constexpr long kHour = 3600;
constexpr long kDay = 24 * kHour;
// Midnight UTC, so that adding whole hours and days stays on their boundaries.
constexpr long kFirstDay = 1709251200;  // 2024-03-01

/// The started library with an empty partition and a device.
class Store {
public:
    Store() {
        constexpr std::uint64_t kSpace = 40'000'000'000;
        tagRecPartitionInfo partition{{}, CLVT_PRIORITY_TOP, kSpace, kSpace, 0};
        // One byte less than the field holds: the last one keeps the zero from the initialiser and
        // ends the path even if it is cut short.
        m_dir.path().copy(partition.path, sizeof partition.path - 1);
        VEXO_AviFile_Init(0);
        VEXO_AviFile_AddRecPartition(&partition);
        VEXO_AviFile_CreateDevHandle(&device, "bench");
    }
    // Runs before m_dir is destroyed, so the library shuts down while its directory still exists.
    ~Store() { VEXO_AviFile_UnInit(0); }

    // The size and the time both come from the header, so its length must match the data, and the
    // recording's clock is the header's and not the machine's.
    void input(int channel, const _tagVexoIPCFrameHeader& header, const std::string& data) const {
        VEXO_AviFile_DataInput(channel, &header, sizeof header, data.data(), header.length, header.seconds,
                               header.microseconds, device);
    }

    int device = 0;

private:
    test::MountDir m_dir;
};

/// Hands `write` a frame for each channel, 25 times a second.
template <class Write>
void streamLive(Write write) {
    test::FrameSource source(kFirstDay);
    // One second of pictures is made beforehand and repeated, which keeps the cost of making them
    // out of the loop. Frame 30 sends picture 5 again, under a new header from the source that
    // starts at kFirstDay.
    const test::Frames group = test::FrameSource(0).madeUp(kFps, kFrameSize);
    auto due = std::chrono::steady_clock::now();
    for (int i = 0; i < kSeconds * kFps; ++i) {
        const test::Frame& picture = group[i % kFps];
        _tagVexoIPCFrameHeader header = source.video(picture.header.type, {}).header;
        // The header was made for empty data, so it needs the length of the picture that is really
        // sent.
        header.length = picture.data.size();
        for (int channel = 0; channel < CLVT_CHANNEL_COUNT; ++channel) {
            write(channel, header, picture.data);
        }
        // Each due time is 40 ms after the last due time and not after the present, so delays do
        // not add up. If a round ends 10 ms late, the sleep returns at once and the next round
        // catches up. The 1,500 rounds thus take about 60 s.
        std::this_thread::sleep_until(due += std::chrono::milliseconds(1000 / kFps));
    }
}

void writePlainly(const test::TempDir& dir) {
    std::vector<int> files;
    for (int channel = 0; channel < CLVT_CHANNEL_COUNT; ++channel) {
        files.push_back(::creat((dir / std::to_string(channel)).c_str(), 0600));
    }
    streamLive([&](int channel, const auto&, const std::string& data) {
        if (::write(files[channel], data.data(), data.size()) < 0) {
            std::perror("write");
        }
    });
    std::for_each(files.begin(), files.end(), ::close);
}

// All channels are started before the first frame, and their stopping belongs to the measured
// work.
void record(const Store& store) {
    for (int channel = 0; channel < CLVT_CHANNEL_COUNT; ++channel) {
        VEXO_AviFile_RecStart(channel, 1, store.device);
    }
    streamLive([&](int channel, const auto& header, const std::string& data) { store.input(channel, header, data); });
    for (int channel = 0; channel < CLVT_CHANNEL_COUNT; ++channel) {
        VEXO_AviFile_RecStop(channel, store.device);
    }
}

// Plays a channel back from kFirstDay and counts the frames that come out. A playback that does
// not start or does not end in time yields 0, so all of the channel's frames count as lost.
int countPlayedFrames(const Store& store, int channel) {
    struct Progress {
        // Atomic, so that the callback may run on another thread while this one waits.
        std::atomic<int> frames = 0;
        std::atomic<bool> ended = false;
    } progress;
    const auto count = [](void*, int, int, unsigned short, long, unsigned char*, unsigned long, unsigned long status,
                          void* user) {
        Progress& progress = *static_cast<Progress*>(user);
        progress.frames += status == CLVT_POP_FRAME;
        progress.ended = status == CLVT_POP_END;
        return 0;
    };
    int playback = 0;
    VEXO_AviFile_DataPopCreate(&playback, channel, kFirstDay, 0, count, 0, &progress, store.device, 0);
    VEXO_AviFile_DataPopRecTypeAdd(playback, CLVT_ALL_RECORD_TYPES);
    const bool played =
        VEXO_AviFile_DataPopStart(playback) == CLVT_OK && test::eventually([&] { return progress.ended.load(); });
    // Released before the return, because the callback writes to progress, which lives on this
    // stack.
    VEXO_AviFile_DataPopRelease(playback);
    return played ? progress.frames.load() : 0;
}

void recordAllChannels(benchmark::State& state) {
    double plain = 0;
    {
        const test::TempDir dir;
        // CPU time leaves out the sleeps between frames, so the two runs compare by their work
        // although both last a minute.
        plain = bench::cpuSecondsOf([&] { writePlainly(dir); });
    }
    const Store store;
    double recording = 0;
    for ([[maybe_unused]] const auto turn : state) {
        recording = bench::cpuSecondsOf([&] { record(store); });
    }
    // Read before the playbacks below, so that the figure covers the recording and not the check
    // that follows.
    const double memory = bench::peakMemoryMiB();
    state.counters["cpu_s"] = recording;
    state.counters["plain_cpu_s"] = plain;
    int lost = 0;
    for (int channel = 0; channel < CLVT_CHANNEL_COUNT; ++channel) {
        // Each channel should give 60 * 25 = 1,500 frames; one that plays 1,497 adds 3.
        lost += kSeconds * kFps - countPlayedFrames(store, channel);
    }
    bench::atMost("64 channels: frames lost", lost, 0);
    bench::atMost("64 channels: MiB of memory", memory, 160);
    bench::atMost("64 channels: CPU, times that of plain writes", recording / plain, 1.3);
}
BENCHMARK(recordAllChannels)->Iterations(1)->UseRealTime();

/// A file for each hour of each channel that is queried.
void recordDay(const Store& store, long day) {
    for (int channel = 0; channel < kQueriedChannels; ++channel) {
        VEXO_AviFile_RecStart(channel, 1, store.device);
        for (long hour = 0; hour < 24; ++hour) {
            // The frame carries the time of its hour, so a day is recorded without waiting: hour 5
            // is stamped 18,000 seconds after the day begins.
            const test::Frame frame = test::FrameSource(day + hour * kHour).video(CLVT_FRAME_I, "key");
            store.input(channel, frame.header, frame.data);
        }
        VEXO_AviFile_RecStop(channel, store.device);
    }
}

void query(const Store& store, long day) {
    int query = 0;
    tagRecFileInfo file{};
    VEXO_AviFile_QueryRecFilesStart(&query, CLVT_ALL_CHANNELS, day, store.device);
    // Four channels of 24 hours make 96 files. Fewer would make the query look faster than it is,
    // so a missing one ends the benchmark.
    for (int i = 0; i < kQueriedChannels * kDay / kHour; ++i) {
        if (VEXO_AviFile_GetNextRecFile(query, &file) != CLVT_OK) {
            throw std::runtime_error("a recording is not listed");
        }
    }
    VEXO_AviFile_QueryRecFilesStop(query);
}

/// The best of many, which the machine's other work disturbs least.
double querySeconds(const Store& store, long day) {
    std::vector<double> times(500);
    std::generate(times.begin(), times.end(), [&] { return bench::secondsOf([&] { query(store, day); }); });
    return *std::min_element(times.begin(), times.end());
}

void queryOneDay(benchmark::State& state) {
    const Store store;
    // The same day is queried before and after the other 29 are added. Its answer stays at 96
    // files while the store grows from 96 to 2,880, so a slower query is down to the stored days
    // and not to a longer answer.
    const long lastDay = kFirstDay + 29 * kDay;
    recordDay(store, lastDay);
    const double withOneDay = querySeconds(store, lastDay);
    for (long day = kFirstDay; day < lastDay; day += kDay) {
        recordDay(store, day);
    }
    double withAllDays = 0;
    for ([[maybe_unused]] const auto turn : state) {
        withAllDays = querySeconds(store, lastDay);
    }
    state.counters["one_day_s"] = withOneDay;
    state.counters["all_days_s"] = withAllDays;
    // If the query takes 2 ms with one day stored and 2.6 ms with 30, the figure is 1.3 and meets
    // the target.
    bench::atMost("one day's query: time with 30 days stored, times that with one", withAllDays / withOneDay, 1.5);
}
BENCHMARK(queryOneDay)->Iterations(1)->UseRealTime();

}  // namespace
