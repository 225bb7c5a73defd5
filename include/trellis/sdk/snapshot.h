/* JPEG snapshots of up to 1 MiB, taken by the device. A picture that does not arrive whole, or does not fit the buffer,
 * gives 0, and nothing is written: the last error is U7_ERR_RECEIVE or U7_ERR_TIMEOUT for a picture that broke off or
 * did not come, U7_ERR_BAD_DATA for one that is not framed as a picture, and U7_ERR_SMALL_BUFFER for one too large for
 * the buffer. A file appears only whole: one that cannot be written, for a full disk or a file-size limit, gives
 * U7_ERR_WRITE_FILE and leaves an existing file as it was. A file that has to be written in place (a file with other
 * names or an owner that a new file cannot have, or one in a folder that takes no new file) is overwritten only once
 * the disk has made room for all of it; a device or a pipe is simply written. An existing file keeps its owner and
 * mode. */
#pragma once

#include "trellis/records/stream.h"
#include "trellis/sdk/twin.h"

TRELLIS_API uint32_t U7_NET_DVR_CaptureJPEGPicture(int32_t userId, uint32_t channel, const VEXO_NET_DVR_JPEGPARA* jpeg,
                                                   const char* fileName);
TRELLIS_TWIN(CaptureJPEGPicture, 4);
TRELLIS_API uint32_t U7_NET_DVR_CaptureJPEGPicture_NEW(int32_t userId, uint32_t channel,
                                                       const VEXO_NET_DVR_JPEGPARA* jpeg, char* buffer, uint32_t size,
                                                       uint32_t* sizeReturned);
TRELLIS_TWIN(CaptureJPEGPicture_NEW, 6);
