// The client side of one logged-in recorder: its control connection, the requests that travel on it one at a time,
// and the data sessions that belong to it.
//
// The receive thread only reads, and hands the awaited answer over as a document. The caller's own thread decodes it
// inside WaitSignal(), so an answer that is late or comes twice has nowhere to write.
//
// Locks: the control lock, the device's turn (control/Turns.h), is outermost and lasts a whole request; every other
// lock is held briefly, inside one function. The host is never called, and no thread is joined, in a turn.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "Deadline.h"
#include "ThreadSafety.h"
#include "control/StartResult.h"
#include "control/Turns.h"
#include "data/CapFrame.h"
#include "data/EventQueue.h"
#include "data/SessionPoller.h"
#include "data/SessionTable.h"
#include "data/WaitGraph.h"
#include "trellis/records.h"
#include "trellis/sdk/serial.h"

class TiXmlDocument;
class TiXmlHandle;

/// Always held by shared_ptr. Its threads keep it alive, so its owner ends it with close().
class CCAPControlSession : public std::enable_shared_from_this<CCAPControlSession> {
public:
    static constexpr std::uint32_t kAnswerWaitMs = 15000;
    static constexpr int kLinkWaitMs = 3000;
    /// The least time between two attempts to reconnect.
    static constexpr int kReconnectPauseMs = 1000;
    static constexpr std::size_t kMaxFrame = 2 * 1024 * 1024;

    enum class Outcome { NotSent, Failed, Done };
    /// Calls one OnSendPacket_ function.
    using Send = std::function<bool()>;

    CCAPControlSession();
    ~CCAPControlSession();

    std::int32_t userId() const { return m_userId; }

    // ---- The connection and its threads (Connection.cpp) ----

    /// Last error U7_ERR_PARAMETER for a null host or port 0, and U7_ERR_CONNECT when no connection comes about.
    bool OnConnect(const char* host, std::uint16_t port, int timeoutMs);
    /// Connects to the same device again.
    bool OnConnect(int timeoutMs);
    bool IsValidSocket() const { return m_connection.get()->isUp(); }

    void StartThread(bool withPlayBackThread);
    /// Ends the connection, both threads and the data sessions that do not outlast a loss. Hold no lock.
    void StopThread();
    /// StopThread(), and the remaining data sessions end too.
    void close();
    /// A playback has begun to want data.
    void wakePlayBackThread() { m_playBackPoller.wake(); }

    void SetCanRecv(bool on) { setAndNotify(m_canReceive, on); }
    bool IsCanRecv() const { return m_canReceive; }

    /// While a call is in progress no heartbeat is sent, and silence is not held against the device.
    void IncOptCounter() { ++m_operations; }
    void DecOptCounter() { --m_operations; }
    int GetOptCounter() const { return m_operations; }
    void UpdateHeartBeatTime() { m_idlePasses = 0; }
    void UpdateKeepAlive() { m_missedPasses = 0; }

    // ---- The login (Login.cpp) ----

    /// Starts the threads on a new connection and logs in. After Done, call confirmLogin().
    Outcome logIn(const char* userName, const char* password, VEXO_NET_DVR_DEVICEINFO* info, bool withPlayBackThread,
                  std::uint32_t waitMs);
    /// From here on requests are sent, and a loss of the connection, even one that has happened already, is reported.
    void confirmLogin();
    /// Tells the device, without waiting for it. The host hears nothing more of it or of its sessions.
    void logOut();
    bool IsValidLogin() const { return m_loggedIn; }

    const char* GetDVRIPV4() const { return m_host.c_str(); }
    std::uint16_t GetDVRPort() const { return m_port; }
    std::string serialNumber() const;
    /// The device's number for its first channel.
    std::uint32_t firstChannel() const { return m_firstChannel; }
    int GetServerVersion() const { return m_serverVersion; }
    int GetServerVersionDate() const { return m_serverVersionDate; }
    int GetPlayBackVersion() const { return m_playBackVersion; }

    // ---- One request at a time (Exchange.cpp) ----

    /// Who may send, and when: what a turn is, when a thread may only take a free one, how a stop's requests are handed
    /// over, and when a platform message's turn has come. Sessions stopped in a turn are waited for once it is free.
    Turns& turns() RETURN_CAPABILITY(m_turns) { return m_turns; }

    // The rest of this section, and every OnSendPacket_ function, needs a Turn.

    /// Sends a request and waits for its answer; Done means result code 0.
    Outcome exchange(const Send& send, std::uint32_t waitMs = kAnswerWaitMs) REQUIRES(m_turns);
    /// Waits for the answer to the request just sent, decodes it and sets the last error. 0 when woken, -1 when the
    /// time is up.
    int WaitSignal(std::uint32_t ms) REQUIRES(m_turns);
    /// The device's code in the last awaited answer; -1 when none came.
    int GetResultCode() const { return m_resultCode; }
    /// Why a request of this turn was not sent: U7_ERR_SEND, unless it gave a reason of its own.
    U7_NET_DVR_ERROR sendError() const REQUIRES(m_turns) { return m_sendError; }

