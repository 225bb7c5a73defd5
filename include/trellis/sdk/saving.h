/* Saving live streams to files. A file begins at the next key frame, and carries on when its stream is restarted.
 * Starting and stopping to save waits for a request in progress on the stream's device, and so never falls between
 * the steps of a stop or a restart. */
#pragma once

#include "trellis/records/stream.h"
#include "trellis/sdk/twin.h"

/* Saves the stream as one raw file, in place of any file of that name, which stays as it was until the new one is
 * closed whole. A file that cannot be replaced so (a device, a pipe, a file with other names or an owner that a new
 * file cannot have, or one in a folder that takes no new file) is written where it is, from its start. A second call
 * with another path switches files; with the same path it fails with U7_ERR_CALL_ORDER. U7_ERR_CREATE_FILE when the
 * path cannot be written. The stop fails with U7_ERR_WRITE_FILE when the disk did not take all of a file saved since
 * the start (a file that it was to replace is then kept, and a new one that took nothing is removed). */
TRELLIS_API uint32_t U7_NET_DVR_SaveRealData(int32_t realHandle, const char* path);
TRELLIS_TWIN(SaveRealData, 2);
TRELLIS_API uint32_t U7_NET_DVR_StopSaveRealData(int32_t realHandle);
TRELLIS_TWIN(StopSaveRealData, 1);

/* Dated recordings go to <firstRoot>/<secondRoot>/<serial number>/<date>/CH<channel>/. While the disk of the first root
 * has less than 4 MiB free, the oldest of the dated files finished since this call are DELETED. */
TRELLIS_API uint32_t U7_NET_DVR_SetFileRoot(const char* firstRoot, const char* secondRoot);
TRELLIS_TWIN(SetFileRoot, 2);

/* A VEXO_FILE_TYPE for the dated recordings; with any other value nothing is recorded. */
TRELLIS_API uint32_t U7_NET_DVR_SetFileType(uint32_t type);
TRELLIS_TWIN(SetFileType, 1);

/* Starts the stream's dated recording, which needs a file root (else U7_ERR_CALL_ORDER, as for a stop of a stream
 * that is not so recorded). The stop fails with U7_ERR_WRITE_FILE when the disk did not take all of a dated file. A new
 * file begins at the first key frame past the limit. It is named after the stream
 * ("main", "sub" or "aux") and the local time, with a number behind that where the name is taken. */
TRELLIS_API uint32_t U7_NET_DVR_SaveRealDataV2(int32_t realHandle, uint32_t limitMiB);
TRELLIS_TWIN(SaveRealDataV2, 2);
TRELLIS_API uint32_t U7_NET_DVR_StopSaveRealDataV2(int32_t realHandle);
TRELLIS_TWIN(StopSaveRealDataV2, 1);

/* An AVI file from frames that the host supplies, each a 36-byte header and its data in `length` bytes. The first
 * returns the save handle, or -1 with U7_ERR_CREATE_FILE. A frame that is not whole, or an unknown handle, gives
 * U7_ERR_PARAMETER, and a frame that the file cannot take U7_ERR_WRITE_FILE. A file of that name is replaced only by
 * a finished file that lost no frame; the stop fails with U7_ERR_WRITE_FILE when frames that were taken are lost,
 * since the file could not be finished or could not replace it. A file that cannot be replaced so (a device, a file
 * with other names or an owner that a new file cannot have, or one in a folder that takes no new file) is written
 * where it is, from its start. Success leaves the last error alone. */
TRELLIS_API int32_t U7_NET_DVR_SaveAviFile(const char* path);
TRELLIS_TWIN(SaveAviFile, 1);
TRELLIS_API uint32_t U7_NET_DVR_SaveAviInputData(int32_t saveHandle, const void* frame, int32_t length);
TRELLIS_TWIN(SaveAviInputData, 3);
TRELLIS_API uint32_t U7_NET_DVR_StopSaveAviFile(int32_t saveHandle);
TRELLIS_TWIN(StopSaveAviFile, 1);
