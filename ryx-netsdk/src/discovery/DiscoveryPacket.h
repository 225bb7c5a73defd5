// The datagrams of LAN discovery: XML text in a packet of fixed size, in one of the two forms that cameras speak.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "trellis/records/discovery.h"

namespace discovery {

enum class Form {
    V1,  ///< 2064 bytes, with the values in attributes
    V2,  ///< 1040 bytes, with the values as element texts
};

/// The packet that asks every camera to reply.
std::optional<std::string> requestPacket(Form form);

/// The packet that gives a camera these settings; nothing when its text outgrows it. It holds a password.
std::optional<std::string> modifyPacket(Form form, const VEXO_NET_DVR_DISCOVERYCFG& camera);

/// The camera that a datagram describes, if it is a sound reply of either form. Its trailer and checksum are not
/// looked at, and its text ends at the first zero byte or with the datagram.
std::optional<VEXO_NET_DVR_DISCOVERYCFG> readReply(std::string_view datagram);

}  // namespace discovery