    // ---- Data sessions (Sessions.cpp) ----

    const SessionTable& sessions() const { return m_sessions; }

    /// exchange() for a request that starts data sessions: it also makes the connections of `results`.
    Outcome exchangeStart(StartResults& results, const Send& send, Link link, std::uint32_t waitMs = kAnswerWaitMs)
        REQUIRES(m_turns);
    /// A new connection to one of the device's data ports; without descriptor when it could not be made.
    ConnectionPtr LinkByTCP(bool forLiveStream, int timeoutMs = kLinkWaitMs) const;

    // These may be called with or without a Turn. No callback of the session runs once they have returned or, with a
    // Turn, once that has ended.

    /// Ends a session for good; it stays in the table.
    void stopSession(const DataSessionPtr& session);
    void removeSession(std::int32_t handle) { removeSessions(SessionTable::withHandle(handle)); }
    void removeSessions(SessionKind kind) { removeSessions(SessionTable::ofKind(kind)); }

    // ---- Loss and reconnection (Reconnection.cpp), mostly run by the reconnect manager ----

    /// Tells the host that the connection is lost, and which sessions with it.
    void ExceptionCallBack();
    /// Connects and logs in again, and queues the restarts of the sessions that outlast a loss. This and the restarts
    /// below also return true when there is nothing to do.
    bool OnReconnectControlSession();
    void OnDisconnectControlSession();
    enum class Retry {
        Now,
        /// No sooner than kRefusedRestartPauseMs from now.
        Later,
        /// Restarting the session has failed so often that the control connection is suspect.
        AfterNewLogin,
    };
    /// The least time between two restarts of a session that the device refuses.
    static constexpr int kRefusedRestartPauseMs = 5000;
    /// When to try again to restart a session whose restart has just failed.
    Retry afterFailedRestart(std::int32_t handle);
    void resetReconnectCounters();

    // ==== The requests. Each returns whether it was sent, and never waits. Channels are in the device's numbering.
    // Outputs are written by the WaitSignal() of the same turn, and only for result code 0. ====

    // ---- Configuration and abilities (ConfigRequests.cpp) ----

    bool OnSendPacket_GetCfgReq(std::uint32_t command, std::uint32_t channel, void* record, std::uint32_t size,
                                std::uint32_t* filled);
    bool OnSendPacket_SetCfgReq(std::uint32_t command, std::uint32_t channel, const void* record, std::uint32_t size);
    bool OnSendPacket_GetDeviceAbilityReq(std::uint32_t type, const void* input, std::uint32_t inputSize, void* output,
                                          std::uint32_t outputSize);
    bool OnSendPacket_RestoreConfigReq();
    bool OnSendPacket_SaveConfigReq();
    bool OnSendPacket_GetRTSPConfigReq(VEXO_NET_DVR_RTSPCFG* config);
    bool OnSendPacket_SetRTSPConfigReq(const VEXO_NET_DVR_RTSPCFG* config);

    // ---- Device control and status (DeviceRequests.cpp) ----

    bool OnSendPacket_ReBootReq();
    bool OnSendPacket_ShutDownReq();
    bool OnSendPacket_StartRecordReq(int channel, int recordType);
    bool OnSendPacket_StopRecordReq(int channel);
    bool OnSendPacket_GetWorkStatusReq(VEXO_NET_DVR_WORKSTATE* state);
    bool OnSendPacket_GetWorkStatusV2Req(VEXO_NET_DVR_WORKSTATE_V2* state);
    bool OnSendPacket_GetWorkStatusV3Req(VEXO_NET_DVR_WORKSTATE_V3* state);
    bool OnSendPacket_GetUserInfoReq(VEXO_NET_DVR_USER_INFO* user);
    bool OnSendPacket_GetUserInfoV2Req(VEXO_NET_DVR_USER_INFO_V2* user);
    bool OnSendPacket_Get3GDeviceArrayReq(VEXO_NET_DVR_3GDEVICE_CFG* modems);
    bool OnSendPacket_StartFormatReq(int disk);
    bool OnSendPacket_GetFormatStatusReq(int* disk, int* progress, int* state);
    bool OnSendPacket_StopFormatReq();
    /// The device's own number for the format that is running, or kNoHandle.
    std::int32_t GetFormatHandle() const { return m_formatHandle; }
    bool IsExistValidFormatHandle() const { return GetFormatHandle() != kNoHandle; }

