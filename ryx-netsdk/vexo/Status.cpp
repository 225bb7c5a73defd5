// What a device is recording and sending, and who is logged in to it.

#include "vexo/Export.h"

namespace {

bool areRateArrays(const uint32_t* mainRates, const uint32_t* subRates, uint32_t count) {
    return mainRates && subRates && count != 0 && count <= INT32_MAX;
}

}  // namespace

uint32_t VEXO_NET_DVR_GetDVRRecordStatus(int32_t userId, uint32_t* status) {
    return requestAndWait({userId, status != nullptr}, &Session::OnSendPacket_GetRecordStatusReq, status);
}

uint32_t VEXO_NET_DVR_GetDVRRecordStatus_V2(int32_t userId, uint32_t* status1, uint32_t* status2) {
    return requestAndWait({userId, status1 && status2}, &Session::OnSendPacket_GetRecordStatusV2Req, status1, status2);
}

uint32_t VEXO_NET_DVR_FindFile4Monthly(int32_t userId, int32_t year, int32_t month, int32_t day, uint32_t* result) {
    return requestAndWait(userId, &Session::OnSendPacket_FindFile4MonthlyReq, year, month, day, result);
}

uint32_t VEXO_NET_DVR_GetLoginUserInfo(int32_t userId, int32_t* count, VEXO_NET_DVR_LOGINUSERINFO* users) {
    return requestAndWait({userId, count && users}, &Session::OnSendPacket_GetLoginUserInfoReq, count, users);
}

uint32_t VEXO_NET_DVR_GetChannelBitrate(int32_t userId, int32_t channel, uint32_t* mainRate, uint32_t* subRate) {
    return requestAndWait({userId, mainRate && subRate}, &Session::OnSendPacket_GetChannelBitRateReq, channel, mainRate,
                          subRate);
}

uint32_t VEXO_NET_DVR_GetChannelBitrateEx(int32_t userId, int32_t channelWord, uint32_t* mainRates, uint32_t* subRates,
                                          uint32_t count) {
    return requestAndWait({userId, areRateArrays(mainRates, subRates, count)},
                          &Session::OnSendPacket_GetChannelBitRateV2Req, channelWord, mainRates, subRates, count);
}

uint32_t VEXO_NET_DVR_GetChannelBitrate_V2(int32_t userId, int32_t channelWord0, int32_t channelWord1,
                                           uint32_t* mainRates, uint32_t* subRates, uint32_t count) {
    return requestAndWait({userId, areRateArrays(mainRates, subRates, count)},
                          &Session::OnSendPacket_GetChannelBitRateV3Req, channelWord0, channelWord1, mainRates,
                          subRates, count);
}
