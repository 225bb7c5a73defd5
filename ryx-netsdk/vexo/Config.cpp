// Configuration records by command number, and the device's abilities.

#include <cstring>

#include "vexo/Export.h"
#include "vexo/RecordChecks.h"

namespace {

// Older devices do not know the abilities that list every channel's encoding.
constexpr int kEncodeListsSince = 0x20120530;

}  // namespace

uint32_t VEXO_NET_DVR_GetDVRConfig(int32_t userId, uint32_t command, uint32_t channel, void* buffer, uint32_t size,
                                   uint32_t* sizeReturned) {
    const bool valid = buffer && size != 0 && sizeReturned;
    if (valid) {
        *sizeReturned = 0;
        std::memset(buffer, 0, size);
    }
    return requestAndWait({userId, valid}, &Session::OnSendPacket_GetCfgReq, command, channel, buffer, size,
                          sizeReturned);
}

uint32_t VEXO_NET_DVR_SetDVRConfig(int32_t userId, uint32_t command, uint32_t channel, const void* buffer,
                                   uint32_t size) {
    const bool valid = buffer && size != 0 && isSettable(command, buffer, size);
    return sendOnly({userId, valid}, &Session::OnSendPacket_SetCfgReq, command, channel, buffer, size);
}

uint32_t VEXO_NET_DVR_GetDeviceAbility(int32_t userId, uint32_t type, const void* input, uint32_t inputSize,
                                       void* output, uint32_t outputSize) {
    return deviceCall(0, output && outputSize != 0, [&] {
        std::memset(output, 0, outputSize);
        const DeviceLease device = kplGetLockByUserId(userId);
        const bool isList = type == VEXO_ABILITY_ENCODE_LISTS || type == VEXO_ABILITY_ENCODE_LISTS_EX;
        if (device && isList && device->GetServerVersionDate() < kEncodeListsSince) {
            return failWith(U7_ERR_VERSION);
        }
        return device.request(
            [&] { return device->OnSendPacket_GetDeviceAbilityReq(type, input, inputSize, output, outputSize); });
    });
}

uint32_t VEXO_NET_DVR_RestoreConfig(int32_t userId) {
    return sendOnly(userId, &Session::OnSendPacket_RestoreConfigReq);
}

uint32_t VEXO_NET_DVR_SaveConfig(int32_t userId) {
    return sendOnly(userId, &Session::OnSendPacket_SaveConfigReq);
}

uint32_t VEXO_NET_DVR_GetRtspConfig(int32_t userId, uint32_t /*command*/, VEXO_NET_DVR_RTSPCFG* config, uint32_t size) {
    return requestAndWait({userId, config && size != 0}, &Session::OnSendPacket_GetRTSPConfigReq, config);
}

uint32_t VEXO_NET_DVR_SetRtspConfig(int32_t userId, uint32_t /*command*/, const VEXO_NET_DVR_RTSPCFG* config,
                                    uint32_t size) {
    return sendOnly({userId, config && size != 0}, &Session::OnSendPacket_SetRTSPConfigReq, config);
}
