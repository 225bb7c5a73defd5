// A stream that the host pushes to the device: to one decoder channel, or the passive data stream for all of them.
// It has no thread. Any thread may send, and frames never mix.
#pragma once

#include "ThreadSafety.h"
#include "data/DataSession.h"
#include "data/Transfer.h"
#include "trellis/sdk/passive.h"

class CCAPPassiveSession : public DataSession {
public:
    /// The passive data stream.
    explicit CCAPPassiveSession(std::int32_t userId) : DataSession(SessionKind::PassiveData, userId) {}
    /// The channel is in the device's numbering.
    CCAPPassiveSession(std::int32_t userId, std::uint32_t decChannel)
        : DataSession(SessionKind::PassiveDecode, userId), m_decChannel(decChannel) {}

    /// The most data that one frame can carry, whatever its head.
    static constexpr std::size_t kMaxData = kLargestPayload - 64;

    std::uint32_t GetDecChannel() const { return m_decChannel; }
    bool MatchDecChannel(std::uint32_t channel) const { return m_decChannel == channel; }

    void SetPassiveStreamPause(bool paused) { m_paused = paused; }
    bool SetSocketSndBufSize(int bytes) { return connection()->SetSoSndbuf(bytes); }

    /// For a decoder channel.
    bool SendPassiveData(Piece data);

    /// For the passive data stream; `channel` counts from 0.
    U7_PASSIVE_RESULT SendDataStream(std::uint32_t channel, std::uint32_t stream, Piece data, std::uint32_t tries) {
        return sendStreamFrame(channel, stream, {}, data, tries);
    }
    U7_PASSIVE_RESULT SendH264Stream(std::uint32_t channel, std::uint32_t stream,
                                     const VEXO_NET_DVR_H264STREAM_PARAM& frame, Piece data, std::uint32_t tries);

private:
    U7_PASSIVE_RESULT sendStreamFrame(std::uint32_t channel, std::uint32_t stream, Piece prefix, Piece data,
                                      std::uint32_t tries);

    const std::uint32_t m_decChannel = 0;
    std::atomic<bool> m_paused{false};
    StdMutex m_sendLock;  ///< held for one frame
};
