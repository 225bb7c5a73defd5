/* Live streams. A real-play handle outlasts a lost connection: its stream is restarted, and its callbacks are given
 * the file header again. A stream whose restart the device keeps refusing keeps its handle too: once a new login has
 * not mended it, it is tried again every five seconds, and the login's other work goes on. A device has at most 255
 * streams. */
#pragma once

#include "trellis/records/stream.h"
#include "trellis/sdk/twin.h"

/* Returns the real-play handle; a stream that the device refuses gives -1 with U7_ERR_CHANNEL_FAULT. `callback` may be
 * null; `blocked` has no effect. */
TRELLIS_API int32_t U7_NET_DVR_RealPlay(int32_t userId, const VEXO_NET_DVR_REALPLAYREQ* request,
                                        VEXO_REALDATA_CALLBACK callback, void* user, int32_t blocked);
TRELLIS_TWIN(RealPlay, 5);

/* Starts up to 255 streams, as many as a device holds, with one request. A call that would take the device past 255
 * streams, as 256 requests or more always do, fails as a whole with U7_ERR_NO_RESOURCE and starts none: the handles of
 * its first 256 requests are -1, and the requests past them are left as they were. It succeeds even when the device
 * refuses some: their handles are -1, and the last error is U7_ERR_CHANNEL_FAULT. */
TRELLIS_API uint32_t U7_NET_DVR_RealPlayEx(int32_t userId, VEXO_NET_DVR_STREAMREQ* requests, uint32_t count);
TRELLIS_TWIN(RealPlayEx, 3);

/* A stream stops, and its files are closed, even when the device cannot be told. The handles of one call belong to one
 * device. The "4Block" forms have also freed the stream's place among the 255 when they return. */
TRELLIS_API uint32_t U7_NET_DVR_StopRealPlay(int32_t realHandle);
TRELLIS_TWIN(StopRealPlay, 1);
TRELLIS_API uint32_t U7_NET_DVR_StopRealPlay4Block(int32_t realHandle);
TRELLIS_TWIN(StopRealPlay4Block, 1);
TRELLIS_API uint32_t U7_NET_DVR_StopRealPlayEx(const int32_t* realHandles, uint32_t count);
TRELLIS_TWIN(StopRealPlayEx, 2);
TRELLIS_API uint32_t U7_NET_DVR_StopRealPlayEx4Block(const int32_t* realHandles, uint32_t count);
TRELLIS_TWIN(StopRealPlayEx4Block, 2);

/* Only checks that the handles, at most 64, belong to one device. */
TRELLIS_API uint32_t U7_NET_DVR_SwitchRealPlay(const VEXO_NET_DVR_SWITCH_REALPLAY_PARAM* switches, uint32_t count);
TRELLIS_TWIN(SwitchRealPlay, 2);

/* For the main stream and the sub stream; send only. */
TRELLIS_API uint32_t U7_NET_DVR_MakeKeyFrame(int32_t userId, int32_t channel);
TRELLIS_TWIN(MakeKeyFrame, 2);
TRELLIS_API uint32_t U7_NET_DVR_MakeKeyFrameSub(int32_t userId, int32_t channel);
TRELLIS_TWIN(MakeKeyFrameSub, 2);

/* ---- The data ---- */

/* A VEXO_PROCESS_MODEL, for all streams from their next frames on. */
TRELLIS_API void U7_NET_DVR_RealPlayDataProcessModel(uint32_t model);
TRELLIS_TWIN(RealPlayDataProcessModel, 1);

/* A stream has all three callbacks at once. Video and audio reach them from the first key frame on. */
TRELLIS_API uint32_t U7_NET_DVR_SetRealDataCallBack(int32_t realHandle, VEXO_REALDATA_CALLBACK callback, void* user);
TRELLIS_TWIN(SetRealDataCallBack, 3);
TRELLIS_API uint32_t U7_NET_DVR_SetRealDataCallBackV2(int32_t realHandle, VEXO_REALDATA_CALLBACK_V2 callback,
                                                      void* user);
TRELLIS_TWIN(SetRealDataCallBackV2, 3);
TRELLIS_API uint32_t U7_NET_DVR_SetStandardDataCallBack(int32_t realHandle, VEXO_REALDATA_CALLBACK callback,
                                                        void* user);
TRELLIS_TWIN(SetStandardDataCallBack, 3);

/* The video's kbit/s and frames per second, renewed every five seconds. */
TRELLIS_API uint32_t U7_NET_DVR_GetRealPlayInfo(int32_t realHandle, uint32_t* bitRate, uint32_t* frameRate);
TRELLIS_TWIN(GetRealPlayInfo, 3);

