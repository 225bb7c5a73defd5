// LAN discovery: broadcasts to the cameras, and keeps one record for each that replies.
//
// One thread drains the socket and another reads the replies and calls the host, so a slow callback loses none.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ThreadSafety.h"
#include "UDPSocket.h"
#include "data/CallbackGate.h"
#include "data/Worker.h"
#include "trellis/errors.h"
#include "trellis/sdk/discovery.h"

class DiscoveryContext : public std::enable_shared_from_this<DiscoveryContext> {
public:
    using Camera = VEXO_NET_DVR_DISCOVERYCFG;

    /// The process-wide context lives from open() to close(); outside that time current() is null.
    static void open();
    static void close();
    static std::shared_ptr<DiscoveryContext> current();

    /// Waits for a running callback, unless called from it. The callback outlasts the context.
    static void setCallback(VEXO_DISCOVERY_CALLBACK callback, std::uint32_t user);

    DiscoveryContext();
    ~DiscoveryContext();

    /// Forgets the cameras, starts collecting replies and broadcasts the request, for four seconds.
    U7_NET_DVR_ERROR start();
    /// Keeps the cameras.
    void stop();
    U7_NET_DVR_ERROR modify(const Camera& camera);

    std::size_t count() const;
    /// Copies up to `capacity` cameras from the `first` on, in the order of their keys, and returns how many.
    std::size_t copy(std::size_t first, Camera* cameras, std::size_t capacity) const;

private:
    void kplDiscoveryThread();
    void kplParseXMLThread();
    bool broadcast(const std::string& packet);
    std::optional<std::string> takePacket();
    void add(const Camera& found);

    UDPSocket m_socket;
    UDPSocket m_cameraPortSocket;  ///< only holds its port
    Ipv4Address m_destination;

    StdMutex m_packetsMutex;
    ConditionVariable m_packetArrived;
    std::deque<std::string> m_packets GUARDED_BY(m_packetsMutex);

    mutable StdMutex m_camerasMutex;
    std::map<std::string, std::shared_ptr<Camera>> m_cameras
        GUARDED_BY(m_camerasMutex);  ///< by upper-case serial number

    CallbackGate m_gate;
    Worker m_receiver;
    Worker m_parser;
};
