/* Upgrading a device's firmware, formatting its disks, and moving its whole configuration. A handle that is closed is
 * gone even when the device could not be told, and none outlasts a lost connection. */
#pragma once

#include "trellis/sdk/twin.h"

typedef enum U7_UPGRADE_STATE {
    U7_UPGRADE_UNKNOWN = -1, /* no such handle, or the device gave no answer */
    U7_UPGRADE_DONE = 1,
    U7_UPGRADE_RUNNING = 2,
    U7_UPGRADE_FAILED = 3, /* also when the file is missing, empty or unreadable */
    U7_UPGRADE_NONE = 4    /* no upgrade is running, or the connection is lost */
} U7_UPGRADE_STATE;

/* Starts sending a firmware file in the background, and returns the upgrade handle. A second upgrade of a device
 * replaces the first. */
TRELLIS_API int32_t U7_NET_DVR_Upgrade(int32_t userId, const char* fileName);
TRELLIS_TWIN(Upgrade, 2);

/* A U7_UPGRADE_STATE: the SDK's own until the whole file is out, and from then on whatever the device says. */
TRELLIS_API int32_t U7_NET_DVR_GetUpgradeState(int32_t upgradeHandle);
TRELLIS_TWIN(GetUpgradeState, 1);

/* The device's percentage. It is 0 while the file is being sent and without an answer, and -1 once sending has
 * failed. */
TRELLIS_API int32_t U7_NET_DVR_GetUpgradeProgress(int32_t upgradeHandle);
TRELLIS_TWIN(GetUpgradeProgress, 1);

TRELLIS_API uint32_t U7_NET_DVR_CloseUpgradeHandle(int32_t upgradeHandle);
TRELLIS_TWIN(CloseUpgradeHandle, 1);

/* Returns the format handle, which is the SDK's own like every other handle: the device's number for the format is
 * neither returned nor needed. Until it is closed, another format on that device gives U7_ERR_NO_RESOURCE. */
TRELLIS_API int32_t U7_NET_DVR_FormatDisk(int32_t userId, int32_t disk);
TRELLIS_TWIN(FormatDisk, 2);

/* These two return -1 for an unknown handle. An output that the device does not report stays as it was. */
TRELLIS_API int32_t U7_NET_DVR_GetFormatProgress(int32_t formatHandle, int32_t* disk, int32_t* position,
                                                 int32_t* state);
TRELLIS_TWIN(GetFormatProgress, 4);
TRELLIS_API int32_t U7_NET_DVR_CloseFormatHandle(int32_t formatHandle);
TRELLIS_TWIN(CloseFormatHandle, 1);

/* These four return when the transfer has ended, with 1 only if all of it was moved; other calls to the device wait
 * meanwhile. A download keeps the file's other names, its owner and its mode. A failed download leaves the file or
 * the buffer as it was, and a full disk or a file-size limit fails it with U7_ERR_WRITE_FILE. A file that has to be
 * written in place (in a folder that takes no new file, or with other names or an owner that a new file cannot have)
 * is overwritten only once the disk has made room for all of it; only a disk that fails after that can leave it
 * damaged. U7_NET_DVR_SetConfigFile reads
 * the whole file before it tells the device: a file that cannot be read or is empty gives U7_ERR_PARAMETER and 0, as a
 * buffer of size 0 does for U7_NET_DVR_SetConfigFile_EX, and the device hears nothing. */
TRELLIS_API uint32_t U7_NET_DVR_GetConfigFile(int32_t userId, const char* fileName);
TRELLIS_TWIN(GetConfigFile, 2);
TRELLIS_API uint32_t U7_NET_DVR_GetConfigFile_Ex(int32_t userId, uint8_t* buffer, uint32_t size,
                                                 uint32_t* sizeReturned);
TRELLIS_TWIN(GetConfigFile_Ex, 4);
TRELLIS_API uint32_t U7_NET_DVR_SetConfigFile(int32_t userId, const char* fileName);
TRELLIS_TWIN(SetConfigFile, 2);
TRELLIS_API uint32_t U7_NET_DVR_SetConfigFile_EX(int32_t userId, const uint8_t* buffer, uint32_t size);
TRELLIS_TWIN(SetConfigFile_EX, 3);
