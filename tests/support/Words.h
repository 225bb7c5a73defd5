// Little-endian 32-bit numbers in the bytes of a file.
#pragma once

#include <cstdint>
#include <string>

namespace test {

inline std::uint32_t wordAt(const std::string& bytes, std::size_t offset) {
    std::uint32_t word = 0;
    bytes.copy(reinterpret_cast<char*>(&word), sizeof word, offset);
    return word;
}

inline void setWord(std::string& bytes, std::size_t offset, std::uint32_t word) {
    bytes.replace(offset, sizeof word, reinterpret_cast<const char*>(&word), sizeof word);
}

}  // namespace test
