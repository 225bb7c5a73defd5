/* How a channel is encoded, when it is recorded, and the serial port that steers its camera. */
#pragma once

#include "trellis/types.h"

enum { VEXO_MAX_PTZ_POINTS = 256 /* presets, cruises or tracks of one camera */ };

enum VEXO_BITRATE_TYPE { VEXO_BITRATE_VARIABLE = 0, VEXO_BITRATE_CONSTANT = 1 };

/* In dwVideoBitrate: the other bits hold a rate in kbit/s, not a value of the channel's ability list. */
#define VEXO_BITRATE_CUSTOM 0x80000000u

/* What sets a recording off. */
enum VEXO_RECORD_TYPE {
    VEXO_RECORD_SCHEDULE = 0,
    VEXO_RECORD_MOTION = 1,
    VEXO_RECORD_ALARM = 2,
    VEXO_RECORD_MOTION_OR_ALARM = 3,
    VEXO_RECORD_MOTION_AND_ALARM = 4
};

/* One stream. Stream type, resolution, bit rate and frame rate are values of the channel's encoding ability list. */
typedef struct VEXO_NET_DVR_COMPRESSION_INFO {
    uint8_t byStreamType; /* 0: video only */
    uint8_t byResolution;
    uint8_t byBitrateType;     /* VEXO_BITRATE_TYPE */
    uint8_t byPicQuality;      /* 0 highest to 5 lowest */
    uint32_t dwVideoBitrate;   /* see VEXO_BITRATE_CUSTOM */
    uint32_t dwVideoFrameRate; /* 0: the full rate */
    uint16_t wIntervalFrameI;  /* in frames */
    uint8_t byIntervalBPFrame; /* 0 BBP, 1 BP, 2 P only */
    uint8_t byRes1;
    uint8_t byEncoding[2]; /* the recorder's own; the SDK only carries them */
    uint8_t byRes2[10];
} VEXO_NET_DVR_COMPRESSION_INFO;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_COMPRESSION_INFO, 28);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_COMPRESSION_INFO, byEncoding, 16);

/* The streams of one channel. */
typedef struct VEXO_NET_DVR_COMPRESSIONCFG {
    uint32_t dwSize;
    VEXO_NET_DVR_COMPRESSION_INFO struMainStream;
    VEXO_NET_DVR_COMPRESSION_INFO struRes;
    VEXO_NET_DVR_COMPRESSION_INFO struEventStream; /* the main stream while an event lasts */
    VEXO_NET_DVR_COMPRESSION_INFO struSubStream;
} VEXO_NET_DVR_COMPRESSIONCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_COMPRESSIONCFG, 116);

/* The stream of the zero channel. */
typedef struct VEXO_NET_DVR_ZEROCODECCFG {
    uint32_t PictureFormat; /* 0 CIF, 1 D1 */
    uint32_t BitRate;       /* kbit/s */
    uint32_t FrameRate;     /* frames per second */
    uint32_t Quality;       /* 0 highest to 5 lowest */
    uint32_t CBR;           /* VEXO_BITRATE_TYPE */
    uint32_t IFrameInterval;
    uint8_t Res[32];
} VEXO_NET_DVR_ZEROCODECCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_ZEROCODECCFG, 56);

/* Whether a whole day is recorded, in place of its segments. */
typedef struct VEXO_NET_DVR_RECORDDAY {
    uint16_t wAllDayRecord;
    uint8_t byRecordType; /* VEXO_RECORD_TYPE */
    uint8_t byRes;
} VEXO_NET_DVR_RECORDDAY;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_RECORDDAY, 4);

/* One segment of a record plan. */
typedef struct VEXO_NET_DVR_RECORDSCHED {
    VEXO_NET_DVR_SCHEDTIME SchedTime;
    uint8_t RecordType; /* VEXO_RECORD_TYPE */
    uint8_t Res[3];
} VEXO_NET_DVR_RECORDSCHED;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_RECORDSCHED, 8);

/* The weekly record plan of one channel. Day 0 is Monday. */
typedef struct VEXO_NET_DVR_RECORD {
    uint32_t dwSize;
    uint32_t dwEnable;
    VEXO_NET_DVR_RECORDDAY struAllDay[VEXO_MAX_DAYS];
    VEXO_NET_DVR_RECORDSCHED struRecordSched[VEXO_MAX_DAYS][VEXO_MAX_SEGMENTS];
    uint32_t dwPostRecordTime; /* 0 to 6: 5, 20, 30 s, 1, 2, 5, 10 min */
    uint32_t dwPreRecordTime;  /* 0 to 6: that many times 5 s; 7: no limit */
    uint32_t dwDuration;       /* days for which recordings are kept */
    uint8_t byRedundancyRec;
    uint8_t byAudioRec;
    uint8_t byRes[10];
} VEXO_NET_DVR_RECORD;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_RECORD, 508);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_RECORD, struRecordSched, 36);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_RECORD, dwPostRecordTime, 484);

/* The RS-485 port and PTZ decoder of one channel. */
typedef struct VEXO_NET_DVR_DECODERCFG {
    uint32_t dwSize;
    uint32_t dwBaudRate;   /* 0 to 14: 50, 75, 110, 150, 300, 600, 1200 ... 38400, 57600, 76800, 115200 bit/s */
    uint8_t byDataBit;     /* 0 to 3: 5 to 8 bits */
    uint8_t byStopBit;     /* 0: one, 1: two */
    uint8_t byParity;      /* 0 none, 1 odd, 2 even */
    uint8_t byFlowControl; /* 0 none, 1 software, 2 hardware */
    uint16_t wDecoderType; /* a type of the channel's PTZ protocol list */
    uint16_t wDecoderAddress;
    uint8_t bySetPreset[VEXO_MAX_PTZ_POINTS];
    uint8_t bySetCruise[VEXO_MAX_PTZ_POINTS];
    uint8_t bySetTrack[VEXO_MAX_PTZ_POINTS];
} VEXO_NET_DVR_DECODERCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_DECODERCFG, 784);
