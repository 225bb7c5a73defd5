#include "TCPSocket.h"

#include <poll.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "Deadline.h"
#include "vexo_util.h"

namespace {

constexpr int kTryMs = 1000;
constexpr int kPauseMs = 1000;
constexpr long long kNoBudget = LLONG_MAX;

}  // namespace

struct TCPSocket::Direction {
    short events;
    TransferResult done;
    TransferResult failed;
    TransferResult timedOut;
    TransferResult stopped;
};

int TCPSocket::Send(const void* buffer, int length) {
    return length < 0 ? -1 : static_cast<int>(send(Descriptor(), buffer, length, MSG_NOSIGNAL));
}

int TCPSocket::Read(void* buffer, const int& length) {
    return length < 0 ? -1 : static_cast<int>(recv(Descriptor(), buffer, length, 0));
}

bool TCPSocket::CreateSocket() {
    const bool created = Open(SOCK_STREAM);
    SetDoContinue(created);
    return created;
}

bool TCPSocket::Reopen() {
    Disconnect();
    return CreateSocket();
}

bool TCPSocket::StartConnect() {
    return connect(Descriptor(), AsGeneric(*GetAddress()), sizeof(sockaddr_in)) == 0;
}

bool TCPSocket::FinishConnect(int timeoutMs) {
    const Deadline deadline(timeoutMs);
    Readiness readiness = Readiness::Interrupted;
    while (readiness == Readiness::Interrupted) {
        readiness = WaitFor(POLLOUT, timeoutMs == 0 ? kForever : deadline.RemainingMs());
    }
    int pendingError = 0;
    return readiness == Readiness::Ready && GetOption(SO_ERROR, pendingError) && pendingError == 0;
}

bool TCPSocket::ConnectRemoteServer(const char* host, unsigned short port, int timeoutMs) {
    if (!host || port == 0) {
        return false;
    }
    return KeepOpenIf(Reopen() && SetAddress(host, port) && SetNonblocking(true) &&
                      (StartConnect() || (errno == EINPROGRESS && FinishConnect(timeoutMs))) && SetNonblocking(false));
}

bool TCPSocket::Connect(const char* host, unsigned short port) {
    if (!host || port == 0) {
        return false;
    }
    return KeepOpenIf(Reopen() && Bind(0) && SetAddress(host, port) && StartConnect());
}

bool TCPSocket::Bind(unsigned short port) {
    Ipv4Address local = AnyAddress(port);
    return KeepOpenIf(BindTo(local));
}

bool TCPSocket::Listen(unsigned short port, int backlog) {
    return KeepOpenIf(Reopen() && SetSoReuseAddr(true) && SetAddress(nullptr, port) && BindTo(*GetAddress()) &&
                      listen(Descriptor(), backlog) == 0);
}

bool TCPSocket::Accept(TCPSocket& peer) {
    socklen_t size = sizeof(sockaddr_in);
    return KeepOpenIf(IsValidSocket()) &&
           peer.Hold(accept4(Descriptor(), AsGeneric(*peer.GetAddress()), &size, SOCK_CLOEXEC));
}

int TCPSocket::GetLastError() {
    return errno;
}

// `step(offset)` moves what it can without blocking and returns the count: 0 for nothing yet, -1 for a failure.
template <class Step>
TCPSocket::TransferResult TCPSocket::Transfer(const Direction& direction, int length, long long tries, Step step) {
    if (!IsValidSocket() || !IsContinue()) {
        return kNotOpen;
    }
    for (int moved = 0; moved < length;) {
        const Readiness readiness = WaitFor(direction.events, kTryMs);
        if (readiness == Readiness::Failed) {
            return kWaitFailed;
        }
        const auto count = readiness == Readiness::Ready ? step(moved) : 0;
        if (count < 0) {
            return direction.failed;
        }
        moved += static_cast<int>(count);
        if (count == 0) {
            if (tries-- < 2) {
                return direction.timedOut;
            }
            if (!IsContinue()) {
                return direction.stopped;
            }
            WaitFor(direction.events, kPauseMs);
        }
    }
    return length < 0 ? direction.failed : direction.done;
}

TCPSocket::TransferResult TCPSocket::ReceiveData(void* buffer, int length, int tries) {
    static constexpr Direction kIn{POLLIN, kReceived, kReceiveFailed, kReceiveTimedOut, kReceiveStopped};
    bool peerClosed = false;
    const TransferResult result = Transfer(kIn, length, tries, [&](int offset) -> ssize_t {
        const ssize_t count = recv(Descriptor(), static_cast<char*>(buffer) + offset, length - offset, MSG_DONTWAIT);
        if (count == 0) {
            peerClosed = true;
            return -1;
        }
        return count < 0 && IsTransient(errno) ? 0 : count;
    });
    if (result == kWaitFailed) {
        std::printf("[%s:%d:%s] socket select err[%d]\n", VEXO_HERE, errno);
    } else if (peerClosed) {
        std::printf("[%s:%d:%s] 2 socket recv err[%d]\n", VEXO_HERE, errno);
    } else if (result == kReceiveFailed) {
        std::printf("[%s:%d:%s] 1 socket recv err[%d]\n", VEXO_HERE, errno);
    }
    return result;
}

TCPSocket::TransferResult TCPSocket::SendWithin(const void* buffer, int length, long long tries) {
    static constexpr Direction kOut{POLLOUT, kSent, kSendFailed, kSendTimedOut, kSendStopped};
    return Transfer(kOut, length, tries, [&](int offset) -> ssize_t {
        const ssize_t count =
            send(Descriptor(), static_cast<const char*>(buffer) + offset, length - offset, MSG_DONTWAIT | MSG_NOSIGNAL);
        return count < 0 && IsTransient(errno) ? 0 : count;
    });
}

TCPSocket::TransferResult TCPSocket::SendData(const void* buffer, int length, int tries) {
    const TransferResult result = SendWithin(buffer, length, tries);
    if (result == kSendFailed) {
        std::printf("[%s:%d:%s] send err[%d]\n", VEXO_HERE, errno);
    }
    return result;
}

TCPSocket::TransferResult TCPSocket::SendData4Block(const void* buffer, int length) {
    return SendWithin(buffer, length, kNoBudget);
}
