// The library's locks. A lock lives as long as the slot or object that it guards, so none can go under a waiter.
#pragma once

#include <mutex>

namespace vexo_clipvault {

using CMutex = std::mutex;
using CAutoMutex = std::lock_guard<CMutex>;

}  // namespace vexo_clipvault
