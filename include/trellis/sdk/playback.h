/* The recordings on a device: searching, playing back and downloading them. None of these handles outlasts a lost
 * connection. A stop function's handles are gone even when the device could not be told. A device refuses to play back
 * or download a span in which it has no recording: the start then gives -1, with the last error at U7_ERR_OPEN_FILE.
 *
 * A recording's name is "Ch_", its channel counted from 0 in two digits, its begin as YYYYMMDDhhmmss, "_", its end in
 * the same form and ".u7". */
#pragma once

#include "trellis/records/find.h"
#include "trellis/records/playback.h"
#include "trellis/sdk/twin.h"

/* ---- Searching. A device has at most 63 searches. ---- */

TRELLIS_API int32_t U7_NET_DVR_FindFile(int32_t userId, const VEXO_NET_DVR_FINDFILECOND* condition);
TRELLIS_TWIN(FindFile, 2);

/* Starts the first 64 of the searches, or none. */
TRELLIS_API uint32_t U7_NET_DVR_FindFileEx(int32_t userId, VEXO_NET_DVR_FINDFILEREQ* requests, uint32_t count);
TRELLIS_TWIN(FindFileEx, 3);

/* Gives a U7_FIND_* result without asking the device. An unknown handle reads as a finished search, with
 * U7_ERR_PARAMETER. */
TRELLIS_API int32_t U7_NET_DVR_FindNextFile(int32_t findHandle, VEXO_NET_DVR_FINDDATA* recording);
TRELLIS_TWIN(FindNextFile, 2);

/* These two give 1 or 0, but U7_FIND_FINISHED for an unknown handle. */
TRELLIS_API int32_t U7_NET_DVR_FindClose(int32_t findHandle);
TRELLIS_TWIN(FindClose, 1);
TRELLIS_API int32_t U7_NET_DVR_FindCloseEx(const int32_t* findHandles, uint32_t count);
TRELLIS_TWIN(FindCloseEx, 2);

/* ---- Playing back. A device has at most 127 playbacks and downloads together. ---- */

TRELLIS_API int32_t U7_NET_DVR_PlayBackByName(int32_t userId, const char* recordingName, VEXOPLAYRECT window);
TRELLIS_TWIN(PlayBackByName, 3);
TRELLIS_API int32_t U7_NET_DVR_PlayBackByTime(int32_t userId, int32_t channel, const VEXO_NET_DVR_TIME* begin,
                                              const VEXO_NET_DVR_TIME* end, VEXOPLAYRECT window);
TRELLIS_TWIN(PlayBackByTime, 5);

/* Succeeds even when the device refuses some of the requests, whose handles are then -1, with the last error at
 * U7_ERR_OPEN_FILE. */
TRELLIS_API uint32_t U7_NET_DVR_PlayBackByTimeEx(int32_t userId, VEXO_NET_DVR_PLAYBACKREQ* requests, uint32_t count);
TRELLIS_TWIN(PlayBackByTimeEx, 3);

TRELLIS_API uint32_t U7_NET_DVR_StopPlayBack(int32_t playHandle);
TRELLIS_TWIN(StopPlayBack, 1);
/* The handles must be of one device. */
TRELLIS_API uint32_t U7_NET_DVR_StopPlayBackEx(const int32_t* playHandles, uint32_t count);
TRELLIS_TWIN(StopPlayBackEx, 2);

/* `command` is a VEXO_PLAY_COMMAND; any other gives 0 with U7_ERR_PARAMETER, and asks the device nothing. Whether the
 * call waits for the device depends on the device's playback version, and one that the SDK does not know gives
 * U7_ERR_VERSION. */
TRELLIS_API int32_t U7_NET_DVR_PlayBackControl(int32_t playHandle, uint32_t command, const void* input,
                                               uint32_t inputSize, void* output, uint32_t* outputSize);
TRELLIS_TWIN(PlayBackControl, 6);
/* The device is told the speed and the time of the first handle. */
TRELLIS_API int32_t U7_NET_DVR_PlayBackControlEx(VEXO_NET_DVR_PLAYBACKCONTROLREQ* request);
TRELLIS_DECLARE_TWIN(PlayBackControlEx);

