#include "simulator/Switchboard.h"

#include <algorithm>

namespace sim {
namespace {

template <class Container, class Predicate>
void eraseIf(Container& container, Predicate predicate) {
    container.erase(std::remove_if(container.begin(), container.end(), predicate), container.end());
}

template <class Queue>
auto popFront(Queue& queue) {
    auto front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

Switchboard::Switchboard(std::uint16_t controlPort, ServeControl serveControl)
    : m_serveControl(std::move(serveControl)), m_listeners(controlPort) {}

Switchboard::~Switchboard() {
    stop();
}

void Switchboard::start() {
    const std::lock_guard lock(m_mutex);
    if (m_running) {
        return;
    }
    m_listeners.listen();
    m_running = true;
    m_acceptor = std::thread([this] {
        while (m_listeners.wait()) {
            const std::lock_guard acceptLock(m_mutex);
            for (const Port port : Listeners::kPorts) {
                acceptWaiting(port);
            }
        }
    });
}

void Switchboard::stop() {
    std::list<Worker> workers;
    {
        const std::lock_guard lock(m_mutex);
        if (!std::exchange(m_running, false)) {
            return;
        }
        m_listeners.refuse();
        workers.swap(m_workers);
    }
    m_acceptor.join();
    for (const Port port : Listeners::kPorts) {
        drop(port);
    }
    for (Worker& worker : workers) {
        worker.thread.join();
    }
    const std::lock_guard lock(m_mutex);
    m_lines.clear();
}

void Switchboard::claim(Port port, std::vector<Serve> servers, const void* claimant) {
    const std::lock_guard lock(m_mutex);
    // A connection made for an earlier request may not have been accepted yet; its claim is not stale.
    acceptWaiting(port);
    forgetClaims(port, claimant);
    Line& line = m_lines[port];
    forgetSpent(line);
    for (Serve& serve : servers) {
        line.claims.push_back({std::move(serve), claimant});
    }
    pair(line);
}

std::shared_ptr<Connection> Switchboard::take(Port port) {
    std::unique_lock lock(m_mutex);
    const bool arrived = m_arrived.wait_for(lock, kPatience, [&] {
        forgetSpent(m_lines[port]);
        return !m_lines[port].unclaimed.empty();
    });
    return arrived ? popFront(m_lines[port].unclaimed) : nullptr;
}

std::vector<std::shared_ptr<Connection>> Switchboard::openConnections(Port port) {
    const std::lock_guard lock(m_mutex);
    acceptWaiting(port);
    forgetSpent(m_lines[port]);
    std::vector<std::shared_ptr<Connection>> open;
    for (const auto& each : m_lines[port].accepted) {
        if (auto connection = each.lock(); connection && connection->isOpen()) {
            open.push_back(std::move(connection));
        }
    }
    return open;
}

void Switchboard::drop(Port port) {
    const std::lock_guard lock(m_mutex);
    acceptWaiting(port);
    for (const auto& each : m_lines[port].accepted) {
        if (const auto connection = each.lock()) {
            connection->close();
        }
    }
    m_lines[port].unclaimed.clear();
}

void Switchboard::acceptWaiting(Port port) {
    Line& line = m_lines[port];
    for (int descriptor = -1; m_running && (descriptor = m_listeners.accept(port)) >= 0;) {
        auto connection = std::make_shared<Connection>(descriptor);
        eraseIf(line.accepted, [](const auto& each) { return each.expired(); });
        line.accepted.push_back(connection);
        if (port != Port::Control) {
            // Else a recorder that serves nobody on the port would keep every connection that the client has ended.
            forgetSpent(line);
            line.unclaimed.push_back(std::move(connection));
            pair(line);
            m_arrived.notify_all();
            continue;
        }
        spawn([this, connection] {
            m_serveControl(connection);
            connection->finish();
            const std::lock_guard lock(m_mutex);
            forgetClaims(Port::Live, connection.get());
            forgetClaims(Port::Data, connection.get());
        });
    }
}

void Switchboard::pair(Line& line) {
    while (m_running && !line.claims.empty() && !line.unclaimed.empty()) {
        spawn([serve = popFront(line.claims).serve, connection = popFront(line.unclaimed)] {
            serve(*connection);
            connection->finish();
        });
    }
}

// A client of server version 0 connects even for a start that is then refused.
void Switchboard::forgetSpent(Line& line) {
    eraseIf(line.unclaimed, [](const auto& connection) { return connection->isSpent(); });
}

void Switchboard::forgetClaims(Port port, const void* claimant) {
    eraseIf(m_lines[port].claims, [&](const Claim& each) { return claimant && each.claimant == claimant; });
}

void Switchboard::spawn(std::function<void()> work) {
    m_workers.remove_if([](Worker& worker) {
        if (worker.done) {
            worker.thread.join();
        }
        return worker.done;
    });
    Worker& worker = m_workers.emplace_back();
    worker.thread = std::thread([this, &worker, work = std::move(work)]() mutable {
        std::exchange(work, nullptr)();
        const std::lock_guard lock(m_mutex);
        worker.done = true;
    });
}

}  // namespace sim
