// Asking what a device can do, and which protocols and services it knows.
#include <cstring>

#include "codec/Messages.h"

using namespace codec;

namespace {

bool isOneEncoder(int type) {
    return type == VEXO_ABILITY_ENCODE || type == VEXO_ABILITY_ENCODE_V2;
}

bool isEncoderLists(int type) {
    return type == VEXO_ABILITY_ENCODE_LISTS || type == VEXO_ABILITY_ENCODE_LISTS_EX;
}

bool isSupport(int type) {
    return (type >= VEXO_ABILITY_SUPPORT_FIRST && type <= VEXO_ABILITY_SUPPORT_LAST) ||
           (type >= VEXO_ABILITY_GUI && type <= VEXO_ABILITY_GUI_OTHER);
}

using AbilityReader = decltype(&CCAPStructureWrapper::XML2EncAbility);

AbilityReader abilityReader(int type) {
    switch (type) {
    case VEXO_ABILITY_MATRIX:
        return CCAPStructureWrapper::XML2MatrixAbility;
    case VEXO_ABILITY_ENCODE:
        return CCAPStructureWrapper::XML2EncAbility;
    case VEXO_ABILITY_ENCODE_V2:
        return CCAPStructureWrapper::XML2EncAbilityV2;
    case VEXO_ABILITY_ENCODE_LISTS:
    case VEXO_ABILITY_ENCODE_LISTS_EX:
        return CCAPStructureWrapper::XML2EncAbilitys;
    default:
        return isSupport(type) ? CCAPStructureWrapper::XML2DeviceSupportAbility : nullptr;
    }
}

/// The caller's bytes as a T, if they are exactly one.
template <class T>
std::optional<T> inputAs(const void* content, int size) {
    if (!content || size != sizeof(T)) {
        return std::nullopt;
    }
    T input;
    std::memcpy(&input, content, sizeof input);
    return input;
}

struct VcaQuery {
    std::uint8_t byType;
    std::uint8_t byMode;
    std::uint8_t byRes[2];
};

void vcaQuery(Fields& f, VcaQuery& r) {
    f.number(g_lpvexoXmlVCAType, r.byType);
    f.number(g_lpvexoXmlVCAMode, r.byMode);
    f.numbers(kReservedValues, r.byRes);
}

void channelQuery(Fields& f, std::int32_t& channel) {
    f.number(g_lpvexoXmlChannel, channel);
}

void supportQuery(Fields& f, VEXO_NET_DVR_SUPPORT_QUERY& r) {
    f.number(g_lpvexoXmlStartChanV2, r.dwStartChannel);
    f.number(g_lpvexoXmlChannelV2, r.dwChannelCount);
    f.numbers(kReservedValues, r.dwRes);
}

template <class Query>
void putQuery(Fields& f, void (*table)(Fields&, Query&), const void* content, int size) {
    if (auto query = inputAs<Query>(content, size)) {
        table(f, *query);
    }
}

void cameraProtocol(Fields& f, VEXO_NET_DVR_IPC_PROTO_ENTRY& r) {
    f.number(g_lpvexoXmlProtocolType, r.dwType);
    // The one text that may fill its member to the last byte.
    char describe[sizeof r.szDescribe + 1] = {};
    f.text(g_lpvexoXmlDescribe, describe);
    std::memcpy(r.szDescribe, describe, sizeof r.szDescribe);
    f.number(g_lpvexoXmlEnableV3, r.byEnable);
    f.number(g_lpvexoXmlResV1, r.byOption);
    f.numbers({g_lpvexoXmlRes, 2}, r.byRes);
}

void cameraProtocols(Fields& f, VEXO_NET_DVR_IPC_PROTO_LIST& r) {
    r.dwSize = sizeof r;
    f.absentMeansZero();
    f.number(g_lpvexoXmlProtocolNum, r.dwCount);
    f.numbers(kReservedValues, r.byRes);
    f.children({g_lpvexoXmlProtocolV2, 1}, Find::ByName, r.struProtocol, cameraProtocol);
}

void hostProtocol(Fields& f, VEXO_NET_DVR_NET_MANAGERHOST_PROTOCOL& r) {
    f.numbers(kAttributes, r.dwValue);
    f.text(g_lpvexoXmlName, r.szName);
    f.textChildren(kAnyName, g_lpvexoXmlLable, r.szLabel);
}

void ddnsProvider(Fields& f, VEXO_NET_DVR_DDNS_PROVIDER& r) {
    f.number(g_lpvexoXmlTypeV2, r.dwType);
    f.text(g_lpvexoXmlNameV2, r.szName);
    f.text(g_lpvexoXmlServerIp, r.szServer);
    f.number(g_lpvexoXmlServerPort, r.wPort);
    f.number(g_lpvexoXmlRes, r.wRes);
}

void ddnsProviders(Fields& f, VEXO_NET_DVR_DDNSSERVICE_ABILITY& r) {
    std::int32_t count = 0;
    f.number(g_lpvexoXmlCountV1, count);
    r.dwSize = sizeof r;
    r.dwCount = static_cast<std::uint32_t>(Fields::within(count, std::size(r.struProvider)));
    f.byPosition().repeated(g_lpvexoXmlNodeV1, r.struProvider, r.dwCount, ddnsProvider);
}

}  // namespace

