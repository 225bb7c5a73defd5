/*
 * Makes scratch folders and reads and writes files in binary, for tests that compare bytes.
 */
#include "support/Files.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace test {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "trellis-XXXXXX";
    // mkdtemp fills in the X's in place, so the pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    m_path = pattern;
}

TempDir::~TempDir() {
    // Errors go into a code, since a destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string readFile(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

std::string readFile(const std::filesystem::path& path, std::uint64_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    std::ifstream file(path, std::ios::binary);
    file.seekg(offset);
    file.read(bytes.data(), count);
    // A short read shrinks the result: 10 bytes asked for at offset 95 of a 100-byte file give 5.
    bytes.resize(file.gcount());
    return bytes;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string patternBytes(std::size_t size, unsigned seed) {
    std::minstd_rand random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        // Bits 8 to 15 of each number; the same seed gives the same bytes.
        byte = static_cast<char>(random() >> 8);
    }
    return bytes;
}

}  // namespace test
