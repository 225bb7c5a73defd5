// A datagram from anyone on the LAN. A camera read from it must have a serial number that ends, and can be modified.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "discovery/DiscoveryPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto camera = discovery::readReply({reinterpret_cast<const char*>(data), size})) {
        if (!std::memchr(camera->szSerialNumber, '\0', sizeof camera->szSerialNumber)) {
            std::abort();
        }
        discovery::modifyPacket(discovery::Form::V1, *camera);
        discovery::modifyPacket(discovery::Form::V2, *camera);
    }
    return 0;
}
