/* The recorder's user accounts and their rights. */
#pragma once

#include "trellis/types.h"

enum { VEXO_MAX_USERS = 8, VEXO_MAX_RIGHTS = 32 };

/* What a user may do at the recorder itself: indices into byLocalRight. */
enum VEXO_LOCAL_RIGHT {
    VEXO_LOCAL_RIGHT_PTZ = 0,
    VEXO_LOCAL_RIGHT_RECORD = 1,
    VEXO_LOCAL_RIGHT_PLAYBACK = 2,
    VEXO_LOCAL_RIGHT_SETTINGS = 3,
    VEXO_LOCAL_RIGHT_LOG = 4,
    VEXO_LOCAL_RIGHT_UPGRADE_FORMAT = 5,
    VEXO_LOCAL_RIGHT_PREVIEW = 6,
    VEXO_LOCAL_RIGHT_IP_DEVICES = 7,
    VEXO_LOCAL_RIGHT_BACKUP = 8,
    VEXO_LOCAL_RIGHT_REBOOT = 9,
    VEXO_LOCAL_RIGHT_COUNT
};

/* What a user may do over the network: indices into byRemoteRight. */
enum VEXO_REMOTE_RIGHT {
    VEXO_REMOTE_RIGHT_PTZ = 0,
    VEXO_REMOTE_RIGHT_RECORD = 1,
    VEXO_REMOTE_RIGHT_PLAYBACK = 2,
    VEXO_REMOTE_RIGHT_SETTINGS = 3,
    VEXO_REMOTE_RIGHT_LOG = 4,
    VEXO_REMOTE_RIGHT_UPGRADE_FORMAT = 5,
    VEXO_REMOTE_RIGHT_VOICE = 6,
    VEXO_REMOTE_RIGHT_PREVIEW = 7,
    VEXO_REMOTE_RIGHT_ALARM = 8,
    VEXO_REMOTE_RIGHT_BACKUP = 9,
    VEXO_REMOTE_RIGHT_SERIAL = 10,
    VEXO_REMOTE_RIGHT_VIEW = 11,
    VEXO_REMOTE_RIGHT_IP_DEVICES = 12,
    VEXO_REMOTE_RIGHT_REBOOT = 13,
    VEXO_REMOTE_RIGHT_COUNT
};

enum VEXO_USER_TYPE { VEXO_USER_GUEST = 0, VEXO_USER_OPERATOR = 1, VEXO_USER_ADMINISTRATOR = 2, VEXO_USER_UNSET = 255 };

/* One account of a recorder of up to 16 channels. A right is granted when its byte is 1; the arrays after the two
 * tables of rights have one byte per channel. */
typedef struct VEXO_NET_DVR_USER_INFO {
    char szUserName[VEXO_NAME_LEN]; /* empty: the slot is free */
    char szPassword[VEXO_PASSWD_LEN];
    uint8_t byLocalRight[VEXO_MAX_RIGHTS];  /* by VEXO_LOCAL_RIGHT */
    uint8_t byRemoteRight[VEXO_MAX_RIGHTS]; /* by VEXO_REMOTE_RIGHT */
    uint8_t byRemotePreview[VEXO_MAX_CHANNELS];
    uint8_t byLocalPlayback[VEXO_MAX_CHANNELS];
    uint8_t byRemotePlayback[VEXO_MAX_CHANNELS];
    uint8_t byLocalRecord[VEXO_MAX_CHANNELS];
    uint8_t byRemoteRecord[VEXO_MAX_CHANNELS];
    uint8_t byLocalPTZ[VEXO_MAX_CHANNELS];
    uint8_t byRemotePTZ[VEXO_MAX_CHANNELS];
    uint8_t byLocalBackup[VEXO_MAX_CHANNELS];
    VEXO_NET_DVR_IPADDR struUserIP; /* the addresses that the account is bound to */
    uint8_t byMacAddr[VEXO_MACADDR_LEN];
    uint8_t byPriority; /* VEXO_USER_TYPE */
    uint8_t byLocalPreview[VEXO_MAX_CHANNELS];
    uint8_t byRes;
} VEXO_NET_DVR_USER_INFO;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_USER_INFO, 408);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_USER_INFO, byPriority, 390);

typedef struct VEXO_NET_DVR_USER {
    uint32_t dwSize;
    VEXO_NET_DVR_USER_INFO struUser[VEXO_MAX_USERS]; /* the first is the administrator */
} VEXO_NET_DVR_USER;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_USER, 3268);

/* The same for up to 64 channels. */
typedef struct VEXO_NET_DVR_USER_INFO_V2 {
    char szUserName[VEXO_NAME_LEN];
    char szPassword[VEXO_PASSWD_LEN];
    uint8_t byLocalRight[VEXO_MAX_RIGHTS];
    uint8_t byRemoteRight[VEXO_MAX_RIGHTS];
    uint8_t byRemotePreview[VEXO_MAX_CHANNELS_V2];
    uint8_t byLocalPlayback[VEXO_MAX_CHANNELS_V2];
    uint8_t byRemotePlayback[VEXO_MAX_CHANNELS_V2];
    uint8_t byLocalRecord[VEXO_MAX_CHANNELS_V2];
    uint8_t byRemoteRecord[VEXO_MAX_CHANNELS_V2];
    uint8_t byLocalPTZ[VEXO_MAX_CHANNELS_V2];
    uint8_t byRemotePTZ[VEXO_MAX_CHANNELS_V2];
    uint8_t byLocalBackup[VEXO_MAX_CHANNELS_V2];
    VEXO_NET_DVR_IPADDR struUserIP;
    uint8_t byMacAddr[VEXO_MACADDR_LEN];
    uint8_t byPriority;
    uint8_t byLocalPreview[VEXO_MAX_CHANNELS_V2];
    uint8_t byRes;
} VEXO_NET_DVR_USER_INFO_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_USER_INFO_V2, 840);
TRELLIS_ASSERT_OFFSET(VEXO_NET_DVR_USER_INFO_V2, byPriority, 774);

typedef struct VEXO_NET_DVR_USER_V2 {
    uint32_t dwSize;
    VEXO_NET_DVR_USER_INFO_V2 struUser[VEXO_MAX_USERS];
} VEXO_NET_DVR_USER_V2;
TRELLIS_ASSERT_SIZE(VEXO_NET_DVR_USER_V2, 6724);
