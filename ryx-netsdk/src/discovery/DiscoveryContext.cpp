#include "discovery/DiscoveryContext.h"

#include <arpa/inet.h>

#include <cstring>
#include <thread>

#include "discovery/DiscoveryPacket.h"
#include "vexo_util.h"

using discovery::Form;

namespace {

constexpr unsigned short kClientPort = 20000;
constexpr unsigned short kCameraPort = 10000;
constexpr char kWiredInterface[] = "eth0";
constexpr int kMaxDatagram = 3072;
constexpr std::size_t kMaxQueuedPackets = 4096;
constexpr int kPollMs = 40;
constexpr std::chrono::seconds kPacketSpacing{1};

// Never destroyed, as a host may end the process without a clean-up, while the threads run.
std::shared_ptr<DiscoveryContext>& g_lpDiscoveryContext = *new std::shared_ptr<DiscoveryContext>;

CallbackSlot<VEXO_DISCOVERY_CALLBACK, std::uint32_t> g_lpVexoClientDiscoveryDevCallBack;
/// Held while the callback runs, which may itself set another.
RecursiveMutex g_lpVexoClientDiscoveryDevMutex;

std::string keyOf(const DiscoveryContext::Camera& camera) {
    std::string key(camera.szSerialNumber, strnlen(camera.szSerialNumber, sizeof camera.szSerialNumber));
    kpl_vexo_string2upper(key.data());
    return key;
}

}  // namespace

void DiscoveryContext::open() {
    std::atomic_store(&g_lpDiscoveryContext, std::make_shared<DiscoveryContext>());
}

void DiscoveryContext::close() {
    if (const auto context = std::atomic_exchange(&g_lpDiscoveryContext, {})) {
        context->m_gate.close();
        context->stop();
    }
}

std::shared_ptr<DiscoveryContext> DiscoveryContext::current() {
    return std::atomic_load(&g_lpDiscoveryContext);
}

void DiscoveryContext::setCallback(VEXO_DISCOVERY_CALLBACK callback, std::uint32_t user) {
    const LockGuard lock(g_lpVexoClientDiscoveryDevMutex);
    g_lpVexoClientDiscoveryDevCallBack.set(callback, user);
}

DiscoveryContext::DiscoveryContext() {
    m_socket.SetLocalAddress(kClientPort, true);
    // A datagram that made the socket readable can still be discarded before the read.
    m_socket.SetSoRcvtimeo(kPollMs);
    m_cameraPortSocket.SetLocalAddress(kCameraPort, true);
    *m_destination.GetAddress() = {AF_INET, htons(kCameraPort), {htonl(INADDR_BROADCAST)}, {}};
}

DiscoveryContext::~DiscoveryContext() {
    m_socket.Disconnect();
    m_cameraPortSocket.Disconnect();
}

U7_NET_DVR_ERROR DiscoveryContext::start() {
    stop();
    {
        const LockGuard lock(m_camerasMutex);
        m_cameras.clear();
    }
    const auto v1 = discovery::requestPacket(Form::V1);
    const auto v2 = discovery::requestPacket(Form::V2);
    if (!v1 || !v2) {
        return U7_ERR_NO_RESOURCE;
    }
    // A host may end the parser's thread in its callback; the next camera is still reported.
    m_receiver.start([self = shared_from_this()] { self->kplDiscoveryThread(); }, Worker::WhenEnded::IsReplaced);
    m_parser.start([self = shared_from_this()] { self->kplParseXMLThread(); }, Worker::WhenEnded::IsReplaced);

    bool anySent = false;
    for (const std::string& packet : {*v2, *v2, *v1, *v1}) {
        anySent |= broadcast(packet);
        std::this_thread::sleep_for(kPacketSpacing);
    }
    if (!anySent) {
        stop();
        return U7_ERR_SEND;
    }
    return U7_ERR_NONE;
}

void DiscoveryContext::stop() {
    m_parser.requestStop();
    m_receiver.stop();
    m_parser.stop();
    const LockGuard lock(m_packetsMutex);
    m_packets.clear();
}

U7_NET_DVR_ERROR DiscoveryContext::modify(const Camera& camera) {
    const auto v1 = discovery::modifyPacket(Form::V1, camera);
    const auto v2 = discovery::modifyPacket(Form::V2, camera);
    if (!v1 || !v2) {
        return U7_ERR_NO_RESOURCE;
    }
    broadcast(*v2);
    std::this_thread::sleep_for(kPacketSpacing);
    return broadcast(*v1) ? U7_ERR_NONE : U7_ERR_SEND;
}

std::size_t DiscoveryContext::count() const {
    const LockGuard lock(m_camerasMutex);
    return m_cameras.size();
}

std::size_t DiscoveryContext::copy(std::size_t first, Camera* cameras, std::size_t capacity) const {
    const LockGuard lock(m_camerasMutex);
    std::size_t copied = 0;
    auto entry = std::next(m_cameras.begin(), static_cast<std::ptrdiff_t>(std::min(first, m_cameras.size())));
    for (; entry != m_cameras.end() && copied < capacity; ++entry) {
        cameras[copied++] = *entry->second;
    }
    return copied;
}

bool DiscoveryContext::broadcast(const std::string& packet) {
    return m_socket.Send(packet.data(), static_cast<int>(packet.size()), &m_destination) >= 0;
}

void DiscoveryContext::kplDiscoveryThread() {
    while (Worker::shouldRun() && m_socket.IsValidSocket()) {
        if (!m_socket.CanRead(kPollMs)) {
            continue;
        }
        std::string packet(kMaxDatagram, '\0');
        const int size = m_socket.Read(packet.data(), kMaxDatagram);
        const LockGuard lock(m_packetsMutex);
        if (size > 0 && m_packets.size() < kMaxQueuedPackets) {
            packet.resize(size);
            m_packets.push_back(std::move(packet));
            m_packetArrived.notify_all();
        }
    }
}

void DiscoveryContext::kplParseXMLThread() {
    unsigned char ownMac[VEXO_MACADDR_LEN];
    const bool knowsOwnMac = vexo_get_if_mac(kWiredInterface, ownMac);
    while (Worker::shouldRun()) {
        const auto packet = takePacket();
        const auto camera = packet ? discovery::readReply(*packet) : std::nullopt;
        if (camera && !(knowsOwnMac && std::memcmp(camera->struWired.byMac, ownMac, sizeof ownMac) == 0)) {
            add(*camera);
        }
    }
}

std::optional<std::string> DiscoveryContext::takePacket() {
    UniqueLock lock(m_packetsMutex);
    m_packetArrived.wait_for(lock, std::chrono::milliseconds(kPollMs),
                             [this]() REQUIRES(m_packetsMutex) { return !m_packets.empty(); });
    if (m_packets.empty() || !Worker::shouldRun()) {
        return std::nullopt;
    }
    std::string packet = std::move(m_packets.front());
    m_packets.pop_front();
    return packet;
}

void DiscoveryContext::add(const Camera& found) {
    // This share keeps the record alive for a callback that starts the next discovery.
    const auto camera = std::make_shared<Camera>(found);
    {
        const LockGuard lock(m_camerasMutex);
        if (!m_cameras.emplace(keyOf(found), camera).second) {
            return;
        }
    }
    const LockGuard lock(g_lpVexoClientDiscoveryDevMutex);
    m_gate.call(g_lpVexoClientDiscoveryDevCallBack, camera.get());
}
