// A recorder looks for IP cameras on its LAN or WAN side, on the host's behalf.

#include <algorithm>
#include <thread>

#include "vexo/Export.h"

namespace {

using Camera = VEXO_NET_DVR_REARCH_DEVICE_INFO;

/// The recorder's word on its search.
enum SearchStatus : int { kFailedOnLan = 1, kFinished = 5, kUnstated = 6 };

enum class Side { Lan, Wan };

constexpr int kMostPolls = 301;
constexpr std::chrono::seconds kPollPeriod{1};

uint32_t startSearch(Side side, const Call& call, const char* address, uint16_t port) {
    const auto request =
        side == Side::Lan ? &Session::OnSendPacket_SearchIPCOnLANReq : &Session::OnSendPacket_SearchIPCOnWANReq;
    return requestAndWait(call, request, address, port);
}

int32_t pollSearch(Side side, Call call, Camera* cameras, uint32_t capacity, uint32_t* count) {
    call.argumentsValid = cameras && count;
    if (call.argumentsValid) {
        std::fill_n(cameras, capacity, Camera{});
        *count = 0;
    }
    const auto request =
        side == Side::Lan ? &Session::OnSendPacket_QueryIPCOnLANReq : &Session::OnSendPacket_QueryIPCOnWANReq;
    int status = kUnstated;
    if (!requestAndWait(call, request, cameras, capacity, count, &status) ||
        (side == Side::Lan && status == kFailedOnLan)) {
        return VEXO_DEVICE_SEARCH_FAILED;
    }
    return status == kFinished ? VEXO_DEVICE_SEARCH_FINISHED : VEXO_DEVICE_SEARCH_RUNNING;
}

uint32_t search(Side side, Call call, const char* address, uint16_t port, Camera* cameras, uint32_t capacity,
                uint32_t* count) {
    call.argumentsValid = cameras && capacity != 0 && count;
    if (!startSearch(side, call, address, port)) {
        return 0;
    }
    int32_t state = pollSearch(side, call, cameras, capacity, count);
    for (int polls = 1; state == VEXO_DEVICE_SEARCH_RUNNING && polls < kMostPolls; ++polls) {
        std::this_thread::sleep_for(kPollPeriod);
        state = pollSearch(side, call, cameras, capacity, count);
    }
    return state != VEXO_DEVICE_SEARCH_FAILED || failWith(U7_ERR_DEVICE_OPERATION);
}

}  // namespace

uint32_t VEXO_NET_DVR_StartSearchDeviceOnLAN(int32_t userId, const char* address, uint16_t port) {
    return startSearch(Side::Lan, userId, address, port);
}

uint32_t VEXO_NET_DVR_StartSearchDeviceOnWAN(int32_t userId, const char* address, uint16_t port) {
    return startSearch(Side::Wan, userId, address, port);
}

int32_t VEXO_NET_DVR_GetSearchDeviceResultOnLAN(int32_t userId, Camera* cameras, uint32_t capacity, uint32_t* count) {
    return pollSearch(Side::Lan, userId, cameras, capacity, count);
}

int32_t VEXO_NET_DVR_GetSearchDeviceResultOnWAN(int32_t userId, Camera* cameras, uint32_t capacity, uint32_t* count) {
    return pollSearch(Side::Wan, userId, cameras, capacity, count);
}

uint32_t VEXO_NET_DVR_SearchDeviceOnLAN(int32_t userId, const char* address, uint16_t port, Camera* cameras,
                                        uint32_t capacity, uint32_t* count) {
    return search(Side::Lan, userId, address, port, cameras, capacity, count);
}

uint32_t VEXO_NET_DVR_SearchDeviceOnWAN(int32_t userId, const char* address, uint16_t port, Camera* cameras,
                                        uint32_t capacity, uint32_t* count) {
    return search(Side::Wan, userId, address, port, cameras, capacity, count);
}

uint32_t VEXO_NET_DVR_ModifyDeviceIP(int32_t userId, const uint8_t* mac, const VEXO_NET_DVR_IPV4* settings) {
    return sendOnly(userId, &Session::OnSendPacket_ModifyIPCReq, mac, settings);
}
