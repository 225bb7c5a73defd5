// What a ".u7" file, and the data that a callback is given, begins with.
#pragma once

#include <string>

namespace test {

inline const std::string kRawFileHeader = std::string("\0\0\1\xAA\3\0\0\0\x19\0\0\0", 12) + std::string(16, '\0');

}  // namespace test
