/* The recorder's storage: hard disks, their groups and their health, and disks on the network. */
#pragma once

#include "trellis/types.h"

enum {
    VEXO_MAX_DISKS = 8,
    VEXO_MAX_DISKS_V2 = 24,
    VEXO_MAX_DISK_GROUPS = 16,
    VEXO_MAX_NET_DISKS = 16,
    VEXO_NET_DISK_DIR_LEN = 128,
    VEXO_MAX_SMART_ATTRS = 30
};

/* The bits of dwHdStatus. */
enum VEXO_HD_STATUS { VEXO_HD_STATUS_EXCEPTION = 0x1, VEXO_HD_STATUS_RECORDING = 0x2 };

enum VEXO_HD_ATTR { VEXO_HD_ATTR_DEFAULT = 0, VEXO_HD_ATTR_REDUNDANCY = 1 };

enum VEXO_HD_TYPE { VEXO_HD_TYPE_LOCAL = 0, VEXO_HD_TYPE_ESATA = 1, VEXO_HD_TYPE_NFS = 2 };

enum VEXO_SMART_STATUS { VEXO_SMART_OK = 0, VEXO_SMART_FAILED = 1, VEXO_SMART_WARNING = 2 };

/* One disk. */
typedef struct VEXO_NET_DVR_HDINFO {
    uint32_t dwHDNo;      /* from 0 */
    uint32_t dwCapacity;  /* MB */
    uint32_t dwFreeSpace; /* MB */
    uint32_t dwHdStatus;  /* a set of VEXO_HD_STATUS */
    uint8_t byHDAttr;     /* VEXO_HD_ATTR */
    uint8_t byHDType;     /* VEXO_HD_TYPE */
    uint8_t byRes1[2];
    uint32_t dwHdGroup;
    uint8_t byPhyPos[3]; /* where it is plugged in */
    uint8_t byRes2[117];
} VEXO_NET_DVR_HDINFO;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_HDINFO, 144);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_HDINFO, byPhyPos, 24);

typedef struct VEXO_NET_DVR_HDCFG {
    uint32_t dwSize;
    uint32_t dwHDCount;
    VEXO_NET_DVR_HDINFO struHDInfo[VEXO_MAX_DISKS];
} VEXO_NET_DVR_HDCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_HDCFG, 1160);

typedef struct VEXO_NET_DVR_HDCFG_V2 {
    uint32_t dwSize;
    uint32_t dwHDCount;
    VEXO_NET_DVR_HDINFO struHDInfo[VEXO_MAX_DISKS_V2];
} VEXO_NET_DVR_HDCFG_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_HDCFG_V2, 3464);

/* One disk group of a recorder of up to 16 channels. */
typedef struct VEXO_NET_DVR_HDGROUP {
    uint32_t dwGroupNo;
    uint8_t byRecordChan[VEXO_MAX_CHANNELS]; /* 1: this channel records to the group */
    uint8_t byRes[8];
} VEXO_NET_DVR_HDGROUP;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_HDGROUP, 28);

typedef struct VEXO_NET_DVR_HDGROUP_CFG {
    uint32_t dwSize;
    uint32_t dwGroupCount;
    VEXO_NET_DVR_HDGROUP struGroup[VEXO_MAX_DISK_GROUPS];
} VEXO_NET_DVR_HDGROUP_CFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_HDGROUP_CFG, 456);

/* The same for up to 64 channels. */
typedef struct VEXO_NET_DVR_HDGROUP_V2 {
    uint32_t dwGroupNo; /* does not travel: a group is known by its place in the table */
    uint8_t byRecordChan[VEXO_MAX_CHANNELS_V2];
    uint8_t byRes[8];
} VEXO_NET_DVR_HDGROUP_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_HDGROUP_V2, 76);

typedef struct VEXO_NET_DVR_HDGROUP_CFG_V2 {
    uint32_t dwSize;
    uint32_t dwGroupCount;
    VEXO_NET_DVR_HDGROUP_V2 struGroup[VEXO_MAX_DISK_GROUPS];
} VEXO_NET_DVR_HDGROUP_CFG_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_HDGROUP_CFG_V2, 1224);

/* One S.M.A.R.T. attribute. */
typedef struct VEXO_NET_DVR_SMARTATTR {
    uint8_t byId;
    uint8_t byRes1;
    uint16_t wFlags;
    uint8_t byCurrent;
    uint8_t byWorst;
    uint8_t byThreshold;
    uint8_t byRaw[6];
    uint8_t byStatus; /* VEXO_SMART_STATUS */
    uint8_t byRes2[19];
    uint8_t byRes3;
} VEXO_NET_DVR_SMARTATTR;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_SMARTATTR, 34);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_SMARTATTR, byStatus, 13);

/* The health of one disk; it can only be read. */
typedef struct VEXO_NET_DVR_HDISK_SMARTATTR {
    uint32_t dwCount; /* as the recorder sent it, which can exceed the array: walk at most the smaller of dwCount
                         and VEXO_MAX_SMART_ATTRS */
    VEXO_NET_DVR_SMARTATTR struAttr[VEXO_MAX_SMART_ATTRS];
    uint32_t dwRes[8];
} VEXO_NET_DVR_HDISK_SMARTATTR;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_HDISK_SMARTATTR, 1056);

typedef struct VEXO_NET_DVR_DISKFORCEREC {
    uint32_t dwForceRecord; /* 1: record in spite of S.M.A.R.T. errors */
} VEXO_NET_DVR_DISKFORCEREC;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_DISKFORCEREC, 4);

/* One disk on the network. The recorder gives the two values their meaning; the SDK only carries them. */
typedef struct VEXO_NET_DVR_NETDISK {
    uint8_t byValue1;
    uint8_t byRes1[3];
    VEXO_NET_DVR_IPADDR struAddress;
    char szDirectory[VEXO_NET_DISK_DIR_LEN];
    uint16_t wValue2;
    uint8_t byRes2[66];
} VEXO_NET_DVR_NETDISK;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NETDISK, 344);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_NETDISK, wValue2, 276);

typedef struct VEXO_NET_DVR_NETDISKCFG {
    uint32_t dwSize;
    VEXO_NET_DVR_NETDISK struNetDisk[VEXO_MAX_NET_DISKS];
} VEXO_NET_DVR_NETDISKCFG;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_NETDISKCFG, 5508);
