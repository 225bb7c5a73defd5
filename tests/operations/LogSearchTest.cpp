// The log search: entry by entry from the data connection, and in blocks on request.

#include "OperationTest.h"
#include "simulator/Log.h"

namespace {

using sim::le32;
using sim::Log;
using test::withError;
using testing::ElementsAre;
using testing::Pair;

class LogSearchTest : public test::OperationTest {
protected:
    int find(unsigned major = 0, unsigned minor = 0) {
        const VEXO_NET_DVR_TIME begin{2024, 1, 2, 3, 4, 5};
        const VEXO_NET_DVR_TIME end{2999, 12, 31, 23, 59, 58};
        return U7_NET_DVR_FindDVRLog(user, 3, major, minor, &begin, &end, 1);
    }

    // Entries that are told apart by their channel.
    void fillLog(int count) {
        std::vector<Log::Entry> entries;
        for (int i = 0; i < count; ++i) {
            entries.push_back({"2024-05-06 07:08:09", 3, 0x70, i, 2, "", "bob", "10.0.0.5"});
        }
        recorder.service<Log>().setEntries(entries);
    }

    // The channels of all entries up to the end of the search.
    static std::vector<int> readToEnd(int handle) {
        std::vector<int> channels;
        EXPECT_TRUE(test::eventually([&] {
            VEXO_NET_DVR_LOG entry;
            int result = 0;
            while ((result = U7_NET_DVR_FindNextLog(handle, &entry)) == 1000) {
                channels.push_back(entry.struEntry.dwChannel);
            }
            return result == 1003;
        }));
        return channels;
    }
};

INSTANTIATE_TEST_SUITE_P(ServerVersion, LogSearchTest, testing::Values(0, 1));

std::string records(std::initializer_list<int> channels) {
    std::string bytes;
    for (const int channel : channels) {
        bytes += std::string(212, 'x') + le32(channel) + std::string(20, 'y');
    }
    return bytes;
}

std::string block(std::uint32_t word, const std::string& content) {
    return std::string(sim::kStartCode) + le32(word) + le32(content.size()) + content;
}

TEST_P(LogSearchTest, DeliversEveryEntryBothWays) {
    fillLog(1001);
    const int handle = find(3, 0x70);
    EXPECT_EQ(recorder.journal().await(Log::kStart).print(),
              R"(<PARAMETERS MODE="3" MAJOR="3" MINOR="112" SMART="1" BTM="20240102030405" ETM="29991231235958"/>)");
    const std::vector<int> streamed = readToEnd(handle);

    std::uint32_t count = 0;
    EXPECT_EQ(U7_NET_DVR_FindLogCount(handle, &count), 1U);
    EXPECT_EQ(count, 1001U);
    std::vector<VEXO_NET_DVR_LOGV2> page(500);
    std::vector<int> paged;
    while (const int stored = U7_NET_DVR_FindNextLogV2(handle, page.data(), 500 * 236, paged.size(), 500)) {
        for (int i = 0; i < stored; ++i) {
            paged.push_back(page[i].dwChannel);
        }
    }
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 0U);
    ASSERT_EQ(paged.size(), 1001U);
    EXPECT_EQ(paged[1000], 1000);
    EXPECT_EQ(paged, streamed);
    EXPECT_EQ(page[0].struTime.dwSecond, 9U);
    EXPECT_STREQ(page[0].szRemoteHost, "10.0.0.5");

    EXPECT_EQ(U7_NET_DVR_FindLogClose(handle), 1U);
    recorder.journal().await(Log::kStop);
    EXPECT_THAT(withError(U7_NET_DVR_FindLogCount(handle, &count)), Pair(0, 17));
}

TEST_P(LogSearchTest, TheSimulatorsOwnLogCanBeFiltered) {
    const std::size_t all = readToEnd(find()).size();
    const std::size_t alarms = readToEnd(find(1)).size();
    const std::size_t motion = readToEnd(find(1, 3)).size();
    EXPECT_TRUE(all > alarms && alarms > motion && motion > 0);
}

