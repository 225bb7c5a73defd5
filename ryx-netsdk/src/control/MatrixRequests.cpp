// The decoder channels, displays and transparent serial channels of a matrix decoder.

#include "control/Requests.h"

namespace {

/// What askMatrix() is given for a request that concerns the whole decoder; it is not sent.
constexpr int kWholeDecoder = 0;

/// Displays count from 0, whatever the first channel number.
std::optional<int> displayIndex(std::uint32_t display) {
    return display < VEXO_MATRIX_MAX_CHANNELS ? std::optional<int>(display) : std::nullopt;
}

}  // namespace

bool CCAPControlSession::askMatrix(unsigned type, std::optional<int> index, Reader read) {
    return index && ask(type, builder(Codec::CreateMatrixCommonReqXML, kVersion0, type, *index), std::move(read));
}

bool CCAPControlSession::OnSendPacket_StartMatrixDynamicReq(std::uint32_t channel,
                                                            const VEXO_NET_DVR_PU_STREAM_CFG* source) {
    const auto index = channelIndex(channel);
    return index && tell(MessageType::kStartMatrixDynamic,
                         builder(Codec::CreateStartMatrixDynamicReqXML, kVersion0, *index, source));
}

bool CCAPControlSession::OnSendPacket_StopMatrixDynamicReq(std::uint32_t channel) {
    const auto index = channelIndex(channel);
    return index &&
           tell(MessageType::kStopMatrixDynamic, builder(Codec::CreateStopMatrixDynamicReqXML, kVersion0, *index));
}

bool CCAPControlSession::OnSendPacket_GetMatrixDecChanInfoReq(std::uint32_t channel,
                                                              VEXO_NET_DVR_MATRIX_DEC_CHAN_INFO* info) {
    const auto OnReceivePacket_GetMatrixDecChanInfoRes = reader(Codec::XML2GetMatrixDecChannelInfoRes, info);
    return askMatrix(MessageType::kGetMatrixDecChanInfo, channelIndex(channel),
                     OnReceivePacket_GetMatrixDecChanInfoRes);
}

bool CCAPControlSession::OnSendPacket_GetMatrixDecChanStatusReq(std::uint32_t channel,
                                                                VEXO_NET_DVR_MATRIX_DEC_CHAN_STATUS* status) {
    const auto OnReceivePacket_GetMatrixDecChanStatusRes = reader(Codec::XML2GetMatrixDecChannelStatusRes, status);
    return askMatrix(MessageType::kGetMatrixDecChanStatus, channelIndex(channel),
                     OnReceivePacket_GetMatrixDecChanStatusRes);
}

bool CCAPControlSession::OnSendPacket_GetMatrixDecChanEnableReq(std::uint32_t channel, std::uint32_t* enable) {
    const auto OnReceivePacket_GetMatrixDecChanEnableRes = firstValueInto(enable);
    return askMatrix(MessageType::kGetMatrixDecChanEnable, channelIndex(channel),
                     OnReceivePacket_GetMatrixDecChanEnableRes);
}

bool CCAPControlSession::OnSendPacket_SetMatrixDecChanEnableReq(std::uint32_t channel, std::uint32_t enable) {
    constexpr unsigned kType = MessageType::kSetMatrixDecChanEnable;
    const auto index = channelIndex(channel);
    return index &&
           tell(kType, builder(Codec::CreateSetMatrixDecChannelEnableReqXML, kVersion0, kType, *index, enable));
}

bool CCAPControlSession::OnSendPacket_GetMatrixDecChanCfgReq(std::uint32_t channel,
                                                             VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL* control) {
    const auto OnReceivePacket_GetMatrixDecChanCfgRes = reader(Codec::XML2GetMatrixDecChannelControlRes, control);
    return askMatrix(MessageType::kGetMatrixDecChanCfg, channelIndex(channel), OnReceivePacket_GetMatrixDecChanCfgRes);
}

