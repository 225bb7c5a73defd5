// Controlling the recorder and its disks, and asking what it is doing.

#include "control/Requests.h"

bool CCAPControlSession::OnSendPacket_ReBootReq() {
    return tell(MessageType::kReBoot, kVersion0);
}

bool CCAPControlSession::OnSendPacket_ShutDownReq() {
    return tell(MessageType::kShutDown, kVersion0);
}

bool CCAPControlSession::OnSendPacket_StartRecordReq(int channel, int recordType) {
    const auto index = channelIndex(channel);
    return index &&
           tell(MessageType::kStartRecord, builder(Codec::CreateStartRecordReqXML, kVersion0, *index, recordType));
}

bool CCAPControlSession::OnSendPacket_StopRecordReq(int channel) {
    const auto index = channelIndex(channel);
    return index && tell(MessageType::kStopRecord, builder(Codec::CreateStopRecordReqXML, kVersion0, *index));
}

bool CCAPControlSession::OnSendPacket_GetWorkStatusReq(VEXO_NET_DVR_WORKSTATE* state) {
    const auto OnReceivePacket_GetWorkStatusRes = reader(Codec::XML2GetWorkStatusRes, state);
    return ask(MessageType::kGetWorkStatus, kVersion1, OnReceivePacket_GetWorkStatusRes);
}

bool CCAPControlSession::OnSendPacket_GetWorkStatusV2Req(VEXO_NET_DVR_WORKSTATE_V2* state) {
    const auto OnReceivePacket_GetWorkStatusV2Res = reader(Codec::XML2GetWorkStatusV2Res, state);
    return ask(MessageType::kGetWorkStatusV2, kVersion1, OnReceivePacket_GetWorkStatusV2Res);
}

bool CCAPControlSession::OnSendPacket_GetWorkStatusV3Req(VEXO_NET_DVR_WORKSTATE_V3* state) {
    const auto OnReceivePacket_GetWorkStatusV3Res = reader(Codec::XML2GetWorkStatusV3Res, state);
    return ask(MessageType::kGetWorkStatusV3, kVersion1, OnReceivePacket_GetWorkStatusV3Res);
}

bool CCAPControlSession::OnSendPacket_GetUserInfoReq(VEXO_NET_DVR_USER_INFO* user) {
    const auto OnReceivePacket_GetUserInfoRes = reader(Codec::XML2GetUserInfoRes, user);
    return ask(MessageType::kGetUserInfo, kVersion1, OnReceivePacket_GetUserInfoRes);
}

bool CCAPControlSession::OnSendPacket_GetUserInfoV2Req(VEXO_NET_DVR_USER_INFO_V2* user) {
    const auto OnReceivePacket_GetUserInfoV2Res = reader(Codec::XML2GetUserInfoV2Res, user);
    return ask(MessageType::kGetUserInfoV2, kVersion1, OnReceivePacket_GetUserInfoV2Res);
}

bool CCAPControlSession::OnSendPacket_Get3GDeviceArrayReq(VEXO_NET_DVR_3GDEVICE_CFG* modems) {
    const auto OnReceivePacket_Get3GDeviceArrayRes = reader(Codec::XML2Get3GDeviceArrayRes, modems);
    return ask(MessageType::kGet3GDeviceArray, kVersion1, OnReceivePacket_Get3GDeviceArrayRes);
}

bool CCAPControlSession::OnSendPacket_StartFormatReq(int disk) {
    if (IsExistValidFormatHandle()) {
        return refuse(U7_ERR_NO_RESOURCE);
    }
    const auto OnReceivePacket_StartFormatRes = handleInto(m_formatHandle);
    return ask(MessageType::kStartFormat, builder(Codec::CreateStartFormatReqXML, kVersion0, disk),
               OnReceivePacket_StartFormatRes);
}

bool CCAPControlSession::OnSendPacket_GetFormatStatusReq(int* disk, int* progress, int* state) {
    const auto OnReceivePacket_GetFormatStatusRes = reader(Codec::XML2GetFormatStatusRes, disk, progress, state);
    return disk && progress && state &&
           ask(MessageType::kGetFormatStatus, kVersion0, OnReceivePacket_GetFormatStatusRes);
}

bool CCAPControlSession::OnSendPacket_StopFormatReq() {
    m_formatHandle = kNoHandle;
    return tell(MessageType::kStopFormat, kVersion0);
}
