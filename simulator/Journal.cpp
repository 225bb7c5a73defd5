/*
 * Keeps received requests in a list that only grows, under one mutex, and answers queries with
 * copies. Since nothing is removed, a Mark can be simply the length at that moment and stays
 * valid. add wakes the threads that wait in await.
 */
#include "simulator/Journal.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "simulator/Connection.h"
#include "simulator/Settings.h"

namespace sim {

template <class Predicate>
std::vector<Request> Journal::select(Mark since, Predicate wanted) const {
    const std::lock_guard lock(m_mutex);
    std::vector<Request> selected;
    std::copy_if(m_requests.begin() + since.position, m_requests.end(), std::back_inserter(selected), wanted);
    return selected;
}

Journal::Mark Journal::mark() const {
    const std::lock_guard lock(m_mutex);
    return {m_requests.size()};
}

std::vector<Request> Journal::all(Mark since) const {
    return select(since, [](const Request& each) { return each.type != kHeartbeat; });
}

std::vector<int> Journal::types(Mark since) const {
    std::vector<int> types;
    for (const Request& each : all(since)) {
        types.push_back(each.type);
    }
    return types;
}

std::vector<Request> Journal::sets(Mark since) const {
    return select(since, [](const Request& each) { return Settings::isSet(each.type); });
}

std::vector<Request> Journal::ofType(int type, Mark since) const {
    return select(since, [&](const Request& each) { return each.type == type; });
}

Request Journal::await(int type, std::size_t nth, Mark since) const {
    std::unique_lock lock(m_mutex);
    std::size_t next = since.position;
    std::size_t seen = 0;
    // next and seen live outside the predicate, so each wake-up goes on where the last one stopped
    // and no request counts twice. On a match the return comes before the increment, which leaves
    // next on the request found.
    const bool came = m_grown.wait_for(lock, kPatience, [&] {
        for (; next < m_requests.size(); ++next) {
            if (m_requests[next].type == type && ++seen == nth) {
                return true;
            }
        }
        return false;
    });
    if (!came) {
        throw std::runtime_error("awaited " + std::to_string(nth) + " requests of type " + typeName(type) + ", got " +
                                 std::to_string(seen));
    }
    return m_requests[next];
}

// await makes sure that there is one, or throws. A newer request may arrive between the two calls,
// and is then the one returned.
Request Journal::last(int type) const {
    await(type);
    return ofType(type).back();
}

void Journal::add(Request request) {
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(std::move(request));
    m_grown.notify_all();
}

}  // namespace sim
