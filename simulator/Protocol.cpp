/*
 * Turns messages into bytes and back: a payload from the client becomes a Request, an Answer
 * becomes XML text, and frame() wraps a payload in its codes and length. The functions share no
 * state.
 */
#include "simulator/Protocol.h"

#include <cstdio>
#include <stdexcept>

namespace sim {

std::string le32(std::uint32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

// The unsigned cast keeps bytes from 0x80 up from spreading their sign. Fewer than four bytes
// throw std::out_of_range; further ones are ignored.
std::uint32_t fromLe32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = sizeof value; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes.at(i));
    }
    return value;
}

// The length includes the end code: a payload of 10 bytes gives 14, in a frame of 26.
std::string frame(std::string_view payload, std::uint32_t dataType) {
    std::string bytes(kStartCode);
    bytes.append(le32(dataType)).append(le32(payload.size() + kEndCode.size())).append(payload).append(kEndCode);
    return bytes;
}

std::string typeName(int type) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", type);
    return text;
}

Request Request::parse(std::string payload) {
    Request request;
    request.xml = std::move(payload);
    try {
        Element message = Element::parse(request.xml);
        request.type = message.child("HEADER").number("TYPE", kMalformed);
        request.version = message.number("VERSION");
        request.hasParameters = message.find("PARAMETERS") != nullptr;
        if (request.hasParameters) {
            static_cast<Element&>(request) = std::move(message.child("PARAMETERS"));
        }
    } catch (const std::logic_error&) {
        // Set again, since the type may already have been read when a later step throws. The raw
        // text stays in xml.
        request.type = kMalformed;
    }
    return request;
}

int Request::channel() const {
    return number("CH", number("Channel", -1));
}

std::string Answer::text() const {
    return "<MESSAGE VERSION=\"" + std::to_string(version) + "\"><HEADER TYPE=\"" + std::to_string(type) +
           "\"/><Result CODE=\"" + std::to_string(code) + "\"/>" + (parameters ? parameters->print() : "") +
           "</MESSAGE>";
}

}  // namespace sim
