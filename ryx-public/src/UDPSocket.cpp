#include "UDPSocket.h"

int UDPSocket::Send(const void* buffer, int length) {
    return Send(buffer, length, GetAddress());
}

int UDPSocket::Send(const void* buffer, int length, Ipv4Address* to) {
    if (!to || length < 0) {
        return -1;
    }
    return static_cast<int>(sendto(Descriptor(), buffer, length, MSG_NOSIGNAL, AsGeneric(*to), sizeof(sockaddr_in)));
}

int UDPSocket::Read(void* buffer, const int& length) {
    Ipv4Address sender;
    return Read(buffer, length, &sender);
}

int UDPSocket::Read(void* buffer, const int& length, Ipv4Address* from) {
    if (!from || length < 0) {
        return -1;
    }
    socklen_t size = sizeof(sockaddr_in);
    return static_cast<int>(recvfrom(Descriptor(), buffer, length, 0, AsGeneric(*from), &size));
}

bool UDPSocket::CreateSocket() {
    return Open(SOCK_DGRAM);
}

bool UDPSocket::SetLocalAddress(unsigned short port, bool broadcast) {
    return KeepOpenIf(CreateSocket() && SetSoReuseAddr(true) && (!broadcast || SetSoBroadcast(true)) &&
                      SetAddress(nullptr, port) && BindTo(*GetAddress()));
}

bool UDPSocket::SetRemoteAddress(const char* host, unsigned short port) {
    return CreateSocket() && SetAddress(host, port);
}
