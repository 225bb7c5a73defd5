// The ways in which a host's callback may end the thread that runs it.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace test {

enum class ThreadEnd {
    Exit,
    Cancel,
    /// The callback cancels its thread and returns, so that the cancel takes effect after it.
    CancelUnnoticed,
};

/// Ends the calling thread so; only CancelUnnoticed returns.
void endThisThread(ThreadEnd end);

/// The three, for INSTANTIATE_TEST_SUITE_P, with their names.
inline const auto kThreadEnds = testing::Values(ThreadEnd::Exit, ThreadEnd::Cancel, ThreadEnd::CancelUnnoticed);
std::string nameOf(const testing::TestParamInfo<ThreadEnd>& end);

}  // namespace test
