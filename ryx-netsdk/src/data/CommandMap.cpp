#include "data/CommandMap.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr VEXO_MESSAGE_MAP kRows[] = {
#define U7_RECORD(NAME, get, getType, set, setType, ...) {get, getType}, {set, setType},
#define U7_RECORD_GET(NAME, get, getType, ...) {get, getType},
#define U7_LIST U7_RECORD
#define U7_LIST_GET U7_RECORD_GET
#define U7_ARRAY U7_RECORD
#define U7_NO_RECORD(command, type) {command, type},
#include "trellis/commands.def"
};

// Each row of the list is found by its command and by its type, so neither may stand twice.
constexpr bool isUnique(std::int32_t VEXO_MESSAGE_MAP::*column) {
    for (std::size_t row = 0; row < std::size(kRows); ++row) {
        for (std::size_t other = row + 1; other < std::size(kRows); ++other) {
            if (kRows[row].*column == kRows[other].*column) {
                return false;
            }
        }
    }
    return true;
}
static_assert(isUnique(&VEXO_MESSAGE_MAP::command), "a command stands twice in trellis/commands.def");
static_assert(isUnique(&VEXO_MESSAGE_MAP::messageType), "a message type stands twice in trellis/commands.def");

#define TRELLIS_ONE_BASED(command) command,
#define TRELLIS_AS_GIVEN(command)
constexpr std::uint32_t kChannelCommands[] = {
#define U7_RECORD(NAME, get, getType, set, setType, Record, Writer, Reader, channel, ...) \
    TRELLIS_##channel(get) TRELLIS_##channel(set)
#define U7_RECORD_GET(NAME, get, getType, Record, Reader, channel) TRELLIS_##channel(get)
#define U7_LIST U7_RECORD
#define U7_LIST_GET U7_RECORD_GET
#define U7_ARRAY(NAME, get, getType, set, setType, Record, maskBits, Writer, Reader, channel, ...) \
    TRELLIS_##channel(get) TRELLIS_##channel(set)
#include "trellis/commands.def"
};
#undef TRELLIS_ONE_BASED
#undef TRELLIS_AS_GIVEN

}  // namespace

const VEXO_MESSAGE_MAP* const g_lpU7MessageMap = kRows;
const int g_dwU7MessageMapSize = std::size(kRows);

std::uint32_t kpl_vexo_get_channel(std::uint32_t command, std::uint32_t channel, std::uint32_t firstChannel) {
    const bool takesChannel =
        std::find(std::begin(kChannelCommands), std::end(kChannelCommands), command) != std::end(kChannelCommands);
    return takesChannel ? channel - firstChannel : channel;
}
