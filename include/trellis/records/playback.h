/* Recordings on the device: searching, playing back and downloading them. */
#pragma once

#include "trellis/records/stream.h"
#include "trellis/types.h"

enum { VEXO_MAX_FIND_REQUESTS = 64, VEXO_CARD_SERIAL_LEN = 32 };

/* Which recordings to find. */
typedef struct VEXO_NET_DVR_FINDFILECOND {
    int32_t iChannel;
    int32_t iFileType;
    int32_t iLocked;
    int32_t iCardNumber;
    char szCardSerial[VEXO_CARD_SERIAL_LEN];
    VEXO_NET_DVR_TIME struBeginTime;
    VEXO_NET_DVR_TIME struEndTime;
} VEXO_NET_DVR_FINDFILECOND;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_FINDFILECOND, 96);

/* One search to start. */
typedef struct VEXO_NET_DVR_FINDFILEREQ {
    VEXO_NET_DVR_FINDFILECOND struCond;
    int32_t iFindHandle; /* out: the find-file handle */
} VEXO_NET_DVR_FINDFILEREQ;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_FINDFILEREQ, 100);

/* One recording that was found, exactly as the device describes it. */
typedef struct VEXO_NET_DVR_FINDDATA {
    uint8_t byData[188];
} VEXO_NET_DVR_FINDDATA;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_FINDDATA, 188);

/* One channel to play back in a session of its own. */
typedef struct VEXO_NET_DVR_PLAYBACKREQ {
    int32_t iChannel;
    VEXO_NET_DVR_TIME struBeginTime;
    VEXO_NET_DVR_TIME struEndTime;
    VEXOPLAYRECT struPlayWnd;
    int32_t iPlayHandle; /* out: the playback handle, or -1 */
} VEXO_NET_DVR_PLAYBACKREQ;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_PLAYBACKREQ, 72);

/* One of the channels that a single session plays back together. */
typedef struct VEXO_NET_DVR_PLAYBACKREQ_V3 {
    int32_t iChannel;
    VEXO_NET_DVR_TIME struBeginTime;
    VEXO_NET_DVR_TIME struEndTime;
} VEXO_NET_DVR_PLAYBACKREQ_V3;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_PLAYBACKREQ_V3, 52);

/* One channel to download. It holds a pointer, so its size follows the machine. */
typedef struct VEXO_NET_DVR_FILEDOWNLOADREQ {
    int32_t iChannel;
    VEXO_NET_DVR_TIME struBeginTime;
    VEXO_NET_DVR_TIME struEndTime;
    const char* pszSavedFileName;
    int32_t iFileHandle; /* out: the download handle, or -1 */
} VEXO_NET_DVR_FILEDOWNLOADREQ;

/* What a download is saved as. */
typedef enum VEXO_SAVE_TYPE {
    VEXO_SAVE_H264 = 2, /* the data of the video frames alone */
    VEXO_SAVE_AVI = 3,
    VEXO_SAVE_RAW = 4 /* a ".u7" file: the stream-file header, then the frames as they came */
} VEXO_SAVE_TYPE;

/* A position is a percentage, or this. */
enum { VEXO_POSITION_ERROR = 200 };

typedef VEXO_NET_DVR_REALSTREAMINFO VEXO_NET_DVR_PLAYBACKINFO;

/* These receive the data of a playback or a download: `dwDataType` is a VEXO_DATA_TYPE up to VEXO_DATA_AUDIO. One
 * thread serves all of a device's playbacks. The user word has 32 bits and cannot hold a pointer. */
typedef void (*VEXO_PLAYDATA_CALLBACK)(int32_t iPlayHandle, uint32_t dwDataType, uint8_t* pBuffer, uint32_t dwSize,
                                       uint32_t dwUser);
typedef void (*VEXO_PLAYDATA_CALLBACK_V2)(int32_t iPlayHandle, uint32_t dwDataType, uint8_t* pBuffer, uint32_t dwSize,
                                          uint32_t dwBitRate, uint32_t dwFrameRate, uint32_t dwStreamWord,
                                          uint32_t dwUser);
