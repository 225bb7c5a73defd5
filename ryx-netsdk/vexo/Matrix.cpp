// Matrix decoders: one request each.

#include "vexo/Export.h"

uint32_t VEXO_NET_DVR_MatrixStartDynamic(int32_t userId, uint32_t channel, const VEXO_NET_DVR_PU_STREAM_CFG* source) {
    return sendOnly({userId, source != nullptr}, &Session::OnSendPacket_StartMatrixDynamicReq, channel, source);
}

uint32_t VEXO_NET_DVR_MatrixStopDynamic(int32_t userId, uint32_t channel) {
    return sendOnly(userId, &Session::OnSendPacket_StopMatrixDynamicReq, channel);
}

uint32_t VEXO_NET_DVR_MatrixGetDecChanInfo(int32_t userId, uint32_t channel, VEXO_NET_DVR_MATRIX_DEC_CHAN_INFO* info) {
    return requestAndWait({userId, info != nullptr}, &Session::OnSendPacket_GetMatrixDecChanInfoReq, channel, info);
}

uint32_t VEXO_NET_DVR_MatrixGetDecChanStatus(int32_t userId, uint32_t channel,
                                             VEXO_NET_DVR_MATRIX_DEC_CHAN_STATUS* status) {
    return requestAndWait({userId, status != nullptr}, &Session::OnSendPacket_GetMatrixDecChanStatusReq, channel,
                          status);
}

uint32_t VEXO_NET_DVR_MatrixGetDecChanEnable(int32_t userId, uint32_t channel, uint32_t* enable) {
    return requestAndWait({userId, enable != nullptr}, &Session::OnSendPacket_GetMatrixDecChanEnableReq, channel,
                          enable);
}

uint32_t VEXO_NET_DVR_MatrixSetDecChanEnable(int32_t userId, uint32_t channel, uint32_t enable) {
    return sendOnly(userId, &Session::OnSendPacket_SetMatrixDecChanEnableReq, channel, enable);
}

uint32_t VEXO_NET_DVR_MatrixGetDecChanCfg(int32_t userId, uint32_t channel,
                                          VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL* control) {
    return requestAndWait({userId, control != nullptr}, &Session::OnSendPacket_GetMatrixDecChanCfgReq, channel,
                          control);
}

uint32_t VEXO_NET_DVR_MatrixSetDecChanCfg(int32_t userId, uint32_t channel,
                                          const VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL* control) {
    return sendOnly({userId, control != nullptr}, &Session::OnSendPacket_SetMatrixDecChanCfgReq, channel, control);
}

uint32_t VEXO_NET_DVR_MatrixGetVideoStandard(int32_t userId, uint32_t channel, uint32_t* standard) {
    return requestAndWait({userId, standard != nullptr}, &Session::OnSendPacket_GetMatrixVideoStandardReq, channel,
                          standard);
}

uint32_t VEXO_NET_DVR_MatrixSetVideoStandard(int32_t userId, uint32_t channel, uint32_t standard) {
    return sendOnly(userId, &Session::OnSendPacket_SetMatrixVideoStandardReq, channel, standard);
}

uint32_t VEXO_NET_DVR_MatrixGetLoopDecChanInfo(int32_t userId, uint32_t channel,
                                               VEXO_NET_DVR_MATRIX_LOOP_DECINFO* loop) {
    return requestAndWait({userId, loop != nullptr}, &Session::OnSendPacket_GetMatrixLoopDecChanInfoReq, channel, loop);
}

uint32_t VEXO_NET_DVR_MatrixSetLoopDecChanInfo(int32_t userId, uint32_t channel,
                                               const VEXO_NET_DVR_MATRIX_LOOP_DECINFO* loop) {
    return sendOnly({userId, loop != nullptr}, &Session::OnSendPacket_SetMatrixLoopDecChanInfoReq, channel, loop);
}

