// A TCP connection that several threads share. It closes when the last of them lets go, so a descriptor is never
// closed, and its number reused, under a thread that is still using it.
#pragma once

#include <netinet/tcp.h>
#include <sys/socket.h>

#include <memory>

#include "TCPSocket.h"
#include "ThreadSafety.h"

class Connection : public TCPSocket {
public:
    ~Connection() override { Disconnect(); }

    /// Ends the connection for good and wakes whoever waits on it. Use this, never Close(), on a shared connection.
    void interrupt() {
        ShutDown();
        shutdown(Descriptor(), SHUT_RDWR);
    }

    /// Small frames leave at once. Otherwise one that follows an unanswered one waits for the peer's delayed ACK.
    void sendWithoutDelay() {
        const int on = 1;
        setsockopt(Descriptor(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    bool isUp() const { return IsValidSocket() && IsContinue(); }

    using TCPSocket::Descriptor;
};

using ConnectionPtr = std::shared_ptr<Connection>;

/// A session's current connection, which any thread may use or replace.
class ConnectionSlot {
public:
    /// Never null: an empty slot gives a connection without descriptor, on which everything fails.
    ConnectionPtr get() const {
        const LockGuard lock(m_mutex);
        return m_connection;
    }

    /// Interrupts the connection held so far.
    void reset(ConnectionPtr connection = nullptr) {
        if (!connection) {
            connection = std::make_shared<Connection>();
        }
        const LockGuard lock(m_mutex);
        m_connection.swap(connection);
        connection->interrupt();
    }

private:
    mutable StdMutex m_mutex;
    ConnectionPtr m_connection GUARDED_BY(m_mutex) = std::make_shared<Connection>();
};
