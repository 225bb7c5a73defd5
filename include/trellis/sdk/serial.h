/* Writing to a device's serial ports. Every function but the start is send only. */
#pragma once

#include "trellis/sdk/twin.h"

/* It is stored and never called. The user word has 32 bits and cannot hold a pointer. */
typedef void (*VEXO_SERIAL_CALLBACK)(int32_t iSerialHandle, char* pBuffer, uint32_t dwSize, uint32_t dwUser);

/* Opens the transparent channel and returns its handle, which does not outlast a lost connection. Until it is stopped,
 * another on that device gives U7_ERR_NO_RESOURCE. */
TRELLIS_API int32_t U7_NET_DVR_SerialStart(int32_t userId, int32_t portType, VEXO_SERIAL_CALLBACK callback,
                                           uint32_t user);
TRELLIS_TWIN(SerialStart, 4);
TRELLIS_API uint32_t U7_NET_DVR_SerialSend(int32_t serialHandle, int32_t channel, const char* data, uint32_t length);
TRELLIS_TWIN(SerialSend, 4);
/* The handle is gone even when the device could not be told. */
TRELLIS_API uint32_t U7_NET_DVR_SerialStop(int32_t serialHandle);
TRELLIS_TWIN(SerialStop, 1);

/* These need no open channel. */
TRELLIS_API uint32_t U7_NET_DVR_SendTo232Port(int32_t userId, const char* data, uint32_t length);
TRELLIS_TWIN(SendTo232Port, 3);
TRELLIS_API uint32_t U7_NET_DVR_SendToSerialPort(int32_t userId, uint32_t portType, uint32_t portNumber,
                                                 const char* data, uint32_t length);
TRELLIS_TWIN(SendToSerialPort, 5);
