// Receives one JPEG picture on a thread of its own, into a file, a buffer or both. Unlike the SDK's capture functions,
// which receive on the caller's thread, it skips whatever precedes the picture's frame.
#pragma once

#include <string>

#include "data/TransferSession.h"

class CCAPCaptureJPGSession : public TransferSession {
public:
    explicit CCAPCaptureJPGSession(std::int32_t userId) : TransferSession(SessionKind::CaptureJpeg, userId) {}

    /// A failed capture removes the file, so that an older picture is not taken for the new one.
    void SetFileName(const char* name) { m_fileName = name ? name : ""; }
    /// Ignored unless all three are given. They stay the caller's; `received` is 0 after a failure.
    void SetJpegBuffer(char* buffer, std::uint32_t size, std::uint32_t* received);

private:
    U7_NET_DVR_ERROR Transfer(Connection& link) override;
    U7_NET_DVR_ERROR store(const CapFrame& picture);

    std::string m_fileName;
    char* m_buffer = nullptr;
    std::uint32_t m_bufferSize = 0;
    std::uint32_t* m_received = nullptr;
};
