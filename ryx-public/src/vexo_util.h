// Small helpers for memory, time, the protocol and the local machine.
#pragma once

#include <cstdint>

#include "trellis/allocation.h"

/// The arguments for the "[%s:%d:%s]" that opens a log line.
#define VEXO_HERE __FILE_NAME__, __LINE__, __func__

// Memory and time. vexo_malloc and vexo_free are declared in trellis/allocation.h, since hosts give blocks back with
// vexo_free.

void vexo_usleep(int us);

/// The local time as "2024-01-31 23:59:59", in one buffer that the next call overwrites.
char* get_vexo_localtime();

// The protocol

/// One row of the command map.
struct VEXO_MESSAGE_MAP {
    std::int32_t command;
    std::int32_t messageType;
};

/// Each looks for the first matching row among `count`; -1 when there is none.
int kpl_vexo_get_messagetype(const VEXO_MESSAGE_MAP* map, int count, int command);
int kpl_vexo_get_command(const VEXO_MESSAGE_MAP* map, int count, int type);

/// In place; null is ignored.
void kpl_vexo_string2upper(char* text);

/// CRC-32C, with the four bytes of the result in reverse order.
unsigned int kpl_vexo_crc32(const unsigned char* data, unsigned int length);

bool Is_vexo_valid_frametype(unsigned char type);

/// 1 with the position of the first `code` in `offset`; else 0 with `offset` 0.
int kpl_vexo_find_stxcode(const unsigned char* data, int length, const unsigned char* code, int codelength,
                          int& offset);
/// 1 when `data` begins with `code`, else 0.
int kpl_vexo_find_etxcode(const unsigned char* data, int length, const unsigned char* code, int codelength);

// The local machine. The queries give 1 on success and 0 on failure.

/// Fills the six bytes of `mac` with the interface's hardware address, or with zeros on failure.
int vexo_get_if_mac(const char* ifname, unsigned char* mac);

/// The size of the file system that holds `path` and the space that this user may still fill, both in KiB.
int vexo_get_diskfree(const char* path, unsigned long long* total, unsigned long long* free);

/// The interface's IPv4 address, in network byte order.
int read_interface(const char* ifname, unsigned int* address);

/// No conflict is looked for: this only tells whether the interface has an address.
int vexo_ip_conflict(const char* ifname);
void vexo_arp_for_wifi_model();

/// A client neither changes its hardware address nor probes its neighbours, so these two do nothing.
int vexo_set_if_mac(...);
int arpping(...);
