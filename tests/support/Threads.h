// Seeing what another thread of the process is doing.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace test {

/// The calling thread's number in the kernel.
pid_t threadId();

/// The process's, the simulated recorder's among them.
std::size_t openDescriptors();
std::size_t runningThreads();

/// Whether that thread of the process has yet to end.
bool isRunning(pid_t thread);

/// Whether that thread sleeps in the kernel on a futex: for a lock, a condition or a join.
bool sleepsOnFutex(pid_t thread);

}  // namespace test
