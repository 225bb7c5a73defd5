// Scratch folders and whole-file access for tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// An empty folder of its own, removed with all it holds when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

/// The file's bytes; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);
/// At most `count` of its bytes from `offset` on.
std::string readFile(const std::filesystem::path& path, std::uint64_t offset, std::size_t count);

/// Creates or replaces the file, and the folders above it.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// `size` bytes that repeat with no short period, so that a misplaced block shows.
std::string patternBytes(std::size_t size, unsigned seed = 1);

}  // namespace test
