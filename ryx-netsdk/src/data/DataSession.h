// The base of everything that runs over a data connection of its own: the handle, the connection, the thread, and a
// way to stop that is safe from any thread, the session's own callbacks included.
//
// A session is always held by shared_ptr. It is served in one of three ways: by its own thread (MainProc), by a
// SessionPoller (IsReceive and OnReceive), or by the host's calls alone.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "data/CallbackGate.h"
#include "data/Connection.h"
#include "data/SessionKind.h"
#include "data/SharedState.h"
#include "data/Worker.h"

class DataSession;
using DataSessionPtr = std::shared_ptr<DataSession>;

class DataSession : public std::enable_shared_from_this<DataSession> {
public:
    DataSession(SessionKind kind, std::int32_t userId) : m_kind(kind), m_userId(userId) {}
    virtual ~DataSession();

    SessionKind kind() const { return m_kind; }
    std::int32_t userId() const { return m_userId; }
    /// The SDK's handle, which the host holds.
    std::int32_t handle() const { return m_handle; }
    /// The device's own number for the session, or kNoHandle.
    std::int32_t remoteHandle() const { return m_remoteHandle; }
    void setRemoteHandle(std::int32_t handle) { m_remoteHandle = handle; }

    // One run of the session. A restart begins another. Neither of the first two does anything after retire().

    virtual void SetSocket(ConnectionPtr connection);
    /// Runs MainProc() on the session's thread, which keeps the session alive. Last error U7_ERR_NO_RESOURCE when the
    /// system has none.
    bool StartThread();
    /// Clears the run flag and ends the connection, without waiting.
    virtual void ShutDown();
    /// ShutDown(), then joins the thread and lets the connection go. Hold no lock.
    void StopThread();
    /// Lets the connection go, while the thread runs on.
    void Close() { m_connection.reset(); }
    bool IsValidSocket() const { return connection()->isUp(); }
    /// Never null. Keep the pointer for as long as the connection is in use.
    ConnectionPtr connection() const { return m_connection.get(); }

    // The end of the session.

    /// Shuts it down for good and admits no more callbacks. It does not wait, so any lock may be held.
    void retire();
    bool isRetired() const { return m_gate.isClosed(); }
    /// retire(), then waits for a running callback and the thread, and calls OnStopped() once. Hold no lock.
    void finish();

    // Every session that has been in a table, until it is destroyed.

    /// For the table that first holds it.
    static void enterIndex(const DataSessionPtr& session);
    /// The session of that handle while it exists, whether it is in a table or has left it on its way to its end,
    /// which another thread may be bringing about.
    static DataSessionPtr existing(std::int32_t handle);

    /// Calls the host about this session, with no lock held. False when the call was not made.
    template <class Slot, class... Arguments>
    bool callHost(const Slot& slot, Arguments... arguments) {
        return m_gate.call(slot, arguments...);
    }

    // For a session that is served by a SessionPoller.

    /// Whether its connection is to be watched now.
    virtual bool IsReceive() const { return false; }
    /// Whether it holds data that it has read and not dealt with, so that it need not wait for more.
    virtual bool hasBacklog() const { return false; }
    /// The connection is readable, or there is a backlog.
    virtual void OnReceive() {}
    /// Another second has passed.
    virtual void OnDetectTime() {}

    /// The restarts tried since the session last worked.
    std::atomic<int> reconnectCounter{0};
    /// The device answered the latest restart, and would not have the session.
    std::atomic<bool> restartRefused{false};
    /// A new login has been made for it since it last worked.
    std::atomic<bool> newLoginTried{false};

protected:
    /// The thread's work; it returns once Worker::shouldRun() is false.
    virtual void MainProc() {}
    /// Closes files and gives back what the session has taken. A SessionPoller may still be inside OnReceive(),
    /// and when a callback stops the session its own thread may still be running, or be the caller.
    virtual void OnStopped() {}

private:
    const SessionKind m_kind;
    const std::int32_t m_userId;
    const std::int32_t m_handle = newHandle();
    std::atomic<std::int32_t> m_remoteHandle{kNoHandle};

    StdMutex m_retireMutex;  ///< keeps a start from slipping past retire()
    std::once_flag m_stopped;
    CallbackGate m_gate;
    ConnectionSlot m_connection;
    Worker m_thread;
};
