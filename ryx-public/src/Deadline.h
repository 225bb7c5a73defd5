// The end of a time-out on the monotonic clock, for waits that are resumed.
#pragma once

#include <chrono>

class Deadline {
public:
    explicit Deadline(long long ms) : m_end(Clock::now() + std::chrono::milliseconds(ms)) {}

    bool Passed() const { return Clock::now() >= m_end; }

    /// Rounded up, so that a wait of this length reaches the deadline; 0 once it has passed.
    int RemainingMs() const {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_end - Clock::now()).count();
        return left > 0 ? static_cast<int>(left) : 0;
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_end;
};
