/* Device-wide records: identity, daylight saving, automatic reboot, exceptions, the RS-232 port, channel names and
 * camera sensors. */
#pragma once

#include "trellis/types.h"

enum {
    VEXO_EXCEPTION_KINDS = 32,
    VEXO_REBOOT_WEEKDAYS = 7 /* Sunday first, unlike the arm schedules */
};

/* What both layouts of the device record begin with. A version is major << 16 | minor; a build date is
 * year << 16 | month << 8 | day. */
#define VEXO_DEVICECFG_MEMBERS                                                  \
    uint32_t dwSize;                                                            \
    char szDeviceName[VEXO_NAME_LEN];                                           \
    uint32_t dwDeviceID;                                                        \
    uint8_t byRecycleRecord; /* on a full disk: 0 stop, 1 replace the oldest */ \
    uint8_t byRes1;                                                             \
    uint16_t wRecycleHours; /* 0 = off */                                       \
    char szSerialNumber[VEXO_SERIALNO_LEN];                                     \
    uint32_t dwSoftwareVersion;                                                 \
    uint32_t dwSoftwareBuildDate;                                               \
    uint32_t dwDSPSoftwareVersion;                                              \
    uint32_t dwDSPSoftwareBuildDate;                                            \
    uint32_t dwPanelVersion;                                                    \
    uint32_t dwHardwareVersion;                                                 \
    uint8_t byAlarmInCount;                                                     \
    uint8_t byAlarmOutCount;                                                    \
    uint8_t byRes2[4];                                                          \
    uint8_t byDiskCount;                                                        \
    uint8_t byDeviceType;                                                       \
    uint8_t byChannelCount;                                                     \
    uint8_t byStartChannel; /* the device's number for its first channel */     \
    uint8_t byRes3[6]

typedef struct VEXO_NET_DVR_DEVICECFG {
    VEXO_DEVICECFG_MEMBERS;
} VEXO_NET_DVR_DEVICECFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_DEVICECFG, 132);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_DEVICECFG, szSerialNumber, 44);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_DEVICECFG, byAlarmInCount, 116);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_DEVICECFG, byChannelCount, 124);

typedef struct VEXO_NET_DVR_DEVICECFG_V2 {
    VEXO_DEVICECFG_MEMBERS;
    uint8_t byAudioSource;
    uint8_t byEnableAuxRecord; /* 1 = record the sub stream too */
    uint8_t byRes4[30];
} VEXO_NET_DVR_DEVICECFG_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_DEVICECFG_V2, 164);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_DEVICECFG_V2, byAudioSource, 132);

/* The moment of the year at which daylight saving begins or ends. */
typedef struct VEXO_NET_DVR_DSTPOINT {
    int32_t iMonth;   /* 0 = January */
    int32_t iWeek;    /* of the month: 0 first to 3 fourth, 4 last */
    int32_t iWeekday; /* 0 = Sunday */
    int32_t iHour;
    int32_t iMinute;
} VEXO_NET_DVR_DSTPOINT;

typedef struct VEXO_NET_DVR_ZONEANDDST {
    uint32_t dwSize;
    uint8_t byRes1[16];
    uint32_t dwEnableDST;
    uint8_t byDSTBias; /* minutes, 30 to 120 */
    uint8_t byRes2[3];
    VEXO_NET_DVR_DSTPOINT struBegin;
    VEXO_NET_DVR_DSTPOINT struEnd;
} VEXO_NET_DVR_ZONEANDDST;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_ZONEANDDST, 68);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_ZONEANDDST, dwEnableDST, 20);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_ZONEANDDST, struEnd, 48);

typedef enum VEXO_REBOOT_MODE {
    VEXO_REBOOT_NEVER = 0,
    VEXO_REBOOT_EVERY_DAY = 1,
    VEXO_REBOOT_EVERY_WEEK = 2,
    VEXO_REBOOT_ONCE = 3
} VEXO_REBOOT_MODE;

