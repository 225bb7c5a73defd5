// Accepts the recorder's connections and gives each a thread.
//
// A data connection carries no greeting, so it goes to the oldest claim on its port. Either may come first: a client
// of server version 0 connects without waiting for the answer to its start request.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "simulator/Connection.h"
#include "simulator/Listeners.h"

namespace sim {

class Switchboard {
public:
    using Serve = std::function<void(Connection&)>;
    using ServeControl = std::function<void(const std::shared_ptr<Connection>&)>;

    Switchboard(std::uint16_t controlPort, ServeControl serveControl);
    ~Switchboard();

    std::uint16_t controlPort() const { return m_listeners.controlPort(); }

    void start();
    /// Refuses new connections, ends the present ones and joins their threads.
    void stop();

    /// Gives the port's next connections to `servers`, in order. What the same `claimant` claimed earlier and never
    /// got is forgotten, unless the claimant is null.
    void claim(Port port, std::vector<Serve> servers, const void* claimant);
    /// Waits for a connection that nobody claims; null when none comes.
    std::shared_ptr<Connection> take(Port port);

    std::vector<std::shared_ptr<Connection>> openConnections(Port port);
    void drop(Port port);
    void refuse(Port port) { m_listeners.refuse(port); }

private:
    struct Claim {
        Serve serve;
        const void* claimant;
    };
    struct Line {
        std::deque<Claim> claims;
        std::deque<std::shared_ptr<Connection>> unclaimed;
        std::vector<std::weak_ptr<Connection>> accepted;
    };
    struct Worker {
        std::thread thread;
        bool done = false;
    };

    // These need m_mutex held.
    void acceptWaiting(Port port);
    void pair(Line& line);
    void forgetSpent(Line& line);
    void forgetClaims(Port port, const void* claimant);
    void spawn(std::function<void()> work);

    const ServeControl m_serveControl;
    Listeners m_listeners;
    std::thread m_acceptor;

    std::mutex m_mutex;
    std::condition_variable m_arrived;
    bool m_running = false;
    std::map<Port, Line> m_lines;
    std::list<Worker> m_workers;
};

}  // namespace sim
