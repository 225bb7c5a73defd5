// Seeing what another thread of the process is doing.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <map>
#include <string>

namespace test {

/// The calling thread's number in the kernel.
pid_t threadId();

/// The process's, the simulated recorder's among them.
std::size_t runningThreads();
/// Each open descriptor and what it is: a file's path, "anon_inode:[eventfd]", or an IP socket's two ends.
using Descriptors = std::map<int, std::string>;
Descriptors descriptors();
/// Those of `now` that `before` did not have, or had as something else, one a line: for a failure to name.
std::string newDescriptors(const Descriptors& before, const Descriptors& now);

/// Whether that thread of the process has yet to end.
bool isRunning(pid_t thread);

/// Whether that thread sleeps in the kernel on a futex: for a lock, a condition or a join.
bool sleepsOnFutex(pid_t thread);
/// Whether every other thread of the process sleeps in the kernel, and none is running or waiting for a processor.
bool othersAsleep();

}  // namespace test
