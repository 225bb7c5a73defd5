// A UDP socket, as LAN discovery uses it.
#pragma once

#include "AsyncSocket.h"

class UDPSocket : public AsyncSocket {
public:
    /// Sends one datagram to the peer address.
    int Send(const void* buffer, int length) override;
    int Send(const void* buffer, int length, Ipv4Address* to);

    /// Receives one datagram, cut to `length`.
    int Read(void* buffer, const int& length) override;
    int Read(void* buffer, const int& length, Ipv4Address* from);

    bool CreateSocket() override;

    /// Creates the socket and binds it to this port of every local address. A failure leaves no descriptor.
    bool SetLocalAddress(unsigned short port, bool broadcast);
    /// Creates the socket and sets its peer address.
    bool SetRemoteAddress(const char* host, unsigned short port);
};
