// Starting and stopping the SDK.

#include "clipvault/clipvault.h"
#include "data/CCircularList.h"
#include "data/DiskContext.h"
#include "data/PlayerPorts.h"
#include "discovery/DiscoveryContext.h"
#include "vexo/Export.h"
#include "vexo/LastError.h"
#include "vexo/Managers.h"

namespace {

std::atomic<int> g_CallInitAPICounter{0};
std::atomic<int> g_CallManagerInitAPICounter{0};
std::atomic<int> g_CallStartListenAPICounter{0};

// A host that started the storage library itself goes on recording after the SDK is gone.
std::atomic<bool> g_startedStorage{false};

void tearDown() {
    stopManagers();
    const std::vector<ControlSessionPtr> devices = closeRegistry();
    for (const ControlSessionPtr& device : devices) {
        device->logOut();
    }
    for (const ControlSessionPtr& device : devices) {
        device->close();
    }
    DiscoveryContext::close();
    DiskContext::close();
    Worker::joinStragglers();
    g_lpVexoClientCircularList.reset();
    resetPlayerPorts(false);
    if (g_startedStorage.exchange(false)) {
        VEXO_AviFile_UnInit(0);
    }
}

void startUp() try {
    // A Cleanup from a callback has left threads winding down, which must not find the SDK open again.
    Worker::joinStragglers();
    resetPlayerPorts(true);
    DiscoveryContext::open();
    clearErrorText();
    openRegistry();
    startManagers();
    g_startedStorage = VEXO_AviFile_Init(0) == CLVT_OK;
} catch (...) {
    --g_CallInitAPICounter;
    tearDown();
    throw;
}

// A surplus Cleanup, and an Init that only makes up for one, come out of order, which is their reason for 0. The
// calls that count leave the last error alone otherwise, as they ask no device.
bool counted(bool balanced) {
    return balanced || failWith(U7_ERR_CALL_ORDER);
}

}  // namespace

uint32_t VEXO_NET_DVR_Init() {
    return exported(0, [] {
        const int before = g_CallInitAPICounter++;
        if (before == 0) {
            startUp();
        }
        return counted(before >= 0);
    });
}

uint32_t VEXO_NET_DVR_Cleanup() {
    return exported(0, [] {
        const int before = g_CallInitAPICounter--;
        if (before == 1) {
            tearDown();
        }
        return counted(before >= 1);
    });
}

uint32_t VEXO_NET_DVR_ManagerSVRInit() {
    return exported(0, [] { return counted(g_CallManagerInitAPICounter++ >= 0); });
}

uint32_t VEXO_NET_DVR_ManagerSVRCleanup() {
    return exported(0, [] { return counted(g_CallManagerInitAPICounter-- > 0); });
}

int32_t VEXO_NET_DVR_StartListen() {
    return exported(kNoHandle, [] {
        ++g_CallStartListenAPICounter;
        return kNoHandle;
    });
}

uint32_t VEXO_NET_DVR_StopListen() {
    return exported(0, [] { return counted(g_CallStartListenAPICounter-- > 0); });
}
