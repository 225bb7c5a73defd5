// Starting and stopping the two kinds of voice session.

#include "control/Requests.h"
#include "data/CCAPVoiceSession.h"

bool CCAPControlSession::OnSendPacket_StartVoiceReq(StartResult& result) {
    return beginSession<CCAPVoiceSession>(result, SessionKind::Voice) && ask(MessageType::kStartVoice, kVersion0);
}

bool CCAPControlSession::OnSendPacket_StartVoiceMRReq(StartResult& result) {
    return beginSession<CCAPVoiceSession>(result, SessionKind::VoiceMR) && ask(MessageType::kStartVoiceMR, kVersion0);
}

bool CCAPControlSession::OnSendPacket_StopVoiceReq() {
    removeSessions(SessionKind::Voice);
    return tell(MessageType::kStopVoice, kVersion0);
}

bool CCAPControlSession::OnSendPacket_StopVoiceMRReq() {
    removeSessions(SessionKind::VoiceMR);
    return tell(MessageType::kStopVoiceMR, kVersion0);
}
