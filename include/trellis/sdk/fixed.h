/* Functions that are exported for hosts that link against them, and DO NOTHING.
 *
 * None reads an argument, writes an output or reaches a device: each prints its call line and returns the number given
 * here. Where that number means success, nothing has happened all the same. */
#pragma once

#include "trellis/sdk/twin.h"

#ifdef __cplusplus
#define TRELLIS_ANY_ARGUMENTS ...
#else
#define TRELLIS_ANY_ARGUMENTS
#endif

/* The library defines these three to generate the functions themselves. */
#ifndef TRELLIS_FIXED
#define TRELLIS_FIXED(result, facade, twin)            \
    TRELLIS_API int32_t facade(TRELLIS_ANY_ARGUMENTS); \
    TRELLIS_API int32_t twin(TRELLIS_ANY_ARGUMENTS)
#define TRELLIS_FIXED_CLEARING_ERROR TRELLIS_FIXED
#define TRELLIS_FIXED_VOID(facade, twin)            \
    TRELLIS_API void facade(TRELLIS_ANY_ARGUMENTS); \
    TRELLIS_API void twin(TRELLIS_ANY_ARGUMENTS)
#endif

/* These report success without having done anything. */
TRELLIS_FIXED(1, U7_NET_DVR_ClientAudioStart, VEXO_NET_DVR_ClientAudioStart);
TRELLIS_FIXED(1, U7_NET_DVR_ClientAudioStop, VEXO_NET_DVR_ClientAudioStop);
TRELLIS_FIXED(1, U7_NET_DVR_DelDVR, VEXO_NET_DVR_DelDVR);
TRELLIS_FIXED(1, U7_NET_DVR_DecodeG722Frame, VEXO_NET_DVR_DecodeG722Frame);
TRELLIS_FIXED(1, U7_NET_DVR_EncodeG722Frame, VEXO_NET_DVR_EncodeG722Frame);
TRELLIS_FIXED(1, U7_NET_DVR_ClickKey, VEXO_NET_DVR_ClickKey);
TRELLIS_FIXED(1, U7_NET_DVR_FindDirectoryClose, VEXO_NET_DVR_FindDirectoryClose);
TRELLIS_FIXED(1, U7_NET_DVR_ControlV2, VEXO_NET_DVR_ControlV2);
TRELLIS_FIXED(1, U7_NET_DVR_IsSupport, VEXO_NET_DVR_IsSupport);
TRELLIS_FIXED(1, U7_NET_DVR_DrawAreaInit, VEXO_NET_DVR_DrawAreaInit);
TRELLIS_FIXED(1, U7_NET_DVR_DrawAreaRelease, VEXO_NET_DVR_DrawAreaRelease);
TRELLIS_FIXED_CLEARING_ERROR(1, U7_NET_DVR_SetPictureDir, VEXO_NET_DVR_SetPictureDir);

/* These have no result. */
TRELLIS_FIXED_VOID(U7_NET_DVR_ReleaseG722Decoder, VEXO_NET_DVR_ReleaseG722Decoder);
TRELLIS_FIXED_VOID(U7_NET_DVR_ReleaseG722Encoder, VEXO_NET_DVR_ReleaseG722Encoder);

/* These give no handle. */
TRELLIS_FIXED(-1, U7_NET_DVR_AddDVR, VEXO_NET_DVR_AddDVR);
TRELLIS_FIXED(-1, U7_NET_DVR_GetCardLastError_Card, VEXO_NET_DVR_GetCardLastError_Card);
TRELLIS_FIXED(-1, U7_NET_DVR_FindFileByCard, VEXO_NET_DVR_FindFileByCard);
TRELLIS_FIXED(-1, U7_NET_DVR_ZeroStartPlay, VEXO_NET_DVR_ZeroStartPlay);
TRELLIS_FIXED(-1, U7_NET_DVR_BackupByName, VEXO_NET_DVR_BackupByName);
TRELLIS_FIXED(-1, U7_NET_DVR_BackupByTime, VEXO_NET_DVR_BackupByTime);
TRELLIS_FIXED(-1, U7_NET_DVR_AlgoDebugStart, VEXO_NET_DVR_AlgoDebugStart);
TRELLIS_FIXED(-1, U7_NET_DVR_AdapterUpgrade, VEXO_NET_DVR_AdapterUpgrade);

