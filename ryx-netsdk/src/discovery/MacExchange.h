// Reading and writing a device's MAC address: one frame each way on a connection of its own, without a login.
#pragma once

#include <cstdint>

#include "trellis/errors.h"

namespace discovery {

/// `mac` is six bytes. A failed read leaves them as they were.
U7_NET_DVR_ERROR readMac(const char* address, std::uint16_t port, std::uint8_t* mac);
U7_NET_DVR_ERROR writeMac(const char* address, std::uint16_t port, const std::uint8_t* mac);

}  // namespace discovery
