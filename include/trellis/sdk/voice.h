/* Two-way voice with a device. A device has one talk and one "MR" session; a second of a kind replaces the first.
 * Neither outlasts a lost connection, and a handle that is stopped is gone even when the device could not be told. */
#pragma once

#include "trellis/sdk/twin.h"

typedef enum U7_AUDIO_TYPE { U7_AUDIO_G711_ALAW = 1, U7_AUDIO_G711_ULAW = 2, U7_AUDIO_G726 = 4 } U7_AUDIO_TYPE;

/* The flag of the callback: the audio comes from the device. */
enum { U7_VOICE_FROM_DEVICE = 1 };

/* Encoded audio, which lasts until the callback returns. */
typedef void (*VEXO_VOICE_CALLBACK)(int32_t iVoiceHandle, char* pBuffer, uint32_t dwSize, uint8_t byFlag, void* pUser);

/* Talk: the device's audio goes to the player and to the callback, which may be null. Trellis has no microphone, so
 * nothing is sent and `dataMode` has no effect. Returns the voice handle. */
TRELLIS_API int32_t U7_NET_DVR_StartVoiceCom(int32_t userId, uint32_t channel, int32_t dataMode,
                                             VEXO_VOICE_CALLBACK callback, void* user);
TRELLIS_TWIN(StartVoiceCom, 5);
TRELLIS_API uint32_t U7_NET_DVR_StopVoiceCom(int32_t voiceHandle);
TRELLIS_TWIN(StopVoiceCom, 1);

/* MR: the device's audio goes to the callback only, and the host sends its own. The first form uses G.711 mu-law. */
TRELLIS_API int32_t U7_NET_DVR_StartVoiceCom_MR(int32_t userId, uint32_t channel, VEXO_VOICE_CALLBACK callback,
                                                void* user);
TRELLIS_TWIN(StartVoiceCom_MR, 4);
TRELLIS_API int32_t U7_NET_DVR_StartVoiceCom_MR_V2(int32_t userId, uint32_t channel, VEXO_VOICE_CALLBACK callback,
                                                   void* user, uint8_t audioType);
TRELLIS_TWIN(StartVoiceCom_MR_V2, 5);

/* Sends encoded audio of any length, without waiting for other calls to the device. A failure ends the connection. */
TRELLIS_API uint32_t U7_NET_DVR_VoiceComSendData(int32_t voiceMRHandle, const char* data, uint32_t length);
TRELLIS_TWIN(VoiceComSendData, 3);
TRELLIS_API uint32_t U7_NET_DVR_StopVoiceCom_MR(int32_t voiceMRHandle);
TRELLIS_TWIN(StopVoiceCom_MR, 1);

/* Takes a handle of either kind. */
TRELLIS_API uint32_t U7_NET_DVR_SetVoiceComClientVolume(int32_t voiceHandle, uint16_t volume);
TRELLIS_TWIN(SetVoiceComClientVolume, 2);
