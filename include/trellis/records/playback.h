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
