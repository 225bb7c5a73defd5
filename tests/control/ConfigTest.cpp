#include <cstring>
#include <memory>
#include <vector>

#include "ControlTest.h"

namespace {

using ConfigTest = test::SdkTest;

TEST_F(ConfigTest, AnAnswerThatTricklesInBehindGarbageFillsTheRecord) {
    const std::string garbage = "junk" + sim::frame("<not xml") + sim::Answer{0x4070}.bytes();
    recorder.script(
        kGetVideoLoss,
        sim::Script()
            .answer(R"x(<PARAMETERS EN="1" T="0" P="0"><D repeat="7" T0="pack(8,30,17,45)" T1-7="0"/></PARAMETERS>)x")
            .garbage(garbage)
            .split(1));
    VEXO_NET_DVR_VILOST record;
    std::uint32_t filled = 0;
    ASSERT_EQ(U7_NET_DVR_GetDVRConfig(user, 310, 5, &record, sizeof record, &filled), 1U);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 0U);
    EXPECT_EQ(filled, 236U);
    EXPECT_EQ(record.ArmSchedule[6][0].StopMinute, 45);
    EXPECT_EQ(recorder.journal().last(kGetVideoLoss).xml,
              "<MESSAGE VERSION=\"1\">\n\t<HEADER TYPE=\"16497\" />\n\t<PARAMETERS CH=\"4\" />\n</MESSAGE>\n");
}

TEST_F(ConfigTest, AFailedGetSaysWhyAndLeavesZeros) {
    const std::pair<int, std::uint32_t> codes[] = {{1, 1},      {2, 47},     {16384, 2}, {16401, 2},
                                                   {16402, 10}, {12306, 28}, {5, 10}};
    for (const auto& [code, error] : codes) {
        recorder.refuse(kGetVideoLoss, code);
        VEXO_NET_DVR_VILOST record;
        std::memset(&record, 0xEE, sizeof record);
        EXPECT_EQ(readVideoLoss(user, &record), error) << code;
        EXPECT_EQ(record.ArmSchedule[6][7].StopMinute, 0);
    }
    recorder.answer(kGetVideoLoss, "");
    EXPECT_EQ(readVideoLoss(user), 11U) << "success without PARAMETERS";

    std::uint32_t word = 0;
    EXPECT_FAILS_WITH(U7_NET_DVR_GetDVRConfig(user, 259, 0, &word, sizeof word, &word), 8);
    EXPECT_FAILS_WITH(U7_NET_DVR_GetDVRConfig(user, 310, 0, &word, sizeof word, nullptr), 17);
    EXPECT_EQ(readVideoLoss(user + 1000), 17U);
}

TEST_F(ConfigTest, AGetIsSentOnlyWhenTheCodecCanFillTheBuffer) {
    const struct {
        std::uint32_t command;
        std::size_t size;
        bool sent;
    } gets[] = {
        // Video loss: one record of 236 bytes.
        {310, 236, true},
        {310, 100, false},
        {310, 235, false},
        {310, 237, false},
        {310, 300, false},
        // 0x400B, which the codec does not carry, and a set's type.
        {111, 236, false},
        {203, 7336, false},
        // The disk force-record flag, whose reader also takes a larger buffer.
        {545, 4, true},
        {545, 8, true},
        {545, 3, false},
        // Video loss of the channels of a mask, and channel names: at least one record or item.
        {320, 2 * 236 + 100, true},
        {320, 235, false},
        {332, sizeof(VEXO_NET_DVR_CHANNAME_EX), true},
        {332, sizeof(VEXO_NET_DVR_CHANNAME_EX) - 1, false},
    };
    for (const auto& get : gets) {
        SCOPED_TRACE(testing::Message() << get.command << " with " << get.size << " bytes");
        const auto mark = recorder.journal().mark();
        std::vector<std::uint8_t> buffer(get.size);
        std::uint32_t filled = 0;
        const std::uint32_t result = U7_NET_DVR_GetDVRConfig(user, get.command, 1, buffer.data(), get.size, &filled);
        EXPECT_EQ(recorder.journal().types(mark).size(), get.sent ? 1U : 0U);
        if (!get.sent) {
            EXPECT_EQ(result, 0U);
            EXPECT_EQ(U7_NET_DVR_GetLastError(), 17U);
            EXPECT_EQ(filled, 0U);
        }
    }
    EXPECT_EQ(readVideoLoss(user), 0U);
}

