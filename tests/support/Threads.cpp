#include "support/Threads.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace test {
namespace {

// The ends of each IP socket by inode, as "local -> remote state" with ports in hexadecimal, as the kernel lists them.
std::map<std::string, std::string> ipSockets() {
    std::map<std::string, std::string> sockets;
    for (const char* protocol : {"tcp", "tcp6", "udp", "udp6"}) {
        std::ifstream lines(std::string("/proc/self/net/") + protocol);
        std::string line;
        std::getline(lines, line);  // the column names
        while (std::getline(lines, line)) {
            std::istringstream columns(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            columns >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
            sockets["socket:[" + inode + "]"] = protocol + (" " + local) + " -> " + remote + " state " + state;
        }
    }
    return sockets;
}

}  // namespace

pid_t threadId() {
    return static_cast<pid_t>(::syscall(SYS_gettid));
}

Descriptors descriptors() {
    const std::filesystem::path listing = std::filesystem::canonical("/proc/self/fd");
    const std::map<std::string, std::string> sockets = ipSockets();
    Descriptors open;
    for (const auto& entry : std::filesystem::directory_iterator(listing)) {
        std::error_code gone;
        const std::string target = std::filesystem::read_symlink(entry.path(), gone).string();
        // The listing's own descriptor, and one that closed while it was read, are not the process's.
        if (gone || target == listing) {
            continue;
        }
        const auto socket = sockets.find(target);
        open[std::stoi(entry.path().filename().string())] = socket == sockets.end() ? target : socket->second;
    }
    return open;
}

std::string newDescriptors(const Descriptors& before, const Descriptors& now) {
    std::string listed;
    for (const auto& [descriptor, what] : now) {
        if (const auto earlier = before.find(descriptor); earlier == before.end() || earlier->second != what) {
            listed += std::to_string(descriptor) + ": " + what + "\n";
        }
    }
    return listed;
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

bool othersAsleep() {
    constexpr char kRunning = 'R';
    const std::string self = std::to_string(threadId());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self) {
            continue;
        }
        // The state follows the name, which is in brackets and may hold anything.
        std::ifstream stat(task.path() / "stat");
        const std::string line(std::istreambuf_iterator<char>(stat), {});
        const std::size_t nameEnd = line.rfind(')');
        if (nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] == kRunning) {
            return false;
        }
    }
    return true;
}

}  // namespace test
