// The decoder channels, displays and transparent serial channels of a matrix decoder.

#include "Signature.h"
#include "control/Requests.h"

namespace {

/// What askMatrix() is given for a request that concerns the whole decoder; it is not sent.
constexpr int kWholeDecoder = 0;

/// Displays count from 0, whatever the first channel number.
std::optional<int> displayIndex(std::uint32_t display) {
    return display < VEXO_MATRIX_MAX_CHANNELS ? std::optional<int>(display) : std::nullopt;
}

/// For a get whose answer is its first value.
struct FirstValue {};
constexpr FirstValue kFirstValue;

/// The reader of a get's answer into `output`.
template <class Parse, class Output>
auto answerInto(Parse parse, Output* output) {
    return reader(parse, output);
}

template <class Number>
auto answerInto(FirstValue /*first*/, Number* output) {
    return firstValueInto(output);
}

/// The builder of a request about a decoder channel or display, which `index` counts from 0: `create` is given it in
/// place of the number that the caller gave first, and then the caller's other arguments.
template <class Create, class Numbered, class... Arguments>
auto matrixBuilder(Create create, int index, Numbered /*number*/, Arguments... arguments) {
    return builder(create, kVersion0, index, arguments...);
}

/// The one builder whose message type is an argument: it serves the decoder channels and their loops.
template <unsigned type>
int enabling(TiXmlDocument& doc, unsigned version, int channel, std::uint32_t enable) {
    return Codec::CreateSetMatrixDecChannelEnableReqXML(doc, version, type, channel, static_cast<int>(enable));
}

}  // namespace

bool CCAPControlSession::askMatrix(unsigned type, std::optional<int> index, Reader read) {
    return index && ask(type, builder(Codec::CreateMatrixCommonReqXML, kVersion0, type, *index), std::move(read));
}

// Each line below defines one request: the message type has its name. A get names what counts its channel or display
// from 0, or concerns the whole decoder, and how its answer is read into the last argument. A set names how many
// parameters it has, what counts the channel or display that the first of them gives, and the codec's builder.

#define MATRIX_GET(Name, concerns, parse)                                                                            \
    bool CCAPControlSession::OnSendPacket_##Name##Req(PARAMETERS_2(&CCAPControlSession::OnSendPacket_##Name##Req)) { \
        const auto OnReceivePacket_##Name##Res = answerInto(parse, a2);                                              \
        return askMatrix(MessageType::k##Name, concerns(a1), OnReceivePacket_##Name##Res);                           \
    }
#define MATRIX_GET_WHOLE(Name, parse)                                                                                \
    bool CCAPControlSession::OnSendPacket_##Name##Req(PARAMETERS_1(&CCAPControlSession::OnSendPacket_##Name##Req)) { \
        const auto OnReceivePacket_##Name##Res = answerInto(parse, a1);                                              \
        return askMatrix(MessageType::k##Name, kWholeDecoder, OnReceivePacket_##Name##Res);                          \
    }
#define MATRIX_SET(Name, count, concerns, create)                                                     \
    bool CCAPControlSession::OnSendPacket_##Name##Req(                                                \
        PARAMETERS_##count(&CCAPControlSession::OnSendPacket_##Name##Req)) {                          \
        const std::optional<int> index = concerns(a1);                                                \
        return index && tell(MessageType::k##Name, matrixBuilder(create, *index, ARGUMENTS_##count)); \
    }

MATRIX_GET(GetMatrixDecChanInfo, channelIndex, Codec::XML2GetMatrixDecChannelInfoRes)
MATRIX_GET(GetMatrixDecChanStatus, channelIndex, Codec::XML2GetMatrixDecChannelStatusRes)
MATRIX_GET(GetMatrixDecChanEnable, channelIndex, kFirstValue)
MATRIX_GET(GetMatrixDecChanCfg, channelIndex, Codec::XML2GetMatrixDecChannelControlRes)
MATRIX_GET(GetMatrixVideoStandard, channelIndex, kFirstValue)
MATRIX_GET(GetMatrixLoopDecChanInfo, channelIndex, Codec::XML2GetMatrixLoopDecChannelInfoRes)
MATRIX_GET(GetMatrixLoopDecChanEnable, channelIndex, kFirstValue)
MATRIX_GET(GetMatrixRemotePlayStatus, channelIndex, Codec::XML2GetMatrixPlayBackStatusRes)
MATRIX_GET(GetMatrixDisplayCfg, displayIndex, Codec::XML2GetMatrixDispChannelConfigRes)
MATRIX_GET_WHOLE(GetMatrixLoopDecEnable, kFirstValue)
MATRIX_GET_WHOLE(GetMatrixTranInfo, Codec::XML2GetMatrixTarnChannelInfoRes)
MATRIX_GET_WHOLE(GetMatrixDeviceStatus, Codec::XML2GetMatrixWorkStatusRes)

MATRIX_SET(StartMatrixDynamic, 2, channelIndex, Codec::CreateStartMatrixDynamicReqXML)
MATRIX_SET(StopMatrixDynamic, 1, channelIndex, Codec::CreateStopMatrixDynamicReqXML)
MATRIX_SET(SetMatrixDecChanEnable, 2, channelIndex, enabling<MessageType::kSetMatrixDecChanEnable>)
MATRIX_SET(SetMatrixDecChanCfg, 2, channelIndex, Codec::CreateSetMatrixDecChannelControlReqXML)
MATRIX_SET(SetMatrixVideoStandard, 2, channelIndex, Codec::CreateSetMatrixVideoStandardReqXML)
MATRIX_SET(SetMatrixLoopDecChanInfo, 2, channelIndex, Codec::CreateSetMatrixLoopDecChannelInfoReqXML)
MATRIX_SET(SetMatrixLoopDecChanEnable, 2, channelIndex, enabling<MessageType::kSetMatrixLoopDecChanEnable>)
MATRIX_SET(SetMatrixRemotePlay, 2, channelIndex, Codec::CreateSetMatrixPlayBackReqXML)
MATRIX_SET(ControlMatrixPassiveDecode, 2, channelIndex, Codec::CreateControlMatrixPassiveDecodeReqXML)
MATRIX_SET(SetMatrixDisplayCfg, 2, displayIndex, Codec::CreateSetMatrixDisplayConfigReqXML)
MATRIX_SET(ControlMatrixDisplay, 3, displayIndex, Codec::CreateControlMatrixDisplayReqXML)

#undef MATRIX_GET
#undef MATRIX_GET_WHOLE
#undef MATRIX_SET

bool CCAPControlSession::OnSendPacket_SetMatrixTranInfoReq(const VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG* config) {
    return tell(MessageType::kSetMatrixTranInfo,
                builder(Codec::CreateSetMatrixTransChannelConfigReqXML, kVersion0, config));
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
