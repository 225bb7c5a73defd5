/* Pushing data to a matrix decoder: streams to decode, and logos. Streams do not outlast a lost connection, and sending
 * on one never waits for other calls to the device. */
#pragma once

#include "trellis/records/matrix.h"
#include "trellis/sdk/twin.h"

/* The wProtocol of VEXO_NET_DVR_MATRIX_PASSIVEMODE. Only TCP starts a stream; the other two fail with
 * U7_ERR_UNSUPPORTED. */
enum U7_PASSIVE_PROTOCOL { U7_PASSIVE_TCP = 0, U7_PASSIVE_UDP = 1, U7_PASSIVE_MULTICAST = 2 };

/* Returns the handle of a stream to one decoder channel, and first stops the one that the channel has. */
TRELLIS_API int32_t U7_NET_DVR_MatrixStartPassiveDecode(int32_t userId, int32_t channel,
                                                        const VEXO_NET_DVR_MATRIX_PASSIVEMODE* mode);
TRELLIS_TWIN(MatrixStartPassiveDecode, 3);
/* A failure ends the connection. */
TRELLIS_API uint32_t U7_NET_DVR_MatrixSendData(int32_t passiveHandle, const char* data, uint32_t length);
TRELLIS_TWIN(MatrixSendData, 3);
/* The device's status value, or -1 on failure, also with U7_ERR_BAD_DATA for an answer that gives no status or -1. */
TRELLIS_API int32_t U7_NET_DVR_MatrixGetPassiveDecodeStatus(int32_t passiveHandle);
TRELLIS_TWIN(MatrixGetPassiveDecodeStatus, 1);
/* The handle is gone even when the device could not be told. */
TRELLIS_API uint32_t U7_NET_DVR_MatrixStopPassiveDecode(int32_t passiveHandle);
TRELLIS_TWIN(MatrixStopPassiveDecode, 1);

/* Sends the dwLogoSize bytes of `image`, and returns when the device has them. */
TRELLIS_API uint32_t U7_NET_DVR_UploadLogo(int32_t userId, uint32_t channel, const VEXO_NET_DVR_DISP_LOGOCFG* logo,
                                           const char* image);
TRELLIS_TWIN(UploadLogo, 4);
/* Send only. */
TRELLIS_API uint32_t U7_NET_DVR_LogoSwitch(int32_t userId, uint32_t channel, uint32_t on);
TRELLIS_TWIN(LogoSwitch, 3);

/* The passive data stream carries all channels. A device has one, which its user ID names; a start stops the last. */
TRELLIS_API uint32_t U7_NET_DVR_StartPassiveDataStream(int32_t userId, const VEXO_NET_DVR_MATRIX_PASSIVEMODE* mode);
TRELLIS_TWIN(StartPassiveDataStream, 2);
/* Send only. */
TRELLIS_API uint32_t U7_NET_DVR_StopPassiveDataStream(int32_t userId);
TRELLIS_TWIN(StopPassiveDataStream, 1);

/* These two ALWAYS RETURN 0: the last error tells the outcome. */
TRELLIS_API uint32_t U7_NET_DVR_SetPassiveDataStreamPause(int32_t userId, int32_t pause);
TRELLIS_TWIN(SetPassiveDataStreamPause, 2);
TRELLIS_API uint32_t U7_NET_DVR_SetPassiveDataStreamSocketBuf(int32_t userId, uint32_t size);
TRELLIS_TWIN(SetPassiveDataStreamSocketBuf, 2);

typedef enum U7_PASSIVE_RESULT {
    U7_PASSIVE_SENT = 0,
    U7_PASSIVE_CLOSED = -3984, /* there is no stream, or it has broken: start it again */
    U7_PASSIVE_BUSY = -3986,   /* paused, or the device takes nothing: no byte of the frame was sent */
    U7_PASSIVE_UNKNOWN_USER = -3996,
    U7_PASSIVE_BAD_ARGUMENT = -3997
} U7_PASSIVE_RESULT;

/* These two send one frame and return a U7_PASSIVE_RESULT. `tries` is the patience with a device that takes nothing:
 * the first try lasts one second and each further one two. */
TRELLIS_API int32_t U7_NET_DVR_SendPassiveDataStream(int32_t userId, uint32_t channel, uint32_t stream,
                                                     const char* data, int32_t length, uint32_t tries);
TRELLIS_TWIN(SendPassiveDataStream, 6);
TRELLIS_API int32_t U7_NET_DVR_SendPassiveH264Stream(int32_t userId, uint32_t channel, uint32_t stream,
                                                     const VEXO_NET_DVR_H264STREAM_PARAM* frame, const char* data,
                                                     uint32_t length, uint32_t tries);
TRELLIS_TWIN(SendPassiveH264Stream, 7);
