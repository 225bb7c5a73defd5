#include "data/CCAPFindLogSession.h"

#include <array>

#include "trellis/records/log.h"

namespace {

constexpr std::size_t kRecordsPerBlock = 4000;

// The second word of a block's head.
using BlockKind = std::array<std::uint8_t, 4>;
constexpr BlockKind kPlainRecord{0, 0, 0, 0};
constexpr BlockKind kOneRecord{0, 0, 1, 0xAB};
constexpr BlockKind kManyRecords{0, 0, 1, 0xAF};

}  // namespace

CCAPFindLogSession::CCAPFindLogSession(std::int32_t userId)
    : SearchSession(SessionKind::FindLog, userId, sizeof(VEXO_NET_DVR_LOGV2), kRecordsPerBlock) {}

std::size_t CCAPFindLogSession::recordsIn(const CapFrameHead& head, std::size_t whole) const {
    const BlockKind kind{head.dataType, head.extra[0], head.extra[1], head.extra[2]};
    if (kind == kManyRecords) {
        return whole;
    }
    return kind == kPlainRecord || kind == kOneRecord ? 1 : 0;
}
