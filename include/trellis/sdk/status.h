/* What a device is recording and sending, and who is logged in to it. A channel word is sent as it is given. */
#pragma once

#include "trellis/records/login.h"
#include "trellis/sdk/twin.h"

/* The device's own status words. */
TRELLIS_API uint32_t U7_NET_DVR_GetDVRRecordStatus(int32_t userId, uint32_t* status);
TRELLIS_TWIN(GetDVRRecordStatus, 2);
TRELLIS_API uint32_t U7_NET_DVR_GetDVRRecordStatus_V2(int32_t userId, uint32_t* status1, uint32_t* status2);
TRELLIS_TWIN(GetDVRRecordStatus_V2, 3);

/* The device's word on what it has recorded in that month. `result` may be null. */
TRELLIS_API uint32_t U7_NET_DVR_FindFile4Monthly(int32_t userId, int32_t year, int32_t month, int32_t day,
                                                 uint32_t* result);
TRELLIS_TWIN(FindFile4Monthly, 5);

/* `users` has room for VEXO_MAX_LOGIN_USERS. Set `count` to 0 first: an answer without a number leaves it standing. */
TRELLIS_API uint32_t U7_NET_DVR_GetLoginUserInfo(int32_t userId, int32_t* count, VEXO_NET_DVR_LOGINUSERINFO* users);
TRELLIS_TWIN(GetLoginUserInfo, 3);

/* The bit rates of a channel's main stream and sub-stream. A rate that the device leaves out is 0. */
TRELLIS_API uint32_t U7_NET_DVR_GetChannelBitrate(int32_t userId, int32_t channel, uint32_t* mainRate,
                                                  uint32_t* subRate);
TRELLIS_TWIN(GetChannelBitrate, 4);

/* The same for several channels. Of the `count` entries of each array, Ex fills at most 16 and V2 at most 64. */
TRELLIS_API uint32_t U7_NET_DVR_GetChannelBitrateEx(int32_t userId, int32_t channelWord, uint32_t* mainRates,
                                                    uint32_t* subRates, uint32_t count);
TRELLIS_TWIN(GetChannelBitrateEx, 5);
TRELLIS_API uint32_t U7_NET_DVR_GetChannelBitrate_V2(int32_t userId, int32_t channelWord0, int32_t channelWord1,
                                                     uint32_t* mainRates, uint32_t* subRates, uint32_t count);
TRELLIS_TWIN(GetChannelBitrate_V2, 6);
