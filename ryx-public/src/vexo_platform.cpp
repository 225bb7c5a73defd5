// The helpers of vexo_util.h that ask the operating system about interfaces and disks.
#include <net/ethernet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstring>

#include "vexo_util.h"

namespace {

bool askInterface(const char* ifname, unsigned long question, ifreq& answer) {
    // A datagram socket answers these as well as a raw one, and needs no privilege.
    const int descriptor = ifname ? socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0) : -1;
    if (descriptor < 0) {
        return false;
    }
    std::strncpy(answer.ifr_name, ifname, IFNAMSIZ - 1);
    const bool answered = ioctl(descriptor, question, &answer) == 0;
    close(descriptor);
    return answered;
}

}  // namespace

int vexo_get_if_mac(const char* ifname, unsigned char* mac) {
    if (!mac) {
        return 0;
    }
    ifreq answer{};
    if (!askInterface(ifname, SIOCGIFHWADDR, answer)) {
        std::memset(mac, 0, ETHER_ADDR_LEN);
        return 0;
    }
    std::memcpy(mac, answer.ifr_hwaddr.sa_data, ETHER_ADDR_LEN);
    return 1;
}

int vexo_get_diskfree(const char* path, unsigned long long* total, unsigned long long* free) {
    constexpr unsigned long long kKiB = 1024;
    struct statvfs disk {};
    if (!path || !total || !free || statvfs(path, &disk) != 0) {
        return 0;
    }
    const unsigned long long blockSize = disk.f_frsize;
    *total = disk.f_blocks * blockSize / kKiB;
    *free = disk.f_bavail * blockSize / kKiB;
    return 1;
}

int read_interface(const char* ifname, unsigned int* address) {
    ifreq answer{};
    if (!address || !askInterface(ifname, SIOCGIFADDR, answer)) {
        return 0;
    }
    sockaddr_in found{};
    std::memcpy(&found, &answer.ifr_addr, sizeof found);
    *address = found.sin_addr.s_addr;
    return 1;
}

int vexo_ip_conflict(const char* ifname) {
    unsigned int address = 0;
    return read_interface(ifname, &address);
}

void vexo_arp_for_wifi_model() {
    vexo_ip_conflict("ra0");
}

int vexo_set_if_mac(...) {
    return 1;
}

int arpping(...) {
    return 0;
}
