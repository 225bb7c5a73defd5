// Configuration records, abilities and the commands that act on the configuration as a whole.

#include "codec/ConfigDispatch.h"
#include "control/Requests.h"
#include "data/CommandMap.h"

namespace {

constexpr int kUnmapped = -1;

int messageTypeOf(std::uint32_t command) {
    return kpl_vexo_get_messagetype(g_lpU7MessageMap, g_dwU7MessageMapSize, static_cast<int>(command));
}

bool hasEmptyParameters(TiXmlDocument& request) {
    TiXmlHandle handle(&request);
    const TiXmlElement* parameters = Codec::XML2Parameter(handle);
    return !parameters->FirstAttribute() && parameters->NoChildren();
}

}  // namespace

// A page takes what a successful get leaves in its buffer for the device's settings, and may save it back. So a get
// fails where the codec would leave the buffer zeroed: before it is sent when the codec cannot read into it, and when
// the answer lacks PARAMETERS. A set fails before it is sent where the codec would send nothing.

bool CCAPControlSession::OnSendPacket_GetCfgReq(std::uint32_t command, std::uint32_t channel, void* record,
                                                std::uint32_t size, std::uint32_t* filled) {
    const int type = messageTypeOf(command);
    if (type == kUnmapped) {
        return false;
    }
    const codec::ConfigRow* row = codec::findGetRow(type);
    if (!row || !row->fills(size)) {
        return refuse(U7_ERR_PARAMETER);
    }
    const auto OnReceivePacket_GetCfgRes = [=](TiXmlHandle& answer) {
        if (!Codec::XML2GetConfigRes(answer, record, size, filled)) {
            rejectAnswer(U7_ERR_BAD_DATA);
        }
    };
    const std::uint32_t sentChannel = kpl_vexo_get_channel(command, channel, firstChannel());
    return ask(type, builder(Codec::CreateGetConfigReqXML, kVersion1, type, sentChannel), OnReceivePacket_GetCfgRes);
}

bool CCAPControlSession::OnSendPacket_SetCfgReq(std::uint32_t command, std::uint32_t channel, const void* record,
                                                std::uint32_t size) {
    const int type = messageTypeOf(command);
    if (type == kUnmapped) {
        return false;
    }
    const codec::ConfigRow* row = codec::findSetRow(type);
    if (!row) {
        return refuse(U7_ERR_PARAMETER);
    }
    const auto build = [&](TiXmlDocument& request) {
        // The writers take their bytes as mutable, and only read them.
        auto* bytes = static_cast<unsigned char*>(const_cast<void*>(record));
        if (!Codec::CreateSetConfigReqXML(request, kVersion1, type,
                                          kpl_vexo_get_channel(command, channel, firstChannel()), bytes, size)) {
            return false;
        }
        const bool sizeRefused = size != row->size && hasEmptyParameters(request);
        return !sizeRefused || refuse(U7_ERR_PARAMETER);
    };
    return tell(type, build);
}

bool CCAPControlSession::OnSendPacket_GetDeviceAbilityReq(std::uint32_t type, const void* input,
                                                          std::uint32_t inputSize, void* output,
                                                          std::uint32_t outputSize) {
    const auto OnReceivePacket_GetDeviceAbilityRes = reader(Codec::XML2GetDeviceAbilityRes, output, outputSize);
    return ask(MessageType::kGetDeviceAbility,
               builder(Codec::CreateGetDeviceAbilityReqXML, kVersion1, type, input, inputSize, firstChannel()),
               OnReceivePacket_GetDeviceAbilityRes);
}

bool CCAPControlSession::OnSendPacket_RestoreConfigReq() {
    return tell(MessageType::kRestoreConfig, kVersion0);
}

bool CCAPControlSession::OnSendPacket_SaveConfigReq() {
    return tell(MessageType::kSaveConfig, kVersion0);
}

bool CCAPControlSession::OnSendPacket_GetRTSPConfigReq(VEXO_NET_DVR_RTSPCFG* config) {
    const auto OnReceivePacket_GetRTSPConfigRes = reader(Codec::XML2RTSPCfgRes, config);
    return ask(MessageType::kGetRTSPConfig, kVersion0, OnReceivePacket_GetRTSPConfigRes);
}

bool CCAPControlSession::OnSendPacket_SetRTSPConfigReq(const VEXO_NET_DVR_RTSPCFG* config) {
    return tell(MessageType::kSetRTSPConfig, builder(Codec::CreateSetRTSPReqXML, kVersion0, config));
}
