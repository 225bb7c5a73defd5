// The protocols, services and modems that the SDK and a device know.

#include <algorithm>
#include <cstring>
#include <string_view>

#include "vexo/Export.h"

namespace {

constexpr int32_t kNoProtocol = -1;
constexpr std::string_view g_szProtocols[] = {"Onvif", "U7", "K3", "RTSP", "K4", "K5"};

constexpr const char* kGenuineModems[] = {"Arvel AW210", "Arvel AW260", "Brisko BK7",  "Brisko BK9",
                                          "Corvane C30", "Corvane C52", "Delmora DM1", "Delmora DM4"};

}  // namespace

uint32_t VEXO_NET_DVR_GetIPCProtoList(int32_t userId, VEXO_NET_DVR_IPC_PROTO_LIST* list) {
    return requestAndWait({userId, list != nullptr}, &Session::OnSendPacket_GetIPCProtocolListReq, list);
}

uint32_t VEXO_NET_DVR_GetDDNServiceAbility(int32_t userId, VEXO_NET_DVR_DDNSSERVICE_ABILITY* ability) {
    if (ability) {
        *ability = {};
    }
    return requestAndWait({userId, ability != nullptr}, &Session::OnSendPacket_GetDDNSServiceAbilityReq, ability);
}

uint32_t VEXO_NET_DVR_GetSupportManagerHostProtocol(int32_t userId, VEXO_NET_DVR_NET_MANAGERHOST_PROTOCOL* entries,
                                                    uint32_t capacity) {
    uint32_t count = 0;
    requestAndWait({userId, entries && capacity != 0}, &Session::OnSendPacket_GetManagerHostProtocolArrayReq, entries,
                   capacity, &count);
    return count;
}

int32_t VEXO_NET_DVR_GetSupportClientProtocol(uint32_t index, char* name, uint32_t* size) {
    return exported(kNoProtocol, [&]() -> int32_t {
        if (!name) {
            return std::size(g_szProtocols);
        }
        if (!size || index >= std::size(g_szProtocols)) {
            return failWith(U7_ERR_PARAMETER, kNoProtocol);
        }
        const std::string_view protocol = g_szProtocols[index];
        const std::size_t length = protocol.copy(name, std::max(*size, 1U) - 1);
        name[length] = '\0';
        if (length == protocol.size()) {
            *size = length + 1;
        }
        return 0;
    });
}

int32_t VEXO_NET_DVR_GetSupportClientProtocol_V2(int32_t userId, int32_t kind, char* text, uint32_t* size) {
    const bool valid = text && size;
    const uint32_t capacity = valid ? *size : 0;
    std::fill_n(text, capacity, '\0');
    int32_t number = kNoProtocol;
    if (requestAndWait({userId, valid}, &Session::OnSendPacket_GetNetProtocolReq, kind, text, &number, capacity) &&
        number == kNoProtocol) {
        setLastError(U7_ERR_BAD_DATA);  // an answer without the number, which the caller cannot tell from a failure
    }
    if (valid && number > 0) {
        *size = number;
    }
    return number;
}

uint32_t VEXO_NET_DVR_IsValidDevice(int32_t userId) {
    return exported(0, [&] {
        VEXO_NET_DVR_3GDEVICE_CFG modems{};
        VEXO_NET_DVR_Get3gDeviceSet(userId, &modems);
        return std::equal(std::begin(kGenuineModems), std::end(kGenuineModems), modems.struDevice,
                          [](const char* name, const VEXO_NET_DVR_3GDEVICE& modem) {
                              return std::strncmp(name, modem.szName, sizeof modem.szName) == 0;
                          });
    });
}
