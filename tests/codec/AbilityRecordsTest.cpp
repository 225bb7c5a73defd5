#include "Image.h"

using namespace wire;
using Codec = CCAPStructureWrapper;

namespace {

constexpr std::size_t kList = 160232;
constexpr std::size_t kListV2 = 427272;

using Reader = void(TiXmlElement*, unsigned, unsigned char*, int);

Image readInto(Image buffer, Reader reader, const std::string& parameters, unsigned version = 1) {
    Answer answer(parameters);
    reader(Codec::XML2Parameter(answer), version, buffer.data(), buffer.size());
    return buffer;
}

std::size_t item(int index) {
    return 8 + 13352 * index;
}

std::size_t entry(int itemIndex, int index) {
    return item(itemIndex) + 40 + 52 * index;
}

TEST(AbilityRecords, SupportEntriesAreFilledWhollyUpToTheFirstGap) {
    const std::string answer = "<PARAMETERS><CH2 Res14='-1'/><CH4 AbilityType='1'/><CH1" + times(14, " Res#='#'", 1) +
                               " Supported='65538' Channel='7' AbilityType='2306'/></PARAMETERS>";
    Image expected(640);
    expected.u32(0, {0x902}).u16(4, {7, 2}).u32(8, counting(14, 1));
    expected.u32(64, std::vector<std::int64_t>(15)).u32(124, {0xFFFFFFFF});
    EXPECT_TRUE(readInto(Image(640), Codec::XML2DeviceSupportAbility, answer).equals(expected));
}

TEST(AbilityRecords, EachEncodingListNumbersItsElementsItsOwnWay) {
    const auto expected = [](std::size_t size) {
        Image list(size);
        list.sizeWord().u32(4, {3}).u32(item(0), {8}).u32(item(0) + 36, {2}).u32(item(1), {6});
        return list.u32(entry(0, 0), {5})
            .text(entry(0, 0) + 4, 32, "720P")
            .u8(entry(0, 0) + 38, {9})
            .u32(entry(0, 1), {-1});
    };
    const std::string first = " Res3='9' N='720P' A='5'/>";
    const std::string unnumbered =
        "<PARAMETERS TOTAL='3'><skipped TYPE='1'/><ABIL TOTAL='2' TYPE='8'><skipped A='1'/><ND" + first +
        "<any A='-1'/><ND A='7'/></ABIL><any TYPE='6'/></PARAMETERS>";
    const std::string fromZero = "<PARAMETERS TOTAL='3'><ABIL1 TYPE='6'/><ABIL0 TOTAL='2' TYPE='8'><ND1 A='-1'/><ND0" +
                                 first + "</ABIL0></PARAMETERS>";
    const std::string fromOne = "<PARAMETERS TOTAL='3'><ABIL2 TYPE='6'/><ABIL1 TOTAL='2' TYPE='8'><ND2 A='-1'/><ND1" +
                                first + "</ABIL1></PARAMETERS>";

    EXPECT_TRUE(readInto(Image(kList), Codec::XML2EncAbility, unnumbered, 1).equals(expected(kList)));
    EXPECT_TRUE(readInto(Image(kList), Codec::XML2EncAbility, fromZero, 0).equals(expected(kList)));
    EXPECT_TRUE(readInto(Image(kList), Codec::XML2EncAbility, unnumbered, 2).equals(Image(kList).sizeWord()));
    EXPECT_TRUE(readInto(Image(kListV2), Codec::XML2EncAbilityV2, fromOne, 2).equals(expected(kListV2)));
    EXPECT_TRUE(
        readInto(Image(kListV2), Codec::XML2EncAbilityV2, "<PARAMETERS><ABIL1 TYPE='8'/><ABIL3 TYPE='1'/></PARAMETERS>")
            .equals(Image(kListV2).sizeWord().u32(item(0), {8})));
}

TEST(AbilityRecords, CountsAreCutToTheArrays) {
    const std::string items = times(11, "<ABIL TOTAL='-1'><ND A='1'/></ABIL>") +
                              times(2, "<ABIL TOTAL='100000'>" + times(300, "<ND A='1'/>") + "</ABIL>");
    Image expected(kList);
    expected.sizeWord().u32(item(11) + 36, {256});
    for (int i = 0; i < 11; ++i) {
        expected.u32(item(i) + 36, {0});
    }
    for (int i = 0; i < 256; ++i) {
        expected.u32(entry(11, i), {1});
    }
    // Without TOTAL the buffer's own count applies, and the filler makes that far too large.
    EXPECT_TRUE(
        readInto(Image(kList), Codec::XML2EncAbility, "<PARAMETERS>" + items + "</PARAMETERS>").equals(expected));
    EXPECT_TRUE(readInto(Image(kList), Codec::XML2EncAbility, "<PARAMETERS TOTAL='20'>" + items + "</PARAMETERS>")
                    .equals(expected.u32(4, {12})));
}

TEST(AbilityRecords, ChannelListsFillAsManyAsTheBufferHolds) {
    const std::string answer = "<PARAMETERS><skipped/>" +
                               times(3, "<CH TOTAL='1'><ABIL TYPE='#' TOTAL='1'><ND A='#'/></ABIL></CH>") +
                               "</PARAMETERS>";
    Image expected(3 * kList - 1);
    for (int i = 0; i < 2; ++i) {
        expected.u32(i * kList, {kList, 1, i}).u32(i * kList + item(0) + 36, {1, i});
    }
    EXPECT_TRUE(readInto(Image(3 * kList - 1), Codec::XML2EncAbilitys, answer, 0).equals(expected));
}

TEST(AbilityRecords, MatrixKeepsTheRowsOfMissingOutputs) {
    const std::string answer =
        "<PARAMETERS DecNum='1' StartChan='2' VGANum='3' BNCNum='4' DSPNum='5' HDMINum='6' BNCWindowMode4='9'" +
        times(64, " SupportResolution#='#'", 1) + times(13, " Res1#='#'", 1) + times(24, " Res2#='#'", 1) +
        "><VGAWindowMode8" + times(12, " Attribute#='#'", 1) + "/><HDMIWindowMode2" + times(8, " Attribute#='#'", 1) +
        "/><DVIWindowMode1" + times(8, " Attribute#='1#'", 1) + "/></PARAMETERS>";
    Image expected(276);
    expected.sizeWord().u8(4, {1, 2, 3, 4}).u8(92, counting(12, 1)).u8(104, {0, 0, 0, 9, 5, 6, 0});
    expected.u8(111, counting(13, 1)).u8(124, counting(64, 1)).u8(196, counting(8, 1)).u8(220, counting(8, 11));
    EXPECT_TRUE(readInto(Image(276), Codec::XML2MatrixAbility, answer).equals(expected.u8(252, counting(24, 1))));
}

TEST(AbilityRecords, NothingIsReadIntoABufferSmallerThanTheRecord) {
    const std::pair<Reader*, std::size_t> readers[] = {{Codec::XML2MatrixAbility, 276},
                                                       {Codec::XML2EncAbility, kList},
                                                       {Codec::XML2EncAbilityV2, kListV2},
                                                       {Codec::XML2EncAbilitys, kList},
                                                       {Codec::XML2DeviceSupportAbility, 64}};
    for (const auto& [reader, size] : readers) {
        const Image buffer(size - 1);
        EXPECT_TRUE(readInto(buffer, reader, "<PARAMETERS TOTAL='1'><CH/><CH1/></PARAMETERS>").equals(buffer)) << size;
    }
}

}  // namespace
