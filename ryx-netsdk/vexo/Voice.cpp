// Two-way voice.

#include "data/CCAPVoiceSession.h"
#include "vexo/Export.h"

namespace {

DeviceLease kplGetUserIdByVoiceHandle(int32_t handle, Use use = Use::Request) {
    return {SessionKind::Voice, {handle}, use};
}

DeviceLease kplGetUserIdByVoiceMRHandle(int32_t handle, Use use = Use::Request) {
    return {SessionKind::VoiceMR, {handle}, use};
}

int32_t startVoice(int32_t userId, bool (Session::*request)(StartResult&), uint32_t channel, uint8_t audioType,
                   VEXO_VOICE_CALLBACK callback, void* user) {
    const VEXO_NET_DVR_VOICECFG config{audioType, {}};
    if (!VEXO_NET_DVR_SetDVRConfig(userId, U7_NET_DVR_SET_VOICECFG, channel, &config, sizeof config)) {
        return kNoHandle;
    }
    const auto SetVoiceSessionParam = [&](StartResult& result) {
        auto& voice = result.as<CCAPVoiceSession>();
        voice.SetVoiceType(audioType);
        voice.SetVoiceDataCallBack(callback, user);
        return voice.Initialize() || failWith(U7_ERR_ALLOCATION);
    };
    const DeviceLease device = kplGetLockByUserId(userId);
    return device.startOne([&](StartResult& result) { return (*device.*request)(result); }, SetVoiceSessionParam);
}

}  // namespace

int32_t VEXO_NET_DVR_StartVoiceCom(int32_t userId, uint32_t channel, int32_t /*dataMode*/, VEXO_VOICE_CALLBACK callback,
                                   void* user) {
    return deviceCall(kNoHandle, true, [&] {
        return startVoice(userId, &Session::OnSendPacket_StartVoiceReq, channel, U7_AUDIO_G711_ULAW, callback, user);
    });
}

int32_t VEXO_NET_DVR_StartVoiceCom_MR(int32_t userId, uint32_t channel, VEXO_VOICE_CALLBACK callback, void* user) {
    return deviceCall(kNoHandle, true, [&] {
        return startVoice(userId, &Session::OnSendPacket_StartVoiceMRReq, channel, U7_AUDIO_G711_ULAW, callback, user);
    });
}

int32_t VEXO_NET_DVR_StartVoiceCom_MR_V2(int32_t userId, uint32_t channel, VEXO_VOICE_CALLBACK callback, void* user,
                                         uint8_t audioType) {
    return deviceCall(kNoHandle, true, [&] {
        return startVoice(userId, &Session::OnSendPacket_StartVoiceMRReq, channel, audioType, callback, user);
    });
}

uint32_t VEXO_NET_DVR_VoiceComSendData(int32_t voiceMRHandle, const char* data, uint32_t length) {
    return deviceCall(0, data && length != 0, [&] {
        const auto voice = kplGetUserIdByVoiceMRHandle(voiceMRHandle, Use::Local).find<CCAPVoiceSession>(voiceMRHandle);
        return voice && (voice->SendVoiceData(data, length) || failWith(U7_ERR_SEND));
    });
}

uint32_t VEXO_NET_DVR_SetVoiceComClientVolume(int32_t voiceHandle, uint16_t volume) {
    return deviceCall(0, true, [&] {
        const auto SetVoiceVolume = [&](const DeviceLease& device) {
            return device.inTurn(false, [&] {
                const auto voice = device.find<CCAPVoiceSession>(voiceHandle);
                if (voice) {
                    voice->SetVoiceVolume(volume);
                    setLastError(U7_ERR_NONE);
                }
                return voice != nullptr;
            });
        };
        const DeviceLease device = kplGetUserIdByVoiceHandle(voiceHandle, Use::Local);
        return device ? SetVoiceVolume(device) : SetVoiceVolume(kplGetUserIdByVoiceMRHandle(voiceHandle, Use::Local));
    });
}

uint32_t VEXO_NET_DVR_StopVoiceCom(int32_t voiceHandle) {
    return deviceCall(0, true, [&] {
        const DeviceLease device = kplGetUserIdByVoiceHandle(voiceHandle);
        return device.stop({voiceHandle}, [&] { return device->OnSendPacket_StopVoiceReq(); });
    });
}

uint32_t VEXO_NET_DVR_StopVoiceCom_MR(int32_t voiceMRHandle) {
    return deviceCall(0, true, [&] {
        const DeviceLease device = kplGetUserIdByVoiceMRHandle(voiceMRHandle);
        return device.stop({voiceMRHandle}, [&] { return device->OnSendPacket_StopVoiceMRReq(); });
    });
}
