// The process-wide values that the SDK's functions write and its sessions read. They outlast Init and Cleanup.
#pragma once

#include <atomic>
#include <cstdint>

#include "ThreadSafety.h"
#include "data/CallbackGate.h"
#include "trellis/callbacks.h"
#include "trellis/errors.h"

/// Stands for no user ID and for no handle, the SDK's or a device's.
constexpr std::int32_t kNoHandle = -1;

/// The next user ID or handle: positive, and never given before.
std::int32_t newHandle();

// The last error.

inline std::atomic<std::uint32_t> g_dwVexoClientLastError{U7_ERR_NONE};

/// The last error tells the host about its own calls, so what the SDK's threads do by themselves leaves it alone.
void setLastError(U7_NET_DVR_ERROR error);

/// Sets the last error and gives the caller's failure value.
template <class Result = bool>
Result failWith(U7_NET_DVR_ERROR error, Result failure = false) {
    setLastError(error);
    return failure;
}

// Settings.

inline std::atomic<std::uint32_t> g_dwVexoClientWaitTime{3000};  ///< for a login's connection, in ms
inline std::atomic<std::uint32_t> g_dwVexoClientTryTimes{3};
inline std::atomic<std::uint32_t> g_dwVexoClientInterVal{30};
inline std::atomic<std::uint32_t> g_bVexoClientEnableRecon{1};
inline std::atomic<std::int32_t> g_iVexoClientRealPlayDataProcessModel{0};
inline std::atomic<std::int32_t> g_iVexoClientSaveFileType{0};
constexpr std::uint32_t g_dwVexoClientNetSDKVersion = 0x20140404;
constexpr std::uint32_t g_dwVexoClientNetSDKBuildVersion = 0x20140404;

// The host's callbacks, each with its user word.

inline CallbackSlot<VEXO_EXCEPTION_CALLBACK> g_lpVexoClientExceptionCallBack;
inline CallbackSlot<VEXO_MESSAGE_CALLBACK> g_lpVexoClientMessageCallBack;
/// Set and called one at a time (the platform line of control/Turns.h).
inline CallbackSlot<VEXO_PLATFORM_CALLBACK, std::uint32_t> g_lpVexoClientPlatformCallBack;

inline CallbackSlot<VEXO_UNUSED_CALLBACK, std::uint32_t> g_lpVexoClientMessageCallBackV2;
inline CallbackSlot<VEXO_UNUSED_CALLBACK> g_lpVexoClientServerRegisterCallBack;
inline CallbackSlot<VEXO_UNUSED_CALLBACK> g_lpVexoClientPassivePlatformCallBack;
inline CallbackSlot<VEXO_UNUSED_CALLBACK> g_lpVexoClientMobileCheckUserCallBack;
inline CallbackSlot<VEXO_UNUSED_CALLBACK> g_lpVexoClientRealStreamPaintCallBack;
inline CallbackSlot<VEXO_UNUSED_CALLBACK> g_lpVexoClientMotionDetectionCallBack;

/// What a raw stream file, and a stream that is handed to a callback or the player, begins with.
struct StreamFileHeader {
    std::uint32_t magic;
    std::uint32_t version;
    std::uint32_t frameRate;
    std::uint8_t reserved[16];
};
static_assert(sizeof(StreamFileHeader) == 28);

inline constexpr StreamFileHeader g_struVexoClientFileHeader{0xAA010000, 3, 25, {}};