bool CCAPControlSession::OnSendPacket_SetMatrixDecChanCfgReq(std::uint32_t channel,
                                                             const VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL* control) {
    const auto index = channelIndex(channel);
    return index && tell(MessageType::kSetMatrixDecChanCfg,
                         builder(Codec::CreateSetMatrixDecChannelControlReqXML, kVersion0, *index, control));
}

bool CCAPControlSession::OnSendPacket_GetMatrixVideoStandardReq(std::uint32_t channel, std::uint32_t* standard) {
    const auto OnReceivePacket_GetMatrixVideoStandardRes = firstValueInto(standard);
    return askMatrix(MessageType::kGetMatrixVideoStandard, channelIndex(channel),
                     OnReceivePacket_GetMatrixVideoStandardRes);
}

bool CCAPControlSession::OnSendPacket_SetMatrixVideoStandardReq(std::uint32_t channel, std::uint32_t standard) {
    const auto index = channelIndex(channel);
    return index && tell(MessageType::kSetMatrixVideoStandard,
                         builder(Codec::CreateSetMatrixVideoStandardReqXML, kVersion0, *index, standard));
}

bool CCAPControlSession::OnSendPacket_GetMatrixLoopDecChanInfoReq(std::uint32_t channel,
                                                                  VEXO_NET_DVR_MATRIX_LOOP_DECINFO* loop) {
    const auto OnReceivePacket_GetMatrixLoopDecChanInfoRes = reader(Codec::XML2GetMatrixLoopDecChannelInfoRes, loop);
    return askMatrix(MessageType::kGetMatrixLoopDecChanInfo, channelIndex(channel),
                     OnReceivePacket_GetMatrixLoopDecChanInfoRes);
}

bool CCAPControlSession::OnSendPacket_SetMatrixLoopDecChanInfoReq(std::uint32_t channel,
                                                                  const VEXO_NET_DVR_MATRIX_LOOP_DECINFO* loop) {
    const auto index = channelIndex(channel);
    return index && tell(MessageType::kSetMatrixLoopDecChanInfo,
                         builder(Codec::CreateSetMatrixLoopDecChannelInfoReqXML, kVersion0, *index, loop));
}

bool CCAPControlSession::OnSendPacket_GetMatrixLoopDecChanEnableReq(std::uint32_t channel, std::uint32_t* enable) {
    const auto OnReceivePacket_GetMatrixLoopDecChanEnableRes = firstValueInto(enable);
    return askMatrix(MessageType::kGetMatrixLoopDecChanEnable, channelIndex(channel),
                     OnReceivePacket_GetMatrixLoopDecChanEnableRes);
}

bool CCAPControlSession::OnSendPacket_SetMatrixLoopDecChanEnableReq(std::uint32_t channel, std::uint32_t enable) {
    constexpr unsigned kType = MessageType::kSetMatrixLoopDecChanEnable;
    const auto index = channelIndex(channel);
    return index &&
           tell(kType, builder(Codec::CreateSetMatrixDecChannelEnableReqXML, kVersion0, kType, *index, enable));
}

bool CCAPControlSession::OnSendPacket_GetMatrixLoopDecEnableReq(std::uint32_t* enable) {
    const auto OnReceivePacket_GetMatrixLoopDecEnableRes = firstValueInto(enable);
    return askMatrix(MessageType::kGetMatrixLoopDecEnable, kWholeDecoder, OnReceivePacket_GetMatrixLoopDecEnableRes);
}

bool CCAPControlSession::OnSendPacket_SetMatrixRemotePlayReq(std::uint32_t channel,
                                                             const VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY* play) {
    const auto index = channelIndex(channel);
    return index && tell(MessageType::kSetMatrixRemotePlay,
                         builder(Codec::CreateSetMatrixPlayBackReqXML, kVersion0, *index, play));
}

