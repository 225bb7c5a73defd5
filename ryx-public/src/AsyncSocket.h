// What stream and datagram sockets share: the descriptor, the peer address, options, waits and the stop signal.
//
// One thread may receive while another sends, and any thread may call ShutDown() to end their waits. No destructor
// closes the descriptor, because Set() lets two objects name the same one: its owner calls Disconnect().
#pragma once

#include <atomic>

#include "Ipv4Address.h"

/// Unless said otherwise, a call on a socket without descriptor gives false, 0 or -1.
class AsyncSocket {
public:
    AsyncSocket() = default;
    AsyncSocket(const AsyncSocket&) = delete;
    AsyncSocket& operator=(const AsyncSocket&) = delete;
    virtual ~AsyncSocket() = default;

    /// One send; the count sent, or -1 with errno set. Never raises SIGPIPE.
    virtual int Send(const void* buffer, int length) = 0;
    /// Repeats Send() until all is out; `length`, or -1 at the first failure.
    virtual int SendAll(const void* buffer, int length);
    /// One receive; the count received, or -1 with errno set.
    virtual int Read(void* buffer, const int& length) = 0;
    /// Sets the peer address from a dotted-decimal text or a name; a null host means any address.
    /// A name that does not resolve closes the socket.
    virtual bool SetAddress(const char* host, unsigned short port);
    /// Obtains a new descriptor, without closing one already held.
    virtual bool CreateSocket() = 0;

    /// Adopts the other socket's connection, which only one of the two may then close. Closing it resets it at once
    /// and discards unsent data; each blocking call on it is bounded to five seconds.
    void Set(AsyncSocket& other);
    void Set(AsyncSocket* other);

    bool SetSoLinger(int onoff, int seconds);
    bool SetSoRcvtimeo(int ms);
    bool SetSoSndtimeo(int ms);
    bool SetSoRcvbuf(int bytes);
    bool SetSoSndbuf(int bytes);
    int GetSoRcvbuf() const;
    int GetSoSndbuf() const;
    bool SetSoReuseAddr(bool on);
    bool SetSoBroadcast(bool on);
    bool SetNonblocking(bool on);
    /// Replaces all the status flags of any descriptor.
    static bool SetNonblocking(bool on, int descriptor);

    /// These set nothing: the protocol has a heartbeat of its own.
    bool SetSoKeepAlive(bool /*on*/) { return true; }
    bool SetKeepAlive() { return true; }

    bool IsValidSocket() const { return m_descriptor != kNoDescriptor; }
    Ipv4Address* GetAddress() { return &m_peer; }

    /// The continue flag: transfers start, and go on waiting, only while it is set.
    bool IsContinue() const { return m_state == State::Running; }
    void SetDoContinue(bool on) { m_state = on ? State::Running : State::Stopped; }

    /// Clears the continue flag, which also ends any wait on this object. The descriptor stays open.
    void ShutDown() { SetDoContinue(false); }
    void ShutDownV2() {}
    /// Always true.
    bool Close();
    /// The close sequence: ShutDown(), ShutDownV2(), Close().
    void Disconnect();

    /// False after `ms`, on a signal and after ShutDown(). A wait that fails for another reason closes the socket.
    bool CanRead(int ms = kDefaultWaitMs);
    bool CanWrite(int ms = kDefaultWaitMs);
    /// CanRead() that also ends, with false, as soon as `wake`, a descriptor of the caller's, is readable.
    bool CanReadUnlessWoken(int wake, int ms);

    /// Waits keep no descriptor set between calls, so there is never anything to clear.
    bool ClearReadFD() const { return IsValidSocket(); }
    bool ClearWriteFD() const { return IsValidSocket(); }

protected:
    static constexpr int kNoDescriptor = -1;
    static constexpr int kForever = -1;

    enum class Readiness { Ready, NotReady, Interrupted, Failed };

    /// Waits for the poll `events` for `ms`, or kForever. A stop, and `wake` becoming readable, give NotReady; Failed
    /// leaves errno set.
    Readiness WaitFor(short events, int ms, int wake = kNoDescriptor);
    /// Whether a call that failed with this errno may succeed when tried again.
    static bool IsTransient(int error);

    int Descriptor() const { return m_descriptor; }
    /// Holds this descriptor from now on; true unless it is kNoDescriptor.
    bool Hold(int descriptor);
    /// Holds a new IPv4 socket of the given type.
    bool Open(int type);
    bool BindTo(Ipv4Address& address);
    /// Passes `succeeded` on, after the close sequence when it is false.
    bool KeepOpenIf(bool succeeded);
    /// False when the option cannot be read.
    bool GetOption(int name, int& value) const;
    static sockaddr* AsGeneric(Ipv4Address& address);
    static Ipv4Address AnyAddress(unsigned short port);

private:
    static constexpr int kDefaultWaitMs = 200;

    /// Idle and Stopped both have the continue flag clear; only Stopped cuts waits short.
    enum class State { Idle, Running, Stopped };

    template <class Value>
    bool SetOption(int name, const Value& value);
    bool BecomesReady(short events, int ms, int wake = kNoDescriptor);

    Ipv4Address m_peer;
    std::atomic<int> m_descriptor{kNoDescriptor};
    std::atomic<State> m_state{State::Idle};
};