/* ---- Playing several channels back over one connection. Only these three functions take such a handle. ---- */

TRELLIS_API int32_t U7_NET_DVR_PlayBackByTime_V3(int32_t userId, const VEXO_NET_DVR_PLAYBACKREQ_V3* requests,
                                                 uint32_t count, VEXO_HISTORY_STREAM_CALLBACK callback, uint32_t user);
TRELLIS_TWIN(PlayBackByTime_V3, 5);
/* Any command is passed on; send only. */
TRELLIS_API uint32_t U7_NET_DVR_PlayBackControl_V3(int32_t playHandle, uint32_t command, const void* input,
                                                   uint32_t inputSize);
TRELLIS_TWIN(PlayBackControl_V3, 4);
TRELLIS_API uint32_t U7_NET_DVR_StopPlayBack_V3(int32_t playHandle);
TRELLIS_TWIN(StopPlayBack_V3, 1);

/* ---- Downloading ----
 *
 * The file is created once the device has accepted; one that cannot be gives U7_ERR_CREATE_FILE. A file of that name
 * is replaced only when the download is closed whole, and stays as it was otherwise, unless it is written where it is
 * as a live stream's file can be (see U7_NET_DVR_SaveRealData). A disk that does not take all of it gives position
 * 200 with U7_ERR_WRITE_FILE, and a new file that took nothing is removed. The key frame that takes a file to its
 * size limit ends it and also begins the next, which so plays from its first frame on.
 * "clip.avi" is followed by "clip1.avi", "clip2.avi" and so on, and a name without its type's extension by "clip_1".
 * A number whose name is taken is passed over, so that these never replace a file. A download keeps its handle until
 * it is stopped. */

/* The type is AVI for a file name that contains ".avi", H.264 for ".h264" and otherwise raw; the limit is 1024 MiB. */
TRELLIS_API int32_t U7_NET_DVR_GetFileByName(int32_t userId, const char* recordingName, const char* path);
TRELLIS_TWIN(GetFileByName, 3);
TRELLIS_API int32_t U7_NET_DVR_GetFileByTime(int32_t userId, int32_t channel, const VEXO_NET_DVR_TIME* begin,
                                             const VEXO_NET_DVR_TIME* end, const char* path);
TRELLIS_TWIN(GetFileByTime, 5);

/* Always raw. Without a path the data goes to the callbacks only. */
TRELLIS_API int32_t U7_NET_DVR_GetFileByNameV2(int32_t userId, const char* recordingName, const char* path);
TRELLIS_TWIN(GetFileByNameV2, 3);
TRELLIS_API int32_t U7_NET_DVR_GetFileByTimeV2(int32_t userId, int32_t channel, const VEXO_NET_DVR_TIME* begin,
                                               const VEXO_NET_DVR_TIME* end, const char* path);
TRELLIS_TWIN(GetFileByTimeV2, 5);

/* `saveType` is a VEXO_SAVE_TYPE; any other value means raw. */
TRELLIS_API int32_t U7_NET_DVR_GetFileByNameV3(int32_t userId, const char* recordingName, const char* path,
                                               uint32_t saveType, uint32_t limitMiB);
TRELLIS_TWIN(GetFileByNameV3, 5);
TRELLIS_API int32_t U7_NET_DVR_GetFileByTimeV3(int32_t userId, int32_t channel, const VEXO_NET_DVR_TIME* begin,
                                               const VEXO_NET_DVR_TIME* end, const char* path, uint32_t saveType,
                                               uint32_t limitMiB);
TRELLIS_TWIN(GetFileByTimeV3, 7);

TRELLIS_API uint32_t U7_NET_DVR_StopGetFile(int32_t downloadHandle);
TRELLIS_TWIN(StopGetFile, 1);

/* ---- For a playback or a download ---- */

/* These two are the same. The position is 100 once the device has closed the connection or, unless paused, has sent
 * nothing for five seconds. A playback also reads 100 in its last second; a download stays at 99 there, so that it can
 * be stopped at 100 without loss. Its files are finished by then, an AVI file's index included; a playback's AVI copy
 * has its index only once the saving or the playback is stopped.
 *
 * The position is VEXO_POSITION_ERROR for an unknown handle, for a data connection that could not be made
 * (U7_ERR_CONNECT), broke off (U7_ERR_RECEIVE) or is silent in the middle of a frame (U7_ERR_TIMEOUT), and for a
 * download that could not be written (U7_ERR_WRITE_FILE). */
