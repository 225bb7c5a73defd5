/* Starting the SDK, logging in to devices, and the last error. */
#pragma once

#include "trellis/records/login.h"
#include "trellis/sdk/twin.h"

/* It holds pointers, so its size follows the machine. */
typedef struct VEXO_NET_DVR_LOGIN_INFO {
    const char* pszUserName;
    const char* pszPassword;
    const char* pszAddress;
    uint32_t dwRes;
    uint16_t wPort;
} VEXO_NET_DVR_LOGIN_INFO;

/* Calls are counted: the first Init starts the SDK, and the matching Cleanup logs every device out and stops it. They
 * start and stop libclipvault too, unless the host has started it before. A surplus Cleanup returns 0 and makes the
 * next Init return 0, both with U7_ERR_CALL_ORDER. The two must not run at the same time. */
TRELLIS_API uint32_t U7_NET_DVR_Init(void);
TRELLIS_TWIN(Init, 0);

TRELLIS_API uint32_t U7_NET_DVR_Cleanup(void);
TRELLIS_TWIN(Cleanup, 0);

/* `address` is dotted IPv4 text or a host name. Returns the user ID. The SDK keeps the login alive, and logs in again
 * under the same ID when the connection is lost. */
TRELLIS_API int32_t U7_NET_DVR_Login(const char* address, uint16_t port, const char* userName, const char* password,
                                     VEXO_NET_DVR_DEVICEINFO* info);
TRELLIS_TWIN(Login, 5);

TRELLIS_API int32_t U7_NET_DVR_LoginV2(const VEXO_NET_DVR_LOGIN_INFO* login, VEXO_NET_DVR_DEVICEINFO* info);
TRELLIS_TWIN(LoginV2, 2);

/* A login without the thread that serves playbacks and downloads. */
TRELLIS_API int32_t U7_NET_DVR_LoginV3(const char* address, uint16_t port, const char* userName,
                                       const uint8_t* password, VEXO_NET_DVR_DEVICEINFO* info);
TRELLIS_TWIN(LoginV3, 5);

/* Ends the login and every handle of it. It waits for a request that is under way, except in the platform callback,
 * but not for a callback that is running; Cleanup waits for both. Always 1. */
TRELLIS_API uint32_t U7_NET_DVR_Logout(int32_t userId);
TRELLIS_TWIN(Logout, 1);

/* 1 while the login stands, 0 while it is being restored, -1 for an unknown ID. */
TRELLIS_API int32_t U7_NET_DVR_IsValidUserID(int32_t userId);
TRELLIS_TWIN(IsValidUserID, 1);

/* A U7_NET_DVR_ERROR. Reading does not reset it. */
TRELLIS_API uint32_t U7_NET_DVR_GetLastError(void);
TRELLIS_TWIN(GetLastError, 0);

/* The last error in English, in one buffer that all threads share; null unless the SDK is started. */
TRELLIS_API char* U7_NET_DVR_GetErrorMsg(void);
TRELLIS_TWIN(GetErrorMsg, 0);

/* Two more pairs that count their calls as Init and Cleanup do, U7_ERR_CALL_ORDER included, and start nothing.
 * StartListen always gives -1, and leaves the last error alone. */
TRELLIS_API uint32_t U7_NET_DVR_ManagerSVRInit(void);
TRELLIS_TWIN(ManagerSVRInit, 0);
TRELLIS_API uint32_t U7_NET_DVR_ManagerSVRCleanup(void);
TRELLIS_TWIN(ManagerSVRCleanup, 0);
TRELLIS_API int32_t U7_NET_DVR_StartListen(void);
TRELLIS_TWIN(StartListen, 0);
TRELLIS_API uint32_t U7_NET_DVR_StopListen(void);
TRELLIS_TWIN(StopListen, 0);
