#include "data/CommandMap.h"

#include <algorithm>
#include <array>

namespace {

// Consecutive commands that map to consecutive message types.
struct CommandRun {
    int first;
    int last;
    int firstType;
};

constexpr CommandRun kRuns[] = {
    {101, 200, 0x4001}, {201, 258, 0x4101}, {260, 297, 0x413C}, {300, 304, 0x4065}, {305, 315, 0x406C},
    {316, 317, 0x4078}, {318, 318, 0x4077}, {319, 330, 0x407A}, {331, 331, 0x4087}, {332, 332, 0x4086},
    {424, 424, 0x417A}, {500, 515, 0x4162}, {516, 517, 0x4173}, {518, 518, 0x4172}, {519, 523, 0x4175},
    {525, 530, 0x417B}, {531, 531, 0x4182}, {532, 532, 0x4181}, {533, 534, 0x4088}, {535, 535, 0x4183},
    {536, 536, 0x408A}, {537, 537, 0x4184}, {538, 538, 0x408B}, {539, 539, 0x4185}, {540, 540, 0x408C},
    {541, 541, 0x4186}, {542, 542, 0x408D}, {543, 543, 0x4187}, {544, 545, 0x408E}, {546, 546, 0x4188},
    {547, 547, 0x4090}, {548, 548, 0x4189}, {549, 549, 0x4091}, {550, 550, 0x418A}, {551, 551, 0x4092},
    {552, 552, 0x418B}, {553, 553, 0x4093}, {554, 554, 0x418C},
};

struct CommandRange {
    std::uint32_t first;
    std::uint32_t last;
};

constexpr CommandRange kChannelCommands[] = {{103, 106}, {116, 117}, {203, 206}, {216, 217}, {301, 301},
                                             {305, 312}, {324, 325}, {328, 328}, {424, 424}, {501, 501},
                                             {505, 512}, {525, 525}, {528, 528}, {536, 543}};

constexpr std::size_t rowCount() {
    std::size_t count = 0;
    for (const CommandRun& run : kRuns) {
        count += run.last - run.first + 1;
    }
    return count;
}

constexpr auto kRows = [] {
    std::array<VEXO_MESSAGE_MAP, rowCount()> rows{};
    std::size_t row = 0;
    for (const CommandRun& run : kRuns) {
        for (int command = run.first; command <= run.last; ++command) {
            rows[row++] = {command, run.firstType + command - run.first};
        }
    }
    return rows;
}();

}  // namespace

const VEXO_MESSAGE_MAP* const g_lpU7MessageMap = kRows.data();
const int g_dwU7MessageMapSize = kRows.size();

std::uint32_t kpl_vexo_get_channel(std::uint32_t command, std::uint32_t channel, std::uint32_t firstChannel) {
    const bool takesChannel =
        std::any_of(std::begin(kChannelCommands), std::end(kChannelCommands),
                    [&](const CommandRange& range) { return command >= range.first && command <= range.last; });
    return takesChannel ? channel - firstChannel : channel;
}
