// Alarm outputs, and the channel over which the device reports its alarms.

#include "control/Requests.h"
#include "data/CCAPAlarmSession.h"

bool CCAPControlSession::OnSendPacket_EnableAlarmReq(int enable) {
    return tell(MessageType::kEnableAlarm,
                builder(Codec::CreateEnableAlarmReqXML, MessageType::kEnableAlarm, kVersion1, enable));
}

bool CCAPControlSession::OnSendPacket_GetAlarmOutReq(VEXO_NET_DVR_ALARMOUTSTATUS* status) {
    const auto OnReceivePacket_GetAlarmOutRes = reader(Codec::XML2GetAlarmOutStatusRes, status);
    return ask(MessageType::kGetAlarmOut, kVersion0, OnReceivePacket_GetAlarmOutRes);
}

bool CCAPControlSession::OnSendPacket_SetAlarmOutReq(std::uint32_t output, std::uint32_t state) {
    return tell(MessageType::kSetAlarmOut, builder(Codec::CreateSetAlarmOutReqXML, kVersion0, output, state));
}

bool CCAPControlSession::InsertAlarmSession(StartResult& result) {
    return beginSession<CCAPAlarmSession>(result);
}

bool CCAPControlSession::OnSendPacket_StartUpLoadAlarmReq(StartResult& result) {
    return InsertAlarmSession(result) && OnSendPacket_StartUpLoadAlarmV2Req();
}

bool CCAPControlSession::OnSendPacket_StopUpLoadAlarmReq() {
    RemoveAlarmSessions();
    return OnSendPacket_StopUpLoadAlarmV2Req();
}

bool CCAPControlSession::OnSendPacket_StartUpLoadAlarmV2Req() {
    if (ask(MessageType::kStartUpLoadAlarm, kVersion0)) {
        return true;
    }
    SESSION_LOG("[U7-Client] [%s:%08d:%s] ctrlsession[0x%x] socket[%d]\n", m_userId, m_connection.get()->Descriptor());
    return false;
}

bool CCAPControlSession::OnSendPacket_StopUpLoadAlarmV2Req() {
    return tell(MessageType::kStopUpLoadAlarm, kVersion0);
}

bool CCAPControlSession::OnReconnectAlarmSession(std::int32_t handle) {
    const RestartSteps steps{
        VEXO_EXCEPTION_ALARM_LOST,
        VEXO_EXCEPTION_ALARM_RECONNECTING,
        VEXO_EXCEPTION_ALARM_RESTORED,
        "[U7-Client] [%s:%08d:%s] reconnect ctrlsession[0x%x] alarmsession[0x%x] startuploadalarmReq failed\n",
        "[U7-Client] [%s:%08d:%s] reconnect ctrlsession[0x%x] alarmsession[0x%x] get resultcode[%d]\n",
        "[U7-Client] [%s:%08d:%s] reconnect ctrlsession[0x%x] alarmsession[0x%x] alarm ok\n",
        "[U7-Client] [%s:%08d:%s] reconnect ctrlsession[0x%x] alarmsession[0x%x] start alarm failed\n",
        "[U7-Client] [%s:%08d:%s] reconnect ctrlsession[0x%x] alarmsession[0x%x] start alarm ok\n",
        [this](std::int32_t /*oldRemoteHandle*/, StartResults& /*results*/) {
            OnSendPacket_StopUpLoadAlarmV2Req();
            return OnSendPacket_StartUpLoadAlarmV2Req();
        },
        [](StartResult& /*result*/) { return true; },
    };
    return restartSession(handle, steps);
}
