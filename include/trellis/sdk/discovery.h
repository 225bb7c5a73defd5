/* Finding IP cameras, by broadcast or through a recorder, and changing their addresses and a device's own. */
#pragma once

#include "trellis/records/discovery.h"
#include "trellis/sdk/twin.h"

/* Discovery by broadcast needs no login. Before the SDK is started its functions give 0. */

/* Reports a camera once in each discovery. The record lasts until the next discovery or the last clean-up. The user
 * word has 32 bits and cannot hold a pointer. */
typedef void (*VEXO_DISCOVERY_CALLBACK)(VEXO_NET_DVR_DISCOVERYCFG* pCamera, uint32_t dwUser);

/* Waits for a running callback to return. A null callback gives 0 with U7_ERR_PARAMETER. */
TRELLIS_API uint32_t U7_NET_DVR_SetDiscoveryCallBack(VEXO_DISCOVERY_CALLBACK callback, uint32_t user);
TRELLIS_TWIN(SetDiscoveryCallBack, 2);

/* Forgets the cameras found so far and asks again, which takes four seconds. Replies are collected until the stop.
 * Two threads must not start or stop at once. */
TRELLIS_API uint32_t U7_NET_DVR_StartDiscoveryIPC(void);
TRELLIS_TWIN(StartDiscoveryIPC, 0);
TRELLIS_API uint32_t U7_NET_DVR_StopDiscoveryIPC(void);
TRELLIS_TWIN(StopDiscoveryIPC, 0);

/* The cameras found, in the order of their upper-case serial numbers; a stop keeps them. An index beyond them gives 0
 * with U7_ERR_PARAMETER; where none has been found, U7_NET_DVR_GetIPCArray gives 0 and leaves the last error alone. */
TRELLIS_API uint32_t U7_NET_DVR_GetIPCCount(void);
TRELLIS_TWIN(GetIPCCount, 0);
TRELLIS_API uint32_t U7_NET_DVR_GetIPCContent(int32_t index, VEXO_NET_DVR_DISCOVERYCFG* camera);
TRELLIS_TWIN(GetIPCContent, 2);
TRELLIS_API uint32_t U7_NET_DVR_GetIPCArray(VEXO_NET_DVR_DISCOVERYCFG* cameras, uint32_t capacity, uint32_t* count);
TRELLIS_TWIN(GetIPCArray, 3);

/* Broadcasts new settings for a camera, which takes a second; no reply is awaited. The record's password travels in
 * the clear. Texts too long for the packet give U7_ERR_NO_RESOURCE. */
TRELLIS_API uint32_t U7_NET_DVR_ModifyIPC(const VEXO_NET_DVR_DISCOVERYCFG* camera);
TRELLIS_TWIN(ModifyIPC, 1);

/* A recorder searches on the host's behalf. */

typedef enum VEXO_DEVICE_SEARCH_STATE {
    VEXO_DEVICE_SEARCH_FINISHED = 0,
    VEXO_DEVICE_SEARCH_RUNNING = 1,
    VEXO_DEVICE_SEARCH_FAILED = 2
} VEXO_DEVICE_SEARCH_STATE;

/* On the LAN the port is always 3702, and a null address means 239.255.255.250. */
TRELLIS_API uint32_t U7_NET_DVR_StartSearchDeviceOnLAN(int32_t userId, const char* address, uint16_t port);
TRELLIS_TWIN(StartSearchDeviceOnLAN, 3);
TRELLIS_API uint32_t U7_NET_DVR_StartSearchDeviceOnWAN(int32_t userId, const char* address, uint16_t port);
TRELLIS_TWIN(StartSearchDeviceOnWAN, 3);

/* Returns a VEXO_DEVICE_SEARCH_STATE. The outputs are zeroed first. `count` is the number found, which MAY EXCEED
 * `capacity`; only that many are stored. */
TRELLIS_API int32_t U7_NET_DVR_GetSearchDeviceResultOnLAN(int32_t userId, VEXO_NET_DVR_REARCH_DEVICE_INFO* cameras,
                                                          uint32_t capacity, uint32_t* count);
TRELLIS_TWIN(GetSearchDeviceResultOnLAN, 4);
TRELLIS_API int32_t U7_NET_DVR_GetSearchDeviceResultOnWAN(int32_t userId, VEXO_NET_DVR_REARCH_DEVICE_INFO* cameras,
                                                          uint32_t capacity, uint32_t* count);
TRELLIS_TWIN(GetSearchDeviceResultOnWAN, 4);

/* Both steps: asks for the results every second until the search has finished, or succeeds with what there is after
 * five minutes. A search that fails on the way gives U7_ERR_DEVICE_OPERATION. */
TRELLIS_API uint32_t U7_NET_DVR_SearchDeviceOnLAN(int32_t userId, const char* address, uint16_t port,
                                                  VEXO_NET_DVR_REARCH_DEVICE_INFO* cameras, uint32_t capacity,
                                                  uint32_t* count);
TRELLIS_TWIN(SearchDeviceOnLAN, 6);
TRELLIS_API uint32_t U7_NET_DVR_SearchDeviceOnWAN(int32_t userId, const char* address, uint16_t port,
                                                  VEXO_NET_DVR_REARCH_DEVICE_INFO* cameras, uint32_t capacity,
                                                  uint32_t* count);
TRELLIS_TWIN(SearchDeviceOnWAN, 6);

/* Has the recorder give new settings to the camera with that MAC address; send only. */
TRELLIS_API uint32_t U7_NET_DVR_ModifyDeviceIP(int32_t userId, const uint8_t* mac, const VEXO_NET_DVR_IPV4* settings);
TRELLIS_TWIN(ModifyDeviceIP, 3);

/* A device's own MAC address, six bytes, over a connection of its own and without a login. `unused` must not be
 * null. */
TRELLIS_API uint32_t U7_NET_DVR_GetDVRMacAddr(const char* address, uint16_t port, uint8_t* mac, const void* unused);
TRELLIS_TWIN(GetDVRMacAddr, 4);
TRELLIS_API uint32_t U7_NET_DVR_SetDVRMacAddr(const char* address, uint16_t port, const uint8_t* mac,
                                              const void* unused);
TRELLIS_TWIN(SetDVRMacAddr, 4);