bool CCAPControlSession::OnSendPacket_GetMatrixRemotePlayStatusReq(std::uint32_t channel,
                                                                   VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY_STATUS* status) {
    const auto OnReceivePacket_GetMatrixRemotePlayStatusRes = reader(Codec::XML2GetMatrixPlayBackStatusRes, status);
    return askMatrix(MessageType::kGetMatrixRemotePlayStatus, channelIndex(channel),
                     OnReceivePacket_GetMatrixRemotePlayStatusRes);
}

bool CCAPControlSession::OnSendPacket_SetMatrixRemotePlayCtrlReq(std::uint32_t channel, std::uint32_t command,
                                                                 std::uint32_t valueIn, std::uint32_t* valueOut) {
    const auto index = channelIndex(channel);
    if (!index) {
        return false;
    }
    const auto build = builder(Codec::CreateControlMatrixPlayBackReqXML, kVersion0, *index, command, valueIn);
    const auto OnReceivePacket_SetMatrixRemotePlayCtrlRes = firstValueInto(valueOut);
    return valueOut ? ask(MessageType::kSetMatrixRemotePlayCtrl, build, OnReceivePacket_SetMatrixRemotePlayCtrlRes)
                    : tell(MessageType::kSetMatrixRemotePlayCtrl, build);
}

bool CCAPControlSession::OnSendPacket_ControlMatrixPassiveDecodeReq(std::uint32_t channel,
                                                                    const VEXO_NET_DVR_PASSIVEDECODE_CONTROL* control) {
    const auto index = channelIndex(channel);
    return index && tell(MessageType::kControlMatrixPassiveDecode,
                         builder(Codec::CreateControlMatrixPassiveDecodeReqXML, kVersion0, *index, control));
}

bool CCAPControlSession::OnSendPacket_GetMatrixDisplayCfgReq(std::uint32_t display,
                                                             VEXO_NET_DVR_VGA_DISP_CHAN_CFG* config) {
    const auto OnReceivePacket_GetMatrixDisplayCfgRes = reader(Codec::XML2GetMatrixDispChannelConfigRes, config);
    return askMatrix(MessageType::kGetMatrixDisplayCfg, displayIndex(display), OnReceivePacket_GetMatrixDisplayCfgRes);
}

bool CCAPControlSession::OnSendPacket_SetMatrixDisplayCfgReq(std::uint32_t display,
                                                             const VEXO_NET_DVR_VGA_DISP_CHAN_CFG* config) {
    const auto index = displayIndex(display);
    return index && tell(MessageType::kSetMatrixDisplayCfg,
                         builder(Codec::CreateSetMatrixDisplayConfigReqXML, kVersion0, *index, config));
}

bool CCAPControlSession::OnSendPacket_ControlMatrixDisplayReq(std::uint32_t display, std::uint32_t command,
                                                              std::uint32_t parameter) {
    const auto index = displayIndex(display);
    return index && tell(MessageType::kControlMatrixDisplay,
                         builder(Codec::CreateControlMatrixDisplayReqXML, kVersion0, *index, command, parameter));
}

bool CCAPControlSession::OnSendPacket_GetMatrixTranInfoReq(VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG* config) {
    const auto OnReceivePacket_GetMatrixTranInfoRes = reader(Codec::XML2GetMatrixTarnChannelInfoRes, config);
    return askMatrix(MessageType::kGetMatrixTranInfo, kWholeDecoder, OnReceivePacket_GetMatrixTranInfoRes);
}

bool CCAPControlSession::OnSendPacket_SetMatrixTranInfoReq(const VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG* config) {
    return tell(MessageType::kSetMatrixTranInfo,
                builder(Codec::CreateSetMatrixTransChannelConfigReqXML, kVersion0, config));
}

bool CCAPControlSession::OnSendPacket_GetMatrixDeviceStatusReq(VEXO_NET_DVR_DECODER_WORK_STATUS* status) {
    const auto OnReceivePacket_GetMatrixDeviceStatusRes = reader(Codec::XML2GetMatrixWorkStatusRes, status);
    return askMatrix(MessageType::kGetMatrixDeviceStatus, kWholeDecoder, OnReceivePacket_GetMatrixDeviceStatusRes);
}
