#include "data/SessionPoller.h"

#include <poll.h>

#include <algorithm>

#include "Deadline.h"

namespace {

constexpr int kPassMs = 1000;

}  // namespace

void SessionPoller::run(const Collect& collect, void (DataSession::*everySecond)()) {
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
        watched.push_back({m_doorbell.descriptor(), POLLIN, 0});
        const bool busy = std::find(backlogs.begin(), backlogs.end(), true) != backlogs.end();
        poll(watched.data(), watched.size(), busy ? 0 : second.RemainingMs());

        if (watched.back().revents != 0) {
            m_doorbell.clear();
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
    m_doorbell.wake();
}
