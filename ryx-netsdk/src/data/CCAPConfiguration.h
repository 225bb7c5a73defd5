// Moves a recorder's whole configuration file, as one frame, between the recorder and a file or a buffer.
//
// One object serves one transfer: set it up, SetSocket(), StartThread(), Wait2StopThread(), then read the outcome.
// Those calls belong to one thread; any other may call ShutDown() meanwhile.
#pragma once

#include <string>
#include <vector>

#include "Semaphore.h"
#include "data/DataSession.h"
#include "trellis/errors.h"

class CCAPConfiguration : public DataSession {
public:
    enum Direction : unsigned { kUpload = 0, kDownload = 1 };

    explicit CCAPConfiguration(std::int32_t userId) : DataSession(SessionKind::Configuration, userId) {}

    void SetConfigMode(unsigned direction) { m_direction = direction; }
    /// Ignores null, and a name of 256 characters or more. A failed download leaves an existing file as it was.
    void SetFileName(const char* name);
    /// Ignores null and size 0. The buffer stays the caller's, and a failed download does not touch it.
    void SetCloneBuffer(unsigned char* buffer, unsigned size);

    bool StartThread();
    /// Waits for the transfer to end by itself, then lets the connection go.
    void Wait2StopThread();

    /// U7_ERR_NONE only when the whole configuration was moved. U7_ERR_PARAMETER when no file or buffer was accepted.
    U7_NET_DVR_ERROR GetOutcome() const { return m_outcome; }
    /// The bytes downloaded, or uploaded from a file; 0 after a failure.
    unsigned GetConfigSize() const { return m_bytesMoved; }

private:
    using Bytes = std::vector<std::uint8_t>;

    void MainProc() override;
    U7_NET_DVR_ERROR Transfer(Connection& link);
    U7_NET_DVR_ERROR UpLoadConfig(Connection& link);
    U7_NET_DVR_ERROR DownLoadConfig(Connection& link);
    U7_NET_DVR_ERROR Store(const Bytes& payload);

    unsigned m_direction = kDownload;
    std::string m_fileName;
    unsigned char* m_buffer = nullptr;
    unsigned m_bufferSize = 0;
    bool m_started = false;

    Semaphore m_ended{0};
    std::atomic<U7_NET_DVR_ERROR> m_outcome{U7_ERR_UNFINISHED};
    std::atomic<unsigned> m_bytesMoved{0};
};
