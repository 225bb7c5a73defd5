// Starting and stopping the two kinds of voice session.

#include "control/Requests.h"
#include "data/CCAPVoiceSession.h"

bool CCAPControlSession::InsertVoiceSession(StartResult& result) {
    return beginSession<CCAPVoiceSession>(result, SessionKind::Voice);
}

bool CCAPControlSession::OnSendPacket_StartVoiceReq(StartResult& result) {
    return InsertVoiceSession(result) && ask(MessageType::kStartVoice, kVersion0);
}

bool CCAPControlSession::InsertVoiceMRSession(StartResult& result) {
    return beginSession<CCAPVoiceSession>(result, SessionKind::VoiceMR);
}

bool CCAPControlSession::OnSendPacket_StartVoiceMRReq(StartResult& result) {
    return InsertVoiceMRSession(result) && ask(MessageType::kStartVoiceMR, kVersion0);
}

bool CCAPControlSession::OnSendPacket_StopVoiceReq() {
    RemoveVoiceSession();
    return tell(MessageType::kStopVoice, kVersion0);
}

bool CCAPControlSession::OnSendPacket_StopVoiceMRReq() {
    RemoveVoiceMRSession();
    return tell(MessageType::kStopVoiceMR, kVersion0);
}
