// What a record must satisfy before it is sent to a device.
#pragma once

#include <cstdint>

/// Checks the schedules and the daylight-saving rule of the commands that carry one; any other command passes.
bool isSettable(std::uint32_t command, const void* buffer, std::uint32_t size);
