#include "data/CCAPUpgradeSession.h"

#include <algorithm>
#include <filesystem>

#include "IOFile.h"
#include "data/Transfer.h"

namespace {

constexpr std::size_t kChunkSize = 1 << 20;

struct ChunkHead {
    std::uint32_t fileSize;
    std::uint16_t number;  ///< from 1
    std::uint16_t reserved;
    std::uint32_t length;
};
static_assert(sizeof(ChunkHead) == 12);

}  // namespace

void CCAPUpgradeSession::MainProc() {
    const bool sent = sendFile(*connection());
    if (!sent) {
        Close();
    }
    m_sendState = sent ? SendState::Sent : SendState::Failed;
}

bool CCAPUpgradeSession::sendFile(Connection& link) const {
    // Anything but a regular file has no size here. Opening a pipe could block, and nothing could stop that.
    std::error_code unreadable;
    const std::uintmax_t size = std::filesystem::file_size(m_path, unreadable);
    IOFile file;
    if (unreadable || size == 0 || size > UINT32_MAX || !file.Open(m_path.c_str(), "rb")) {
        return false;
    }
    Bytes chunk(kChunkSize);
    ChunkHead head{static_cast<std::uint32_t>(size), 0, 0, 0};
    for (std::size_t left = size; left > 0; left -= head.length) {
        ++head.number;
        head.length = static_cast<std::uint32_t>(std::min(left, kChunkSize));
        if (file.Read(chunk.data(), 1, head.length) != head.length ||
            !sendPieces(link, {{&head, sizeof head}, {chunk.data(), head.length}})) {
            return false;
        }
    }
    return true;
}
