#include "data/SessionPoller.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>

#include "Deadline.h"

namespace {

constexpr int kPassMs = 1000;

}  // namespace

// Exists only while the poller runs. Without a descriptor for it, a pass simply lasts its second.
class SessionPoller::Doorbell {
public:
    explicit Doorbell(SessionPoller& poller) : m_poller(poller) {
        const LockGuard lock(m_poller.m_mutex);
        m_poller.m_doorbell = this;
    }

    ~Doorbell() {
        const LockGuard lock(m_poller.m_mutex);
        if (m_poller.m_doorbell == this) {
            m_poller.m_doorbell = nullptr;
        }
        close(descriptor);
    }

    const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

private:
    SessionPoller& m_poller;
};

void SessionPoller::run(const Collect& collect, void (DataSession::*everySecond)()) {
    const Doorbell doorbell(*this);
    Deadline second(kPassMs);
    while (Worker::shouldRun()) {
        const std::vector<DataSessionPtr> sessions = collect();
        std::vector<ConnectionPtr> connections;
        std::vector<pollfd> watched;
        std::vector<bool> backlogs;
        for (const DataSessionPtr& session : sessions) {
            const ConnectionPtr& connection = connections.emplace_back(session->connection());
            const bool wanted = session->IsReceive() && connection->isUp();
            watched.push_back({wanted ? connection->Descriptor() : -1, POLLIN, 0});
            backlogs.push_back(wanted && session->hasBacklog());
        }
        watched.push_back({doorbell.descriptor, POLLIN, 0});
        const bool busy = std::find(backlogs.begin(), backlogs.end(), true) != backlogs.end();
        poll(watched.data(), watched.size(), busy ? 0 : second.RemainingMs());

        if (eventfd_t rings = 0; watched.back().revents != 0) {
            eventfd_read(doorbell.descriptor, &rings);
        }
        const bool secondPassed = second.Passed();
        if (secondPassed) {
            second = Deadline(kPassMs);
        }
        for (std::size_t i = 0; i < sessions.size(); ++i) {
            if ((watched[i].revents != 0 || backlogs[i]) && connections[i]->isUp()) {
                sessions[i]->OnReceive();
            }
            if (secondPassed && everySecond) {
                (*sessions[i].*everySecond)();
            }
        }
    }
}

void SessionPoller::wake() {
    const LockGuard lock(m_mutex);
    if (m_doorbell) {
        eventfd_write(m_doorbell->descriptor, 1);
    }
}