int CCAPStructureWrapper::CreateGetDeviceAbilityReqXML(TiXmlDocument& doc, unsigned version, int abilityType,
                                                       const void* content, int size, int firstChannel) {
    if (isOneEncoder(abilityType)) {
        const auto channel = inputAs<std::uint32_t>(content, size);
        const std::uint32_t index = channel.value_or(0) - firstChannel;
        return channel && index < VEXO_MAX_CHANNELS_V2 &&
               buildRequest(doc, version, MessageType::kGetDeviceAbility,
                            {{g_lpvexoXmlType, abilityType}, {g_lpvexoXmlChannel, index}});
    }

    Fields f = beginRequest(doc, version, MessageType::kGetDeviceAbility, {{g_lpvexoXmlType, abilityType}});
    if ((abilityType == VEXO_ABILITY_TEXT || abilityType == VEXO_ABILITY_TEXT_EX) && content && size > 0) {
        f.text(g_lpvexoXmlContent, forWriting(static_cast<const char*>(content)), size);
        f.put(g_lpvexoXmlSize, size);
    } else if (abilityType == VEXO_ABILITY_VCA) {
        putQuery(f, vcaQuery, content, size);
    } else if (isEncoderLists(abilityType)) {
        putQuery(f, channelQuery, content, size);
    } else if (isSupport(abilityType)) {
        putQuery(f, supportQuery, content, size);
    }
    return 1;
}

int CCAPStructureWrapper::XML2GetDeviceAbilityRes(TiXmlHandle& message, void* buffer, int size) {
    TiXmlElement* parameters = XML2Parameter(message);
    if (!buffer || size <= 0 || !parameters) {
        return 0;
    }
    int type = 0;
    answerOf(message).number(g_lpvexoXmlType, type);
    if (const AbilityReader read = abilityReader(type)) {
        read(parameters, XML2Version(message), static_cast<unsigned char*>(buffer), size);
    }
    return 1;
}

int CCAPStructureWrapper::XML2Get3GDeviceArrayRes(TiXmlHandle& message, VEXO_NET_DVR_3GDEVICE_CFG* list) {
    TiXmlElement* parameters = XML2Parameter(message);
    if (!list || !parameters) {
        return 0;
    }
    unsigned ignored = 0;
    XML23GDeviceConfig(XML2Version(message), parameters, reinterpret_cast<unsigned char*>(list), sizeof *list,
                       &ignored);
    return 1;
}

int CCAPStructureWrapper::CreateNetProcolReqXML(TiXmlDocument& doc, unsigned version, int kind) {
    return buildRequest(doc, version, MessageType::kGetNetProtocol, {{g_lpvexoXmlAttribute, kind}});
}

int CCAPStructureWrapper::XML2GetNetProtocolRes(TiXmlHandle& message, char* protocol, int* value, unsigned capacity) {
    if (!protocol || !value || capacity == 0) {
        return 1;
    }
    return readAnswer(message, kByPosition, [&](Fields& f) {
        f.text({}, protocol, capacity);
        f.number({}, *value);
    });
}

int CCAPStructureWrapper::CreateGetIPCProtocolListReqXML(TiXmlDocument& doc, unsigned version) {
    return buildRequest(doc, version, MessageType::kGetIPCProtocolList);
}

int CCAPStructureWrapper::XML2GetIPCProtocolListRes(TiXmlHandle& message, VEXO_NET_DVR_IPC_PROTO_LIST* list) {
    return !list || readAnswer(message, kByName, cameraProtocols, *list);
}

int CCAPStructureWrapper::CreateManagerHostProtocolArrayReqXML(TiXmlDocument& doc, unsigned version) {
    return buildRequest(doc, version, MessageType::kGetManagerHostProtocolArray);
}

int CCAPStructureWrapper::XML2GetManagerHostProtocolArrayRes(TiXmlHandle& message,
                                                             VEXO_NET_DVR_NET_MANAGERHOST_PROTOCOL* entries,
                                                             unsigned capacity, unsigned* count) {
    if (!entries || !count || capacity == 0) {
        return 1;
    }
    return readAnswer(message, kByPosition, [&](Fields& f) {
        *count = 0;
        f.repeated(g_lpvexoXmlManagerHostV2, entries, capacity, [&](Fields& child, auto& entry) {
            hostProtocol(child, entry);
            ++*count;
        });
    });
}

int CCAPStructureWrapper::CreateDDNSServiceAbilityReqXML(TiXmlDocument& doc, unsigned version) {
    return buildRequest(doc, version, MessageType::kGetDDNSServiceAbility);
}

int CCAPStructureWrapper::XML2DDNSAbilityRes(TiXmlHandle& message, VEXO_NET_DVR_DDNSSERVICE_ABILITY* ability) {
    return !ability || readAnswer(message, kByName, ddnsProviders, *ability);
}
