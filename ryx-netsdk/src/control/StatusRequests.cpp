// What the recorder is recording and sending, and who is logged in to it.

#include <algorithm>

#include "control/Requests.h"

namespace {

/// The codec reads the rates of a fixed number of channels; the caller gets as many as it has room for.
template <std::size_t N>
auto ratesInto(int (*parse)(TiXmlHandle&, int (&)[N], int (&)[N]), std::uint32_t* mainRates, std::uint32_t* subRates,
               std::uint32_t count) {
    return [=](TiXmlHandle& answer) {
        int main[N] = {};
        int sub[N] = {};
        parse(answer, main, sub);
        const std::size_t stored = std::min<std::size_t>(count, N);
        std::copy_n(main, stored, mainRates);
        std::copy_n(sub, stored, subRates);
    };
}

}  // namespace

bool CCAPControlSession::OnSendPacket_GetRecordStatusReq(std::uint32_t* status) {
    const auto OnReceivePacket_GetRecordStatusRes = reader(Codec::XML2GetRecordStatusRes, status);
    return ask(MessageType::kGetRecordStatus, builder(Codec::CreateRecordStatusReqXML, kVersion0),
               OnReceivePacket_GetRecordStatusRes);
}

bool CCAPControlSession::OnSendPacket_GetRecordStatusV2Req(std::uint32_t* status1, std::uint32_t* status2) {
    const auto OnReceivePacket_GetRecordStatusV2Res = reader(Codec::XML2GetRecordStatusV2Res, status1, status2);
    return ask(MessageType::kGetRecordStatusV2, builder(Codec::CreateRecordStatusV2ReqXML, kVersion0),
               OnReceivePacket_GetRecordStatusV2Res);
}

bool CCAPControlSession::OnSendPacket_FindFile4MonthlyReq(int year, int month, int day, std::uint32_t* result) {
    const auto OnReceivePacket_FindFile4MonthlyRes = firstValueInto(result);
    return ask(MessageType::kFindFile4Monthly,
               builder(Codec::CreateFindFile4MonthlyReqXML, kVersion1, year, month, day),
               OnReceivePacket_FindFile4MonthlyRes);
}

bool CCAPControlSession::OnSendPacket_GetLoginUserInfoReq(int* count, VEXO_NET_DVR_LOGINUSERINFO* users) {
    const auto OnReceivePacket_GetLoginUserInfoRes = reader(Codec::XML2GetLoginUserInfoRes, count, users);
    return ask(MessageType::kGetLoginUserInfo, kVersion1, OnReceivePacket_GetLoginUserInfoRes);
}

bool CCAPControlSession::OnSendPacket_GetChannelBitRateReq(int channel, std::uint32_t* mainRate,
                                                           std::uint32_t* subRate) {
    const auto index = channelIndex(channel);
    const auto OnReceivePacket_GetChannelBitRateRes = [=](TiXmlHandle& answer) {
        int main = 0;
        int sub = 0;
        Codec::XML2GetChannelBitRateRes(answer, main, sub);
        *mainRate = main;
        *subRate = sub;
    };
    return index &&
           ask(MessageType::kGetChannelBitRate, builder(Codec::CreateGetChannelBitRateReqXML, kVersion0, *index),
               OnReceivePacket_GetChannelBitRateRes);
}

bool CCAPControlSession::OnSendPacket_GetChannelBitRateV2Req(int channelWord, std::uint32_t* mainRates,
                                                             std::uint32_t* subRates, std::uint32_t count) {
    const auto OnReceivePacket_GetChannelBitRateV2Res =
        ratesInto(Codec::XML2GetChannelsBitRateRes, mainRates, subRates, count);
    return ask(MessageType::kGetChannelsBitRate, builder(Codec::CreateGetChannelsBitRateReqXML, kVersion0, channelWord),
               OnReceivePacket_GetChannelBitRateV2Res);
}

bool CCAPControlSession::OnSendPacket_GetChannelBitRateV3Req(int channelWord0, int channelWord1,
                                                             std::uint32_t* mainRates, std::uint32_t* subRates,
                                                             std::uint32_t count) {
    const auto OnReceivePacket_GetChannelBitRateV3Res =
        ratesInto(Codec::XML2GetChannelsBitRateV2Res, mainRates, subRates, count);
    return ask(MessageType::kGetChannelsBitRateV2,
               builder(Codec::CreateGetChannelsBitRateV2ReqXML, kVersion0, channelWord0, channelWord1),
               OnReceivePacket_GetChannelBitRateV3Res);
}
