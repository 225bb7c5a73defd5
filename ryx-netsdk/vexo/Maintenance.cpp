// Firmware upgrade, disk format, and the transfer of a device's whole configuration.

#include "data/CCAPConfiguration.h"
#include "data/CCAPUpgradeSession.h"
#include "vexo/Export.h"

namespace {

constexpr int32_t kUnknownFormat = -1;

DeviceLease kplGetUserIdByUpgradeHandle(int32_t handle) {
    return {SessionKind::Upgrade, {handle}, Use::Request};
}

DeviceLease kplGetUserIdByFormatHandle(int32_t handle) {
    return {SessionKind::Format, {handle}, Use::Request};
}

// What the request or its answer wrote, whether or not it was sent; otherwise `value` as given.
int queryUpgrade(int32_t handle, bool (Session::*request)(int&), int value) {
    const DeviceLease device = kplGetUserIdByUpgradeHandle(handle);
    device.request([&] { return (*device.*request)(value); });
    return value;
}

// The file, or else the buffer, at this end of a transfer.
struct ConfigPlace {
    const char* fileName = nullptr;
    uint8_t* buffer = nullptr;
    uint32_t size = 0;
    uint32_t* sizeReturned = nullptr;
};

bool transferConfig(int32_t userId, CCAPConfiguration::Direction direction, const ConfigPlace& place) {
    const DeviceLease device = kplGetLockByUserId(userId);
    const auto send = [&](StartResult& result) {
        return direction == CCAPConfiguration::kDownload ? device->OnSendPacket_GetConfigFileReq(result)
                                                         : device->OnSendPacket_SetConfigFileReq(result);
    };
    const auto transfer = [&](StartResult& result) {
        auto& configuration = result.as<CCAPConfiguration>();
        configuration.SetConfigMode(direction);
        configuration.SetFileName(place.fileName);
        configuration.SetCloneBuffer(place.buffer, place.size);
        const U7_NET_DVR_ERROR outcome = configuration.run();
        if (place.sizeReturned) {
            *place.sizeReturned = configuration.GetConfigSize();
        }
        return outcome;
    };
    return device.transfer(send, transfer);
}

}  // namespace

int32_t VEXO_NET_DVR_Upgrade(int32_t userId, const char* fileName) {
    return deviceCall(kNoHandle, fileName != nullptr, [&] {
        const auto SetUpgradeSessionParam = [&](StartResult& result) {
            result.as<CCAPUpgradeSession>().SetUpgradeFile(fileName);
            return result.session->StartThread();
        };
        const DeviceLease device = kplGetLockByUserId(userId);
        return device.startOne([&](StartResult& result) { return device->OnSendPacket_StartUpgradeReq(result); },
                               SetUpgradeSessionParam);
    });
}

int32_t VEXO_NET_DVR_GetUpgradeState(int32_t upgradeHandle) {
    return deviceCall(U7_UPGRADE_UNKNOWN, true, [&] {
        return queryUpgrade(upgradeHandle, &Session::OnSendPacket_GetUpgradeStatusReq, U7_UPGRADE_UNKNOWN);
    });
}

int32_t VEXO_NET_DVR_GetUpgradeProgress(int32_t upgradeHandle) {
    return deviceCall(0, true,
                      [&] { return queryUpgrade(upgradeHandle, &Session::OnSendPacket_GetUpgradeProgressReq, 0); });
}

uint32_t VEXO_NET_DVR_CloseUpgradeHandle(int32_t upgradeHandle) {
    return deviceCall(0, true, [&] {
        const DeviceLease device = kplGetUserIdByUpgradeHandle(upgradeHandle);
        return device.stop({upgradeHandle}, [&] { return device->OnSendPacket_StopUpgradeReq(); });
    });
}

int32_t VEXO_NET_DVR_FormatDisk(int32_t userId, int32_t disk) {
    return deviceCall(kNoHandle, true, [&] {
        const DeviceLease device = kplGetLockByUserId(userId);
        return device.open(SessionKind::Format, [&] { return device->OnSendPacket_StartFormatReq(disk); });
    });
}

int32_t VEXO_NET_DVR_GetFormatProgress(int32_t formatHandle, int32_t* disk, int32_t* position, int32_t* state) {
    return deviceCall(0, true, [&]() -> int32_t {
        const DeviceLease device = kplGetUserIdByFormatHandle(formatHandle);
        const auto send = [&] { return device->OnSendPacket_GetFormatStatusReq(disk, position, state); };
        return device ? device.request(send) : kUnknownFormat;
    });
}

int32_t VEXO_NET_DVR_CloseFormatHandle(int32_t formatHandle) {
    return deviceCall(0, true, [&]() -> int32_t {
        const DeviceLease device = kplGetUserIdByFormatHandle(formatHandle);
        const auto send = [&] { return device->OnSendPacket_StopFormatReq(); };
        return device ? device.stop({formatHandle}, send) : kUnknownFormat;
    });
}

uint32_t VEXO_NET_DVR_GetConfigFile(int32_t userId, const char* fileName) {
    return deviceCall(0, fileName != nullptr,
                      [&] { return transferConfig(userId, CCAPConfiguration::kDownload, {fileName}); });
}

uint32_t VEXO_NET_DVR_GetConfigFile_Ex(int32_t userId, uint8_t* buffer, uint32_t size, uint32_t* sizeReturned) {
    return deviceCall(0, buffer && size != 0 && sizeReturned, [&] {
        return transferConfig(userId, CCAPConfiguration::kDownload, {nullptr, buffer, size, sizeReturned});
    });
}

uint32_t VEXO_NET_DVR_SetConfigFile(int32_t userId, const char* fileName) {
    return deviceCall(0, fileName != nullptr, [&]() -> uint32_t {
        // The recorder is told only of a file that is there to be sent: one that it took for an empty import would
        // have the operator restart it believing it configured.
        Bytes file;
        if (!CCAPConfiguration::ReadFile(fileName, file) || file.empty()) {
            return failWith(U7_ERR_PARAMETER, 0U);
        }
        return transferConfig(userId, CCAPConfiguration::kUpload, {nullptr, file.data(), uint32_t(file.size())});
    });
}

uint32_t VEXO_NET_DVR_SetConfigFile_EX(int32_t userId, const uint8_t* buffer, uint32_t size) {
    return deviceCall(0, buffer && size != 0, [&] {
        // An upload only reads its buffer.
        return transferConfig(userId, CCAPConfiguration::kUpload, {nullptr, const_cast<uint8_t*>(buffer), size});
    });
}
