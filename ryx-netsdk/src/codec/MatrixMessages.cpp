// Matrix decoders. Their messages have one encoding whatever the version, and carry every reserved byte.
#include "codec/Messages.h"

using namespace codec;

namespace {

const Series kReserved1{g_lpvexoXmlResV1, 1};
const Series kReserved2{g_lpvexoXmlResV2, 1};

constexpr unsigned kGetsOfOneChannel[] = {
    MessageType::kGetMatrixDecChanInfo,       MessageType::kGetMatrixLoopDecChanInfo,
    MessageType::kGetMatrixLoopDecChanEnable, MessageType::kGetMatrixDecChanEnable,
    MessageType::kGetMatrixDecChanStatus,     MessageType::kGetMatrixVideoStandard,
    MessageType::kGetMatrixRemotePlayStatus,  MessageType::kGetMatrixDisplayCfg,
    MessageType::kGetMatrixDecChanCfg,
};

void address(Fields& f, VEXO_NET_DVR_IPADDR& r) {
    f.text(g_lpvexoXmlIPV42, r.szIpV4);
    f.text(g_lpvexoXmlIPV62, r.szIpV6);
}

template <class Record>
void credentials(Fields& f, Record& r) {
    f.text(g_lpvexoXmlNameV2, r.szUserName);
    f.text(g_lpvexoXmlPwdV2, r.szPassword);
}

void moment(Fields& f, VEXO_NET_DVR_TIME& r) {
    f.number(g_lpvexoXmlYearV2, r.dwYear);
    f.number(g_lpvexoXmlMonthV2, r.dwMonth);
    f.number(g_lpvexoXmlDayV2, r.dwDay);
    f.number(g_lpvexoXmlHourV2, r.dwHour);
    f.number(g_lpvexoXmlMinuteV2, r.dwMinute);
    f.number(g_lpvexoXmlSecondV2, r.dwSecond);
}

template <class Record>
void recording(Fields& f, Record& r) {
    f.text(g_lpvexoXmlFileV2, r.szFileName);
    f.child(g_lpvexoXmlBeginTimeV2).with(moment, r.struBeginTime);
    f.child(g_lpvexoXmlEndTimeV2).with(moment, r.struEndTime);
}

void mediaServer(Fields& f, VEXO_NET_DVR_MATRIX_MEDIA_SERVER& r) {
    f.number(g_lpvexoXmlStreamMediaServerValid, r.byValid);
    f.numbers(kReserved1, r.byRes1);
    address(f, r.struAddress);
    f.number(g_lpvexoXmlPortV2, r.wPort);
    f.number(g_lpvexoXmlTransmitType, r.byTransmitType);
    f.numbers(kReserved2, r.byRes2);
}

void deviceChannel(Fields& f, VEXO_NET_DVR_MATRIX_DEVICE_CHANNEL& r) {
    address(f, r.struAddress);
    f.number(g_lpvexoXmlPortV2, r.wPort);
    f.number(g_lpvexoXmlChannelV2, r.byChannel);
    f.number(g_lpvexoXmlTransProtocol, r.byTransProtocol);
    f.number(g_lpvexoXmlTransMode, r.byTransMode);
    f.number(g_lpvexoXmlFactoryType, r.byFactoryType);
    f.numbers(kReservedValues, r.byRes);
    credentials(f, r);
}

template <class Record>
void streamSource(Fields& f, Record& r) {
    f.child(g_lpvexoXmlMS).with(mediaServer, r.struServer);
    f.child(g_lpvexoXmlDevCh).with(deviceChannel, r.struDevice);
}

void loopSource(Fields& f, VEXO_NET_DVR_MATRIX_LOOP_SOURCE& r) {
    f.number(g_lpvexoXmlAttribute, r.dwEnable);
    streamSource(f, r);
}

void loopDecoding(Fields& f, VEXO_NET_DVR_MATRIX_LOOP_DECINFO& r) {
    f.number(g_lpvexoXmlPoolTM, r.dwPoolTime);
    f.numbers(kReservedValues, r.byRes);
    f.children({g_lpvexoXmlCycleEx, 1}, Find::ByName, r.struSource, loopSource);
}

void requestedPassiveMode(Fields& f, VEXO_NET_DVR_MATRIX_PASSIVEMODE& r) {
    f.number(g_lpvexoXmlProtocolV2, r.wProtocol);
    f.number(g_lpvexoXmlPortV2, r.wPort);
    f.number(g_lpvexoXmlTypeV2, r.byStreamType);
    address(f, r.struAddress);
}

void reportedPassiveMode(Fields& f, VEXO_NET_DVR_MATRIX_PASSIVEMODE& r) {
    f.number(g_lpvexoXmlTransProtocol, r.wProtocol);
    f.number(g_lpvexoXmlPortV2, r.wPort);
    address(f, r.struAddress);
    f.number(g_lpvexoXmlStreamType, r.byStreamType);
    f.numbers(kReservedValues, r.byRes);
}

void passiveControl(Fields& f, VEXO_NET_DVR_PASSIVEDECODE_CONTROL& r) {
    f.number(g_lpvexoXmlCommandV2, r.dwCommand);
    f.number(g_lpvexoXmlParamV2, r.dwParameter);
}

void channelInfo(Fields& f, VEXO_NET_DVR_MATRIX_DEC_CHAN_INFO& r) {
    f.number(g_lpvexoXmlDecStatusV2, r.dwDecStatus);
    f.number(g_lpvexoXmlStreamModeV2, r.dwStreamMode);
    f.numbers(kReservedValues, r.byRes);
    streamSource(f, r);
    recording(f, r);
    f.child(g_lpvexoXmlPassive).with(reportedPassiveMode, r.struPassive);
}

void channelControl(Fields& f, VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL& r) {
    f.number(g_lpvexoXmlDecChanScaleStatus, r.byScaleStatus);
    f.numbers(kReservedValues, r.byRes);
}

void channelStatus(Fields& f, VEXO_NET_DVR_MATRIX_DEC_CHAN_STATUS& r) {
    f.number(g_lpvexoXmlIsLinked, r.dwIsLinked);
    f.number(g_lpvexoXmlStreamCpRate, r.dwStreamCpRate);
    f.numbers(kReservedValues, r.byRes);
}

void remotePlay(Fields& f, VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY& r) {
    f.text(g_lpvexoXmlIPV42, r.szIPv4);
    f.number(g_lpvexoXmlPortV2, r.wPort);
    f.number(g_lpvexoXmlChannelV2, r.byChannel);
    f.number(g_lpvexoXmlRes, r.byRes);
    credentials(f, r);
    f.number(g_lpvexoXmlModelV1, r.dwMode);
    recording(f, r);
}

void remotePlayStatus(Fields& f, VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY_STATUS& r) {
    f.number(g_lpvexoXmlFileLen, r.dwFileLength);
    f.number(g_lpvexoXmlPosition, r.dwFilePosition);
    f.number(g_lpvexoXmlDurationV2, r.dwDuration);
    f.number(g_lpvexoXmlPlayTime, r.dwPlayTime);
    f.number(g_lpvexoXmlIFrames, r.dwIFrames);
    f.number(g_lpvexoXmlDataType, r.dwDataType);
}

void displayOutput(Fields& f, VEXO_NET_DVR_VGA_DISP_CHAN_CFG& r) {
    f.number(g_lpvexoXmlAudio, r.byAudio);
    f.number(g_lpvexoXmlAudioWindowIndex, r.byAudioWindow);
    f.number(g_lpvexoXmlVgaResolution, r.byVgaResolution);
    f.number(g_lpvexoXmlVideoFormatV2, r.byVideoFormat);
    f.number(g_lpvexoXmlWindowMode, r.dwWindowMode);
    f.number(g_lpvexoXmlEnlargeStatus, r.byEnlargeStatus);
    f.number(g_lpvexoXmlEnlargeSubWindowIndex, r.byEnlargedWindow);
    f.numbers({g_lpvexoXmlJoinDecChan, 1}, r.byJoinDecChan);
    f.numbers({g_lpvexoXmlJoinDecoderId, 1}, r.byJoinDecoderId);
    f.numbers(kReservedValues, r.byRes);
}

void logoPlacement(Fields& f, VEXO_NET_DVR_DISP_LOGOCFG& r) {
    f.number(g_lpvexoXmlCorordinateX, r.dwX);
    f.number(g_lpvexoXmlCorordinateY, r.dwY);
    f.numbers(kReserved1, r.byRes1);
    f.number(g_lpvexoXmlFlash, r.byFlash);
    f.number(g_lpvexoXmlTranslucent, r.byTranslucent);
    f.number(g_lpvexoXmlLogoSize, r.dwLogoSize);
}

void serialLine(Fields& f, VEXO_NET_DVR_MATRIX_TTY& r) {
    f.number(g_lpvexoXmlBaudRateV2, r.byBaudRate);
    f.number(g_lpvexoXmlDataBitV2, r.byDataBit);
    f.number(g_lpvexoXmlStopBitV2, r.byStopBit);
    f.number(g_lpvexoXmlParityV2, r.byParity);
    f.number(g_lpvexoXmlFlowControlV2, r.byFlowControl);
}

void transparentChannel(Fields& f, VEXO_NET_DVR_MATRIX_TRAN_CHANNEL& r) {
    f.number(g_lpvexoXmlEnableV3, r.byEnable);
    f.number(g_lpvexoXmlLocalSerialDevice, r.byLocalSerial);
    f.number(g_lpvexoXmlRemoteSerialDevice, r.byRemoteSerial);
    f.number(g_lpvexoXmlEstablished, r.byEstablished);
    address(f, r.struAddress);
    f.number(g_lpvexoXmlPortV2, r.wPort);
    credentials(f, r);
    f.child(g_lpvexoXmlTTY).with(serialLine, r.struTty);
}

void transparentChannels(Fields& f, VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG& r) {
    f.number(g_lpvexoXml232DualChanV2, r.byDualChannel232);
    f.number(g_lpvexoXml485DualChanV2, r.byDualChannel485);
    f.numbers(kReservedValues, r.byRes);
    f.children({g_lpvexoXmlTranInfo, 1}, Find::ByName, r.struChannel, transparentChannel);
}

void decoderState(Fields& f, VEXO_NET_DVR_MATRIX_DECODER_STATE& r) {
    f.number(g_lpvexoXmlDecodeStatus, r.byDecodeStatus);
    f.number(g_lpvexoXmlStreamType, r.byStreamType);
    f.number(g_lpvexoXmlPacketType, r.byPacketType);
    f.number(g_lpvexoXmlRecvBufUsage, r.byRecvBufUsage);
    f.number(g_lpvexoXmlDecBufUsage, r.byDecBufUsage);
    f.number(g_lpvexoXmlFpsDecV, r.byVideoFps);
    f.number(g_lpvexoXmlFpsDecA, r.byAudioFps);
    f.number(g_lpvexoXmlCpuLoad, r.byCpuLoad);
    f.numbers(kReserved1, r.byRes1);
    f.number(g_lpvexoXmlDecodedV, r.dwDecodedVideo);
    f.number(g_lpvexoXmlDecodedA, r.dwDecodedAudio);
    f.number(g_lpvexoXmlImageWidth, r.wImageWidth);
    f.number(g_lpvexoXmlImageHeight, r.wImageHeight);
    f.number(g_lpvexoXmlVideoFormatV2, r.byVideoFormat);
    f.numbers(kReserved2, r.byRes2);
}

void displayState(Fields& f, VEXO_NET_DVR_MATRIX_DISPLAY_STATE& r) {
    f.number(g_lpvexoXmlDispStatus, r.byDispStatus);
    f.number(g_lpvexoXmlBVGA, r.byIsVga);
    f.number(g_lpvexoXmlVideoFormatV2, r.byVideoFormat);
    f.number(g_lpvexoXmlWindowMode, r.byWindowMode);
    f.numbers({g_lpvexoXmlJoinDecChan, 1}, r.byJoinDecChan);
    f.numbers({g_lpvexoXmlFpsDispV2, 1}, r.byFps);
    f.numbers(kReserved2, r.byRes);
}

void workStatus(Fields& f, VEXO_NET_DVR_DECODER_WORK_STATUS& r) {
    f.numbers({g_lpvexoXmlAlarmInStatus, 1}, r.byAlarmIn);
    f.numbers({g_lpvexoXmlAlarmOutStatus, 1}, r.byAlarmOut);
    f.number(g_lpvexoXmlAudioInChanStatus, r.byAudioIn);
    f.numbers(kReservedValues, r.byRes);
    f.children({g_lpvexoXmlDecChanStatus, 1}, Find::ByName, r.struDecoder, decoderState);
    f.children({g_lpvexoXmlDispChanStatus, 1}, Find::ByName, r.struDisplay, displayState);
}

template <class Record>
int readMatrixRecord(TiXmlHandle& message, void (*table)(Fields&, Record&), Record* record) {
    return record && readSizedAnswer(
                         message, [&](Fields& f, Record& r) { table(f.absentMeansZero(), r); }, *record);
}

int readOrMinusOne(TiXmlHandle& message, std::string_view name, int* value) {
    Fields f = answerOf(message);
    if (!value || !f.exists()) {
        return 0;
    }
    *value = -1;
    f.number(name, *value);
    return 1;
}

}  // namespace

