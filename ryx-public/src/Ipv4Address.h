// An IPv4 address and port, as the socket calls take them.
#pragma once

#include <netinet/in.h>

class Ipv4Address {
public:
    /// Port and address are in network byte order.
    sockaddr_in* GetAddress() { return &m_address; }

    /// Copies a whole address in; a null pointer changes nothing.
    void SetAddress(const sockaddr_in* address);
    void SetAddress(const Ipv4Address* address);

    /// Writes the dotted-decimal text into `out`, which has room for INET_ADDRSTRLEN bytes, and returns `out`.
    char* Address2String(char* out) const;

private:
    sockaddr_in m_address{};
};
