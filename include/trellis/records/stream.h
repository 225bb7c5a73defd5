/* Live streams: starting them, and the requests that act on a running picture. */
#pragma once

#include "trellis/types.h"

enum { VEXO_MAX_STREAM_REQUESTS = 256 };

/* Where a stream is shown. A window without width or height is none. */
typedef struct VEXOPLAYRECT {
    int32_t iX;
    int32_t iY;
    int32_t iWidth;
    int32_t iHeight;
} VEXOPLAYRECT;
TRELLIS_ASSERT_SIZE(VEXOPLAYRECT, 16);

/* What a data callback of a live stream or a playback is given. A frame begins with its 36-byte header. */
typedef enum VEXO_DATA_TYPE {
    VEXO_DATA_FILE_HEADER = 1, /* the 28 bytes that a ".u7" file begins with; they come before the first key frame */
    VEXO_DATA_VIDEO = 2,
    VEXO_DATA_AUDIO = 3,
    VEXO_DATA_STANDARD_VIDEO = 4, /* these two without the frame's header */
    VEXO_DATA_STANDARD_AUDIO = 5,
    VEXO_DATA_PRIVATE = 6 /* a frame of type 11, as the device sent it */
} VEXO_DATA_TYPE;

enum { VEXO_FRAME_TYPE_FILE_HEADER = 14 };

/* What some data callbacks are told beside the data. */
typedef struct VEXO_NET_DVR_REALSTREAMINFO {
    uint32_t dwBitRate; /* kbit/s */
    uint32_t dwFrameRate;
    uint32_t dwFrameType;
    uint32_t dwTimeMs;     /* the low 32 bits of the frame's time */
    uint32_t dwStreamWord; /* the last word of the frame's header */
    uint16_t wWidth;       /* 0 unless the frame is video */
    uint16_t wHeight;
    uint32_t dwRes[16];
} VEXO_NET_DVR_REALSTREAMINFO;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_REALSTREAMINFO, 88);

/* Receives a live stream's data, on the thread that serves the stream. */
typedef void (*VEXO_REALDATA_CALLBACK)(int32_t iRealHandle, uint32_t dwDataType, uint8_t* pBuffer, uint32_t dwSize,
                                       void* pUser);

typedef void (*VEXO_REALDATA_CALLBACK_V2)(int32_t iRealHandle, uint32_t dwDataType, uint8_t* pBuffer, uint32_t dwSize,
                                          VEXO_NET_DVR_REALSTREAMINFO* pInfo, void* pUser);

/* Who deals with the frames of live streams. Any other value counts as the first. */
typedef enum VEXO_PROCESS_MODEL {
    /* They are played, saved and given to all callbacks; a buffer lasts until its callback returns. */
    VEXO_PROCESS_BY_SDK = 0,
    /* Whole video and audio frames go to the first kind of callback alone, which OWNS each buffer and gives it back
     * with vexo_free (trellis/allocation.h). */
    VEXO_PROCESS_BY_HOST = 1
} VEXO_PROCESS_MODEL;

typedef enum VEXO_FILE_TYPE { VEXO_FILE_TYPE_RAW = 0, VEXO_FILE_TYPE_AVI = 1 } VEXO_FILE_TYPE;

/* For drawing over a picture that the player shows. The user word has 32 bits and cannot hold a pointer. */
typedef struct VEXODC VEXODC;
typedef void (*VEXO_DRAW_CALLBACK)(int32_t iRealHandle, VEXODC* pDC, int32_t iUser);
typedef void (*VEXO_DRAW_CALLBACK_EX)(int32_t iRealHandle, VEXODC* pDC, uint32_t dwFrameWidth, uint32_t dwFrameHeight,
                                      int32_t iUser);

/* One live stream to start. It holds pointers, so its size follows the machine. */
typedef struct VEXO_NET_DVR_STREAMREQ {
    int32_t iChannel;
    /* Top nibble: 0 for the main stream, 8 for the sub stream or 4, each plus 1 for a preview, which has no player.
     * Low bits: the transport. Only 0, TCP, is received. */
    uint32_t dwLinkMode;
    VEXOPLAYRECT struPlayWnd;
    const char* pszMultiCastIP; /* IPv4 text, or null */
    VEXO_REALDATA_CALLBACK fnRealData;
    void* pUser;
    int32_t bBlocked;
    int32_t iRealHandle; /* out: the real-play handle, or -1 */
} VEXO_NET_DVR_STREAMREQ;

/* The first four members of VEXO_NET_DVR_STREAMREQ. */
typedef struct VEXO_NET_DVR_REALPLAYREQ {
    int32_t iChannel;
    uint32_t dwLinkMode;
    VEXOPLAYRECT struPlayWnd;
    const char* pszMultiCastIP;
} VEXO_NET_DVR_REALPLAYREQ;

typedef struct VEXO_NET_DVR_SWITCH_REALPLAY_PARAM {
    int32_t iRealHandle;
    uint32_t dwRes[4];
} VEXO_NET_DVR_SWITCH_REALPLAY_PARAM;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_SWITCH_REALPLAY_PARAM, 20);

/* A text laid over one channel's picture. */
typedef struct VEXO_NET_DVR_OSDCFG_V2 {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwEnable;
    uint16_t wX;
    uint16_t wY;
    char szText[1]; /* zero-terminated; the caller allocates the record long enough to hold it */
} VEXO_NET_DVR_OSDCFG_V2;
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_OSDCFG_V2, szText, 16);

typedef struct VEXO_NET_DVR_COLOR_V2 {
    int32_t iBrightness;
    int32_t iContrast;
    int32_t iSaturation;
    int32_t iHue;
} VEXO_NET_DVR_COLOR_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_COLOR_V2, 16);

/* A snapshot to take, in the device's codes. */
typedef struct VEXO_NET_DVR_JPEGPARA {
    uint16_t wPicSize;
    uint16_t wPicQuality;
} VEXO_NET_DVR_JPEGPARA;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_JPEGPARA, 4);

/* One mode of the device's VGA output. */
typedef struct VEXO_NET_DVR_VGAPARAM {
    uint16_t wWidth;
    uint16_t wHeight;
    uint16_t wFrequency; /* Hz */
    uint16_t wRes;
} VEXO_NET_DVR_VGAPARAM;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_VGAPARAM, 8);

/* The device's RTSP server. */
typedef struct VEXO_NET_DVR_RTSPCFG {
    uint32_t dwSize;
    uint16_t wPort;
    uint8_t byEnable;
    uint8_t byRes[53];
} VEXO_NET_DVR_RTSPCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_RTSPCFG, 60);

enum { VEXO_ENABLE_AUDIO_ENTRIES = 256, VEXO_ENABLE_AUDIO_UNUSED = 3 };

/* One audio switch; the values are the device's. */
typedef struct ENABLE_AUDIO_PARAM {
    int32_t iValue[3];
    int32_t iState; /* VEXO_ENABLE_AUDIO_UNUSED leaves the entry out of the request */
} ENABLE_AUDIO_PARAM;
TRELLIS_ASSERT_SIZE(ENABLE_AUDIO_PARAM, 16);