int CCAPStructureWrapper::CreateMatrixCommonReqXML(TiXmlDocument& doc, unsigned version, unsigned type, int channel) {
    const bool ofOneChannel = std::count(std::begin(kGetsOfOneChannel), std::end(kGetsOfOneChannel), type) != 0;
    return ofOneChannel ? buildRequest(doc, version, type, {{g_lpvexoXmlChannelV2, channel}})
                        : CreateCommonReqXML(doc, type, version);
}

int CCAPStructureWrapper::CreateStartMatrixDynamicReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                         const VEXO_NET_DVR_PU_STREAM_CFG* source) {
    return buildRequest(doc, version, MessageType::kStartMatrixDynamic, {{g_lpvexoXmlChannelV2, channel}},
                        streamSource<VEXO_NET_DVR_PU_STREAM_CFG>, source);
}

int CCAPStructureWrapper::CreateStopMatrixDynamicReqXML(TiXmlDocument& doc, unsigned version, int channel) {
    return buildRequest(doc, version, MessageType::kStopMatrixDynamic, {{g_lpvexoXmlChannelV2, channel}});
}

int CCAPStructureWrapper::CreateSetMatrixLoopDecChannelInfoReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                                  const VEXO_NET_DVR_MATRIX_LOOP_DECINFO* loop) {
    return buildRequest(doc, version, MessageType::kSetMatrixLoopDecChanInfo, {{g_lpvexoXmlChannelV2, channel}},
                        loopDecoding, loop);
}