/* A time of day is hour << 8 | minute. */
typedef struct VEXO_NET_DVR_AUTOREBOOTCFG {
    uint8_t byMode; /* VEXO_REBOOT_MODE */
    uint8_t byRes[3];
    uint32_t dwOnceTime; /* seconds since 1970 of the device's wall-clock time, read as UTC */
    uint32_t dwEveryDayTime;
    uint32_t dwWeekdayEnabled[VEXO_REBOOT_WEEKDAYS];
    uint32_t dwWeekdayTime[VEXO_REBOOT_WEEKDAYS];
} VEXO_NET_DVR_AUTOREBOOTCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_AUTOREBOOTCFG, 68);

/* Indexes of VEXO_NET_DVR_EXCEPTION::struHandling; the rest are unassigned. */
typedef enum VEXO_EXCEPTION_KIND {
    VEXO_EXCEPTION_KIND_DISK_FULL = 0,
    VEXO_EXCEPTION_KIND_DISK_FAULT = 1,
    VEXO_EXCEPTION_KIND_NETWORK_BROKEN = 2,
    VEXO_EXCEPTION_KIND_IP_CONFLICT = 3,
    VEXO_EXCEPTION_KIND_ILLEGAL_ACCESS = 4,
    VEXO_EXCEPTION_KIND_STANDARD_MISMATCH = 5,
    VEXO_EXCEPTION_KIND_VIDEO_SIGNAL = 6
} VEXO_EXCEPTION_KIND;

typedef struct VEXO_NET_DVR_EXCEPTION {
    uint32_t dwSize;
    VEXO_NET_DVR_HANDLEEXCEPTION struHandling[VEXO_EXCEPTION_KINDS];
} VEXO_NET_DVR_EXCEPTION;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_EXCEPTION, 260);

/* Dial-up over the RS-232 port. Only the IPv4 half of the addresses reaches the device. */
typedef struct VEXO_NET_DVR_PPPCFG {
    VEXO_NET_DVR_IPADDR struRemoteIP;
    VEXO_NET_DVR_IPADDR struLocalIP;
    char szMask[VEXO_IPV4_LEN];
    char szUserName[VEXO_NAME_LEN];
    char szPassword[VEXO_PASSWD_LEN];
    uint8_t byOptions[4];
    uint32_t dwMTU;
    char szPhoneNumber[32];
} VEXO_NET_DVR_PPPCFG;

typedef enum VEXO_RS232_WORK_MODE { VEXO_RS232_CONTROL_PANEL = 1, VEXO_RS232_TRANSPARENT = 2 } VEXO_RS232_WORK_MODE;

typedef struct VEXO_NET_DVR_RS232CFG {
    uint32_t dwSize;
    uint32_t dwBaudRate;   /* position 0 to 14 in the list 50, 75, 110 ... 115200 bit/s */
    uint8_t byDataBit;     /* 0 to 3 for 5 to 8 bits */
    uint8_t byStopBit;     /* 0 one, 1 two */
    uint8_t byParity;      /* 0 none, 1 odd, 2 even */
    uint8_t byFlowControl; /* 0 none, 1 software, 2 hardware */
    uint32_t dwWorkMode;   /* VEXO_RS232_WORK_MODE */
    uint8_t byRes[84];
    VEXO_NET_DVR_PPPCFG struPPP;
} VEXO_NET_DVR_RS232CFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_RS232CFG, 492);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_RS232CFG, struPPP, 100);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_PPPCFG, byOptions, 352);

typedef struct VEXO_NET_DVR_VOICECFG {
    uint8_t byAudioType;
    uint8_t byRes[7];
} VEXO_NET_DVR_VOICECFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_VOICECFG, 8);

/* The name of one channel on the recorder's own monitor. */
typedef struct VEXO_NET_DVR_CHANNAME {
    uint32_t Size;
    char LocalName[VEXO_NAME_LEN];
    uint8_t ShowLocal; /* 0 = not shown */
    uint8_t NameAttrib[3];
} VEXO_NET_DVR_CHANNAME;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_CHANNAME, 40);

/* One item of a list of channel names; the size of the buffer gives the length of the list. */
typedef VEXO_NET_DVR_CHANNAME VEXO_NET_DVR_CHANNAME_EX;

