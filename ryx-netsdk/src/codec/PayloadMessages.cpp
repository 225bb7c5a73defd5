// Messages that carry opaque bytes as base64: for serial ports and PTZ units, and between the host and the device.
#include <cstring>

#include "codec/Base64.h"
#include "codec/Messages.h"
#include "vexo_util.h"

using namespace codec;

namespace {

struct PayloadNames {
    std::string_view content;
    std::string_view size;
};
const PayloadNames kShortNames{g_lpvexoXmlContentEx, g_lpvexoXmlSizeEx};
const PayloadNames kLongNames{g_lpvexoXmlParamV2, g_lpvexoXmlSizeV2};

/// Builds nothing when a length is given without its bytes.
int buildWithPayload(TiXmlDocument& doc, unsigned version, unsigned type, Values values, const void* data,
                     unsigned length, PayloadNames names = kShortNames) {
    const auto size = static_cast<std::int32_t>(length);
    if (size < 0 || (!data && size != 0)) {
        return 0;
    }
    Fields f = beginRequest(doc, version, type, values);
    f.put(names.content, kpl_client_wrapper_baseencode({static_cast<const char*>(data), length}));
    f.put(names.size, size);
    return 1;
}

/// None when the attribute is absent, or when decoding ends before the text does.
std::optional<std::string> takePayload(Fields& f, std::string_view name) {
    const char* attribute = f.take(name);
    if (!attribute) {
        return std::nullopt;
    }
    const std::string_view text = attribute;
    const std::size_t digits = text.find_last_not_of('=') + 1;
    std::string bytes = kpl_client_wrapper_basedecode(text);
    return bytes.size() == digits * 3 / 4 ? std::optional(std::move(bytes)) : std::nullopt;
}

}  // namespace

int CCAPStructureWrapper::CreatePTZTransReqXML(TiXmlDocument& doc, unsigned version, int channel, const void* data,
                                               int length) {
    return buildWithPayload(doc, version, MessageType::kPTZTrans, {{g_lpvexoXmlChannel, channel}}, data, length);
}

int CCAPStructureWrapper::CreateStartSerialReqXML(TiXmlDocument& doc, unsigned version, int serialType) {
    return buildRequest(doc, version, MessageType::kStartSerial, {{g_lpvexoXmlType, serialType}});
}

int CCAPStructureWrapper::CreateSendSerialDataReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                     const void* data, unsigned length) {
    return length != 0 &&
           buildWithPayload(doc, version, MessageType::kSendSerialData, {{g_lpvexoXmlChannel, channel}}, data, length);
}

int CCAPStructureWrapper::CreateSend2232PortReqXML(TiXmlDocument& doc, unsigned version, const void* data,
                                                   unsigned length) {
    return length != 0 && buildWithPayload(doc, version, MessageType::kSend2232Port, {}, data, length);
}

int CCAPStructureWrapper::CreateSend2SerialPortReqXML(TiXmlDocument& doc, unsigned version, int serialType, int port,
                                                      const void* data, unsigned length) {
    return length != 0 && buildWithPayload(doc, version, MessageType::kSend2SerialPort,
                                           {{g_lpvexoXmlType, serialType}, {g_lpvexoXmlSerialNo, port}}, data, length);
}

int CCAPStructureWrapper::CreateSendMessageReqXML(TiXmlDocument& doc, unsigned version, unsigned command,
                                                  const void* data, unsigned length) {
    return buildWithPayload(doc, version, MessageType::kSendMessage, {{g_lpvexoXmlCommand, command}}, data, length);
}

int CCAPStructureWrapper::XML2SendMessageRes(TiXmlHandle& message, unsigned* command, unsigned char** payload,
                                             unsigned* size) {
    Fields f = answerOf(message);
    const auto bytes = takePayload(f, g_lpvexoXmlContent);
    if (!command || !payload || !size || !bytes) {
        return 0;
    }
    *payload = static_cast<unsigned char*>(vexo_malloc(static_cast<int>(bytes->size() + 1)));
    if (!*payload) {
        return 0;
    }
    std::memcpy(*payload, bytes->c_str(), bytes->size() + 1);
    f.number(g_lpvexoXmlCommand, *command);
    f.number(g_lpvexoXmlSize, *size);
    *size = Fields::within(static_cast<std::int32_t>(*size), bytes->size());
    return 1;
}

int CCAPStructureWrapper::CreateSendRemoteControlReqXML(TiXmlDocument& doc, unsigned version, unsigned command,
                                                        const void* data, unsigned length) {
    const Value named{g_lpvexoXmlCommandV2, command};
    return data ? buildWithPayload(doc, version, MessageType::kSendRemoteControl, {named}, data, length, kLongNames)
                : buildRequest(doc, version, MessageType::kSendRemoteControl, {named});
}

int CCAPStructureWrapper::CreateRecvRemoteControlReqXML(TiXmlDocument& doc, unsigned version, unsigned command,
                                                        const void* data, unsigned length) {
    const Value named{g_lpvexoXmlCommandV2, command};
    return data && length != 0
               ? buildWithPayload(doc, version, MessageType::kRecvRemoteControl, {named}, data, length, kLongNames)
               : buildRequest(doc, version, MessageType::kRecvRemoteControl, {named});
}

int CCAPStructureWrapper::XML2RecvRemoteControlRes(TiXmlHandle& message, void* buffer, unsigned capacity,
                                                   unsigned* size) {
    Fields f = answerOf(message);
    const auto bytes = takePayload(f, kLongNames.content);
    if (!buffer || !size || !bytes) {
        return 0;
    }
    unsigned announced = 0;
    f.number(kLongNames.size, announced);
    if (announced > capacity) {
        std::memset(buffer, 0, capacity);
        announced = 0;
    }
    *size = bytes->copy(static_cast<char*>(buffer), announced);
    return 1;
}
