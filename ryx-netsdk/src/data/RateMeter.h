// A stream's bit rate and frame rate, taken over five seconds. One thread feeds it; any may read the rates.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "trellis/records/stream.h"

class RateMeter {
public:
    using Clock = std::chrono::steady_clock;

    /// Begins a period. These rates hold until it is over.
    void restart(std::uint32_t bitRate, std::uint32_t frameRate, Clock::time_point now = Clock::now()) {
        m_bitRate = bitRate;
        m_frameRate = frameRate;
        m_since = now;
        m_bytes = m_frames = 0;
    }

    void countFrame(std::uint32_t size) {
        m_bytes += size;
        ++m_frames;
    }

    /// Does nothing until the period is over.
    void StatisticalRate(Clock::time_point now = Clock::now()) {
        if (now - m_since >= kPeriod) {
            restart(rounded(m_bytes, kBytesPerKbit * kPeriod.count()), rounded(m_frames, kPeriod.count()), now);
        }
    }

    std::uint32_t GetBitRate() const { return m_bitRate; }  ///< kbit/s
    std::uint32_t GetFrameRate() const { return m_frameRate; }

    VEXO_NET_DVR_REALSTREAMINFO withRates(VEXO_NET_DVR_REALSTREAMINFO info) const {
        info.dwBitRate = m_bitRate;
        info.dwFrameRate = m_frameRate;
        return info;
    }

private:
    static constexpr std::chrono::seconds kPeriod{5};
    static constexpr std::uint64_t kBytesPerKbit = 1024 / 8;

    static std::uint32_t rounded(std::uint64_t count, std::uint64_t unit) { return (count + unit / 2) / unit; }

    std::atomic<std::uint32_t> m_bitRate{0};
    std::atomic<std::uint32_t> m_frameRate{0};
    Clock::time_point m_since = Clock::now();
    std::uint64_t m_bytes = 0;
    std::uint64_t m_frames = 0;
};