    // ---- Cameras: key frames, PTZ and colour (CameraRequests.cpp) ----

    bool OnSendPacket_MakeFrameKeyReq(int streamType, int channel);
    bool OnSendPacket_PTZControlReq(int channel, std::uint32_t command, std::uint32_t stop, std::uint32_t speed);
    bool OnSendPacket_PTZTransReq(int channel, const char* data, std::uint32_t length);
    bool OnSendPacket_PTZPresetReq(int channel, std::uint32_t command, std::uint32_t preset);
    bool OnSendPacket_PTZCruiseReq(int channel, std::uint32_t command, std::uint8_t route, std::uint8_t point,
                                   std::uint16_t value);
    bool OnSendPacket_PTZTrackReq(int channel, std::uint32_t command);
    bool OnSendPacket_PTZSet3DReq(int channel, std::uint32_t x, std::uint32_t y, std::uint32_t scale);
    bool OnSendPacket_GetPTZCruiseReq(int channel, std::uint32_t route, VEXO_NET_DVR_CRUISE_RET* cruise);
    bool OnSendPacket_GetPTZProtocolReq(VEXO_NET_DVR_PTZCFG* protocols);
    bool OnSendPacket_GetPTZProtocolV2Req(int channel, VEXO_NET_DVR_PTZCFG* protocols);
    bool OnSendPacket_GetVideoEffectReq(std::uint32_t channel, VEXO_NET_DVR_COLOR* color);
    bool OnSendPacket_GetVideoEffectV2Req(std::uint32_t channel, VEXO_NET_DVR_COLOR_V2* color);
    bool OnSendPacket_SetVideoEffectReq(std::uint32_t channel, const VEXO_NET_DVR_COLOR* color);
    bool OnSendPacket_SetVideoEffectV2Req(std::uint32_t channel, const VEXO_NET_DVR_COLOR_V2* color);

    // ---- Opaque messages and remote control (MessageRequests.cpp) ----

    /// Waits for the platform callback that is running, unless called from it.
    static void SetPlatformCallBack(VEXO_PLATFORM_CALLBACK callback, std::uint32_t user);
    bool OnSendPacket_SendMessageReq(int command, const std::uint8_t* data, std::uint32_t length);
    bool OnSendPacket_SendRemoteControlReq(std::uint32_t command, const std::uint8_t* data, std::uint32_t length);
    bool OnSendPacket_RecvRemoteControlReq(std::uint32_t command, const std::uint8_t* data, std::uint32_t length,
                                           std::uint8_t* output, std::uint32_t capacity, std::uint32_t* outputLength);

    // ---- Alarms (AlarmRequests.cpp) ----

    bool OnSendPacket_EnableAlarmReq(int enable);
    bool OnSendPacket_GetAlarmOutReq(VEXO_NET_DVR_ALARMOUTSTATUS* status);
    bool OnSendPacket_SetAlarmOutReq(std::uint32_t output, std::uint32_t state);
    bool OnSendPacket_StartUpLoadAlarmReq(StartResult& result);
    bool OnSendPacket_StopUpLoadAlarmReq();
    /// These two leave the alarm session as it is.
    bool OnSendPacket_StartUpLoadAlarmV2Req();
    bool OnSendPacket_StopUpLoadAlarmV2Req();
    bool OnReconnectAlarmSession(std::int32_t handle);

    // ---- Live streams (LiveRequests.cpp) ----

    /// One request for each of `results`, which are at most VEXO_MAX_STREAM_REQUESTS.
    bool OnSendPacket_StartStreamReq(const VEXO_NET_DVR_STREAMREQ* requests, StartResults& results);
    /// The streams end, and stay in the table.
    bool OnSendPacket_StopStreamReq(const std::vector<std::int32_t>& handles);
    /// These two make and end no session.
    bool OnSendPacket_StartStreamV2Req(const VEXO_NET_DVR_STREAMREQ* requests, StartResults& results);
    bool OnSendPacket_StopStreamV2Req(const std::vector<std::int32_t>& remoteHandles);
    bool OnReconnectMediaSession(std::int32_t handle);

    // ---- Record search (FindFileRequests.cpp) ----

    /// There is one request for each of the results.
    bool OnSendPacket_StartFindFileReq(const VEXO_NET_DVR_FINDFILEREQ* requests, StartResults& results);
    bool OnSendPacket_StopFindFileReq(const std::vector<std::int32_t>& handles);
    /// Needs no Turn.
    U7_FIND_RESULT ReadFile(std::int32_t handle, VEXO_NET_DVR_FINDDATA& recording) const;

    // ---- Playback and download (PlayBackRequests.cpp) ----