TEST_F(ConfigTest, AnAnswerThatComesAfterTheTimeOutWritesNowhere) {
    recorder.script(kGetVideoLoss, sim::Script().hold().once());
    auto record = std::make_unique<VEXO_NET_DVR_VILOST>();
    EXPECT_EQ(readVideoLoss(user, record.get()), 10U);
    record.reset();
    recorder.release();
    test::roundTrip(user);
    EXPECT_TRUE(sdk.reports().empty()) << "silence during a call is not held against the device";
    EXPECT_EQ(recorder.journal().count(sim::kLogin), 1U);
}

TEST_F(ConfigTest, AnswersThatNobodyAwaitsChangeNothing) {
    recorder.script(kGetVideoLoss, sim::Script().duplicate());
    auto record = std::make_unique<VEXO_NET_DVR_VILOST>();
    EXPECT_EQ(readVideoLoss(user, record.get()), 0U);
    record.reset();
    recorder.refuse(0x3013, sim::kNoRight);
    VEXO_NET_DVR_USER_INFO account;
    EXPECT_FAILS_WITH(U7_NET_DVR_GetUserInfo(user, &account), 2);
}

TEST_F(ConfigTest, AnAnswerMayBeLargerThanTheFirstBuffer) {
    recorder.settings().edit(kGetVideoLoss, 0, [](sim::Element& record) {
        record.child("D").set("T0", 0x01020304);
        record.add("PAD").content.assign(1'500'000, 'x');
    });
    VEXO_NET_DVR_VILOST record;
    EXPECT_EQ(readVideoLoss(user, &record), 0U);
    EXPECT_EQ(record.ArmSchedule[0][0].StopMinute, 4);
}

TEST_F(ConfigTest, ASetSucceedsOnceSentWhateverTheDeviceSays) {
    recorder.refuse(kSetVideoLoss, sim::kNoRight);
    const VEXO_NET_DVR_VILOST record{};
    EXPECT_EQ(U7_NET_DVR_SetDVRConfig(user, 510, 5, &record, sizeof record), 1U);
    EXPECT_EQ(recorder.journal().await(kSetVideoLoss).number("CH"), 4);
    EXPECT_EQ(U7_NET_DVR_GetLastError(), 10U);
}

class SetCheckTest : public test::SdkTest {
protected:
    // Whether the record went out; a refusal must give 17 and send nothing.
    bool sends(std::uint32_t command, const void* record, std::size_t size) {
        const auto mark = recorder.journal().mark();
        const bool sent = U7_NET_DVR_SetDVRConfig(user, command, 1, record, size) == 1;
        EXPECT_EQ(U7_NET_DVR_GetLastError(), sent ? 10U : 17U);
        test::roundTrip(user);
        EXPECT_EQ(recorder.journal().sets(mark).size(), sent ? 1U : 0U);
        return sent;
    }
};

TEST_F(SetCheckTest, SegmentsMayTouchButNotOverlap) {
    const std::pair<VEXO_NET_DVR_SCHEDTIME, bool> besideEightToTen[] = {
        {{10, 0, 23, 59}, true}, {{8, 0, 10, 0}, true},   {{9, 59, 11, 0}, false}, {{7, 0, 11, 0}, false},
        {{8, 0, 9, 0}, false},   {{12, 0, 11, 0}, false}, {{12, 0, 24, 0}, false}, {{12, 60, 14, 0}, false}};
    for (const auto& [segment, accepted] : besideEightToTen) {
        VEXO_NET_DVR_VILOST record{};
        record.ArmSchedule[6][1] = {8, 0, 10, 0};
        record.ArmSchedule[6][7] = segment;
        EXPECT_EQ(sends(510, &record, sizeof record), accepted) << +segment.StartHour << " to " << +segment.StopHour;
    }
}

