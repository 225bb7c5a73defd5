#include <gmock/gmock.h>

#include <string>

#include "data/CapFrame.h"
#include "simulator/Protocol.h"

namespace {

using namespace std::string_literals;
using sim::frame;
using testing::ElementsAre;

const std::string kHead = "\0\0\x01\xC7\0\0\0\0"s;

// The payloads that come out when the bytes arrive in pieces; "full" when the reader takes no more.
std::vector<std::string> cut(const std::string& bytes, std::size_t piece, std::size_t limit) {
    FrameReader reader(limit);
    std::vector<std::string> payloads;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t taken = reader.append(&bytes[at], std::min(piece, bytes.size() - at));
        if (taken == 0) {
            payloads.emplace_back("full");
            break;
        }
        at += taken;
        while (const auto next = reader.next()) {
            payloads.emplace_back(reinterpret_cast<char*>(next->payload), next->size);
        }
    }
    return payloads;
}

TEST(Frame, IsWrittenByteForByte) {
    std::vector<std::uint8_t> bytes(99, 7);
    encodeCapFrame(bytes, "<A/>", 4);
    EXPECT_THAT(bytes, ElementsAre(0, 0, 1, 0xC7, 0, 0, 0, 0, 8, 0, 0, 0, '<', 'A', '/', '>', 0, 0, 1, 0xAB));
}

TEST(Frame, GoodFramesSurviveWhateverSurroundsThem) {
    const struct {
        const char* what;
        std::string before;
    } cases[] = {
        {"nothing", ""},
        {"garbage ending in half a start code", "junk\0\0\x01"s},
        {"a length below four", kHead + "\x03\0\0\0"s},
        {"a length with the sign bit", kHead + "\xFF\xFF\xFF\xFF"},
        {"a length just past the limit", kHead + sim::le32(256 - 12 + 1)},
        {"a length that reaches into the next frame", kHead + sim::le32(14) + "abc"},
        {"a bare start code", "\0\0\x01\xC7"s},
    };
    const std::string nested = "x" + frame("inner");
    for (const auto& each : cases) {
        for (const std::size_t piece : {1, 5, 1000}) {
            EXPECT_THAT(cut(each.before + frame("one") + frame("") + frame(nested, 5), piece, 256),
                        ElementsAre("one", "", nested))
                << each.what << ", in pieces of " << piece;
        }
    }
}

TEST(Frame, TheBufferGrowsToTheLimitAndNoFurther) {
    constexpr std::size_t kLimit = 2 * 1024 * 1024;
    const std::string largest(kLimit - 16, 'x');
    EXPECT_TRUE(cut("junk" + frame(largest) + frame("next"), 50000, kLimit) == std::vector({largest, "next"s}));
    EXPECT_THAT(cut(std::string(kLimit + 1, 'x'), 50000, kLimit), ElementsAre("full"));
}

TEST(Frame, TheBackwardSearchSkipsPositionZero) {
    const std::uint8_t bytes[] = {0, 0, 1, 0xAB, 9, 0, 0, 1, 0xAB};
    int offset = -1;
    EXPECT_EQ(kpl_client_vexo_find_etxcode_v2(bytes, 9, vexoetxCode, 4, offset), 1);
    EXPECT_EQ(offset, 5);
    for (const int length : {8, 4, 0}) {
        EXPECT_EQ(kpl_client_vexo_find_etxcode_v2(bytes, length, vexoetxCode, 4, offset), 0);
        EXPECT_EQ(offset, 0);
    }
}

}  // namespace
