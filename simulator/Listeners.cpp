#include "simulator/Listeners.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>
#include <system_error>

namespace sim {
namespace {

// Below the ports that the kernel gives to outgoing connections, of which a busy machine leaves few in a row.
constexpr std::uint16_t kFirstPick = 20'100;
constexpr std::uint16_t kLastPick = 32'700;
constexpr int kMostPicks = 1000;

void allowReuse(int descriptor) {
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

Listeners::Listeners(std::uint16_t controlPort) {
    bool reserved = controlPort != 0 && reserve(controlPort, true);
    std::random_device random;
    std::uniform_int_distribution<std::uint16_t> pick(kFirstPick, kLastPick);
    for (int picks = 0; controlPort == 0 && !reserved && picks < kMostPicks; ++picks) {
        // Without address reuse, the ports of a stopped recorder count as taken.
        reserved = reserve(pick(random), false);
    }
    if (!reserved) {
        throw std::system_error(errno, std::generic_category(),
                                "cannot open three ports from " + std::to_string(controlPort));
    }
}

Listeners::~Listeners() {
    release();
}

bool Listeners::reserve(std::uint16_t controlPort, bool reuse) {
    m_controlPort = controlPort;
    for (std::size_t i = 0; i < m_descriptors.size(); ++i) {
        m_descriptors[i] = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (reuse) {
            allowReuse(m_descriptors[i]);
        }
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(controlPort + i);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(m_descriptors[i], reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            release();
            return false;
        }
    }
    return true;
}

void Listeners::release() {
    for (int& descriptor : m_descriptors) {
        if (descriptor >= 0) {
            close(std::exchange(descriptor, -1));
        }
    }
}

void Listeners::listen() {
    std::fill(m_refusing.begin(), m_refusing.end(), false);
    for (const int descriptor : m_descriptors) {
        // The connections of an earlier run may still linger on the port.
        allowReuse(descriptor);
        if (::listen(descriptor, SOMAXCONN) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot listen");
        }
    }
}

void Listeners::refuse() {
    for (const Port port : kPorts) {
        refuse(port);
    }
}

void Listeners::refuse(Port port) {
    // A socket that no longer listens and is shut down again keeps that mark, and passes it on to every connection
    // that it accepts after the next listen(): they would arrive closed.
    if (!m_refusing[static_cast<std::size_t>(port)].exchange(true)) {
        shutdown(m_descriptors[static_cast<std::size_t>(port)], SHUT_RDWR);
    }
}

bool Listeners::wait() const {
    // A port that refuses wakes the poll at once. For the control port that is wanted; the others are left out.
    constexpr auto kControl = static_cast<std::size_t>(Port::Control);
    std::array<pollfd, kPorts.size()> watched{};
    for (std::size_t i = 0; i < watched.size(); ++i) {
        watched[i] = {m_refusing[i] && i != kControl ? -1 : m_descriptors[i], POLLIN, 0};
    }
    poll(watched.data(), watched.size(), -1);
    return !m_refusing[kControl];
}

int Listeners::accept(Port port) const {
    return accept4(m_descriptors[static_cast<std::size_t>(port)], nullptr, nullptr, SOCK_CLOEXEC);
}

}  // namespace sim