int CCAPStructureWrapper::CreateSetMatrixDecChannelEnableReqXML(TiXmlDocument& doc, unsigned version, unsigned type,
                                                                int channel, int enable) {
    return buildRequest(doc, version, type, {{g_lpvexoXmlChannelV2, channel}, {g_lpvexoXmlEnableV3, enable}});
}

int CCAPStructureWrapper::CreateSetMatrixVideoStandardReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                             int standard) {
    return buildRequest(doc, version, MessageType::kSetMatrixVideoStandard,
                        {{g_lpvexoXmlChannelV2, channel}, {g_lpvexoXmlVideoStandard, standard}});
}

int CCAPStructureWrapper::CreateSetMatrixTransChannelConfigReqXML(TiXmlDocument& doc, unsigned version,
                                                                  const VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG* config) {
    return buildRequest(doc, version, MessageType::kSetMatrixTranInfo, {}, transparentChannels, config);
}

int CCAPStructureWrapper::CreateSetMatrixPlayBackReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                        const VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY* play) {
    return buildRequest(doc, version, MessageType::kSetMatrixRemotePlay, {{g_lpvexoXmlDecChanV2, channel}}, remotePlay,
                        play);
}

int CCAPStructureWrapper::CreateControlMatrixPlayBackReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                            int command, int parameter) {
    return buildRequest(
        doc, version, MessageType::kSetMatrixRemotePlayCtrl,
        {{g_lpvexoXmlDecChanV2, channel}, {g_lpvexoXmlCommandV2, command}, {g_lpvexoXmlParamV2, parameter}});
}

