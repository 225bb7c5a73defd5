// Three consecutive TCP ports on 127.0.0.1. They stay reserved while nothing listens on them, so that a recorder
// can restart on them whatever other processes do meanwhile.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

#include "simulator/Protocol.h"

namespace sim {

class Listeners {
public:
    static constexpr std::array kPorts{Port::Control, Port::Live, Port::Data};

    /// Port 0 picks free ones. Throws std::system_error when they cannot be had.
    explicit Listeners(std::uint16_t controlPort);
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;
    ~Listeners();

    std::uint16_t controlPort() const { return m_controlPort; }

    void listen();
    /// Connections to all ports, or to one, are refused until the next listen().
    void refuse();
    void refuse(Port port);

    /// Blocks until a connection may be waiting; false once the control port refuses.
    bool wait() const;
    /// The descriptor of a waiting connection, or -1.
    int accept(Port port) const;

private:
    bool reserve(std::uint16_t controlPort, bool reuse);
    void release();

    std::array<int, kPorts.size()> m_descriptors{-1, -1, -1};
    std::array<std::atomic<bool>, kPorts.size()> m_refusing{true, true, true};
    std::uint16_t m_controlPort = 0;
};

}  // namespace sim