typedef struct VEXO_NET_DVR_CHANNAME_V2 {
    uint32_t dwSize;
    uint32_t dwChannelCount; /* as the device sent it, and sent back so: it may exceed the array, so walk at most
                                the smaller of dwChannelCount and VEXO_MAX_CHANNELS_V2 */
    char szName[VEXO_MAX_CHANNELS_V2][VEXO_NAME_LEN];
} VEXO_NET_DVR_CHANNAME_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_CHANNAME_V2, 2056);

/* One item of the factory information list; the size of the buffer gives the length of the list. */
typedef struct VEXO_NET_DVR_FACTORYINFO {
    char szName[48];
    char szDescription[256];
} VEXO_NET_DVR_FACTORYINFO;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_FACTORYINFO, 304);

/* In SensorType or AutoSetting: the camera lacks the setting. */
enum { VEXO_SENSOR_NOT_REPORTED = 0xFF };

/* Bits of FunctionFlags: the maintenance functions that a camera offers. */
typedef enum VEXO_SENSOR_FUNCTION {
    VEXO_SENSOR_OFFERS_ALL = 0x01, /* the bad-pixel test and both of the others */
    VEXO_SENSOR_OFFERS_IRIS_CORRECTION = 0x02,
    VEXO_SENSOR_OFFERS_RESTART = 0x04
} VEXO_SENSOR_FUNCTION;

/* The image sensor of one camera. A negative mode means that the camera lacks that setting. */
typedef struct VEXO_NET_DVR_SENSORCFG {
    uint32_t Size;
    int32_t VMask;               /* mask of valid fields */
    int32_t DNMode;              /* 0 IR control, 1 automatic, 2 day, 3 night */
    int32_t Delay;               /* of automatic day/night switching, 0 to 30 */
    int32_t N2DT;                /* night-to-day threshold, 0 to 255 */
    int32_t D2NT;                /* day-to-night threshold, 0 to 255 */
    int32_t MMode;               /* mirror: 0 normal, 1 horizontal, 2 vertical, 3 turned by 180 degrees */
    int32_t GMode;               /* gain, 0 to 4 */
    int32_t AMode;               /* anti-flicker: 0 off, 1 on */
    int32_t PQMode;              /* picture style: 0 normal, 1 bright, 2 natural */
    int32_t WBMode;              /* white balance: 0 automatic, 1 indoor, 2 outdoor */
    int32_t BLMode;              /* backlight compensation: 0 off, 1 BLC, 2 HBLC */
    int32_t SMode;               /* shutter, 0 (automatic) to 19 */
    int32_t IRISMode;            /* 0 automatic, 1 manual */
    int32_t SPMode;              /* sharpening: 0 off */
    int32_t SPLevel;             /* 0 to 255 */
    int32_t L3DNRMode;           /* 3D noise reduction: 0 off */
    int32_t L3DNRLevel;          /* 0 to 100 */
    int32_t L3DNRTFode;          /* time-domain noise reduction, 0 (off) to 4 */
    int32_t WDMode;              /* wide dynamic range, 0 (off) to 3 */
    int32_t GammaMode;           /* 0 to 3 for 1.6, 1.8, 2.0, 2.2 */
    int32_t AntiflickerFreqMode; /* 0 off, 1 50 Hz, 2 60 Hz */
    uint8_t SensorType;          /* 0 none, 1 to 4 the known modules */
    uint8_t AutoSetting;         /* 0 off, 1 on */
    uint8_t FunctionFlags;       /* VEXO_SENSOR_FUNCTION */
    uint8_t Res;
} VEXO_NET_DVR_SENSORCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_SENSORCFG, 92);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_SENSORCFG, SensorType, 88);

typedef struct VEXO_NET_DVR_4K_OUTPUTMODE {
    uint32_t dwMode;
    uint32_t dwSelectID; /* the selected output */
    uint32_t dwRes1;
    uint32_t dwRes2;
} VEXO_NET_DVR_4K_OUTPUTMODE;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_4K_OUTPUTMODE, 16);