uint32_t VEXO_NET_DVR_MatrixGetLoopDecChanEnable(int32_t userId, uint32_t channel, uint32_t* enable) {
    return requestAndWait({userId, enable != nullptr}, &Session::OnSendPacket_GetMatrixLoopDecChanEnableReq, channel,
                          enable);
}

uint32_t VEXO_NET_DVR_MatrixSetLoopDecChanEnable(int32_t userId, uint32_t channel, uint32_t enable) {
    return sendOnly(userId, &Session::OnSendPacket_SetMatrixLoopDecChanEnableReq, channel, enable);
}

uint32_t VEXO_NET_DVR_MatrixGetLoopDecEnable(int32_t userId, uint32_t* enable) {
    return requestAndWait({userId, enable != nullptr}, &Session::OnSendPacket_GetMatrixLoopDecEnableReq, enable);
}

uint32_t VEXO_NET_DVR_MatrixSetRemotePlay(int32_t userId, uint32_t channel,
                                          const VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY* play) {
    return sendOnly({userId, play != nullptr}, &Session::OnSendPacket_SetMatrixRemotePlayReq, channel, play);
}

uint32_t VEXO_NET_DVR_MatrixGetRemotePlayStatus(int32_t userId, uint32_t channel,
                                                VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY_STATUS* status) {
    return requestAndWait({userId, status != nullptr}, &Session::OnSendPacket_GetMatrixRemotePlayStatusReq, channel,
                          status);
}

uint32_t VEXO_NET_DVR_MatrixSetRemotePlayControl(int32_t userId, uint32_t channel, uint32_t command, uint32_t valueIn,
                                                 uint32_t* valueOut) {
    const auto request = &Session::OnSendPacket_SetMatrixRemotePlayCtrlReq;
    return valueOut ? requestAndWait(userId, request, channel, command, valueIn, valueOut)
                    : sendOnly(userId, request, channel, command, valueIn, valueOut);
}

uint32_t VEXO_NET_DVR_MatrixPassiveDecodeControl(int32_t userId, uint32_t channel,
                                                 const VEXO_NET_DVR_PASSIVEDECODE_CONTROL* control) {
    return sendOnly({userId, control != nullptr}, &Session::OnSendPacket_ControlMatrixPassiveDecodeReq, channel,
                    control);
}

uint32_t VEXO_NET_DVR_MatrixGetDisplayCfg(int32_t userId, uint32_t display, VEXO_NET_DVR_VGA_DISP_CHAN_CFG* config) {
    return requestAndWait({userId, config != nullptr}, &Session::OnSendPacket_GetMatrixDisplayCfgReq, display, config);
}

uint32_t VEXO_NET_DVR_MatrixSetDisplayCfg(int32_t userId, uint32_t display,
                                          const VEXO_NET_DVR_VGA_DISP_CHAN_CFG* config) {
    return sendOnly({userId, config != nullptr}, &Session::OnSendPacket_SetMatrixDisplayCfgReq, display, config);
}

uint32_t VEXO_NET_DVR_MatrixDiaplayControl(int32_t userId, uint32_t display, uint32_t command, uint32_t parameter) {
    return sendOnly(userId, &Session::OnSendPacket_ControlMatrixDisplayReq, display, command, parameter);
}

uint32_t VEXO_NET_DVR_MatrixGetTranInfo(int32_t userId, VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG* config) {
    return requestAndWait({userId, config != nullptr}, &Session::OnSendPacket_GetMatrixTranInfoReq, config);
}

uint32_t VEXO_NET_DVR_MatrixSetTranInfo(int32_t userId, const VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG* config) {
    return sendOnly({userId, config != nullptr}, &Session::OnSendPacket_SetMatrixTranInfoReq, config);
}

uint32_t VEXO_NET_DVR_MatrixGetDeviceStatus(int32_t userId, VEXO_NET_DVR_DECODER_WORK_STATUS* status) {
    return requestAndWait({userId, status != nullptr}, &Session::OnSendPacket_GetMatrixDeviceStatusReq, status);
}
