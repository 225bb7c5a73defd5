// The data sessions of one device, in the order in which they were made. Its lock is held only inside its functions.
#pragma once

#include <functional>
#include <vector>

#include "ThreadSafety.h"
#include "data/DataSession.h"

class SessionTable {
public:
    using Sessions = std::vector<DataSessionPtr>;
    using Filter = std::function<bool(const DataSession&)>;

    /// False when the device has as many of that kind as it may.
    bool insert(const DataSessionPtr& session);

    /// Null when the handle names no session of that class.
    template <class Session = DataSession>
    std::shared_ptr<Session> find(std::int32_t handle) const {
        return firstAs<Session>(select(withHandle(handle)));
    }

    /// The oldest of a kind; null when there is none.
    template <class Session = DataSession>
    std::shared_ptr<Session> first(SessionKind kind) const {
        return firstAs<Session>(all(kind));
    }

    Sessions all(SessionKind kind) const { return select(ofKind(kind)); }
    Sessions select(const Filter& filter) const;
    /// The same, and they leave the table.
    Sessions take(const Filter& filter);

    static Filter withHandle(std::int32_t handle);
    static Filter ofKind(SessionKind kind);

private:
    template <class Session>
    static std::shared_ptr<Session> firstAs(const Sessions& sessions) {
        return sessions.empty() ? nullptr : std::dynamic_pointer_cast<Session>(sessions.front());
    }

    mutable StdMutex m_mutex;
    Sessions m_sessions GUARDED_BY(m_mutex);
};