    /// There is one request for each of the results. Without `convertChannel` their channels count from 0 already.
    bool OnSendPacket_StartPlayBackReq(const VEXO_NET_DVR_PLAYBACKREQ* requests, StartResults& results,
                                       bool convertChannel);
    /// The session has no file yet: that is opened once the device has accepted.
    bool OnSendPacket_StartFileDownLoadReq(const VEXO_NET_DVR_FILEDOWNLOADREQ* requests, StartResults& results,
                                           bool convertChannel);
    /// `values` receives one word of the answer for each handle, and may be null.
    bool OnSendPacket_ControlPlayBackReq(const std::vector<std::int32_t>& handles, int* values,
                                         const PLAYBACKCONTROL& control);
    bool OnSendPacket_StopPlayBackReq(const std::vector<std::int32_t>& handles);
    bool OnSendPacket_StopFileDownLoadReq(const std::vector<std::int32_t>& handles);
    /// One session serves all the requests.
    bool OnSendPacket_StartPlayBack_V2Req(const VEXO_NET_DVR_PLAYBACKREQ_V3* requests, std::uint32_t count,
                                          StartResult& result);
    bool OnSendPacket_ControlPlayBack_V2Req(std::int32_t handle, const PLAYBACKCONTROL& control);
    bool OnSendPacket_StopPlayBack_V2Req(std::int32_t handle);

    // ---- Log search (LogRequests.cpp) ----

    struct _tagFindLogReq {
        std::uint32_t mode, majorType, minorType;
        const VEXO_NET_DVR_TIME *begin, *end;
        std::uint32_t smartOnly;
    };
    bool OnSendPacket_StartFindLogReq(const _tagFindLogReq& search, StartResult& result);
    bool OnSendPacket_GetLogCountReq(std::uint32_t* count);
    /// Asks for `count` entries and stores no more than `capacity`.
    bool OnSendPacket_GetLogContentReq(VEXO_NET_DVR_LOGV2* entries, std::uint32_t capacity, int first, int count,
                                       int* stored);
    bool OnSendPacket_StopFindLogReq();
    /// Needs no Turn.
    U7_FIND_RESULT ReadLog(VEXO_NET_DVR_LOG& entry) const;

    // ---- Configuration files, firmware and snapshots (TransferRequests.cpp) ----

    bool OnSendPacket_GetConfigFileReq(StartResult& result);
    bool OnSendPacket_SetConfigFileReq(StartResult& result);
    bool OnSendPacket_CaptureJpegReq(int channel, const VEXO_NET_DVR_JPEGPARA* jpeg);
    bool OnSendPacket_StartUpgradeReq(StartResult& result);
    bool OnSendPacket_StopUpgradeReq();
    /// These two are sent only once the whole file is out. When they are not sent, they write the output themselves.
    bool OnSendPacket_GetUpgradeStatusReq(int& status);
    bool OnSendPacket_GetUpgradeProgressReq(int& progress);

    // ---- Voice talk (VoiceRequests.cpp) ----

    bool OnSendPacket_StartVoiceReq(StartResult& result);
    bool OnSendPacket_StartVoiceMRReq(StartResult& result);
    bool OnSendPacket_StopVoiceReq();
    bool OnSendPacket_StopVoiceMRReq();

    // ---- Serial ports (SerialRequests.cpp) ----

    bool OnSendPacket_StartSerialReq(int portType);
    bool OnSendPacket_SendSerialDataReq(int channel, const char* data, std::uint32_t length);
    bool OnSendPacket_StopSerialReq();
    bool OnSendPacket_Send2232PortReq(const char* data, std::uint32_t length);
    bool OnSendPacket_Send2SerialPortReq(std::uint32_t portType, std::uint32_t portNumber, const char* data,
                                         std::uint32_t length);
    /// Ignores null.
    void SetSerialDataCallBack(VEXO_SERIAL_CALLBACK callback, std::uint32_t user);
    /// The device's own number for the channel that is open, or kNoHandle.
    std::int32_t GetSerialHandle() const { return m_serialHandle; }
    bool IsExistValidSerialHandle() const { return GetSerialHandle() != kNoHandle; }

    // ---- Recording status, logged-in users and bit rates (StatusRequests.cpp) ----

    bool OnSendPacket_GetRecordStatusReq(std::uint32_t* status);
    bool OnSendPacket_GetRecordStatusV2Req(std::uint32_t* status1, std::uint32_t* status2);
    bool OnSendPacket_FindFile4MonthlyReq(int year, int month, int day, std::uint32_t* result);
    bool OnSendPacket_GetLoginUserInfoReq(int* count, VEXO_NET_DVR_LOGINUSERINFO* users);
    bool OnSendPacket_GetChannelBitRateReq(int channel, std::uint32_t* mainRate, std::uint32_t* subRate);
    bool OnSendPacket_GetChannelBitRateV2Req(int channelWord, std::uint32_t* mainRates, std::uint32_t* subRates,
                                             std::uint32_t count);
    bool OnSendPacket_GetChannelBitRateV3Req(int channelWord0, int channelWord1, std::uint32_t* mainRates,
                                             std::uint32_t* subRates, std::uint32_t count);

