// A TCP connection or listener, with transfers of an exact length that another thread can stop.
#pragma once

#include "AsyncSocket.h"

class TCPSocket : public AsyncSocket {
public:
    /// How a transfer ended. Everything but kReceived and kSent is a failure, which leaves the socket open.
    enum TransferResult {
        kNotOpen = 1,  ///< no descriptor, or the continue flag was clear on entry
        kWaitFailed = 2,
        kReceived = 3,
        kSent = 4,
        kReceiveFailed = 5,  ///< also when the peer has closed
        kSendFailed = 6,
        kReceiveTimedOut = 7,
        kSendTimedOut = 8,
        kReceiveStopped = 9,
        kSendStopped = 10,
    };

    int Send(const void* buffer, int length) override;
    int Read(void* buffer, const int& length) override;
    bool CreateSocket() override;

    /// Closes what was held and connects within `timeoutMs` (0: no limit), unless ShutDown() comes first.
    /// A null host or port 0 changes nothing; any other failure leaves no descriptor.
    bool ConnectRemoteServer(const char* host, unsigned short port, int timeoutMs);
    /// The same as a plain blocking connect.
    bool Connect(const char* host, unsigned short port);
    bool IsConnected() const { return IsValidSocket(); }

    /// These use every local address. A failure closes the socket.
    bool Bind(unsigned short port);
    bool Listen(unsigned short port, int backlog);
    /// Blocks for one connection and gives it to `peer`, whose continue flag stays as it was.
    bool Accept(TCPSocket& peer);

    /// The calling thread's errno.
    static int GetLastError();

    /// Move exactly `length` bytes. `tries` is the budget of one-second waits that may bring nothing; a second's
    /// pause follows each, and progress does not restore it, so a silent peer is given up after 2 * tries - 1 seconds.
    TransferResult ReceiveData(void* buffer, int length, int tries);
    TransferResult SendData(const void* buffer, int length, int tries);
    /// SendData() with no budget and no log lines: it waits until the peer takes the data or ShutDown() is called.
    TransferResult SendData4Block(const void* buffer, int length);

private:
    struct Direction;

    template <class Step>
    TransferResult Transfer(const Direction& direction, int length, long long tries, Step step);
    TransferResult SendWithin(const void* buffer, int length, long long tries);
    bool Reopen();
    bool StartConnect();
    bool FinishConnect(int timeoutMs);
};