TEST_P(LogSearchTest, ABlockGivesTheNumberStoredWhateverTheRecorderClaims) {
    const int handle = find();
    const struct {
        const char* answer;
        unsigned size;
        int count;
        int stored;
    } cases[] = {
        {R"(<PARAMETERS COUNT="30"><ND repeat="30" TM="2024-01-01 00:00:00"/></PARAMETERS>)", 3 * 236 - 1, 30, 2},
        {R"(<PARAMETERS COUNT="30"><ND repeat="30" TM="2024-01-01 00:00:00"/></PARAMETERS>)", 4 * 236, 3, 3},
        {R"(<PARAMETERS COUNT="4"><ND TM="2024-01-01 00:00:00"/></PARAMETERS>)", 4 * 236, 4, 1},
        {R"(<PARAMETERS COUNT="-5"/>)", 4 * 236, 4, 0},
        {R"(<PARAMETERS COUNT="1"><ND TM="2024-01-01 00:00:00"/></PARAMETERS>)", 4 * 236, -1, 0},
    };
    for (const auto& each : cases) {
        recorder.answer(Log::kContent, each.answer);
        VEXO_NET_DVR_LOGV2 entries[5] = {};
        EXPECT_EQ(U7_NET_DVR_FindNextLogV2(handle, entries, each.size, 0, each.count), each.stored) << each.answer;
        EXPECT_EQ(entries[each.stored].struTime.dwYear, 0U) << each.answer;
    }
    recorder.refuse(Log::kContent, sim::kNoRight);
    VEXO_NET_DVR_LOGV2 entry;
    EXPECT_THAT(withError(U7_NET_DVR_FindNextLogV2(handle, &entry, sizeof entry, 0, 1)), Pair(0, 2));
}

TEST_P(LogSearchTest, TheKindOfABlockSaysWhichRecordsCountAndABadOneEndsTheSearch) {
    takeOver(Log::kStart);
    const std::string badBlocks[] = {
        block(0xAF010000, std::string(235, 'x')),
        std::string(sim::kStartCode) + le32(0xAF010000) + le32(944001),
        "junk" + le32(0) + le32(236) + records({9}),
    };
    for (const std::string& bad : badBlocks) {
        const int handle = find();
        const auto link = dataLink();
        VEXO_NET_DVR_LOG entry;
        entry.byRes[11835] = 1;
        EXPECT_EQ(U7_NET_DVR_FindNextLog(handle, &entry), 1002);
        EXPECT_EQ(entry.byRes[11835], 0);

        link->send(block(0xAF010000, records({1, 2, 3}) + "rest") + block(0x100, records({9})) +
                       block(0, records({4, 9})) + block(0xAB010000, records({5, 9})),
                   100);
        link->send(bad + block(0, records({9})));
        EXPECT_THAT(readToEnd(handle), ElementsAre(1, 2, 3, 4, 5));
    }
}

TEST_P(LogSearchTest, ASecondSearchReplacesTheFirstAndARefusedOneLeavesNothing) {
    takeOver(Log::kStart);
    const int first = find();
    const auto firstLink = dataLink();
    const int second = find();
    VEXO_NET_DVR_LOG entry;
    EXPECT_THAT(withError(U7_NET_DVR_FindNextLog(first, &entry)), Pair(1004, 17));
    EXPECT_EQ(firstLink->receiveAll(), "");
    EXPECT_THAT(withError(U7_NET_DVR_FindNextLog(second, nullptr)), Pair(1004, 17));

    recorder.refuse(Log::kStart, sim::kNoRight);
    EXPECT_THAT(withError(find()), Pair(-1, 2));
    EXPECT_TRUE(test::eventually([&] { return recorder.connections(sim::Port::Data).empty(); }));
}

}  // namespace
