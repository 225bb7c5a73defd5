#include "Ipv4Address.h"

#include <arpa/inet.h>

void Ipv4Address::SetAddress(const sockaddr_in* address) {
    if (address) {
        m_address = *address;
    }
}

void Ipv4Address::SetAddress(const Ipv4Address* address) {
    if (address) {
        m_address = address->m_address;
    }
}

char* Ipv4Address::Address2String(char* out) const {
    inet_ntop(AF_INET, &m_address.sin_addr, out, INET_ADDRSTRLEN);
    return out;
}
