// Matrix decoders. Their messages have one encoding whatever the version, and carry every reserved byte.
#include <array>
#include <string_view>
#include <tuple>
#include <utility>

#include "Signature.h"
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

/// The names of the values that a request's arguments carry, in their order.
template <class... Names>
constexpr auto named(Names... names) {
    return std::array<std::string_view, sizeof...(Names)>{names...};
}

/// A request of values alone.
template <std::size_t count, class... Numbers>
int requestOfValues(unsigned type, const std::array<std::string_view, count>& names, TiXmlDocument& doc,
                    unsigned version, Numbers... numbers) {
    static_assert(count == sizeof...(Numbers), "a name for each value");
    std::size_t next = 0;
    return buildRequest(doc, version, type, {Value(names[next++], numbers)...});
}

template <std::size_t count, class Table, class Arguments, std::size_t... value>
int requestOfRecord(unsigned type, const std::array<std::string_view, count>& names, Table table, TiXmlDocument& doc,
                    unsigned version, const Arguments& arguments, std::index_sequence<value...> /*values*/) {
    return buildRequest(doc, version, type, {Value(names[value], std::get<value>(arguments))...}, table,
                        std::get<count>(arguments));
}

/// A request of values and then the record, which is the last argument.
template <std::size_t count, class Table, class... Arguments>
int requestOfRecord(unsigned type, const std::array<std::string_view, count>& names, Table table, TiXmlDocument& doc,
                    unsigned version, Arguments... arguments) {
    static_assert(count + 1 == sizeof...(Arguments), "a name for each value");
    return requestOfRecord(type, names, table, doc, version, std::make_tuple(arguments...),
                           std::make_index_sequence<count>());
}

}  // namespace

// Each line below defines one member: the number is how many parameters it has, and the names after the message type
// are those of the values that its arguments carry, in order.