/* These report a failed search. */
TRELLIS_FIXED(1004, U7_NET_DVR_FindIpSanDirectory, VEXO_NET_DVR_FindIpSanDirectory);
TRELLIS_FIXED(1004, U7_NET_DVR_FindNextDirectory, VEXO_NET_DVR_FindNextDirectory);

/* These fail, and set the last error to 0. The first has no facade. */
TRELLIS_API int32_t VEXO_NET_DVR_EnableAudio(TRELLIS_ANY_ARGUMENTS);
TRELLIS_FIXED_CLEARING_ERROR(0, U7_NET_DVR_GetIPCByXML, VEXO_NET_DVR_GetIPCByXML);
TRELLIS_FIXED_CLEARING_ERROR(0, U7_NET_DVR_GetIPCArrayByXML, VEXO_NET_DVR_GetIPCArrayByXML);
TRELLIS_FIXED_CLEARING_ERROR(0, U7_NET_DVR_ModifyIPCByXML, VEXO_NET_DVR_ModifyIPCByXML);

/* The facade fails; its twin reports success. */
TRELLIS_API int32_t U7_NET_DVR_ManagerSVRSendMessage(TRELLIS_ANY_ARGUMENTS);
TRELLIS_API int32_t VEXO_NET_DVR_ManagerSVRSendMessage(TRELLIS_ANY_ARGUMENTS);