    // ---- Overlay text, rates, sensors and video outputs (PictureRequests.cpp) ----

    bool OnSendPacket_SetOsdReq(const VEXO_NET_DVR_OSDCFG_V2* osd);
    bool OnSendPacket_SetBFRateReq(int channel, int streamType, int bitRate, int frameRate);
    bool OnSendPacket_SetBFRateV2Req(int channelWord0, int channelWord1, int streamType, int bitRate, int frameRate);
    bool OnSendPacket_EnableAudioReq(const ENABLE_AUDIO_PARAM (&entries)[VEXO_ENABLE_AUDIO_ENTRIES]);
    bool OnSendPacket_SensorIrisCalReq(std::uint32_t channel);
    bool OnSendPacket_SensorIrisCalExReq(std::uint32_t channel, int* irisStop);
    bool OnSendPacket_SensorBadPixelDetectReq(std::uint32_t channel, int* badPixels, int* stopThreshold);
    bool OnSendPacket_SetVGAModeReq(const VEXO_NET_DVR_VGAPARAM* mode);
    bool OnSendPacket_GetVGAModeReq(VEXO_NET_DVR_VGAPARAM* mode);
    bool OnSendPacket_GetVGAModeAbilityReq(VEXO_NET_DVR_VGAPARAM* modes, std::uint32_t capacity, std::uint32_t* count);

    // ---- Lists of protocols (ProtocolRequests.cpp) ----

    bool OnSendPacket_GetIPCProtocolListReq(VEXO_NET_DVR_IPC_PROTO_LIST* list);
    bool OnSendPacket_GetDDNSServiceAbilityReq(VEXO_NET_DVR_DDNSSERVICE_ABILITY* ability);
    bool OnSendPacket_GetManagerHostProtocolArrayReq(VEXO_NET_DVR_NET_MANAGERHOST_PROTOCOL* entries,
                                                     std::uint32_t capacity, std::uint32_t* count);
    bool OnSendPacket_GetNetProtocolReq(int kind, char* text, int* value, std::uint32_t capacity);

    // ---- Matrix decoders (MatrixRequests.cpp) ----

    bool OnSendPacket_StartMatrixDynamicReq(std::uint32_t channel, const VEXO_NET_DVR_PU_STREAM_CFG* source);
    bool OnSendPacket_StopMatrixDynamicReq(std::uint32_t channel);
    bool OnSendPacket_GetMatrixDecChanInfoReq(std::uint32_t channel, VEXO_NET_DVR_MATRIX_DEC_CHAN_INFO* info);
    bool OnSendPacket_GetMatrixDecChanStatusReq(std::uint32_t channel, VEXO_NET_DVR_MATRIX_DEC_CHAN_STATUS* status);
    bool OnSendPacket_GetMatrixDecChanEnableReq(std::uint32_t channel, std::uint32_t* enable);
    bool OnSendPacket_SetMatrixDecChanEnableReq(std::uint32_t channel, std::uint32_t enable);
    bool OnSendPacket_GetMatrixDecChanCfgReq(std::uint32_t channel, VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL* control);
    bool OnSendPacket_SetMatrixDecChanCfgReq(std::uint32_t channel, const VEXO_NET_DVR_MATRIX_DECCHAN_CONTROL* control);
    bool OnSendPacket_GetMatrixVideoStandardReq(std::uint32_t channel, std::uint32_t* standard);
    bool OnSendPacket_SetMatrixVideoStandardReq(std::uint32_t channel, std::uint32_t standard);
    bool OnSendPacket_GetMatrixLoopDecChanInfoReq(std::uint32_t channel, VEXO_NET_DVR_MATRIX_LOOP_DECINFO* loop);
    bool OnSendPacket_SetMatrixLoopDecChanInfoReq(std::uint32_t channel, const VEXO_NET_DVR_MATRIX_LOOP_DECINFO* loop);
    bool OnSendPacket_GetMatrixLoopDecChanEnableReq(std::uint32_t channel, std::uint32_t* enable);
    bool OnSendPacket_SetMatrixLoopDecChanEnableReq(std::uint32_t channel, std::uint32_t enable);
    bool OnSendPacket_GetMatrixLoopDecEnableReq(std::uint32_t* enable);
    bool OnSendPacket_SetMatrixRemotePlayReq(std::uint32_t channel, const VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY* play);
    bool OnSendPacket_GetMatrixRemotePlayStatusReq(std::uint32_t channel,
                                                   VEXO_NET_DVR_MATRIX_DEC_REMOTE_PLAY_STATUS* status);
    /// Its answer is awaited only when `valueOut` is not null.
    bool OnSendPacket_SetMatrixRemotePlayCtrlReq(std::uint32_t channel, std::uint32_t command, std::uint32_t valueIn,
                                                 std::uint32_t* valueOut);
    bool OnSendPacket_ControlMatrixPassiveDecodeReq(std::uint32_t channel,
                                                    const VEXO_NET_DVR_PASSIVEDECODE_CONTROL* control);
    bool OnSendPacket_GetMatrixDisplayCfgReq(std::uint32_t display, VEXO_NET_DVR_VGA_DISP_CHAN_CFG* config);
    bool OnSendPacket_SetMatrixDisplayCfgReq(std::uint32_t display, const VEXO_NET_DVR_VGA_DISP_CHAN_CFG* config);
    bool OnSendPacket_ControlMatrixDisplayReq(std::uint32_t display, std::uint32_t command, std::uint32_t parameter);
    bool OnSendPacket_GetMatrixTranInfoReq(VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG* config);
    bool OnSendPacket_SetMatrixTranInfoReq(const VEXO_NET_DVR_MATRIX_TRAN_CHAN_CONFIG* config);
    bool OnSendPacket_GetMatrixDeviceStatusReq(VEXO_NET_DVR_DECODER_WORK_STATUS* status);