TEST_F(SetCheckTest, EveryScheduleOfEveryRecordIsChecked) {
    const struct {
        std::uint32_t single;
        std::uint32_t array;
        std::size_t size;
        std::vector<std::size_t> schedules;
    } records[] = {{203, 285, 7336, {124, 6740, 7000}},
                   {501, 513, 7384, {124, 6740, 7048}},
                   {205, 287, 508, {36}},
                   {208, 289, 592, {48}},
                   {503, 514, 928, {48}},
                   {209, 290, 280, {40}},
                   {506, 516, 6396, {6156}},
                   {507, 517, 6444, {6156}},
                   {509, 519, 244, {20}}};
    for (const auto& each : records) {
        SCOPED_TRACE(each.single);
        for (const std::size_t schedule : each.schedules) {
            std::vector<std::uint8_t> two(2 * each.size);
            two[each.size + schedule] = 25;
            EXPECT_TRUE(sends(each.single, two.data(), each.size));
            EXPECT_FALSE(sends(each.single, &two[each.size], each.size));
            EXPECT_FALSE(sends(each.array, two.data(), two.size()));
            EXPECT_TRUE(sends(each.array, two.data(), two.size() - 1)) << "only whole records count";
        }
    }
}

TEST_F(SetCheckTest, ASingleRecordMustHaveItsSize) {
    const std::uint8_t zeros[300] = {};
    EXPECT_FALSE(sends(510, zeros, 235));
    EXPECT_FALSE(sends(510, zeros, 237));
    EXPECT_FALSE(sends(U7_NET_DVR_SET_NTPCFG, zeros, 79));
    EXPECT_TRUE(sends(U7_NET_DVR_SET_NTPCFG, zeros, 80));
    EXPECT_FALSE(sends(U7_NET_DVR_SET_NTPCFG, nullptr, 80));
}

TEST_F(SetCheckTest, ATypeThatTheCodecDoesNotCarryIsNotSent) {
    const std::uint8_t zeros[300] = {};
    EXPECT_FALSE(sends(211, zeros, sizeof zeros)) << "0x410B";
    EXPECT_FALSE(sends(230, zeros, sizeof zeros)) << "0x4116";
    EXPECT_TRUE(sends(510, zeros, 236));
}

TEST_F(SetCheckTest, DaylightSavingMustEndAfterItBegins) {
    const struct {
        std::uint32_t enabled;
        std::uint8_t bias;
        int beginMonth, beginWeek, endMonth, endWeek;
        bool accepted;
    } rules[] = {{0, 0, 9, 0, 2, 0, true},     {1, 30, 3, 4, 10, 0, true}, {1, 29, 3, 0, 10, 0, false},
                 {1, 121, 3, 0, 10, 0, false}, {1, 60, 9, 0, 2, 0, false}, {1, 120, 3, 2, 3, 4, true},
                 {1, 60, 3, 3, 3, 4, false},   {1, 60, 3, 1, 3, 1, false}};
    for (const auto& rule : rules) {
        const VEXO_NET_DVR_ZONEANDDST record{68,
                                             {},
                                             rule.enabled,
                                             rule.bias,
                                             {},
                                             {rule.beginMonth, rule.beginWeek, 0, 0, 0},
                                             {rule.endMonth, rule.endWeek, 0, 0, 0}};
        EXPECT_EQ(sends(215, &record, sizeof record), rule.accepted) << &rule - rules;
    }
}

TEST_F(ConfigTest, OldDevicesAreNotAskedForTheEncodingLists) {
    DeviceSupportAbility groups[10];
    recorder.settings().edit(sim::kLogin, [](sim::Element& answer) { answer.set("DATE", 0x20120529); });
    const std::int32_t old = test::logIn(recorder);
    EXPECT_FAILS_WITH(U7_NET_DVR_GetDeviceAbility(old, 0x500, nullptr, 0, groups, sizeof groups), 6);
    ASSERT_EQ(U7_NET_DVR_GetDeviceAbility(old, 0x900, nullptr, 0, groups, sizeof groups), 1U);
    EXPECT_EQ(groups[6].AbilityType, 0x908U);
    EXPECT_EQ(groups[7].AbilityType, 0U);
    EXPECT_EQ(recorder.journal().count(sim::kAbility), 1U);
}

}  // namespace
