// An IP camera as LAN discovery meets it: it replies to each request in the request's own form, takes the address
// that a modify packet gives its serial number, and keeps every datagram.
//
// It hears broadcasts, so run it only in a network namespace. Any thread may make any call.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sim {

class Camera {
public:
    enum class Form { V1, V2 };

    struct Identity {
        std::string serial;
        std::string ip = "192.168.0.64";
        std::string mac = "02:00:00:00:01:01";
    };

    /// Starts listening on the port that all cameras share. Throws std::system_error when that fails.
    explicit Camera(Identity identity, std::vector<Form> forms = {Form::V1, Form::V2});
    ~Camera();

    Identity identity() const;
    /// The datagrams received, oldest first.
    std::vector<std::string> received() const;

    /// The datagram in which a camera describes itself.
    static std::string reply(const Identity& identity, Form form);
    /// Sends any bytes to the client's port on loopback.
    void send(const std::string& datagram) const;

private:
    void listen();
    void serve(const std::string& datagram);

    const std::vector<Form> m_forms;  ///< those it understands
    const int m_descriptor;
    std::atomic<bool> m_running{true};
    std::thread m_thread;

    mutable std::mutex m_mutex;
    Identity m_identity;
    std::vector<std::string> m_received;
};

}  // namespace sim