    // ---- Pushed streams and logos (PassiveRequests.cpp) ----

    bool OnSendPacket_StartMatrixPassiveDecodeReq(std::uint32_t channel, const VEXO_NET_DVR_MATRIX_PASSIVEMODE* mode,
                                                  StartResult& result);
    bool OnSendPacket_StopMatrixPassiveDecodeReq(std::int32_t handle);
    bool OnSendPacket_GetMatrixPassiveDecodeStatusReq(std::int32_t handle, int* status);
    /// The handle of the stream to that decoder channel, or kNoHandle.
    std::int32_t GetPassiveSeesionByChannel(std::uint32_t channel) const;
    bool OnSendPacket_StartPassiveDataReq(const VEXO_NET_DVR_MATRIX_PASSIVEMODE* mode, StartResult& result);
    /// Sent even when no stream is open.
    bool OnSendPacket_StopPassiveDataReq();
    bool OnSendPacket_UpLoadMatrixLogoReq(std::uint32_t channel, const VEXO_NET_DVR_DISP_LOGOCFG* logo,
                                          StartResult& result);
    bool OnSendPacket_SwitchMatrixLogoReq(std::uint32_t channel, std::uint32_t on);

    // ---- Camera search (CameraSearchRequests.cpp) ----

    bool OnSendPacket_SearchIPCOnLANReq(const char* address, std::uint16_t port);
    bool OnSendPacket_SearchIPCOnWANReq(const char* address, std::uint16_t port);
    bool OnSendPacket_QueryIPCOnLANReq(VEXO_NET_DVR_REARCH_DEVICE_INFO* cameras, std::uint32_t capacity,
                                       std::uint32_t* count, int* status);
    bool OnSendPacket_QueryIPCOnWANReq(VEXO_NET_DVR_REARCH_DEVICE_INFO* cameras, std::uint32_t capacity,
                                       std::uint32_t* count, int* status);
    bool OnSendPacket_ModifyIPCReq(const std::uint8_t* mac, const VEXO_NET_DVR_IPV4* settings);

private:
    // ---- What the requests are made of (Exchange.cpp) ----

    /// Fills an empty document; false refuses the request.
    using Builder = std::function<bool(TiXmlDocument&)>;
    /// Decodes an answer whose result code is 0.
    using Reader = std::function<void(TiXmlHandle&)>;

    /// Sends a request whose answer, of that type, the caller will wait for. Without a reader only its code counts.
    bool ask(unsigned answerType, const Builder& build, Reader read = nullptr);
    /// Sends a request whose answer is dropped.
    bool tell(unsigned answerType, const Builder& build);
    /// The same for a request without parameters.
    bool ask(unsigned type, unsigned version, Reader read = nullptr);
    bool tell(unsigned type, unsigned version);
    /// ask() for any get of a matrix decoder; not sent without an index.
    bool askMatrix(unsigned type, std::optional<int> index, Reader read);
    /// The reader for a start whose answer is the device's number for it. Any number from 0 will do.
    Reader handleInto(std::atomic<std::int32_t>& handle);
    struct UpgradeStandIns;
    bool askUpgrade(unsigned type, int& value, const UpgradeStandIns& standIns, Reader read);
    /// What the device knows a passive decode by: the number that it gave it, or else the channel from 0.
    std::optional<int> passiveDecodeName(std::int32_t handle) const;

