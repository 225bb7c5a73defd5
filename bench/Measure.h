// Measuring time, the processor and memory.
#pragma once

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace bench {

inline double median(std::vector<double> values) {
    const auto middle = values.begin() + values.size() / 2;
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

template <class Work>
double secondsOf(Work work) {
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

/// User and system time so far: of all threads, or with RUSAGE_CHILDREN of the programs that have been waited for.
inline double cpuSeconds(int who = RUSAGE_SELF) {
    rusage usage{};
    ::getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

template <class Work>
double cpuSecondsOf(Work work, int who = RUSAGE_SELF) {
    const double before = cpuSeconds(who);
    work();
    return cpuSeconds(who) - before;
}

/// The most resident memory that the process has had, in MiB.
inline double peakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    double kib = 0;
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    status >> kib;
    return kib / 1024;
}

/// What the program holds from the allocator, in KiB, whether or not it has touched it.
inline double heapKiB() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// Lets the peak start again from the memory that the process uses now. The heap first gives back the pages that it
/// keeps free, so that what an earlier run freed cannot hide what a later one takes.
inline void resetPeakMemory() {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

}  // namespace bench
