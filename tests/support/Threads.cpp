#include "support/Threads.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace test {

pid_t threadId() {
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

std::size_t openDescriptors() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
}

std::size_t runningThreads() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
}

bool isRunning(pid_t thread) {
    return std::filesystem::exists("/proc/self/task/" + std::to_string(thread));
}

bool sleepsOnFutex(pid_t thread) {
    // The number of the call that it is blocked in, or "running".
    std::ifstream call("/proc/self/task/" + std::to_string(thread) + "/syscall");
    long number = -1;
    return call >> number && number == SYS_futex;
}

}  // namespace test
