/*
 * Hands out the player library's ports and keeps the file name of a capture requested on a port.
 * Ports and names have a lock each, and resetPlayerPorts takes both to clear them together. No
 * port is given out until it has been called with true. openPlayerStream and closePlayer take no
 * lock and rely on the caller holding the port.
 */
#include "data/PlayerPorts.h"

#include <bitset>
#include <map>
#include <string>

#include "ThreadSafety.h"
#include "trellis/player.h"

namespace {

constexpr unsigned kStreamBufferSize = 0x200000;

StdMutex g_lpVexoClientIdleMutex;
bool g_portsOpen GUARDED_BY(g_lpVexoClientIdleMutex) = false;
std::bitset<kPlayerPortCount> g_bVexoClientIdlePlayPorts GUARDED_BY(g_lpVexoClientIdleMutex);  // set: taken

StdMutex g_lpVexoClientCaptureMutex;
std::map<long, std::string> g_lpVexoClientCaptureFileNames GUARDED_BY(g_lpVexoClientCaptureMutex);

bool isPort(int port) {
    return port >= 0 && port < kPlayerPortCount;
}

}  // namespace

void resetPlayerPorts(bool open) {
    const LockGuard2 lock(g_lpVexoClientIdleMutex, g_lpVexoClientCaptureMutex);
    g_portsOpen = open;
    g_bVexoClientIdlePlayPorts.reset();
    g_lpVexoClientCaptureFileNames.clear();
}

int kpl_vexo_get_idle_playport() {
    const LockGuard lock(g_lpVexoClientIdleMutex);
    for (int port = 0; g_portsOpen && port < kPlayerPortCount; ++port) {
        if (!g_bVexoClientIdlePlayPorts[port]) {
            g_bVexoClientIdlePlayPorts.set(port);
            return port;
        }
    }
    return kNoPlayerPort;
}

void kpl_vexo_set_idle_playport(int port) {
    const LockGuard lock(g_lpVexoClientIdleMutex);
    // The bitset's reset throws for a position outside it, so a number that is no port is dropped
    // here.
    if (isPort(port)) {
        g_bVexoClientIdlePlayPorts.reset(port);
    }
}

bool requestCapture(int port, const char* path) {
    const LockGuard lock(g_lpVexoClientCaptureMutex);
    // emplace does not replace, so a second request on a port is refused while the first still
    // waits.
    return isPort(port) && g_lpVexoClientCaptureFileNames.emplace(port, path).second;
}

void kpl_vexo_display_callback(long port, char* /*picture*/, long, long, long, long, long, long) {
    const LockGuard lock(g_lpVexoClientCaptureMutex);
    g_lpVexoClientCaptureFileNames.erase(port);
}

void openPlayerStream(int port) {
    // The temporary header copy lives until the call has returned.
    U7_MP4Play_OpenStream(port, FileHeaderCopy().bytes(), FileHeaderCopy::kSize, kStreamBufferSize);
}

void closePlayer(int port) {
    // Playing stops before the callbacks are taken away, and the stream is closed last. The port's
    // next user thus finds none of them left.
    U7_MP4Play_Stop(port);
    U7_MP4Play_SetDisplayCallBack(port, nullptr);
    U7_MP4Play_SetDecCallBack(port, nullptr);
    U7_MP4Play_SetDecCallBackEx(port, nullptr);
    U7_MP4Play_RigisterDrawFun(port, nullptr, 0);
    U7_MP4Play_RigisterDrawFunEx(port, nullptr, 0);
    U7_MP4Play_CloseStream(port);
}
