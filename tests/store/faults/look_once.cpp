// A host that starts the store on one partition, lists and plays the recordings of one day on a few channels, and
// stops: a start and a first read, in a process of its own, so that a test can run them with reads that fail.
// Usage: look_once <partition> <day start in local seconds> <channels>. Prints, among the store's own log lines, a
// line for each channel: "seen <channel> <files listed> <frames played>".
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "clipvault/clipvault.h"

namespace {

struct Played {
    std::mutex lock;
    std::condition_variable changed;
    long frames = 0;
    bool ended = false;
};

int count(void*, int, int, unsigned short, long, unsigned char*, unsigned long, unsigned long status, void* user) {
    Played& played = *static_cast<Played*>(user);
    const std::lock_guard<std::mutex> guard(played.lock);
    if (status == CLVT_POP_FRAME) {
        ++played.frames;
    } else if (status == CLVT_POP_END) {
        played.ended = true;
        played.changed.notify_all();
    }
    return 0;
}

int listed(int device, int channel, long day) {
    int handle = 0;
    if (VEXO_AviFile_QueryRecFilesStart(&handle, channel, day, device) != CLVT_OK) {
        return 0;
    }
    int files = 0;
    for (tagRecFileInfo file{}; VEXO_AviFile_GetNextRecFile(handle, &file) == CLVT_OK;) {
        ++files;
    }
    VEXO_AviFile_QueryRecFilesStop(handle);
    return files;
}

/// -1 when the playback does not come to its end.
long played(int device, int channel, long day) {
    Played played;
    int handle = 0;
    if (VEXO_AviFile_DataPopCreate(&handle, channel, day, day + 24 * 3600 - 1, count, 0, &played, device, 0) !=
        CLVT_OK) {
        return -1;
    }
    VEXO_AviFile_DataPopRecTypeAdd(handle, CLVT_ALL_RECORD_TYPES);
    bool ended = false;
    if (VEXO_AviFile_DataPopStart(handle) == CLVT_OK) {
        std::unique_lock<std::mutex> lock(played.lock);
        ended = played.changed.wait_for(lock, std::chrono::minutes(1), [&] { return played.ended; });
    }
    VEXO_AviFile_DataPopRelease(handle);
    return ended ? played.frames : -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <partition> <day> <channels>\n", argv[0]);
        return 2;
    }
    tagRecPartitionInfo partition{{}, CLVT_PRIORITY_LOWEST, 256u << 20, 1000u << 20, 0};
    std::strncpy(partition.path, argv[1], sizeof partition.path - 1);
    const long day = std::atol(argv[2]);
    int device = 0;
    if (VEXO_AviFile_Init(0) != CLVT_OK || VEXO_AviFile_AddRecPartition(&partition) != CLVT_OK ||
        VEXO_AviFile_CreateDevHandle(&device, "CAM-A") != CLVT_OK) {
        return 1;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    for (int channel = 0; channel < std::atoi(argv[3]); ++channel) {
        std::printf("seen %d %d %ld\n", channel, listed(device, channel, day), played(device, channel, day));
    }
    VEXO_AviFile_ReleaseDevHandle(device);
    VEXO_AviFile_UnInit(0);
    return 0;
}
