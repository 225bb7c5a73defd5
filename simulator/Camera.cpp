#include "simulator/Camera.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>

#include "simulator/Protocol.h"

namespace sim {
namespace {

using Form = Camera::Form;

constexpr std::uint16_t kCameraPort = 10000;
constexpr std::uint16_t kClientPort = 20000;
constexpr int kDiscovery = 0x1015;
constexpr int kModify = 0x1016;
constexpr std::size_t kHeadSize = 8;
constexpr std::size_t kLargestDatagram = 65536;
/// Only the last byte before it reaches the checksum, and that is always the same.
constexpr std::uint32_t kChecksum = 39;

std::string tagOf(Form form) {
    return le32(form == Form::V1 ? 744 : 0xCA010000);
}

sockaddr_in addressOf(in_addr_t host, std::uint16_t port) {
    return {AF_INET, htons(port), {htonl(host)}, {}};
}

int bindCameraPort() {
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    const sockaddr_in address = addressOf(INADDR_ANY, kCameraPort);
    if (bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        close(descriptor);
        throw std::system_error(error, std::generic_category(), "the camera's port");
    }
    return descriptor;
}

Element describe(const Camera::Identity& identity, Form form) {
    Element parameters;
    if (form == Form::V1) {
        parameters.add("ETH").attributes = {{"IP", identity.ip}, {"Mask", "255.255.255.0"}, {"GW", ""}, {"DNS1", ""},
                                            {"DNS2", ""},        {"MAC", identity.mac}};
        parameters.add("SN").set("A", identity.serial);
    } else {
        parameters.add("SerialNo").content = identity.serial;
        Element& wired = parameters.add("Eth0");
        wired.add("MacAddress").content = identity.mac;
        wired.add("LocalIp").content = identity.ip;
    }
    return parameters;
}

void modify(Camera::Identity& identity, const Request& request, Form form) {
    if (form == Form::V1 && request.child("SN").text("A") == identity.serial) {
        identity.ip = request.child("ETH").text("IP");
    } else if (form == Form::V2 && request.child("SerialNo").content == identity.serial) {
        identity.ip = request.child("Eth0").child("LocalIp").content;
    }
}

}  // namespace

Camera::Camera(Identity identity, std::vector<Form> forms)
    : m_forms(std::move(forms)), m_descriptor(bindCameraPort()), m_identity(std::move(identity)) {
    m_thread = std::thread([this] { listen(); });
}

Camera::~Camera() {
    m_running = false;
    // This ends the wait in recv(), though the socket has no connection to shut down.
    shutdown(m_descriptor, SHUT_RD);
    m_thread.join();
    close(m_descriptor);
}

Camera::Identity Camera::identity() const {
    const std::lock_guard lock(m_mutex);
    return m_identity;
}

std::vector<std::string> Camera::received() const {
    const std::lock_guard lock(m_mutex);
    return m_received;
}

std::string Camera::reply(const Identity& identity, Form form) {
    const std::string text = Answer{kDiscovery, kOk, describe(identity, form)}.text();
    std::string field = text;
    field.resize(form == Form::V1 ? 2048 : 1024);
    return tagOf(form) + le32(text.size()) + field + std::string(kStartCode) + le32(kChecksum);
}

void Camera::send(const std::string& datagram) const {
    const sockaddr_in client = addressOf(INADDR_LOOPBACK, kClientPort);
    sendto(m_descriptor, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&client),
           sizeof client);
}

void Camera::listen() {
    std::string buffer(kLargestDatagram, '\0');
    while (m_running) {
        const ssize_t size = recv(m_descriptor, buffer.data(), buffer.size(), 0);
        if (size > static_cast<ssize_t>(kHeadSize)) {
            serve(buffer.substr(0, size));
        }
    }
}

void Camera::serve(const std::string& datagram) {
    const Request request = Request::parse(datagram.substr(kHeadSize));
    const std::lock_guard lock(m_mutex);
    m_received.push_back(datagram);
    for (const Form form : m_forms) {
        if (datagram.rfind(tagOf(form), 0) != 0) {
            continue;
        }
        if (request.type == kDiscovery) {
            send(reply(m_identity, form));
        } else if (request.type == kModify) {
            modify(m_identity, request, form);
        }
    }
}

}  // namespace sim
