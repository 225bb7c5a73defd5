// What a host asks of the player that shows a live stream.

#include "vexo/LiveCall.h"

namespace {

// The host's colour scale and the player's.
constexpr double kHostSteps = 10;
constexpr double kPlayerSteps = 16;

// A stream without a window has no player to ask, and a player that gives 0 has not done what it was asked.
template <class Function, class... Arguments>
uint32_t onPlayer(const Call& call, Function function, Arguments... arguments) {
    const auto body = [&](CCAPMediaSession& stream) -> uint32_t {
        const int port = stream.GetPlayPort();
        if (port == kNoPlayerPort) {
            return failWith(U7_ERR_PARAMETER, 0U);
        }
        return function(port, arguments...) != 0 || failWith(U7_ERR_PLAYER);
    };
    return onStream(call, body);
}

uint32_t switchSound(int32_t realHandle, int (*function)(int), const CallSite& site = CallSite()) {
    const auto body = [&](CCAPMediaSession& stream) {
        return stream.callPlayer(function) || failWith(U7_ERR_PARAMETER);
    };
    return onStream({realHandle, true, site}, body);
}

// The player declares its callbacks without their parameters.
template <class Callback>
U7_PLAY_CALLBACK forPlayer(Callback callback) {
    return reinterpret_cast<U7_PLAY_CALLBACK>(callback);
}

int toPlayerScale(uint32_t value) {
    return static_cast<int>(static_cast<uint64_t>(value * kPlayerSteps / kHostSteps + 0.5));
}

uint32_t toHostScale(int value) {
    return static_cast<int>(value / kPlayerSteps * kHostSteps + 0.5);
}

}  // namespace

int32_t VEXO_NET_DVR_GetRealPlayerIndex(int32_t realHandle) {
    const auto GetRealPlayPort = [](CCAPMediaSession& stream) { return stream.GetPlayPort(); };
    return onStream(realHandle, GetRealPlayPort, kNoPlayerPort);
}

uint32_t VEXO_NET_DVR_StartRealPlayZoom(int32_t realHandle, int32_t x, int32_t y, int32_t width, int32_t height) {
    return onPlayer(realHandle, U7_MP4Play_LocalZoom, 1, x, y, width, height);
}

uint32_t VEXO_NET_DVR_StopRealPlayZoom(int32_t realHandle) {
    return onPlayer(realHandle, U7_MP4Play_LocalZoom, 0, 0, 0, 0, 0);
}

uint32_t VEXO_NET_DVR_RigisterDrawFun(int32_t realHandle, VEXO_DRAW_CALLBACK callback, uint32_t user) {
    return onPlayer({realHandle, callback != nullptr}, U7_MP4Play_RigisterDrawFun, forPlayer(callback), user);
}

uint32_t VEXO_NET_DVR_RigisterDrawFunEx(int32_t realHandle, VEXO_DRAW_CALLBACK_EX callback, uint32_t user) {
    return onPlayer({realHandle, callback != nullptr}, U7_MP4Play_RigisterDrawFunEx, forPlayer(callback), user);
}

uint32_t VEXO_NET_DVR_SetPlayerBufNumber(int32_t realHandle, uint32_t count) {
    return onPlayer(realHandle, U7_MP4Play_SetPlayerBufNumber, count);
}

uint32_t VEXO_NET_DVR_ThrowBFrame(int32_t realHandle, uint32_t count) {
    return onPlayer(realHandle, U7_MP4Play_ThrowBFrameNum, count);
}

uint32_t VEXO_NET_DVR_GetPictureSize(int32_t realHandle, int32_t* width, int32_t* height) {
    return onPlayer({realHandle, width && height}, U7_MP4Play_GetPictureSize, width, height);
}

uint32_t VEXO_NET_DVR_CapturePicture(int32_t realHandle, const char* path) {
    const auto CaptureBmpFile = [&](CCAPMediaSession& stream) { stream.callPlayer(requestCapture, path); };
    return onStream({realHandle, path != nullptr}, CaptureBmpFile);
}

uint32_t VEXO_NET_DVR_SetRealPlayDelay(uint32_t first, uint32_t second, uint32_t third) {
    return exported(0, [&] { return U7_MP4Play_SetRealPlayDelay(first, second, third); });
}

// Sound

uint32_t VEXO_NET_DVR_SetAudioMode(uint32_t mode) {
    return exported(0, [&] { return U7_MP4Play_SetAudioMode(mode); });
}

uint32_t VEXO_NET_DVR_OpenSound(int32_t realHandle) {
    return switchSound(realHandle, U7_MP4Play_PlaySound);
}

uint32_t VEXO_NET_DVR_CloseSound() {
    return U7_MP4Play_StopSound();
}

uint32_t VEXO_NET_DVR_OpenSoundShare(int32_t realHandle) {
    return switchSound(realHandle, U7_MP4Play_PlaySoundShare);
}

uint32_t VEXO_NET_DVR_CloseSoundShare(int32_t realHandle) {
    return switchSound(realHandle, U7_MP4Play_StopSoundShare);
}

uint32_t VEXO_NET_DVR_Volume(int32_t realHandle, uint16_t volume) {
    return onPlayer(realHandle, U7_MP4Play_SetVolume, volume);
}

// Colour

uint32_t VEXO_NET_DVR_ClientSetVideoEffect(int32_t realHandle, uint32_t brightness, uint32_t contrast,
                                           uint32_t saturation, uint32_t hue) {
    return exported(0, [&] {
        return U7_MP4Play_SetColor(VEXO_NET_DVR_GetRealPlayerIndex(realHandle), 0, toPlayerScale(brightness),
                                   toPlayerScale(contrast), toPlayerScale(saturation), toPlayerScale(hue));
    });
}

uint32_t VEXO_NET_DVR_ClientGetVideoEffect(int32_t realHandle, uint32_t* brightness, uint32_t* contrast,
                                           uint32_t* saturation, uint32_t* hue) {
    return deviceCall(0, brightness && contrast && saturation && hue, [&] {
        const int port = VEXO_NET_DVR_GetRealPlayerIndex(realHandle);
        int values[4] = {};
        const bool known =
            port != kNoPlayerPort && U7_MP4Play_GetColor(port, 0, &values[0], &values[1], &values[2], &values[3]);
        const int* value = values;
        for (uint32_t* output : {brightness, contrast, saturation, hue}) {
            *output = known ? toHostScale(*value++) : UINT32_MAX;
        }
        return known || failWith(port == kNoPlayerPort ? U7_ERR_PARAMETER : U7_ERR_PLAYER);
    });
}
