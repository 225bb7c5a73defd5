/* The player layer. Trellis holds no decoder, so these functions DO NOTHING: none reads an argument or writes an
 * output, and each returns the value given here. The first argument, where there is one, is a player port. */
#pragma once

#include "trellis/records/stream.h"
#include "trellis/types.h"

typedef VEXOPLAYRECT U7_PLAY_HWND;
typedef struct U7_PLAY_RECT U7_PLAY_RECT;
typedef struct U7_PLAY_DC U7_PLAY_DC;
typedef struct U7_FRAME_POS U7_FRAME_POS;
typedef struct U7_FRAME_INFO U7_FRAME_INFO;

typedef void (*U7_PLAY_CALLBACK)(void);
typedef void (*U7_PLAY_DISPLAY_CALLBACK)(long port, char* picture, long, long, long, long, long, long);

/* The library defines this to generate the functions themselves. */
#ifndef TRELLIS_PLAYER
#define TRELLIS_PLAYER(result, type, name, parameters) TRELLIS_API type name parameters
#endif

/* clang-format off */
/* These report success. */
TRELLIS_PLAYER(1, int, U7_MP4Play_InitDDraw, (U7_PLAY_HWND));
TRELLIS_PLAYER(1, int, U7_MP4Play_RealeseDDraw, (void));
TRELLIS_PLAYER(1, int, U7_MP4Play_Play, (int, U7_PLAY_HWND));
TRELLIS_PLAYER(1, int, U7_MP4Play_Stop, (int));
TRELLIS_PLAYER(1, int, U7_MP4Play_Pause, (int, unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_Fast, (int));
TRELLIS_PLAYER(1, int, U7_MP4Play_Slow, (int));
TRELLIS_PLAYER(1, int, U7_MP4Play_OneByOne, (int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetFileEndMsg, (int, U7_PLAY_HWND, unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetVolume, (int, unsigned short));
TRELLIS_PLAYER(1, int, U7_MP4Play_StopSound, (void));
TRELLIS_PLAYER(1, int, U7_MP4Play_PlaySound, (int));
TRELLIS_PLAYER(1, int, U7_MP4Play_OpenStream, (int, unsigned char*, unsigned int, unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_InputData, (int, unsigned char*, unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_InputDataEx, (int, unsigned char*, unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_CloseStream, (int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetPlayPos, (int, float));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetOverlayMode, (int, int, unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_OneByOneBack, (int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetCurrentFrameNum, (int, unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetDisplayCallBack, (int, U7_PLAY_DISPLAY_CALLBACK));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetFileRefCallBack, (int, U7_PLAY_CALLBACK, unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_RefreshPlay, (int));
TRELLIS_PLAYER(1, int, U7_MP4Play_LocalZoom, (int, int, int, int, int, int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetDecCallBack, (int, U7_PLAY_CALLBACK));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetDecCallBackEx, (int, U7_PLAY_CALLBACK));
TRELLIS_PLAYER(1, int, U7_MP4Play_ResetSourceBuffer, (int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetSourceBufCallBack, (int, unsigned int, U7_PLAY_CALLBACK, unsigned int, void*));
TRELLIS_PLAYER(1, int, U7_MP4Play_ResetSourceBufFlag, (int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetStreamOpenMode, (int, unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetPlayedTimeEx, (int, unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetDisplayBuf, (int, unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_ThrowBFrameNum, (int, unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_PlaySoundShare, (int));
TRELLIS_PLAYER(1, int, U7_MP4Play_StopSoundShare, (int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetPicQuality, (int, int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetPlaySpeed, (int, int));
TRELLIS_PLAYER(1, int, U7_MP4Play_RigisterDrawFun, (int, U7_PLAY_CALLBACK, int));
TRELLIS_PLAYER(1, int, U7_MP4Play_RigisterDrawFunEx, (int, U7_PLAY_CALLBACK, int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetDisplayRegion, (int, unsigned int, U7_PLAY_RECT*, U7_PLAY_HWND, int));
TRELLIS_PLAYER(1, int, U7_MP4Play_FastBack, (int, U7_PLAY_HWND, int, U7_PLAY_CALLBACK));
TRELLIS_PLAYER(1, int, U7_MP4Play_OpenStreamEx, (int, unsigned char*, unsigned int, unsigned int, long));
TRELLIS_PLAYER(1, int, U7_MP4Play_Refresh, (int));
TRELLIS_PLAYER(1, int, U7_MP4Play_StartRecord, (int, const char*));
TRELLIS_PLAYER(1, int, U7_MP4Play_StopRecord, (int));
TRELLIS_PLAYER(1, int, U7_MP4Play_StopVideoAnalysis, (int, unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetPlayerBufNumber, (int, unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetAudioMode, (unsigned int));
TRELLIS_PLAYER(1, int, U7_MP4Play_SetColor, (int, unsigned int, int, int, int, int));
TRELLIS_PLAYER(1, int, U7_MP4Play_GetColor, (int, unsigned int, int*, int*, int*, int*));

/* These report failure, or nothing to count. */
TRELLIS_PLAYER(0, int, U7_MP4Play_OpenFile, (int, char*));
TRELLIS_PLAYER(0, int, U7_MP4Play_CloseFile, (int));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetCaps, (void));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetFileTime, (int));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetPlayedTimeEx, (int));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetCurrentFrameNum, (int));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetOverlayMode, (int));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetColorKey, (int));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetVolume, (int));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetPictureQuality, (int, int*));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetKeyFramePos, (int, unsigned int, unsigned int, U7_FRAME_POS*));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetNextKeyFramePos, (int, unsigned int, unsigned int, U7_FRAME_POS*));
TRELLIS_PLAYER(0, int, U7_MP4Play_ConvertToBmpFile, (char*, long, long, long, long, long, char*));
TRELLIS_PLAYER(0, int, U7_MP4Play_ConvertToBmpFileEx, (char*, long, long, long, long, long, long, char*));
TRELLIS_PLAYER(0, int, U7_MP4Play_ChangeContrast, (int, int));
TRELLIS_PLAYER(0, int, U7_MP4Play_ChangeBright, (int, int));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetLastError, (int));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetPictureSize, (int, int*, int*));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetFileHeadLength, (void));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetPlayedTime, (int));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetSourceBufferRemain, (int));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetDisplayBuf, (int));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetCurrentFrameRate, (int));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetFileTotalFrames, (int));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetKeyFramePosEx, (int, unsigned int, unsigned int, U7_PLAY_RECT*, U7_FRAME_POS*));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetPlaySpeed, (int, long*));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetSysHead, (int, unsigned char*, int*));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetPlayedOSDTime, (int));
TRELLIS_PLAYER(0, int, U7_MP4Play_PlaySoundEX, (void));
TRELLIS_PLAYER(0, int, U7_MP4Play_StopSoundEX, (void));
TRELLIS_PLAYER(0, int, U7_MP4Play_InputAudioEX, (unsigned char*, int, int));
TRELLIS_PLAYER(0, int, U7_MP4Play_SetVolumeEX, (unsigned short));
TRELLIS_PLAYER(0, int, U7_MP4Play_GetVolumeEX, (void));
TRELLIS_PLAYER(0, int, U7_MP4Play_SetRealPlayDelay, (unsigned int, unsigned int, unsigned int));

/* The rest. */
TRELLIS_PLAYER(0.0F, float, U7_MP4Play_GetPlayPos, (int));
TRELLIS_PLAYER(2, int, U7_MP4Play_GetStreamOpenMode, (int));
TRELLIS_PLAYER(0x20110819, int, U7_MP4Play_GetSdkVersion, (void));
TRELLIS_PLAYER(-1, int, U7_MP4Play_GetFreePort, (void));
TRELLIS_PLAYER((void)0, void, U7_MP4Play_AutoSync, (int));
TRELLIS_PLAYER((void)0, void, U7_MP4Play_SetDecoderMode, (int));
/* clang-format on */