int CCAPStructureWrapper::CreateSetMatrixDisplayConfigReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                             const VEXO_NET_DVR_VGA_DISP_CHAN_CFG* display) {
    return buildRequest(doc, version, MessageType::kSetMatrixDisplayCfg, {{g_lpvexoXmlChannelV2, channel}},
                        displayOutput, display);
}

int CCAPStructureWrapper::CreateSetMatrixDecChannelControlReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                                 const VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL* control) {
    return buildRequest(doc, version, MessageType::kSetMatrixDecChanCfg, {{g_lpvexoXmlChannelV2, channel}},
                        channelControl, control);
}

int CCAPStructureWrapper::CreateStartMatrixPassiveDecodeReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                               const VEXO_NET_DVR_MATRIX_PASSIVEMODE* mode) {
    return buildRequest(doc, version, MessageType::kStartMatrixPassiveDecode, {{g_lpvexoXmlChannelV2, channel}},
                        requestedPassiveMode, mode);
}

int CCAPStructureWrapper::CreateStopMatrixPassiveDecodeReqXML(TiXmlDocument& doc, unsigned version, int channel) {
    return buildRequest(doc, version, MessageType::kStopMatrixPassiveDecode, {{g_lpvexoXmlChannelV2, channel}});
}

int CCAPStructureWrapper::CreateControlMatrixPassiveDecodeReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                                 const VEXO_NET_DVR_PASSIVEDECODE_CONTROL* control) {
    return buildRequest(doc, version, MessageType::kControlMatrixPassiveDecode, {{g_lpvexoXmlChannelV2, channel}},
                        passiveControl, control);
}

