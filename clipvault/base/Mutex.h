// The library's locks. A lock lives as long as the slot or object that it guards, so none can go under a waiter.
#pragma once

#include "ThreadSafety.h"

namespace vexo_clipvault {

using CMutex = StdMutex;
using CAutoMutex = LockGuard<std::mutex>;

}  // namespace vexo_clipvault
