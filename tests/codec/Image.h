// A record spelt out byte by byte, so that a test checks the structure's layout as well as its XML.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Wire.h"

namespace wire {

/// Every byte that the test does not set holds a filler, which must neither travel nor be overwritten.
class Image {
public:
    explicit Image(std::size_t size) : m_bytes(size, kFiller) {}

    /// Consecutive members of one width.
    Image& u8(std::size_t offset, const std::vector<std::int64_t>& values) { return numbers(offset, 1, values); }
    Image& u16(std::size_t offset, const std::vector<std::int64_t>& values) { return numbers(offset, 2, values); }
    Image& u32(std::size_t offset, const std::vector<std::int64_t>& values) { return numbers(offset, 4, values); }
    Image& text(std::size_t offset, std::size_t width, std::string value);
    Image& sizeWord() { return u32(0, {size()}); }

    unsigned char* data() { return m_bytes.data(); }
    unsigned size() const { return m_bytes.size(); }

    /// The PARAMETERS of the set request.
    std::string written(unsigned type, int version = 1, int channel = codec::kNoChannel);
    /// Reads a get answer over these bytes and returns the byte count.
    unsigned read(unsigned type, const std::string& parameters, int version = 1);

    /// Names the first byte that differs.
    testing::AssertionResult equals(const Image& expected) const;
    /// Whether the answer turns an unset image into this one and reports all of it as filled.
    testing::AssertionResult isReadFrom(unsigned type, const std::string& parameters, int version = 1) const;

private:
    static constexpr unsigned char kFiller = 0x55;

    Image& numbers(std::size_t offset, std::size_t width, const std::vector<std::int64_t>& values);

    std::vector<unsigned char> m_bytes;
};

/// first, first + 1...
std::vector<std::int64_t> counting(int count, int first);

/// The same elements with meaningless attribute names, which only a reader by position understands.
std::string renamed(const std::string& xml);
/// The same elements with their attributes in reverse order, which only a reader by name understands.
std::string reversed(const std::string& xml);

/// Checks both directions of a record that is read by position in version 1 and by name in version 0.
void expectStandard(unsigned setType, unsigned getType, Image record, const std::string& version1,
                    const std::string& version0);
/// The same for a record with one encoding for every version; `disguise` is renamed or reversed.
void expectUnversioned(unsigned setType, unsigned getType, Image record, const std::string& xml,
                       std::string (*disguise)(const std::string&));

}  // namespace wire
