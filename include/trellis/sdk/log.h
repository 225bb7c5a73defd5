/* Searching a device's log. The result can be read entry by entry as it arrives, or fetched in blocks. */
#pragma once

#include "trellis/records/find.h"
#include "trellis/records/log.h"
#include "trellis/sdk/twin.h"

/* Returns the search's handle. A type of 0 matches every entry. A device has one search: a second replaces the
 * first. */
TRELLIS_API int32_t U7_NET_DVR_FindDVRLog(int32_t userId, uint32_t mode, uint32_t majorType, uint32_t minorType,
                                          const VEXO_NET_DVR_TIME* begin, const VEXO_NET_DVR_TIME* end,
                                          uint32_t smartOnly);
TRELLIS_TWIN(FindDVRLog, 7);

/* Returns a U7_FIND_RESULT without asking the device. The record is zeroed first. */
TRELLIS_API int32_t U7_NET_DVR_FindNextLog(int32_t findHandle, VEXO_NET_DVR_LOG* entry);
TRELLIS_TWIN(FindNextLog, 2);

/* The number of entries that the search has found. */
TRELLIS_API uint32_t U7_NET_DVR_FindLogCount(int32_t findHandle, uint32_t* count);
TRELLIS_TWIN(FindLogCount, 2);

/* Fetches `count` entries, beginning with entry `first`, and stores as many as fit in `size` bytes. Returns the number
 * stored; 0 on failure, and with no last error past the end. */
TRELLIS_API int32_t U7_NET_DVR_FindNextLogV2(int32_t findHandle, VEXO_NET_DVR_LOGV2* entries, uint32_t size,
                                             int32_t first, int32_t count);
TRELLIS_TWIN(FindNextLogV2, 5);

/* The handle is gone even when the device could not be told. */
TRELLIS_API uint32_t U7_NET_DVR_FindLogClose(int32_t findHandle);
TRELLIS_TWIN(FindLogClose, 1);