    bool canSend() const { return IsValidLogin() && IsValidSocket(); }
    /// For a request: gives false, and the SDK call fails with this error in place of U7_ERR_SEND.
    bool refuse(U7_NET_DVR_ERROR error);
    /// For a reader: the answer does not hold what it should, and the SDK call fails.
    void rejectAnswer(U7_NET_DVR_ERROR error);

    /// Counted from 0; nothing unless that is below 64.
    std::optional<int> channelIndex(std::uint32_t channel) const;

    /// Makes a session, given the user ID and `arguments`, and enters it in the table. Null when the device has as
    /// many of its kind as it may.
    template <class Session, class... Arguments>
    std::shared_ptr<Session> insertSession(Arguments&&... arguments) {
        auto session = std::make_shared<Session>(m_userId, std::forward<Arguments>(arguments)...);
        return enterSession(session) ? session : nullptr;
    }

    /// What the requests for playbacks and for downloads share. `create` is the codec's builder.
    template <class Request, class Create>
    bool startPlayBacks(Create create, const Request* requests, StartResults& results, bool convertChannel);
    template <class Create>
    bool stopPlayBacks(Create create, const std::vector<std::int32_t>& handles);

    /// insertSession() for a start request. One that cannot be sent must not replace a session that exists.
    template <class Session, class... Arguments>
    bool beginSession(StartResult& result, Arguments... arguments) {
        result.session = canSend() ? insertSession<Session>(arguments...) : nullptr;
        return result.session != nullptr;
    }

    // Each makes the session of a start request, beside which it is defined.

    /// With the player port that the request needs. It refuses the request when that fails.
    bool InsertMediaSession(const VEXO_NET_DVR_STREAMREQ& request, StartResult& result);
    bool InsertAlarmSession(StartResult& result);
    bool InsertPlayBackSession_V2(StartResult& result);
    bool InsertFindLogSession(StartResult& result);
    bool InsertUpgradeSession(StartResult& result);
    bool InsertConfiguration(StartResult& result);
    bool InsertVoiceSession(StartResult& result);
    bool InsertVoiceMRSession(StartResult& result);
    bool InsertPassiveDataSession(StartResult& result);
    bool InsertPassiveSession(std::uint32_t channel, StartResult& result);

    void RemoveMediaSessions() { removeSessions(SessionKind::Media); }
    void RemoveAlarmSessions() { removeSessions(SessionKind::Alarm); }
    void RemoveFindLogSession() { removeSessions(SessionKind::FindLog); }
    void RemoveUpgradeSession() { removeSessions(SessionKind::Upgrade); }
    void RemoveVoiceSession() { removeSessions(SessionKind::Voice); }
    void RemoveVoiceMRSession() { removeSessions(SessionKind::VoiceMR); }
    void RemovePassiveDataSessions() { removeSessions(SessionKind::PassiveData); }

    /// What tells the restart of one kind of session from another.
    struct RestartSteps {
        VEXO_EXCEPTION_TYPE lost, reconnecting, restored;
        /// Log lines, given the user ID, the handle and the result code.
        const char *notSentLog, *refusedLog, *answeredLog, *failedLog, *restoredLog;
        /// Tells the device to stop the old session, then sends the start request.
        std::function<bool(std::int32_t oldRemoteHandle, StartResults&)> send;
        /// Sets the session going, which has its new connection by now. False when the device has refused it.
        std::function<bool(StartResult&)> resume;
    };
    bool restartSession(std::int32_t handle, const RestartSteps& steps);
    void queueRestart(const DataSession& session);

    // ---- The machinery ----

    /// In the turn as it ends; what it returns finishes the sessions stopped in it, once the turn is free.
    std::function<void()> endTurn();
    bool transmit(unsigned answerType, bool awaited, const Builder& build) REQUIRES(m_turns);
    bool sendRequest(unsigned answerType, bool awaited, const Builder& build) REQUIRES(m_turns);
    /// Whether the answers of this connection are being read, while it is up.
    bool answersRead() const EXCLUDES(m_eventLock);
    bool SendPacket(std::string_view payload) REQUIRES(m_turns);
    void SetEventId(unsigned type, bool awaited);
    void SetResultCode(int code);
    void PostSingal() { m_event.notify_all(); }
    void EventProc(std::unique_ptr<TiXmlDocument> message);
    void OnReceivePacket_SendMessageRes(TiXmlHandle& message);

