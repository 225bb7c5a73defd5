// What the tests of the control session share.
#pragma once

#include <gmock/gmock.h>

#include "sdk/SdkTest.h"

constexpr int kGetVideoLoss = 0x4071;
constexpr int kSetVideoLoss = 0x416C;

/// Reads the video-loss record of a channel: the last error, so 0 for success.
inline std::uint32_t readVideoLoss(std::int32_t user, VEXO_NET_DVR_VILOST* into = nullptr, std::uint32_t channel = 1) {
    VEXO_NET_DVR_VILOST scratch;
    std::uint32_t filled = 0;
    if (U7_NET_DVR_GetDVRConfig(user, 310, channel, into ? into : &scratch, sizeof scratch, &filled) == 1) {
        return 0;
    }
    const std::uint32_t error = U7_NET_DVR_GetLastError();
    return error != 0 ? error : ~0U;
}

#define EXPECT_FAILS_WITH(call, error)                                           \
    do {                                                                         \
        EXPECT_EQ(call, 0U);                                                     \
        EXPECT_EQ(U7_NET_DVR_GetLastError(), static_cast<std::uint32_t>(error)); \
    } while (false)