TRELLIS_API int32_t U7_NET_DVR_GetPlayBackPos(int32_t playHandle);
TRELLIS_TWIN(GetPlayBackPos, 1);
TRELLIS_API int32_t U7_NET_DVR_GetDownloadPos(int32_t downloadHandle);
TRELLIS_TWIN(GetDownloadPos, 1);

/* In bytes, or -1. The device is asked only once, even when that fails. */
TRELLIS_API int32_t U7_NET_DVR_GetFileSize(int32_t playHandle);
TRELLIS_TWIN(GetFileSize, 1);

TRELLIS_API uint32_t U7_NET_DVR_GetPlayBackOsdTime(int32_t playHandle, VEXO_NET_DVR_TIME* time);
TRELLIS_TWIN(GetPlayBackOsdTime, 2);
/* Over the last five seconds; the bit rate is in kbit/s. */
TRELLIS_API uint32_t U7_NET_DVR_GetPlayBackInfo(int32_t playHandle, uint32_t* bitRate, uint32_t* frameRate);
TRELLIS_TWIN(GetPlayBackInfo, 3);

/* Each of the three is called, from the first key frame on. */
TRELLIS_API uint32_t U7_NET_DVR_SetPlayDataCallBack(int32_t playHandle, VEXO_PLAYDATA_CALLBACK callback, uint32_t user);
TRELLIS_TWIN(SetPlayDataCallBack, 3);
TRELLIS_API uint32_t U7_NET_DVR_SetPlayDataCallBackV2(int32_t playHandle, VEXO_PLAYDATA_CALLBACK_V2 callback,
                                                      uint32_t user);
TRELLIS_TWIN(SetPlayDataCallBackV2, 3);
TRELLIS_API uint32_t U7_NET_DVR_SetPlayDataCallBackV3(int32_t playHandle, VEXO_PLAYDATA_CALLBACK_V3 callback,
                                                      uint32_t user);
TRELLIS_TWIN(SetPlayDataCallBackV3, 3);

/* Saves a playback from its next key frame on, in files like a download's. A file name that contains none of ".avi",
 * ".h264", ".u7" and ".mp4" (which is raw too) keeps the type that was used last. A file that cannot be created, an
 * empty name among them, gives U7_ERR_CREATE_FILE, and a download's handle U7_ERR_PARAMETER. A file of that name is
 * replaced as a download's is. The stop fails with U7_ERR_WRITE_FILE when the disk did not take all of the files. Both
 * wait for a request in progress on the device. */
TRELLIS_API uint32_t U7_NET_DVR_PlayBackSaveData(int32_t playHandle, const char* path);
TRELLIS_TWIN(PlayBackSaveData, 2);
TRELLIS_API uint32_t U7_NET_DVR_StopPlayBackSave(int32_t playHandle);
TRELLIS_TWIN(StopPlayBackSave, 1);

/* U7_NET_DVR_PlayBackCaptureFile returns 1 for every playback but never writes a picture, since nothing here decodes
 * video. */
TRELLIS_API uint32_t U7_NET_DVR_PlayBackCaptureFile(int32_t playHandle, const char* path);
TRELLIS_TWIN(PlayBackCaptureFile, 2);
/* These go to the player. */
TRELLIS_API uint32_t U7_NET_DVR_StartPlayBackZoom(int32_t playHandle, int32_t x, int32_t y, int32_t width,
                                                  int32_t height);
TRELLIS_TWIN(StartPlayBackZoom, 5);
TRELLIS_API uint32_t U7_NET_DVR_StopPlayBackZoom(int32_t playHandle);
TRELLIS_TWIN(StopPlayBackZoom, 1);
/* The player's port; -1 without a window. */
TRELLIS_API int32_t U7_NET_DVR_GetPlayBackPlayerIndex(int32_t playHandle);
TRELLIS_TWIN(GetPlayBackPlayerIndex, 1);
