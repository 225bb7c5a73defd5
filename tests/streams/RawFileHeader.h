// What a ".u7" file holds. The data that a callback is given begins the same way.
#pragma once

#include <string>

#include "support/Frames.h"

namespace test {

inline const std::string kRawFileHeader = std::string("\0\0\1\xAA\3\0\0\0\x19\0\0\0", 12) + std::string(16, '\0');

inline std::string rawFileOf(const Frames& frames) {
    std::string bytes = kRawFileHeader;
    for (const Frame& frame : frames) {
        bytes += frame.bytes();
    }
    return bytes;
}

}  // namespace test