/* ---- The player (see player.h) ----
 * A stream has one only with a play window and a link mode that is no preview. For any other stream, those that take a
 * handle give 0 with U7_ERR_PARAMETER unless they say otherwise. Where the player itself gives 0, as it does for the
 * picture's size, the last error is U7_ERR_PLAYER. */

/* The stream's player port, or -1. */
TRELLIS_API int32_t U7_NET_DVR_GetRealPlayerIndex(int32_t realHandle);
TRELLIS_TWIN(GetRealPlayerIndex, 1);

TRELLIS_API uint32_t U7_NET_DVR_StartRealPlayZoom(int32_t realHandle, int32_t x, int32_t y, int32_t width,
                                                  int32_t height);
TRELLIS_TWIN(StartRealPlayZoom, 5);
TRELLIS_API uint32_t U7_NET_DVR_StopRealPlayZoom(int32_t realHandle);
TRELLIS_TWIN(StopRealPlayZoom, 1);
TRELLIS_API uint32_t U7_NET_DVR_RigisterDrawFun(int32_t realHandle, VEXO_DRAW_CALLBACK callback, uint32_t user);
TRELLIS_TWIN(RigisterDrawFun, 3);
TRELLIS_API uint32_t U7_NET_DVR_RigisterDrawFunEx(int32_t realHandle, VEXO_DRAW_CALLBACK_EX callback, uint32_t user);
TRELLIS_TWIN(RigisterDrawFunEx, 3);
TRELLIS_API uint32_t U7_NET_DVR_SetPlayerBufNumber(int32_t realHandle, uint32_t count);
TRELLIS_TWIN(SetPlayerBufNumber, 2);
TRELLIS_API uint32_t U7_NET_DVR_ThrowBFrame(int32_t realHandle, uint32_t count);
TRELLIS_TWIN(ThrowBFrame, 2);
TRELLIS_API uint32_t U7_NET_DVR_GetPictureSize(int32_t realHandle, int32_t* width, int32_t* height);
TRELLIS_TWIN(GetPictureSize, 3);
TRELLIS_API uint32_t U7_NET_DVR_SetRealPlayDelay(uint32_t first, uint32_t second, uint32_t third);
TRELLIS_TWIN(SetRealPlayDelay, 3);

/* U7_NET_DVR_CapturePicture returns 1 for every stream but never writes a picture, since nothing here decodes video. */
TRELLIS_API uint32_t U7_NET_DVR_CapturePicture(int32_t realHandle, const char* path);
TRELLIS_TWIN(CapturePicture, 2);

TRELLIS_API uint32_t U7_NET_DVR_SetAudioMode(uint32_t mode);
TRELLIS_TWIN(SetAudioMode, 1);
TRELLIS_API uint32_t U7_NET_DVR_OpenSound(int32_t realHandle);
TRELLIS_TWIN(OpenSound, 1);
/* Prints no line on standard output, nor does its twin. */
TRELLIS_API uint32_t U7_NET_DVR_CloseSound(void);
TRELLIS_TWIN(CloseSound, 0);
TRELLIS_API uint32_t U7_NET_DVR_OpenSoundShare(int32_t realHandle);
TRELLIS_TWIN(OpenSoundShare, 1);
TRELLIS_API uint32_t U7_NET_DVR_CloseSoundShare(int32_t realHandle);
TRELLIS_TWIN(CloseSoundShare, 1);
TRELLIS_API uint32_t U7_NET_DVR_Volume(int32_t realHandle, uint16_t volume);
TRELLIS_TWIN(Volume, 2);

/* The player's own colour, from 0 to 10. Setting gives the player's result, 1, whatever the handle: the last error is
 * U7_ERR_PARAMETER for a handle that is no live stream, and U7_ERR_NONE for one that is. A failed get writes -1 to all
 * four. */
TRELLIS_API uint32_t U7_NET_DVR_ClientSetVideoEffect(int32_t realHandle, uint32_t brightness, uint32_t contrast,
                                                     uint32_t saturation, uint32_t hue);
TRELLIS_TWIN(ClientSetVideoEffect, 5);
TRELLIS_API uint32_t U7_NET_DVR_ClientGetVideoEffect(int32_t realHandle, uint32_t* brightness, uint32_t* contrast,
                                                     uint32_t* saturation, uint32_t* hue);
TRELLIS_TWIN(ClientGetVideoEffect, 5);
