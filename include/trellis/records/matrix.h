/* Matrix decoders: where their channels take streams from, what their outputs show, and their state.
 * The codes in these records are those of the device and are carried unchanged, as are most reserved bytes. */
#pragma once

#include "trellis/types.h"

enum {
    VEXO_MATRIX_MAX_CHANNELS = 64,
    VEXO_MATRIX_MAX_LOOP_SOURCES = 64,
    VEXO_MATRIX_MAX_WINDOWS = 16,
    VEXO_MATRIX_MAX_ALARMS = 32,
    VEXO_MATRIX_FILE_NAME_LEN = 128
};

/* A server that relays a source's stream. */
typedef struct VEXO_NET_DVR_MATRIX_MEDIA_SERVER {
    uint8_t byValid;
    uint8_t byRes1[3];
    VEXO_NET_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byTransmitType;
    uint8_t byRes2[69];
} VEXO_NET_DVR_MATRIX_MEDIA_SERVER;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MATRIX_MEDIA_SERVER, 220);

/* The channel of another device that a stream comes from. */
typedef struct VEXO_NET_DVR_MATRIX_DEVICE_CHANNEL {
    VEXO_NET_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byChannel;
    uint8_t byTransProtocol;
    uint8_t byTransMode;
    uint8_t byFactoryType;
    uint8_t byRes[70];
    char szUserName[VEXO_NAME_LEN];
    char szPassword[VEXO_PASSWD_LEN];
} VEXO_NET_DVR_MATRIX_DEVICE_CHANNEL;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MATRIX_DEVICE_CHANNEL, 268);

/* The source of a dynamic decoding. */
typedef struct VEXO_NET_DVR_PU_STREAM_CFG {
    uint32_t dwSize;
    VEXO_NET_DVR_MATRIX_MEDIA_SERVER struServer;
    VEXO_NET_DVR_MATRIX_DEVICE_CHANNEL struDevice;
} VEXO_NET_DVR_PU_STREAM_CFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_PU_STREAM_CFG, 492);

typedef struct VEXO_NET_DVR_MATRIX_LOOP_SOURCE {
    uint32_t dwEnable;
    VEXO_NET_DVR_MATRIX_MEDIA_SERVER struServer;
    VEXO_NET_DVR_MATRIX_DEVICE_CHANNEL struDevice;
} VEXO_NET_DVR_MATRIX_LOOP_SOURCE;

/* The sources that a decoder channel cycles through. */
typedef struct VEXO_NET_DVR_MATRIX_LOOP_DECINFO {
    uint32_t dwSize;
    uint32_t dwPoolTime;
    VEXO_NET_DVR_MATRIX_LOOP_SOURCE struSource[VEXO_MATRIX_MAX_LOOP_SOURCES];
    uint8_t byRes[16];
} VEXO_NET_DVR_MATRIX_LOOP_DECINFO;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MATRIX_LOOP_DECINFO, 31512);

/* How a stream that the client pushes reaches the decoder. */
typedef struct VEXO_NET_DVR_MATRIX_PASSIVEMODE {
    uint16_t wProtocol;
    uint16_t wPort;
    VEXO_NET_DVR_IPADDR struAddress;
    uint8_t byStreamType;
    uint8_t byRes[7];
} VEXO_NET_DVR_MATRIX_PASSIVEMODE;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MATRIX_PASSIVEMODE, 156);

typedef struct VEXO_NET_DVR_PASSIVEDECODE_CONTROL {
    uint32_t dwSize;
    uint32_t dwCommand;
    uint32_t dwParameter;
} VEXO_NET_DVR_PASSIVEDECODE_CONTROL;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_PASSIVEDECODE_CONTROL, 12);

/* What a decoder channel is doing. */
typedef struct VEXO_NET_DVR_MATRIX_DEC_CHAN_INFO {
    uint32_t dwSize;
    VEXO_NET_DVR_MATRIX_MEDIA_SERVER struServer;
    VEXO_NET_DVR_MATRIX_DEVICE_CHANNEL struDevice;
    uint32_t dwDecStatus;
    VEXO_NET_DVR_TIME struBeginTime;
    VEXO_NET_DVR_TIME struEndTime;
    char szFileName[VEXO_MATRIX_FILE_NAME_LEN];
    uint32_t dwStreamMode;
    VEXO_NET_DVR_MATRIX_PASSIVEMODE struPassive;
    uint8_t byRes[32];
} VEXO_NET_DVR_MATRIX_DEC_CHAN_INFO;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MATRIX_DEC_CHAN_INFO, 864);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_MATRIX_DEC_CHAN_INFO, struPassive, 676);

typedef struct VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL {
    uint32_t dwSize;
    uint8_t byScaleStatus;
    uint8_t byRes[67];
} VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL, 72);

typedef struct VEXO_NET_DVR_MATRIX_DEC_CHAN_STATUS {
    uint32_t dwSize;
    uint32_t dwIsLinked;
    uint32_t dwStreamCpRate;
    uint8_t byRes[64];
} VEXO_NET_DVR_MATRIX_DEC_CHAN_STATUS;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MATRIX_DEC_CHAN_STATUS, 76);

/* A recording of another device for a decoder channel to play back. */
typedef struct VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY {
    uint32_t dwSize;
    char szIPv4[VEXO_IPV4_LEN];
    uint16_t wPort;
    uint8_t byChannel;
    uint8_t byRes;
    char szUserName[VEXO_NAME_LEN];
    char szPassword[VEXO_PASSWD_LEN];
    uint32_t dwMode;
    VEXO_NET_DVR_TIME struBeginTime;
    VEXO_NET_DVR_TIME struEndTime;
    char szFileName[VEXO_MATRIX_FILE_NAME_LEN];
} VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY, 252);