/* These fail, and leave the last error alone. */
TRELLIS_FIXED(0, U7_NET_DVR_SetShowMode, VEXO_NET_DVR_SetShowMode);
TRELLIS_FIXED(0, U7_NET_DVR_GetDVRIPByResolveSvr, VEXO_NET_DVR_GetDVRIPByResolveSvr);
TRELLIS_FIXED(0, U7_NET_DVR_PlayDirect, VEXO_NET_DVR_PlayDirect);
TRELLIS_FIXED(0, U7_NET_DVR_StopPlayDirect, VEXO_NET_DVR_StopPlayDirect);
TRELLIS_FIXED(0, U7_NET_DVR_FindFile_Card, VEXO_NET_DVR_FindFile_Card);
TRELLIS_FIXED(0, U7_NET_DVR_FindNextFile_Card, VEXO_NET_DVR_FindNextFile_Card);
TRELLIS_FIXED(0, U7_NET_DVR_LockFileByName, VEXO_NET_DVR_LockFileByName);
TRELLIS_FIXED(0, U7_NET_DVR_UnlockFileByName, VEXO_NET_DVR_UnlockFileByName);
TRELLIS_FIXED(0, U7_NET_DVR_SetNetworkEnvironment, VEXO_NET_DVR_SetNetworkEnvironment);
TRELLIS_FIXED(0, U7_NET_DVR_InitG722Decoder, VEXO_NET_DVR_InitG722Decoder);
TRELLIS_FIXED(0, U7_NET_DVR_InitG722Encoder, VEXO_NET_DVR_InitG722Encoder);
TRELLIS_FIXED(0, U7_NET_DVR_InitDevice_Card, VEXO_NET_DVR_InitDevice_Card);
TRELLIS_FIXED(0, U7_NET_DVR_ReleaseDevice_Card, VEXO_NET_DVR_ReleaseDevice_Card);
TRELLIS_FIXED(0, U7_NET_DVR_InitDDraw_Card, VEXO_NET_DVR_InitDDraw_Card);
TRELLIS_FIXED(0, U7_NET_DVR_ReleaseDDraw_Card, VEXO_NET_DVR_ReleaseDDraw_Card);
TRELLIS_FIXED(0, U7_NET_DVR_RealPlay_Card, VEXO_NET_DVR_RealPlay_Card);
TRELLIS_FIXED(0, U7_NET_DVR_ResetPara_Card, VEXO_NET_DVR_ResetPara_Card);
TRELLIS_FIXED(0, U7_NET_DVR_RefreshSurface_Card, VEXO_NET_DVR_RefreshSurface_Card);
TRELLIS_FIXED(0, U7_NET_DVR_ClearSurface_Card, VEXO_NET_DVR_ClearSurface_Card);
TRELLIS_FIXED(0, U7_NET_DVR_RestoreSurface_Card, VEXO_NET_DVR_RestoreSurface_Card);
TRELLIS_FIXED(0, U7_NET_DVR_OpenSound_Card, VEXO_NET_DVR_OpenSound_Card);
TRELLIS_FIXED(0, U7_NET_DVR_CloseSound_Card, VEXO_NET_DVR_CloseSound_Card);
TRELLIS_FIXED(0, U7_NET_DVR_SetVolume_Card, VEXO_NET_DVR_SetVolume_Card);
TRELLIS_FIXED(0, U7_NET_DVR_AudioPreview_Card, VEXO_NET_DVR_AudioPreview_Card);
TRELLIS_FIXED(0, U7_NET_DVR_GetChanHandle_Card, VEXO_NET_DVR_GetChanHandle_Card);
TRELLIS_FIXED(0, U7_NET_DVR_CapturePicture_Card, VEXO_NET_DVR_CapturePicture_Card);
TRELLIS_FIXED(0, U7_NET_DVR_GetSerialNum_Card, VEXO_NET_DVR_GetSerialNum_Card);
TRELLIS_FIXED(0, U7_NET_DVR_SetScaleCFG, VEXO_NET_DVR_SetScaleCFG);
TRELLIS_FIXED(0, U7_NET_DVR_GetScaleCFG, VEXO_NET_DVR_GetScaleCFG);
TRELLIS_FIXED(0, U7_NET_DVR_SetATMPortCFG, VEXO_NET_DVR_SetATMPortCFG);
TRELLIS_FIXED(0, U7_NET_DVR_GetATMPortCFG, VEXO_NET_DVR_GetATMPortCFG);
TRELLIS_FIXED(0, U7_NET_DVR_InitDDrawDevice, VEXO_NET_DVR_InitDDrawDevice);
TRELLIS_FIXED(0, U7_NET_DVR_ReleaseDDrawDevice, VEXO_NET_DVR_ReleaseDDrawDevice);
TRELLIS_FIXED(0, U7_NET_DVR_GetDDrawDeviceTotalNums, VEXO_NET_DVR_GetDDrawDeviceTotalNums);
TRELLIS_FIXED(0, U7_NET_DVR_SetDDrawDevice, VEXO_NET_DVR_SetDDrawDevice);
TRELLIS_FIXED(0, U7_NET_DVR_PTZSelZoomIn, VEXO_NET_DVR_PTZSelZoomIn);
TRELLIS_FIXED(0, U7_NET_DVR_PTZSelZoomIn_EX, VEXO_NET_DVR_PTZSelZoomIn_EX);
TRELLIS_FIXED(0, U7_NET_DVR_StartDecode, VEXO_NET_DVR_StartDecode);
TRELLIS_FIXED(0, U7_NET_DVR_StopDecode, VEXO_NET_DVR_StopDecode);
TRELLIS_FIXED(0, U7_NET_DVR_GetDecoderState, VEXO_NET_DVR_GetDecoderState);
TRELLIS_FIXED(0, U7_NET_DVR_SetDecInfo, VEXO_NET_DVR_SetDecInfo);
TRELLIS_FIXED(0, U7_NET_DVR_GetDecInfo, VEXO_NET_DVR_GetDecInfo);
TRELLIS_FIXED(0, U7_NET_DVR_SetDecTransPort, VEXO_NET_DVR_SetDecTransPort);
TRELLIS_FIXED(0, U7_NET_DVR_GetDecTransPort, VEXO_NET_DVR_GetDecTransPort);
TRELLIS_FIXED(0, U7_NET_DVR_DecPlayBackCtrl, VEXO_NET_DVR_DecPlayBackCtrl);
TRELLIS_FIXED(0, U7_NET_DVR_StartDecSpecialCon, VEXO_NET_DVR_StartDecSpecialCon);
TRELLIS_FIXED(0, U7_NET_DVR_StopDecSpecialCon, VEXO_NET_DVR_StopDecSpecialCon);
TRELLIS_FIXED(0, U7_NET_DVR_DecCtrlDec, VEXO_NET_DVR_DecCtrlDec);
TRELLIS_FIXED(0, U7_NET_DVR_DecCtrlScreen, VEXO_NET_DVR_DecCtrlScreen);
TRELLIS_FIXED(0, U7_NET_DVR_GetDecCurLinkStatus, VEXO_NET_DVR_GetDecCurLinkStatus);
TRELLIS_FIXED(0, U7_NET_DVR_RefreshPlay, VEXO_NET_DVR_RefreshPlay);
TRELLIS_FIXED(0, U7_NET_DVR_ClientGetframeformat, VEXO_NET_DVR_ClientGetframeformat);
TRELLIS_FIXED(0, U7_NET_DVR_ClientSetframeformat, VEXO_NET_DVR_ClientSetframeformat);
TRELLIS_FIXED(0, U7_NET_DVR_GetAtmFrameFormat, VEXO_NET_DVR_GetAtmFrameFormat);
TRELLIS_FIXED(0, U7_NET_DVR_SetAtmFrameFormat, VEXO_NET_DVR_SetAtmFrameFormat);
TRELLIS_FIXED(0, U7_NET_DVR_GetAtmProtocol, VEXO_NET_DVR_GetAtmProtocol);
TRELLIS_FIXED(0, U7_NET_DVR_SetLogToFile, VEXO_NET_DVR_SetLogToFile);
TRELLIS_FIXED(0, U7_NET_DVR_GetSDKState, VEXO_NET_DVR_GetSDKState);
TRELLIS_FIXED(0, U7_NET_DVR_GetSDKAbility, VEXO_NET_DVR_GetSDKAbility);
TRELLIS_FIXED(0, U7_NET_DVR_LockPanel, VEXO_NET_DVR_LockPanel);
TRELLIS_FIXED(0, U7_NET_DVR_UnLockPanel, VEXO_NET_DVR_UnLockPanel);
TRELLIS_FIXED(0, U7_NET_DVR_MatrixGetSubSystemInfo, VEXO_NET_DVR_MatrixGetSubSystemInfo);
TRELLIS_FIXED(0, U7_NET_DVR_MatrixSetSubSystemInfo, VEXO_NET_DVR_MatrixSetSubSystemInfo);
TRELLIS_FIXED(0, U7_NET_DVR_MatrixGetLoopPlanArray, VEXO_NET_DVR_MatrixGetLoopPlanArray);
TRELLIS_FIXED(0, U7_NET_DVR_MatrixSetLoopPlanArray, VEXO_NET_DVR_MatrixSetLoopPlanArray);
TRELLIS_FIXED(0, U7_NET_DVR_MatrixGetAlarmShowMode, VEXO_NET_DVR_MatrixGetAlarmShowMode);
TRELLIS_FIXED(0, U7_NET_DVR_MatrixSetAlarmShowMode, VEXO_NET_DVR_MatrixSetAlarmShowMode);
TRELLIS_FIXED(0, U7_NET_DVR_MatrixGetCodeSplitter, VEXO_NET_DVR_MatrixGetCodeSplitter);
TRELLIS_FIXED(0, U7_NET_DVR_MatrixSetCodeSplitter, VEXO_NET_DVR_MatrixSetCodeSplitter);
TRELLIS_FIXED(0, U7_NET_DVR_MatrixStartDynamicAssociateDecode, VEXO_NET_DVR_MatrixStartDynamicAssociateDecode);
TRELLIS_FIXED(0, U7_NET_DVR_MatrixAlarmTurn, VEXO_NET_DVR_MatrixAlarmTurn);
TRELLIS_FIXED(0, U7_NET_DVR_MatrixAlarmShowControl, VEXO_NET_DVR_MatrixAlarmShowControl);
TRELLIS_FIXED(0, U7_NET_DVR_MatrixGetPlanDecode, VEXO_NET_DVR_MatrixGetPlanDecode);
TRELLIS_FIXED(0, U7_NET_DVR_MatrixSetPlanDecode, VEXO_NET_DVR_MatrixSetPlanDecode);
TRELLIS_FIXED(0, U7_NET_DVR_SetBehaviorParamKey, VEXO_NET_DVR_SetBehaviorParamKey);
TRELLIS_FIXED(0, U7_NET_DVR_GetBehaviorParamKey, VEXO_NET_DVR_GetBehaviorParamKey);
TRELLIS_FIXED(0, U7_NET_DVR_GetVCADrawMode, VEXO_NET_DVR_GetVCADrawMode);
TRELLIS_FIXED(0, U7_NET_DVR_SetVCADrawMode, VEXO_NET_DVR_SetVCADrawMode);
TRELLIS_FIXED(0, U7_NET_DVR_SetTrackMode, VEXO_NET_DVR_SetTrackMode);
TRELLIS_FIXED(0, U7_NET_DVR_GetTrackMode, VEXO_NET_DVR_GetTrackMode);
TRELLIS_FIXED(0, U7_NET_VCA_RestartLib, VEXO_NET_VCA_RestartLib);
TRELLIS_FIXED(0, U7_NET_DVR_EncodeG711Frame, VEXO_NET_DVR_EncodeG711Frame);
TRELLIS_FIXED(0, U7_NET_DVR_DecodeG711Frame, VEXO_NET_DVR_DecodeG711Frame);
TRELLIS_FIXED(0, U7_NET_DVR_FindFileByEvent, VEXO_NET_DVR_FindFileByEvent);
TRELLIS_FIXED(0, U7_NET_DVR_FindNextEvent, VEXO_NET_DVR_FindNextEvent);
TRELLIS_FIXED(0, U7_NET_DVR_FindPDCInfo, VEXO_NET_DVR_FindPDCInfo);
TRELLIS_FIXED(0, U7_NET_DVR_FindNextPDCInfo, VEXO_NET_DVR_FindNextPDCInfo);
TRELLIS_FIXED(0, U7_NET_DVR_FindPDCClose, VEXO_NET_DVR_FindPDCClose);
TRELLIS_FIXED(0, U7_NET_DVR_VerifyCalibration, VEXO_NET_DVR_VerifyCalibration);
TRELLIS_FIXED(0, U7_NET_DVR_ResetCounter, VEXO_NET_DVR_ResetCounter);
TRELLIS_FIXED(0, U7_NET_DVR_FindNextLog_Matrix, VEXO_NET_DVR_FindNextLog_Matrix);
TRELLIS_FIXED(0, U7_NET_DVR_FindDVRLog_Matrix, VEXO_NET_DVR_FindDVRLog_Matrix);
TRELLIS_FIXED(0, U7_NET_DVR_ManualSnap, VEXO_NET_DVR_ManualSnap);
TRELLIS_FIXED(0, U7_NET_DVR_StartEmailTest, VEXO_NET_DVR_StartEmailTest);
TRELLIS_FIXED(0, U7_NET_DVR_StopEmailTest, VEXO_NET_DVR_StopEmailTest);
TRELLIS_FIXED(0, U7_NET_DVR_GetEmailTestProgress, VEXO_NET_DVR_GetEmailTestProgress);
TRELLIS_FIXED(0, U7_NET_DVR_SmartSearch, VEXO_NET_DVR_SmartSearch);
TRELLIS_FIXED(0, U7_NET_DVR_SearchNextInfo, VEXO_NET_DVR_SearchNextInfo);
TRELLIS_FIXED(0, U7_NET_DVR_StopSearch, VEXO_NET_DVR_StopSearch);
TRELLIS_FIXED(0, U7_NET_DVR_ZeroStopPlay, VEXO_NET_DVR_ZeroStopPlay);
TRELLIS_FIXED(0, U7_NET_DVR_ZeroMakeKeyFrame, VEXO_NET_DVR_ZeroMakeKeyFrame);
TRELLIS_FIXED(0, U7_NET_DVR_ZeroTurnOver, VEXO_NET_DVR_ZeroTurnOver);
TRELLIS_FIXED(0, U7_NET_DVR_GetDiskList, VEXO_NET_DVR_GetDiskList);
TRELLIS_FIXED(0, U7_NET_DVR_GetBackupProgress, VEXO_NET_DVR_GetBackupProgress);
TRELLIS_FIXED(0, U7_NET_DVR_StopBackup, VEXO_NET_DVR_StopBackup);
TRELLIS_FIXED(0, U7_NET_DVR_GetProbeInfoList, VEXO_NET_DVR_GetProbeInfoList);
TRELLIS_FIXED(0, U7_NET_DVR_UpdateProbeInfo, VEXO_NET_DVR_UpdateProbeInfo);
TRELLIS_FIXED(0, U7_NET_DVR_MatrixGetSubDecSystemJoinInfo, VEXO_NET_DVR_MatrixGetSubDecSystemJoinInfo);
TRELLIS_FIXED(0, U7_NET_DVR_SetCodeSplitterAssociate, VEXO_NET_DVR_SetCodeSplitterAssociate);
TRELLIS_FIXED(0, U7_NET_DVR_GetCodeSplitterAssociate, VEXO_NET_DVR_GetCodeSplitterAssociate);
TRELLIS_FIXED(0, U7_NET_DVR_InquestGetCDRWScheme, VEXO_NET_DVR_InquestGetCDRWScheme);
TRELLIS_FIXED(0, U7_NET_DVR_InquestSetCDRWScheme, VEXO_NET_DVR_InquestSetCDRWScheme);
TRELLIS_FIXED(0, U7_NET_DVR_InquestDeleteFile, VEXO_NET_DVR_InquestDeleteFile);
TRELLIS_FIXED(0, U7_NET_DVR_InquestCDWByFile, VEXO_NET_DVR_InquestCDWByFile);
TRELLIS_FIXED(0, U7_NET_DVR_InquestUploadFile, VEXO_NET_DVR_InquestUploadFile);
TRELLIS_FIXED(0, U7_NET_DVR_InquestUploadClose, VEXO_NET_DVR_InquestUploadClose);
TRELLIS_FIXED(0, U7_NET_DVR_InquestGetUploadState, VEXO_NET_DVR_InquestGetUploadState);
TRELLIS_FIXED(0, U7_NET_DVR_InquestStartCDW, VEXO_NET_DVR_InquestStartCDW);
TRELLIS_FIXED(0, U7_NET_DVR_InquestStopCDW, VEXO_NET_DVR_InquestStopCDW);
TRELLIS_FIXED(0, U7_NET_DVR_InquestGetCDWState, VEXO_NET_DVR_InquestGetCDWState);
TRELLIS_FIXED(0, U7_NET_DVR_InquestGetPIPStatus, VEXO_NET_DVR_InquestGetPIPStatus);
TRELLIS_FIXED(0, U7_NET_DVR_InquestSetPIPStatus, VEXO_NET_DVR_InquestSetPIPStatus);
TRELLIS_FIXED(0, U7_NET_DVR_InquestCheckSecretKey, VEXO_NET_DVR_InquestCheckSecretKey);
TRELLIS_FIXED(0, U7_NET_DVR_InquestSetSecretKey, VEXO_NET_DVR_InquestSetSecretKey);
TRELLIS_FIXED(0, U7_NET_DVR_InquestStreamEncrypt, VEXO_NET_DVR_InquestStreamEncrypt);
TRELLIS_FIXED(0, U7_NET_DVR_InquestGetEncryptState, VEXO_NET_DVR_InquestGetEncryptState);
TRELLIS_FIXED(0, U7_NET_DVR_InquestFindFile, VEXO_NET_DVR_InquestFindFile);
TRELLIS_FIXED(0, U7_NET_DVR_InquestFindNextFile, VEXO_NET_DVR_InquestFindNextFile);
TRELLIS_FIXED(0, U7_NET_DVR_InquestFindClose, VEXO_NET_DVR_InquestFindClose);
TRELLIS_FIXED(0, U7_NET_DVR_FindPicture, VEXO_NET_DVR_FindPicture);
TRELLIS_FIXED(0, U7_NET_DVR_FindNextPicture, VEXO_NET_DVR_FindNextPicture);
TRELLIS_FIXED(0, U7_NET_DVR_CloseFindPicture, VEXO_NET_DVR_CloseFindPicture);
TRELLIS_FIXED(0, U7_NET_DVR_GetPicture, VEXO_NET_DVR_GetPicture);
TRELLIS_FIXED(0, U7_NET_DVR_RaidFastConfig, VEXO_NET_DVR_RaidFastConfig);
TRELLIS_FIXED(0, U7_NET_DVR_FastConfigProcess, VEXO_NET_DVR_FastConfigProcess);
TRELLIS_FIXED(0, U7_NET_DVR_CloseFastConfig, VEXO_NET_DVR_CloseFastConfig);
TRELLIS_FIXED(0, U7_NET_DVR_GetArraySpaceAlloc, VEXO_NET_DVR_GetArraySpaceAlloc);
TRELLIS_FIXED(0, U7_NET_DVR_DelArray, VEXO_NET_DVR_DelArray);
TRELLIS_FIXED(0, U7_NET_DVR_CreateArray, VEXO_NET_DVR_CreateArray);
TRELLIS_FIXED(0, U7_NET_DVR_CalcArraySize, VEXO_NET_DVR_CalcArraySize);
TRELLIS_FIXED(0, U7_NET_DVR_MigrateArray, VEXO_NET_DVR_MigrateArray);
TRELLIS_FIXED(0, U7_NET_DVR_RebuildArray, VEXO_NET_DVR_RebuildArray);
TRELLIS_FIXED(0, U7_NET_DVR_CreateVD, VEXO_NET_DVR_CreateVD);
TRELLIS_FIXED(0, U7_NET_DVR_DelVD, VEXO_NET_DVR_DelVD);
TRELLIS_FIXED(0, U7_NET_DVR_RepairVD, VEXO_NET_DVR_RepairVD);
TRELLIS_FIXED(0, U7_NET_DVR_SetSpareDisk, VEXO_NET_DVR_SetSpareDisk);
TRELLIS_FIXED(0, U7_NET_DVR_GetPDList, VEXO_NET_DVR_GetPDList);
TRELLIS_FIXED(0, U7_NET_DVR_GetArrayList, VEXO_NET_DVR_GetArrayList);
TRELLIS_FIXED(0, U7_NET_DVR_GetVDList, VEXO_NET_DVR_GetVDList);
TRELLIS_FIXED(0, U7_NET_DVR_ExpandDisk, VEXO_NET_DVR_ExpandDisk);
TRELLIS_FIXED(0, U7_NET_DVR_GetExpandProgress, VEXO_NET_DVR_GetExpandProgress);
TRELLIS_FIXED(0, U7_NET_DVR_CloseExpandHandle, VEXO_NET_DVR_CloseExpandHandle);
TRELLIS_FIXED(0, U7_NET_DVR_AlgoDebugSend, VEXO_NET_DVR_AlgoDebugSend);
TRELLIS_FIXED(0, U7_NET_DVR_AlgoDebugStop, VEXO_NET_DVR_AlgoDebugStop);
TRELLIS_FIXED(0, U7_NET_DVR_GetPositionRule, VEXO_NET_DVR_GetPositionRule);
TRELLIS_FIXED(0, U7_NET_DVR_SetPositionRule, VEXO_NET_DVR_SetPositionRule);
TRELLIS_FIXED(0, U7_NET_DVR_SetPositionLimitAngle, VEXO_NET_DVR_SetPositionLimitAngle);
TRELLIS_FIXED(0, U7_NET_DVR_GetPositionLimitAngle, VEXO_NET_DVR_GetPositionLimitAngle);
TRELLIS_FIXED(0, U7_NET_DVR_GetPtzPosition, VEXO_NET_DVR_GetPtzPosition);
TRELLIS_FIXED(0, U7_NET_DVR_SetPtzPosition, VEXO_NET_DVR_SetPtzPosition);
TRELLIS_FIXED(0, U7_NET_DVR_SetPatrolTrack, VEXO_NET_DVR_SetPatrolTrack);
TRELLIS_FIXED(0, U7_NET_DVR_GetPatrolTrack, VEXO_NET_DVR_GetPatrolTrack);
TRELLIS_FIXED(0, U7_NET_DVR_SetPatrolLimitAngle, VEXO_NET_DVR_SetPatrolLimitAngle);
TRELLIS_FIXED(0, U7_NET_DVR_GetPatrolLimitAngle, VEXO_NET_DVR_GetPatrolLimitAngle);
TRELLIS_FIXED(0, U7_NET_DVR_SetSceneMode, VEXO_NET_DVR_SetSceneMode);
TRELLIS_FIXED(0, U7_NET_DVR_GetSceneMode, VEXO_NET_DVR_GetSceneMode);
TRELLIS_FIXED(0, U7_NET_DVR_GetVCAVersion, VEXO_NET_DVR_GetVCAVersion);
TRELLIS_FIXED(0, U7_NET_DVR_ContinuousShoot, VEXO_NET_DVR_ContinuousShoot);