    bool connect(int timeoutMs, int transferTimeoutMs);
    void MainProc();
    /// As the receive thread ends, however it does.
    void stopReading(Connection& connection);
    void PlayBackProc();
    bool receivePass(Connection& connection, FrameReader& frames);
    bool OnTimeOut();
    bool awaitsLoginAnswer() const EXCLUDES(m_eventLock);
    void heartBeatIfDue(Connection& connection);
    void ExtractData(FrameReader& frames);
    void giveUp();
    /// Whether a lost connection, or a lost session, is to be restored.
    bool restores() const;
    void setAndNotify(std::atomic<bool>& flag, bool on);
    void SetFirstLoginFlag(bool on) { setAndNotify(m_firstLogin, on); }
    void SetLoginOK(bool on) { m_loggedIn = on; }
    const char* GetUserName() const REQUIRES(m_turns) { return m_userName.c_str(); }
    const char* GetPassword() const REQUIRES(m_turns) { return m_password.c_str(); }

    bool OnSendPacket_LoginReq(const char* userName, const char* password, VEXO_NET_DVR_DEVICEINFO* info);
    bool OnSendPacket_LogoutReq();
    bool OnSendPacket_HeartBeatReq();
    void OnReceivePacket_LoginRes(TiXmlHandle& answer, VEXO_NET_DVR_DEVICEINFO& info);

    bool enterSession(const DataSessionPtr& session);
    /// Their connections end, and they stay ready for a restart.
    void unlinkSessions(SessionKind kind);
    void UnLinkMediaSessions() { unlinkSessions(SessionKind::Media); }
    void UnLinkAlarmSessions() { unlinkSessions(SessionKind::Alarm); }
    void removeSessions(const SessionTable::Filter& filter);
    bool SendReconnectMsg(Event message);
    void SendReconnectMediaMsg(std::int32_t handle) { kpl_vexo_addsession2pool(Event::RestartMedia, m_userId, handle); }
    void SendReconnectAlarmMsg(std::int32_t handle) { kpl_vexo_addsession2pool(Event::RestartAlarm, m_userId, handle); }
    void report(VEXO_EXCEPTION_TYPE type);
    void report(VEXO_EXCEPTION_TYPE type, DataSession& session);

    const std::int32_t m_userId = newHandle();

    // Written before the first login, and the same ever after.
    std::string m_host;
    std::uint16_t m_port = 0;
    std::uint8_t m_clientMac[VEXO_MACADDR_LEN] = {};

    // Written only while there is no receive thread.
    Deadline m_nextReconnect{0};

    // Each safe by itself.
    ConnectionSlot m_connection;
    SessionTable m_sessions;
    CallbackGate m_gate;  ///< closed by the logout
    SessionPoller m_playBackPoller;
    Worker m_receiveThread;
    Worker m_playBackThread;
    std::atomic<bool> m_withPlayBackThread{true};
    std::atomic<bool> m_canReceive{false};
    std::atomic<bool> m_firstLogin{true};  ///< no login on this connection has been confirmed yet
    std::atomic<bool> m_loggedIn{false};
    /// A host's callback ended the receive thread as it read: no thread reads this login's answers any more.
    std::atomic<bool> m_readerEnded{false};
    std::atomic<int> m_operations{0};
    std::atomic<int> m_idlePasses{0};
    std::atomic<int> m_missedPasses{0};
    std::atomic<int> m_resultCode{-1};
    std::atomic<std::uint32_t> m_firstChannel{0};
    std::atomic<int> m_serverVersion{0};
    std::atomic<int> m_serverVersionDate{0};
    std::atomic<int> m_playBackVersion{0};
    std::atomic<std::int32_t> m_formatHandle{kNoHandle};
    std::atomic<std::int32_t> m_serialHandle{kNoHandle};
    CallbackSlot<VEXO_SERIAL_CALLBACK, std::uint32_t> m_serialCallback;

    Holding m_answerReader;  ///< by the receive thread, until the connection is down

    // In the turn.
    Turns m_turns;
    std::string m_userName GUARDED_BY(m_turns);
    std::string m_password GUARDED_BY(m_turns);
    std::vector<std::uint8_t> m_sendBuffer GUARDED_BY(m_turns);
    Reader m_reader GUARDED_BY(m_turns);
    U7_NET_DVR_ERROR m_sendError GUARDED_BY(m_turns) = U7_ERR_SEND;
    std::vector<DataSessionPtr> m_stoppedInTurn GUARDED_BY(m_turns);

    // Under the event lock.
    mutable StdMutex m_eventLock;
    ConditionVariable m_event;
    unsigned m_expectedType GUARDED_BY(m_eventLock);
    bool m_awaited GUARDED_BY(m_eventLock) = false;
    std::unique_ptr<TiXmlDocument> m_answer GUARDED_BY(m_eventLock);
    bool m_linkDown GUARDED_BY(m_eventLock) = false;
    std::string m_serialNumber GUARDED_BY(m_eventLock);
};