typedef void (*VEXO_PLAYDATA_CALLBACK_V3)(int32_t iPlayHandle, uint32_t dwDataType, uint8_t* pBuffer, uint32_t dwSize,
                                          VEXO_NET_DVR_PLAYBACKINFO* pInfo, uint32_t dwUser);

/* The same for a playback of several channels, on a thread of its own. `dwTag` is the device's. */
typedef void (*VEXO_HISTORY_STREAM_CALLBACK)(int32_t iPlayHandle, uint32_t dwChannel, uint32_t dwTag,
                                             uint32_t dwDataType, uint8_t* pBuffer, uint32_t dwSize, uint32_t dwUser);

/* The commands for a running playback. Inputs and outputs are 32-bit integers unless a comment says otherwise. */
typedef enum VEXO_PLAY_COMMAND {
    VEXO_PLAY_START = 1,
    VEXO_PLAY_STOP = 2,
    VEXO_PLAY_PAUSE = 3, /* toggles */
    VEXO_PLAY_RESUME = 4,
    VEXO_PLAY_FASTER = 5,
    VEXO_PLAY_SLOWER = 6,
    VEXO_PLAY_NORMAL_SPEED = 7,
    VEXO_PLAY_ONE_FRAME = 8,
    VEXO_PLAY_SOUND_ON = 9,
    VEXO_PLAY_SOUND_OFF = 10,
    VEXO_PLAY_SET_VOLUME = 11,   /* in: 16 bits */
    VEXO_PLAY_SET_PROGRESS = 12, /* only passed on to the device */
    VEXO_PLAY_GET_PROGRESS = 13, /* out: percent */
    VEXO_PLAY_GET_PLAYED_SECONDS = 14,
    VEXO_PLAY_GET_FRAME_NUMBER = 15,
    VEXO_PLAY_GET_TOTAL_FRAMES = 16,
    VEXO_PLAY_GET_TOTAL_SECONDS = 17,
    VEXO_PLAY_THROW_B_FRAMES = 20, /* in: how many */
    VEXO_PLAY_SET_SPEED = 24,      /* in: -4 to 4 */
    VEXO_PLAY_DEVICE_DEFINED = 25, /* only passed on to the device */
    VEXO_PLAY_SEEK = 26,           /* in: a VEXO_NET_DVR_TIME */
    VEXO_PLAY_GET_SIZE = 27        /* out: bytes of the recording */
} VEXO_PLAY_COMMAND;

/* A command for a running playback. It holds a pointer, so its size follows the machine. */
typedef struct PLAYBACKCONTROL {
    uint32_t dwCommand; /* a VEXO_PLAY_COMMAND */
    const void* pInput; /* a 32-bit integer or a VEXO_NET_DVR_TIME, by the command; may be null */
    uint32_t dwInputSize;
} PLAYBACKCONTROL;

/* Where the answer to a query goes: a 32-bit integer, and its size. Nothing is written unless both are given. */
typedef struct VEXO_NET_DVR_PLAYBACKOUTPARAM {
    void* pOutput;
    uint32_t* pdwOutputSize;
} VEXO_NET_DVR_PLAYBACKOUTPARAM;

enum { VEXO_MAX_CONTROLLED_PLAYBACKS = 16 };

/* A command for several playbacks of one device. It holds pointers, so its size follows the machine. */
typedef struct VEXO_NET_DVR_PLAYBACKCONTROLREQ {
    uint32_t dwCount;
    int32_t iPlayHandle[VEXO_MAX_CONTROLLED_PLAYBACKS];
    uint32_t dwCommand; /* a VEXO_PLAY_COMMAND */
    uint32_t dwInputSize;
    const void* pInput;
    VEXO_NET_DVR_PLAYBACKOUTPARAM struOutput[VEXO_MAX_CONTROLLED_PLAYBACKS];
} VEXO_NET_DVR_PLAYBACKCONTROLREQ;
