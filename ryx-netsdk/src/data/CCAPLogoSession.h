// Sends a logo to a matrix decoder, as one frame.
#pragma once

#include "data/TransferSession.h"

class CCAPLogoSession : public TransferSession {
public:
    explicit CCAPLogoSession(std::int32_t userId) : TransferSession(SessionKind::Logo, userId) {}

    /// The buffer stays the caller's.
    void SetLogoBuffer(const char* image, std::uint32_t length) { m_image = {image, length}; }

private:
    U7_NET_DVR_ERROR Transfer(Connection& link) override {
        if (!m_image.bytes || m_image.size == 0) {
            return U7_ERR_PARAMETER;
        }
        return link.IsValidSocket() ? uploadCapFrame(link, m_image.bytes, m_image.size) : U7_ERR_CONNECT;
    }

    Piece m_image{};
};
