#include "AsyncSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "Deadline.h"
#include "ErrorText.h"
#include "vexo_util.h"

namespace {

constexpr int kAdoptedTimeoutMs = 5000;

// The stop signal is a plain flag, so a wait looks at it this often. Data ends the wait at once.
constexpr int kStopCheckMs = 25;

timeval toTimeval(int ms) {
    return {ms / 1000, (ms % 1000) * 1000};
}

bool resolve(const char* host, in_addr& address) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* answer = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &answer) != 0) {
        return false;
    }
    address = reinterpret_cast<const sockaddr_in*>(answer->ai_addr)->sin_addr;
    freeaddrinfo(answer);
    return true;
}

}  // namespace

int AsyncSocket::SendAll(const void* buffer, int length) {
    for (int sent = 0; sent < length;) {
        const int count = Send(static_cast<const char*>(buffer) + sent, length - sent);
        if (count < 0) {
            return -1;
        }
        sent += count;
    }
    return length;
}

bool AsyncSocket::SetAddress(const char* host, unsigned short port) {
    if (!IsValidSocket()) {
        Error("Socket is not valid\n");
        return false;
    }
    m_peer = AnyAddress(port);
    in_addr& address = m_peer.GetAddress()->sin_addr;
    if (!host || inet_pton(AF_INET, host, &address) == 1 || resolve(host, address)) {
        return true;
    }
    Close();
    Error("Unable to resolve \"%s\"\n", host);
    return false;
}

void AsyncSocket::Set(AsyncSocket& other) {
    m_peer = other.m_peer;
    SetDoContinue(Hold(other.Descriptor()));
    SetSoLinger(1, 0);
    SetSoRcvtimeo(kAdoptedTimeoutMs);
    SetSoSndtimeo(kAdoptedTimeoutMs);
}

void AsyncSocket::Set(AsyncSocket* other) {
    if (other) {
        Set(*other);
    }
}

template <class Value>
bool AsyncSocket::SetOption(int name, const Value& value) {
    return setsockopt(Descriptor(), SOL_SOCKET, name, &value, sizeof value) == 0;
}

bool AsyncSocket::GetOption(int name, int& value) const {
    socklen_t size = sizeof value;
    return getsockopt(Descriptor(), SOL_SOCKET, name, &value, &size) == 0;
}

bool AsyncSocket::SetSoLinger(int onoff, int seconds) {
    return SetOption(SO_LINGER, linger{onoff, seconds});
}

bool AsyncSocket::SetSoRcvtimeo(int ms) {
    const bool done = SetOption(SO_RCVTIMEO, toTimeval(ms));
    if (!done && IsValidSocket()) {
        std::printf("[%s:%d:%s] SO_RCVTIMEO error\n", VEXO_HERE);
    }
    return done;
}

bool AsyncSocket::SetSoSndtimeo(int ms) {
    const bool done = SetOption(SO_SNDTIMEO, toTimeval(ms));
    if (!done && IsValidSocket()) {
        std::printf("[%s:%d:%s] SO_SNDTIMEO error\n", VEXO_HERE);
    }
    return done;
}

bool AsyncSocket::SetSoRcvbuf(int bytes) {
    return SetOption(SO_RCVBUF, bytes);
}

bool AsyncSocket::SetSoSndbuf(int bytes) {
    return SetOption(SO_SNDBUF, bytes);
}

int AsyncSocket::GetSoRcvbuf() const {
    int bytes = 0;
    return GetOption(SO_RCVBUF, bytes) ? bytes : 0;
}

int AsyncSocket::GetSoSndbuf() const {
    int bytes = 0;
    return GetOption(SO_SNDBUF, bytes) ? bytes : 0;
}

bool AsyncSocket::SetSoReuseAddr(bool on) {
    return SetOption(SO_REUSEADDR, int{on});
}

bool AsyncSocket::SetSoBroadcast(bool on) {
    return SetOption(SO_BROADCAST, int{on});
}

bool AsyncSocket::SetNonblocking(bool on) {
    const int flags = fcntl(Descriptor(), F_GETFL);
    return flags != -1 && fcntl(Descriptor(), F_SETFL, on ? flags | O_NONBLOCK : 0) == 0;
}

bool AsyncSocket::SetNonblocking(bool on, int descriptor) {
    return fcntl(descriptor, F_SETFL, on ? O_NONBLOCK : 0) == 0;
}

bool AsyncSocket::Close() {
    const int descriptor = m_descriptor.exchange(kNoDescriptor);
    if (descriptor != kNoDescriptor) {
        ShutDown();
        close(descriptor);
    }
    return true;
}

void AsyncSocket::Disconnect() {
    ShutDown();
    ShutDownV2();
    Close();
}

bool AsyncSocket::CanRead(int ms) {
    return BecomesReady(POLLIN, ms);
}

bool AsyncSocket::CanWrite(int ms) {
    return BecomesReady(POLLOUT, ms);
}

bool AsyncSocket::CanReadUnlessWoken(int wake, int ms) {
    return BecomesReady(POLLIN, ms, wake);
}

bool AsyncSocket::BecomesReady(short events, int ms, int wake) {
    const Readiness readiness = WaitFor(events, std::max(ms, 0), wake);
    if (readiness == Readiness::Failed) {
        Close();
    }
    return readiness == Readiness::Ready;
}

AsyncSocket::Readiness AsyncSocket::WaitFor(short events, int ms, int wake) {
    const Deadline deadline(ms);
    pollfd watched[] = {{Descriptor(), events, 0}, {wake, POLLIN, 0}};
    if (watched[0].fd == kNoDescriptor) {
        return Readiness::NotReady;
    }
    const nfds_t count = wake == kNoDescriptor ? 1 : 2;
    do {
        const int slice = ms == kForever ? kStopCheckMs : std::min(kStopCheckMs, deadline.RemainingMs());
        if (poll(watched, count, slice) < 0) {
            return IsTransient(errno) ? Readiness::Interrupted : Readiness::Failed;
        }
        if (watched[0].revents & POLLNVAL) {
            errno = EBADF;
            return Readiness::Failed;
        }
        if (watched[0].revents != 0) {
            return Readiness::Ready;
        }
        if (watched[1].revents != 0) {
            return Readiness::NotReady;
        }
    } while (m_state != State::Stopped && (ms == kForever || !deadline.Passed()));
    return Readiness::NotReady;
}

bool AsyncSocket::IsTransient(int error) {
    return error == EINTR || error == EAGAIN || error == ETIMEDOUT;
}

bool AsyncSocket::Hold(int descriptor) {
    // A stop was meant for the previous descriptor.
    State stopped = State::Stopped;
    m_state.compare_exchange_strong(stopped, State::Idle);
    m_descriptor = descriptor;
    return descriptor != kNoDescriptor;
}

bool AsyncSocket::Open(int type) {
    return Hold(socket(AF_INET, type | SOCK_CLOEXEC, 0));
}

bool AsyncSocket::BindTo(Ipv4Address& address) {
    return bind(Descriptor(), AsGeneric(address), sizeof(sockaddr_in)) == 0;
}

bool AsyncSocket::KeepOpenIf(bool succeeded) {
    if (!succeeded) {
        Disconnect();
    }
    return succeeded;
}

sockaddr* AsyncSocket::AsGeneric(Ipv4Address& address) {
    return reinterpret_cast<sockaddr*>(address.GetAddress());
}

Ipv4Address AsyncSocket::AnyAddress(unsigned short port) {
    Ipv4Address any;
    any.GetAddress()->sin_family = AF_INET;
    any.GetAddress()->sin_port = htons(port);
    return any;
}
