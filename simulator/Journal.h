// Every request that the recorder has received, in order. Any thread may ask.
//
// A request appears once it has had its effect and before it is answered. The SDK does not wait for the answer to a
// set, so a test awaits it here, and proves that nothing was sent by making a later request.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

#include "simulator/Protocol.h"

namespace sim {

class Journal {
public:
    /// A place in the journal. The queries look at what came after `since`; by default, at everything.
    struct Mark {
        std::size_t position;
    };
    Mark mark() const;

    /// Everything but heartbeats, and the types of the same.
    std::vector<Request> all(Mark since = {}) const;
    std::vector<int> types(Mark since = {}) const;
    /// The requests that write a configuration record.
    std::vector<Request> sets(Mark since = {}) const;
    std::vector<Request> ofType(int type, Mark since = {}) const;
    std::size_t count(int type, Mark since = {}) const { return ofType(type, since).size(); }

    /// Waits for the `nth` request of that type, counting from 1. Throws std::runtime_error when it never comes.
    Request await(int type, std::size_t nth = 1, Mark since = {}) const;
    Request await(int type, Mark since) const { return await(type, 1, since); }
    /// The latest request of that type; waits when there is none yet.
    Request last(int type) const;

    void add(Request request);

private:
    template <class Predicate>
    std::vector<Request> select(Mark since, Predicate wanted) const;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_grown;
    std::vector<Request> m_requests;
};

}  // namespace sim
