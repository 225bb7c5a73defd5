#include "data/DataSession.h"

#include <system_error>
#include <unordered_map>

namespace {

/// Every session that still exists, by its handle.
struct Index {
    StdMutex mutex;
    std::unordered_map<std::int32_t, std::weak_ptr<DataSession>> sessions GUARDED_BY(mutex);
};
// Never destroyed, as sessions may end while the process exits.
Index& g_index = *new Index;

}  // namespace

DataSession::~DataSession() {
    const LockGuard lock(g_index.mutex);
    g_index.sessions.erase(m_handle);
}

void DataSession::enterIndex(const DataSessionPtr& session) {
    const LockGuard lock(g_index.mutex);
    g_index.sessions.emplace(session->handle(), session);
}

DataSessionPtr DataSession::existing(std::int32_t handle) {
    const LockGuard lock(g_index.mutex);
    const auto entry = g_index.sessions.find(handle);
    return entry != g_index.sessions.end() ? entry->second.lock() : nullptr;
}

void DataSession::SetSocket(ConnectionPtr connection) {
    const LockGuard lock(m_retireMutex);
    if (connection && !isRetired()) {
        // Adopting sets the time-outs and the abortive close that every data connection has.
        connection->Set(*connection);
        m_connection.reset(std::move(connection));
    }
}

bool DataSession::StartThread() {
    m_thread.stop();
    const LockGuard lock(m_retireMutex);
    // Its device has given it up since it was made, as when the connection was lost meanwhile.
    if (isRetired()) {
        return failWith(U7_ERR_SOCKET_CLOSED);
    }
    try {
        m_thread.start([self = shared_from_this()] { self->MainProc(); });
    } catch (const std::system_error&) {
        return failWith(U7_ERR_NO_RESOURCE);
    }
    return true;
}

void DataSession::ShutDown() {
    m_thread.requestStop();
    connection()->interrupt();
}

void DataSession::StopThread() {
    ShutDown();
    m_thread.stop();
    Close();
}

void DataSession::retire() {
    {
        const LockGuard lock(m_retireMutex);
        m_gate.close();
    }
    ShutDown();
}

void DataSession::finish() {
    retire();
    m_gate.drain();
    StopThread();
    std::call_once(m_stopped, [this] { OnStopped(); });
}