typedef struct VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY_STATUS {
    uint32_t dwSize;
    uint32_t dwFileLength;
    uint32_t dwFilePosition;
    uint32_t dwDuration;
    uint32_t dwPlayTime;
    uint32_t dwIFrames;
    uint32_t dwDataType;
    uint8_t byRes[72];
} VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY_STATUS;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY_STATUS, 100);

/* One display output. */
typedef struct VEXO_NET_DVR_VGA_DISP_CHAN_CFG {
    uint32_t dwSize;
    uint8_t byAudio;
    uint8_t byAudioWindow; /* the window whose sound plays */
    uint8_t byVgaResolution;
    uint8_t byVideoFormat;
    uint32_t dwWindowMode;                          /* how the screen is split */
    uint8_t byJoinDecChan[VEXO_MATRIX_MAX_WINDOWS]; /* the decoder channel in each window */
    uint8_t byEnlargeStatus;
    uint8_t byEnlargedWindow;
    uint8_t byJoinDecoderId[VEXO_MATRIX_MAX_WINDOWS]; /* the decoder in each window */
    uint8_t byRes[2];
} VEXO_NET_DVR_VGA_DISP_CHAN_CFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_VGA_DISP_CHAN_CFG, 48);

/* Where and how a logo is shown. */
typedef struct VEXO_NET_DVR_DISP_LOGOCFG {
    uint32_t dwX;
    uint32_t dwY;
    uint8_t byRes1[8];
    uint8_t byFlash;
    uint8_t byTranslucent;
    uint8_t byRes2[6];
    uint32_t dwLogoSize; /* bytes of the image */
} VEXO_NET_DVR_DISP_LOGOCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_DISP_LOGOCFG, 28);

typedef struct VEXO_NET_DVR_MATRIX_TTY {
    uint8_t byBaudRate;
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byFlowControl;
    uint8_t byRes[3];
} VEXO_NET_DVR_MATRIX_TTY;

/* A serial port of the decoder joined to one of another device. */
typedef struct VEXO_NET_DVR_MATRIX_TRAN_CHANNEL {
    uint8_t byEnable;
    uint8_t byLocalSerial;
    uint8_t byRemoteSerial;
    uint8_t byRes1;
    VEXO_NET_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byEstablished;
    uint8_t byRes2;
    VEXO_NET_DVR_MATRIX_TTY struTty;
    char szUserName[VEXO_NAME_LEN];
    char szPassword[VEXO_PASSWD_LEN];
    uint8_t byRes3[16];
} VEXO_NET_DVR_MATRIX_TRAN_CHANNEL;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MATRIX_TRAN_CHANNEL, 224);

typedef struct VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG {
    uint32_t dwSize;
    uint8_t byDualChannel232;
    uint8_t byDualChannel485;
    uint8_t byRes[2];
    VEXO_NET_DVR_MATRIX_TRAN_CHANNEL struChannel[VEXO_MATRIX_MAX_CHANNELS];
} VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG, 14344);

typedef struct VEXO_NET_DVR_MATRIX_DECODER_STATE {
    uint8_t byDecodeStatus;
    uint8_t byStreamType;
    uint8_t byPacketType;
    uint8_t byRecvBufUsage;
    uint8_t byDecBufUsage;
    uint8_t byVideoFps;
    uint8_t byAudioFps;
    uint8_t byCpuLoad;
    uint8_t byRes1[4];
    uint32_t dwDecodedVideo;
    uint32_t dwDecodedAudio;
    uint16_t wImageWidth;
    uint16_t wImageHeight;
    uint8_t byVideoFormat;
    uint8_t byRes2[27];
} VEXO_NET_DVR_MATRIX_DECODER_STATE;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MATRIX_DECODER_STATE, 52);

typedef struct VEXO_NET_DVR_MATRIX_DISPLAY_STATE {
    uint8_t byDispStatus;
    uint8_t byIsVga;
    uint8_t byVideoFormat;
    uint8_t byWindowMode;
    uint8_t byJoinDecChan[VEXO_MATRIX_MAX_WINDOWS];
    uint8_t byFps[VEXO_MATRIX_MAX_WINDOWS];
    uint8_t byRes[32];
} VEXO_NET_DVR_MATRIX_DISPLAY_STATE;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_MATRIX_DISPLAY_STATE, 68);

typedef struct VEXO_NET_DVR_DECODER_WORK_STATUS {
    uint32_t dwSize;
    VEXO_NET_DVR_MATRIX_DECODER_STATE struDecoder[VEXO_MATRIX_MAX_CHANNELS];
    VEXO_NET_DVR_MATRIX_DISPLAY_STATE struDisplay[VEXO_MATRIX_MAX_CHANNELS];
    uint8_t byAlarmIn[VEXO_MATRIX_MAX_ALARMS];
    uint8_t byAlarmOut[VEXO_MATRIX_MAX_ALARMS];
    uint8_t byAudioIn;
    uint8_t byRes[127];
} VEXO_NET_DVR_DECODER_WORK_STATUS;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_DECODER_WORK_STATUS, 7876);

/* Describes one frame that the client pushes on the passive data stream. */
typedef struct VEXO_NET_DVR_H264STREAM_PARAM {
    uint8_t byEncoding;
    uint8_t byRes[3];
    int32_t iFrameType; /* 8 is audio, which has no width and height */
    uint32_t dwSequence;
    uint32_t dwSeconds;
    uint32_t dwMicroseconds;
    uint32_t dwStreamWord; /* the device's own; carried unchanged */
    uint16_t wWidth;
    uint16_t wHeight;
} VEXO_NET_DVR_H264STREAM_PARAM;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_H264STREAM_PARAM, 28);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_H264STREAM_PARAM, wWidth, 24);
