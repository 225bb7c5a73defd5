// Moves a recorder's whole configuration file, as one frame, between the recorder and a file or a buffer.
#pragma once

#include <string>

#include "data/TransferSession.h"

class CCAPConfiguration : public TransferSession {
public:
    enum Direction : unsigned { kUpload = 0, kDownload = 1 };

    explicit CCAPConfiguration(std::int32_t userId) : TransferSession(SessionKind::Configuration, userId) {}

    void SetConfigMode(unsigned direction) { m_direction = direction; }
    /// Ignores null, and a name of 256 characters or more. A download keeps an existing file's names, owner and mode,
    /// and one that fails leaves the file as it was (see replaceFile()).
    void SetFileName(const char* name);
    /// Ignores null and size 0. The buffer stays the caller's, and a failed download does not touch it.
    void SetCloneBuffer(unsigned char* buffer, unsigned size);

    /// Reads the whole of a regular file that a frame can carry. False when it cannot.
    static bool ReadFile(const std::string& path, Bytes& bytes);

    /// The bytes downloaded, or uploaded from a file; 0 after a failure.
    unsigned GetConfigSize() const { return m_bytesMoved; }

private:
    U7_NET_DVR_ERROR Transfer(Connection& link) override;
    U7_NET_DVR_ERROR UpLoadConfig(Connection& link);
    U7_NET_DVR_ERROR DownLoadConfig(Connection& link);
    U7_NET_DVR_ERROR Store(const Bytes& payload);

    unsigned m_direction = kDownload;
    std::string m_fileName;
    unsigned char* m_buffer = nullptr;
    unsigned m_bufferSize = 0;
    std::atomic<unsigned> m_bytesMoved{0};
};
