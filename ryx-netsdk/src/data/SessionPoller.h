// Lets one thread serve the connections of many sessions.
#pragma once

#include <functional>
#include <vector>

#include "ThreadSafety.h"
#include "data/DataSession.h"

class SessionPoller {
public:
    using Collect = std::function<std::vector<DataSessionPtr>()>;

    /// The body of a Worker. Each pass collects the sessions anew, waits for the connections of those that want to
    /// receive, and calls OnReceive() on the readable ones. `everySecond`, if any, is called for each session.
    void run(const Collect& collect, void (DataSession::*everySecond)() = nullptr);

    /// Begins the next pass at once: a session has begun to want data, or the worker is to stop.
    void wake();

private:
    class Doorbell;

    StdMutex m_mutex;
    const Doorbell* m_doorbell GUARDED_BY(m_mutex) = nullptr;
};
