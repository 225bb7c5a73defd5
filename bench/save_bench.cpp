// Saving 300 MB of 4 Mbit/s H.264 as an AVI file, against ffmpeg copying the same stream into one.

#include <benchmark/benchmark.h>

#include <fstream>

#include "Measure.h"
#include "Report.h"
#include "support/Command.h"
#include "support/Files.h"
#include "support/Frames.h"

namespace {

// 15,000 frames of 20,000 bytes make the 300 MB, or ten minutes at 25 frames a second.
constexpr int kFrames = 15'000;
constexpr std::size_t kFrameSize = 20'000;

/// Real pictures, brought up to the bit rate with H.264's own filler.
test::Frames makeStream() {
    test::FrameSource source(0);
    const test::Frames pictures = source.encoded(100);
    test::Frames frames;
    for (int i = 0; i < kFrames; ++i) {
        const test::Frame& picture = pictures[i % pictures.size()];
        // The length is given because the text starts with a zero byte, at which a plain C string
        // would end. The five bytes are a start code and the head of a filler unit. A picture of
        // 7,000 bytes gets these five, then 12,994 bytes of 0xFF and the closing 0x80. Pictures
        // must stay well below kFrameSize, or the resize would cut them.
        std::string data = picture.data + std::string("\0\0\0\1\x0C", 5);
        data.resize(kFrameSize, '\xFF');
        data.back() = '\x80';
        frames.push_back(source.video(picture.header.type, std::move(data)));
    }
    return frames;
}

int save(const test::Frames& frames, const std::string& path) {
    int handle = 0;
    int refused = 0;
    VEXO_AviFile_Init(0);
    VEXO_AviFile_SaveStart_ByName(&handle, path.c_str());
    for (const test::Frame& frame : frames) {
        // Adds 1 for a frame that is not accepted and carries on. kFrameSize is the true size of
        // the data, since makeStream() brings each frame to it.
        refused += VEXO_AviFile_SaveInput(handle, &frame.header, sizeof frame.header, frame.data.data(), kFrameSize) !=
                   CLVT_OK;
    }
    VEXO_AviFile_SaveStop(handle);
    VEXO_AviFile_UnInit(0);
    return refused;
}

void saveAsAvi(benchmark::State& state) {
    const test::TempDir dir;
    const test::Frames frames = makeStream();
    {
        // The block closes the file, so that all of it is written out before ffmpeg reads it.
        std::ofstream stream(dir / "in.h264", std::ios::binary);
        for (const test::Frame& frame : frames) {
            stream << frame.data;
        }
    }
    // Read once the frames are in memory, so that their 300 MB can be taken off the later peak.
    const double withInput = bench::peakMemoryMiB();
    int refused = 0;
    double ours = 0;
    for ([[maybe_unused]] const auto turn : state) {
        ours = bench::cpuSecondsOf([&] { refused = save(frames, dir / "saved.avi"); });
    }
    const double memory = bench::peakMemoryMiB() - withInput;
    // ffmpeg is a process of its own, so its CPU time shows up under the children and not under
    // this process.
    const double theirs = bench::cpuSecondsOf(
        [&] { test::outputOf("ffmpeg -v error -nostdin -i " + dir / "in.h264" + " -c copy " + dir / "copied.avi"); },
        RUSAGE_CHILDREN);

    state.counters["cpu_s"] = ours;
    state.counters["ffmpeg_cpu_s"] = theirs;
    bench::atMost("save-as: frames refused", refused, 0);
    bench::atMost("save-as: CPU, times that of ffmpeg -c copy", ours / theirs, 1);
    bench::atMost("save-as: MiB of memory beyond the input", memory, 32);
}
BENCHMARK(saveAsAvi)->Iterations(1)->UseRealTime();

}  // namespace
