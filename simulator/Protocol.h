// The protocol as the recorder sees it. Written apart from the SDK's codec, so that a mistake cannot cancel itself out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "simulator/Element.h"

namespace sim {

/// The recorder's three ports, as offsets from the control port.
enum class Port { Control = 0, Live = 1, Data = 2 };

/// The message types that the simulator's core knows; each service names its own.
enum Type : int {
    kMalformed = 0,  ///< In the journal: a payload that is no message.
    kLogin = 0x1000,
    kLogout = 0x1001,
    kHeartbeat = 0x1002,
    kAbility = 0x300B,
};

enum ResultCode : int { kOk = 0, kWrongPassword = 1, kNoSuchUser = 2, kBadParameter = 32, kNoRight = 16384 };

inline constexpr std::string_view kStartCode{"\x00\x00\x01\xC7", 4};
inline constexpr std::string_view kEndCode{"\x00\x00\x01\xAB", 4};

/// Four bytes, the lowest first, and back.
std::string le32(std::uint32_t value);
std::uint32_t fromLe32(std::string_view bytes);

/// Start code, data type, length, `payload`, end code.
std::string frame(std::string_view payload, std::uint32_t dataType = 0);

/// "0x4071".
std::string typeName(int type);

/// A message from the client. It is its own PARAMETERS element, which is empty when the message had none.
struct Request : Element {
    int type = kMalformed;
    int version = 0;
    bool hasParameters = false;
    std::string xml;  ///< The payload as it arrived.
    int session = 0;  ///< Numbers the control connections from 1.

    static Request parse(std::string payload);

    /// "CH" or "Channel", as sent; -1 when there is neither.
    int channel() const;
};

/// A message to the client.
struct Answer {
    int type = kMalformed;
    int code = kOk;
    std::optional<Element> parameters = Element{};
    int version = 1;

    std::string text() const;
    /// The whole frame.
    std::string bytes() const { return frame(text()); }
};

}  // namespace sim
