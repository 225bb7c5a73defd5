#include "data/SessionTable.h"

#include <algorithm>

bool SessionTable::insert(const DataSessionPtr& session) {
    const LockGuard lock(m_mutex);
    const std::size_t count = std::count_if(m_sessions.begin(), m_sessions.end(), [&](const DataSessionPtr& other) {
        return other->kind() == session->kind();
    });
    if (count >= sessionLimit(session->kind())) {
        return false;
    }
    m_sessions.push_back(session);
    DataSession::enterIndex(session);
    return true;
}

SessionTable::Sessions SessionTable::select(const Filter& filter) const {
    const LockGuard lock(m_mutex);
    Sessions chosen;
    std::copy_if(m_sessions.begin(), m_sessions.end(), std::back_inserter(chosen),
                 [&](const DataSessionPtr& session) { return filter(*session); });
    return chosen;
}

SessionTable::Sessions SessionTable::take(const Filter& filter) {
    const LockGuard lock(m_mutex);
    const auto taken = std::stable_partition(m_sessions.begin(), m_sessions.end(),
                                             [&](const DataSessionPtr& session) { return !filter(*session); });
    Sessions chosen(taken, m_sessions.end());
    m_sessions.erase(taken, m_sessions.end());
    return chosen;
}

SessionTable::Filter SessionTable::withHandle(std::int32_t handle) {
    return [handle](const DataSession& session) { return session.handle() == handle; };
}

SessionTable::Filter SessionTable::ofKind(SessionKind kind) {
    return [kind](const DataSession& session) { return session.kind() == kind; };
}