#define MATRIX_VALUES(Create, count, type, ...)                                           \
    int CCAPStructureWrapper::Create(PARAMETERS_##count(CCAPStructureWrapper::Create)) {  \
        return requestOfValues(MessageType::type, named(__VA_ARGS__), ARGUMENTS_##count); \
    }
#define MATRIX_RECORD(Create, count, type, table, ...)                                           \
    int CCAPStructureWrapper::Create(PARAMETERS_##count(CCAPStructureWrapper::Create)) {         \
        return requestOfRecord(MessageType::type, named(__VA_ARGS__), table, ARGUMENTS_##count); \
    }
#define MATRIX_READER(Parse, table)                                              \
    int CCAPStructureWrapper::Parse(PARAMETERS_2(CCAPStructureWrapper::Parse)) { \
        return readMatrixRecord(a1, table, a2);                                  \
    }
#define MATRIX_NUMBER(Parse, name)                                               \
    int CCAPStructureWrapper::Parse(PARAMETERS_2(CCAPStructureWrapper::Parse)) { \
        return readOrMinusOne(a1, name, a2);                                     \
    }

MATRIX_VALUES(CreateStopMatrixDynamicReqXML, 3, kStopMatrixDynamic, g_lpvexoXmlChannelV2)
MATRIX_VALUES(CreateSetMatrixVideoStandardReqXML, 4, kSetMatrixVideoStandard, g_lpvexoXmlChannelV2,
              g_lpvexoXmlVideoStandard)
MATRIX_VALUES(CreateControlMatrixPlayBackReqXML, 5, kSetMatrixRemotePlayCtrl, g_lpvexoXmlDecChanV2,
              g_lpvexoXmlCommandV2, g_lpvexoXmlParamV2)
MATRIX_VALUES(CreateStopMatrixPassiveDecodeReqXML, 3, kStopMatrixPassiveDecode, g_lpvexoXmlChannelV2)
MATRIX_VALUES(CreateControlMatrixDisplayReqXML, 5, kControlMatrixDisplay, g_lpvexoXmlChannelV2, g_lpvexoXmlCommandV2,
              g_lpvexoXmlParamV2)
MATRIX_VALUES(CreateSwitchMatrixLogoReqXML, 4, kSwitchMatrixLogo, g_lpvexoXmlChannelV2, g_lpvexoXmlSwitch)
MATRIX_VALUES(CreateMatrixPassiveDecodeStatusReqXML, 3, kGetMatrixPassiveDecodeStatus, g_lpvexoXmlChannelV2)
MATRIX_VALUES(CreateStopPassiveDataReqXML, 3, kStopPassiveData, kHandle)

MATRIX_RECORD(CreateStartMatrixDynamicReqXML, 4, kStartMatrixDynamic, streamSource<VEXO_NET_DVR_PU_STREAM_CFG>,
              g_lpvexoXmlChannelV2)
MATRIX_RECORD(CreateSetMatrixLoopDecChannelInfoReqXML, 4, kSetMatrixLoopDecChanInfo, loopDecoding, g_lpvexoXmlChannelV2)
MATRIX_RECORD(CreateSetMatrixTransChannelConfigReqXML, 3, kSetMatrixTranInfo, transparentChannels)
MATRIX_RECORD(CreateSetMatrixPlayBackReqXML, 4, kSetMatrixRemotePlay, remotePlay, g_lpvexoXmlDecChanV2)
MATRIX_RECORD(CreateSetMatrixDisplayConfigReqXML, 4, kSetMatrixDisplayCfg, displayOutput, g_lpvexoXmlChannelV2)
MATRIX_RECORD(CreateSetMatrixDecChannelControlReqXML, 4, kSetMatrixDecChanCfg, channelControl, g_lpvexoXmlChannelV2)
MATRIX_RECORD(CreateStartMatrixPassiveDecodeReqXML, 4, kStartMatrixPassiveDecode, requestedPassiveMode,
              g_lpvexoXmlChannelV2)
MATRIX_RECORD(CreateControlMatrixPassiveDecodeReqXML, 4, kControlMatrixPassiveDecode, passiveControl,
              g_lpvexoXmlChannelV2)
MATRIX_RECORD(CreateUpLoadMatrixLogoReqXML, 4, kUpLoadMatrixLogo, logoPlacement, g_lpvexoXmlChannelV2)
MATRIX_RECORD(CreateStartPassiveDataReqXML, 3, kStartPassiveData, requestedPassiveMode)

MATRIX_READER(XML2GetMatrixDecChannelInfoRes, channelInfo)
MATRIX_READER(XML2GetMatrixLoopDecChannelInfoRes, loopDecoding)
MATRIX_READER(XML2GetMatrixDecChannelStatusRes, channelStatus)
MATRIX_READER(XML2GetMatrixTarnChannelInfoRes, transparentChannels)
MATRIX_READER(XML2GetMatrixPlayBackStatusRes, remotePlayStatus)
MATRIX_READER(XML2GetMatrixDispChannelConfigRes, displayOutput)
MATRIX_READER(XML2GetMatrixWorkStatusRes, workStatus)
MATRIX_READER(XML2GetMatrixDecChannelControlRes, channelControl)

MATRIX_NUMBER(XML2GetPassiveDecodeStatusRes, g_lpvexoXmlStatusV2)
MATRIX_NUMBER(XML2StartMatrixPassiveDecodeRes, g_lpvexoXmlAttribute)
MATRIX_NUMBER(XML2StartPassiveDataRes, kHandle)

#undef MATRIX_VALUES
#undef MATRIX_RECORD
#undef MATRIX_READER
#undef MATRIX_NUMBER

int CCAPStructureWrapper::CreateMatrixCommonReqXML(TiXmlDocument& doc, unsigned version, unsigned type, int channel) {
    const bool ofOneChannel = std::count(std::begin(kGetsOfOneChannel), std::end(kGetsOfOneChannel), type) != 0;
    return ofOneChannel ? buildRequest(doc, version, type, {{g_lpvexoXmlChannelV2, channel}})
                        : CreateCommonReqXML(doc, type, version);
}

/// The one request whose message type is an argument: it serves the decoder channels and their loops.
int CCAPStructureWrapper::CreateSetMatrixDecChannelEnableReqXML(TiXmlDocument& doc, unsigned version, unsigned type,
                                                                int channel, int enable) {
    return buildRequest(doc, version, type, {{g_lpvexoXmlChannelV2, channel}, {g_lpvexoXmlEnableV3, enable}});
}
