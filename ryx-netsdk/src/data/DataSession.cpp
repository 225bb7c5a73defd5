#include "data/DataSession.h"

#include <system_error>
#include <unordered_map>

namespace {

std::mutex g_indexMutex;
// Never destroyed, as sessions may end while the process exits.
std::unordered_map<std::int32_t, std::weak_ptr<DataSession>>& g_index =
    *new std::unordered_map<std::int32_t, std::weak_ptr<DataSession>>;

}  // namespace

DataSession::~DataSession() {
    const std::lock_guard lock(g_indexMutex);
    g_index.erase(m_handle);
}

void DataSession::enterIndex(const DataSessionPtr& session) {
    const std::lock_guard lock(g_indexMutex);
    g_index.emplace(session->handle(), session);
}

DataSessionPtr DataSession::existing(std::int32_t handle) {
    const std::lock_guard lock(g_indexMutex);
    const auto entry = g_index.find(handle);
    return entry != g_index.end() ? entry->second.lock() : nullptr;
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
    if (isRetired()) {
        return false;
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
