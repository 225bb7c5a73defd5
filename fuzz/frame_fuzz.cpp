// The frame reader must find exactly the frames that a plain scan of the whole input finds, however the input is cut
// into reads. The first byte gives the size of the reads.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "data/CapFrame.h"

namespace {

constexpr std::size_t kLimit = 512;
// The explicit length is needed because the literal starts with zero bytes; read as a C string it
// would be empty.
constexpr std::string_view kStart{"\0\0\x01\xC7", 4};
constexpr std::string_view kEnd{"\0\0\x01\xAB", 4};

std::vector<std::string> scan(std::string_view bytes) {
    std::vector<std::string> payloads;
    for (std::size_t at = 0; (at = bytes.find(kStart, at)) != bytes.npos && bytes.size() - at >= 12;) {
        std::uint32_t length = 0;
        std::memcpy(&length, &bytes[at + 8], sizeof length);
        // The length covers payload and end mark, so below 4 the subtraction further down would
        // wrap. With length 10, the payload is 6 bytes from at + 12, the end mark is at at + 18
        // and the search goes on at at + 22.
        const bool plausible = length >= 4 && length <= kLimit - 12;
        if (plausible && bytes.size() - at - 12 < length) {
            break;
        }
        if (plausible && bytes.substr(at + 8 + length, 4) == kEnd) {
            payloads.emplace_back(bytes.substr(at + 12, length - 4));
            at += 12 + length;
        } else {
            // Passes over the start mark alone, so that a frame beginning inside the rejected one
            // is still found.
            at += 4;
        }
    }
    return payloads;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t piece = data[0] + 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    FrameReader reader(kLimit);
    std::vector<std::string> payloads;
    std::size_t fed = 0;
    while (const std::size_t taken = reader.append(bytes.data() + fed, std::min(piece, bytes.size() - fed))) {
        fed += taken;
        while (const auto frame = reader.next()) {
            payloads.emplace_back(reinterpret_cast<const char*>(frame->payload), frame->size);
        }
    }
    // The scan gets only the bytes that the reader took. Stopping before the end of the input is
    // accepted only once kLimit bytes are in.
    if (payloads != scan(bytes.substr(0, fed)) || (fed < bytes.size() && fed < kLimit)) {
        std::abort();
    }
    return 0;
}