int CCAPStructureWrapper::CreateControlMatrixDisplayReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                           int command, int parameter) {
    return buildRequest(
        doc, version, MessageType::kControlMatrixDisplay,
        {{g_lpvexoXmlChannelV2, channel}, {g_lpvexoXmlCommandV2, command}, {g_lpvexoXmlParamV2, parameter}});
}

int CCAPStructureWrapper::CreateUpLoadMatrixLogoReqXML(TiXmlDocument& doc, unsigned version, int channel,
                                                       const VEXO_NET_DVR_DISP_LOGOCFG* logo) {
    return buildRequest(doc, version, MessageType::kUpLoadMatrixLogo, {{g_lpvexoXmlChannelV2, channel}}, logoPlacement,
                        logo);
}

int CCAPStructureWrapper::CreateSwitchMatrixLogoReqXML(TiXmlDocument& doc, unsigned version, int channel, int on) {
    return buildRequest(doc, version, MessageType::kSwitchMatrixLogo,
                        {{g_lpvexoXmlChannelV2, channel}, {g_lpvexoXmlSwitch, on}});
}

int CCAPStructureWrapper::CreateMatrixPassiveDecodeStatusReqXML(TiXmlDocument& doc, unsigned version, int channel) {
    return buildRequest(doc, version, MessageType::kGetMatrixPassiveDecodeStatus, {{g_lpvexoXmlChannelV2, channel}});
}

int CCAPStructureWrapper::CreateStartPassiveDataReqXML(TiXmlDocument& doc, unsigned version,
                                                       const VEXO_NET_DVR_MATRIX_PASSIVEMODE* mode) {
    return buildRequest(doc, version, MessageType::kStartPassiveData, {}, requestedPassiveMode, mode);
}

int CCAPStructureWrapper::CreateStopPassiveDataReqXML(TiXmlDocument& doc, unsigned version, int handle) {
    return buildRequest(doc, version, MessageType::kStopPassiveData, {{kHandle, handle}});
}

int CCAPStructureWrapper::XML2GetMatrixDecChannelInfoRes(TiXmlHandle& message,
                                                         VEXO_NET_DVR_MATRIX_DEC_CHAN_INFO* info) {
    return readMatrixRecord(message, channelInfo, info);
}

int CCAPStructureWrapper::XML2GetMatrixLoopDecChannelInfoRes(TiXmlHandle& message,
                                                             VEXO_NET_DVR_MATRIX_LOOP_DECINFO* loop) {
    return readMatrixRecord(message, loopDecoding, loop);
}

int CCAPStructureWrapper::XML2GetMatrixDecChannelStatusRes(TiXmlHandle& message,
                                                           VEXO_NET_DVR_MATRIX_DEC_CHAN_STATUS* status) {
    return readMatrixRecord(message, channelStatus, status);
}

int CCAPStructureWrapper::XML2GetMatrixTarnChannelInfoRes(TiXmlHandle& message,
                                                          VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG* config) {
    return readMatrixRecord(message, transparentChannels, config);
}

int CCAPStructureWrapper::XML2GetMatrixPlayBackStatusRes(TiXmlHandle& message,
                                                         VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY_STATUS* status) {
    return readMatrixRecord(message, remotePlayStatus, status);
}

int CCAPStructureWrapper::XML2GetMatrixDispChannelConfigRes(TiXmlHandle& message,
                                                            VEXO_NET_DVR_VGA_DISP_CHAN_CFG* display) {
    return readMatrixRecord(message, displayOutput, display);
}

int CCAPStructureWrapper::XML2GetMatrixWorkStatusRes(TiXmlHandle& message, VEXO_NET_DVR_DECODER_WORK_STATUS* status) {
    return readMatrixRecord(message, workStatus, status);
}

int CCAPStructureWrapper::XML2GetMatrixDecChannelControlRes(TiXmlHandle& message,
                                                            VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL* control) {
    return readMatrixRecord(message, channelControl, control);
}

int CCAPStructureWrapper::XML2GetPassiveDecodeStatusRes(TiXmlHandle& message, int* status) {
    return readOrMinusOne(message, g_lpvexoXmlStatusV2, status);
}

int CCAPStructureWrapper::XML2StartMatrixPassiveDecodeRes(TiXmlHandle& message, int* handle) {
    return readOrMinusOne(message, g_lpvexoXmlAttribute, handle);
}

int CCAPStructureWrapper::XML2StartPassiveDataRes(TiXmlHandle& message, int* handle) {
    return readOrMinusOne(message, kHandle, handle);
}
