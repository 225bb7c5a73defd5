/* The protocols, services and modems that the SDK and a device know. */
#pragma once

#include "trellis/records/protocols.h"
#include "trellis/sdk/twin.h"

/* The protocols in which the device talks to IP cameras. */
TRELLIS_API uint32_t U7_NET_DVR_GetIPCProtoList(int32_t userId, VEXO_NET_DVR_IPC_PROTO_LIST* list);
TRELLIS_TWIN(GetIPCProtoList, 2);

/* The DDNS providers. The record is zeroed first. */
TRELLIS_API uint32_t U7_NET_DVR_GetDDNServiceAbility(int32_t userId, VEXO_NET_DVR_DDNSSERVICE_ABILITY* ability);
TRELLIS_TWIN(GetDDNServiceAbility, 2);

/* The protocols of management hosts. Returns the number of entries filled, and 0 on failure. */
TRELLIS_API uint32_t U7_NET_DVR_GetSupportManagerHostProtocol(int32_t userId,
                                                              VEXO_NET_DVR_NET_MANAGERHOST_PROTOCOL* entries,
                                                              uint32_t capacity);
TRELLIS_TWIN(GetSupportManagerHostProtocol, 3);

/* The name of one of the SDK's own client protocols, cut to `*size` bytes with its zero. When the whole name fits,
 * `*size` becomes the bytes used. Returns 0, or -1 with U7_ERR_PARAMETER for a null size or an index beyond the last;
 * with a null `name`, the number of protocols. It needs no device, and success leaves the last error alone. */
TRELLIS_API int32_t U7_NET_DVR_GetSupportClientProtocol(uint32_t index, char* name, uint32_t* size);
TRELLIS_TWIN(GetSupportClientProtocol, 3);

/* Asks a device for the text of its client protocols. Returns the number that it reports with the text, which is also
 * stored in `*size` when positive; -1 on failure, also with U7_ERR_BAD_DATA for an answer that gives no number or -1.
 * The `*size` bytes of `text` are zeroed first. */
TRELLIS_API int32_t U7_NET_DVR_GetSupportClientProtocol_V2(int32_t userId, int32_t kind, char* text, uint32_t* size);
TRELLIS_TWIN(GetSupportClientProtocol_V2, 4);

/* Whether the device's list of 3G modems begins with the eight models of a genuine device. */
TRELLIS_API uint32_t U7_NET_DVR_IsValidDevice(int32_t userId);
TRELLIS_TWIN(IsValidDevice, 1);
