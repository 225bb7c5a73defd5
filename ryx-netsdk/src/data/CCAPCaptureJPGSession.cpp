#include "data/CCAPCaptureJPGSession.h"

#include <unistd.h>

#include <algorithm>

namespace {

constexpr std::size_t kMaxFrame = 1 << 20;
constexpr int kSilenceLimitMs = 15000;

}  // namespace

void CCAPCaptureJPGSession::SetJpegBuffer(char* buffer, std::uint32_t size, std::uint32_t* received) {
    if (buffer && size != 0 && received) {
        m_buffer = buffer;
        m_bufferSize = size;
        m_received = received;
    }
}

U7_NET_DVR_ERROR CCAPCaptureJPGSession::Transfer(Connection& link) {
    if (m_received) {
        *m_received = 0;
    }
    if (!link.IsValidSocket()) {
        return U7_ERR_CONNECT;
    }
    FrameReader frames(kMaxFrame);
    while (link.CanRead(kSilenceLimitMs) && FrameReader::goesOn(frames.receive(link))) {
        if (const auto picture = frames.next()) {
            return store(*picture);
        }
    }
    unlink(m_fileName.c_str());
    return U7_ERR_RECEIVE;
}

U7_NET_DVR_ERROR CCAPCaptureJPGSession::store(const CapFrame& picture) {
    if (!m_fileName.empty()) {
        if (const auto failure = replaceFile(m_fileName, picture.payload, picture.size, NewFile::kAsUmaskAllows)) {
            return failure;
        }
    }
    if (m_buffer) {
        if (picture.size > m_bufferSize) {
            return U7_ERR_SMALL_BUFFER;
        }
        std::copy_n(picture.payload, picture.size, m_buffer);
        *m_received = static_cast<std::uint32_t>(picture.size);
    }
    return U7_ERR_NONE;
}
