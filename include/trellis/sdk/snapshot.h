/* JPEG snapshots of up to 1 MiB, taken by the device. A picture that does not arrive whole, or does not fit the buffer,
 * gives 0 with no last error, and nothing is written. A file appears only whole: one that cannot be written leaves an
 * existing file as it was, unless it has to be written in place (a device, a file with other names or an owner that a
 * new file cannot have, or one in a folder that takes no new file). An existing file keeps its owner and mode. */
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
