// Searching the device's log.

#include <algorithm>

#include "control/Requests.h"
#include "data/CCAPFindLogSession.h"

bool CCAPControlSession::InsertFindLogSession(StartResult& result) {
    return beginSession<CCAPFindLogSession>(result);
}

bool CCAPControlSession::OnSendPacket_StartFindLogReq(const _tagFindLogReq& search, StartResult& result) {
    return InsertFindLogSession(result) &&
           ask(MessageType::kStartFindLog,
               builder(Codec::CreateStartFindLogReqXML, kVersion0, search.mode, search.majorType, search.minorType,
                       search.begin, search.end, search.smartOnly));
}

bool CCAPControlSession::OnSendPacket_GetLogCountReq(std::uint32_t* count) {
    if (!count) {
        return false;
    }
    const auto OnReceivePacket_GetLogCountRes = firstValueInto(count);
    const bool sent = ask(MessageType::kGetLogCount, kVersion1, OnReceivePacket_GetLogCountRes);
    if (!sent) {
        *count = 0;
    }
    return sent;
}

bool CCAPControlSession::OnSendPacket_GetLogContentReq(VEXO_NET_DVR_LOGV2* entries, std::uint32_t capacity, int first,
                                                       int count, int* stored) {
    *stored = 0;
    const auto OnReceivePacket_GetLogContentRes = [=](TiXmlHandle& answer) {
        const unsigned wanted = std::min<unsigned>(std::max(count, 0), capacity);
        int announced = count;
        unsigned filled = 0;
        Codec::XML2GetLogContentRes(answer, entries, &announced, wanted, &filled);
        *stored = std::clamp(announced, 0, static_cast<int>(filled));
    };
    return entries &&
           ask(MessageType::kGetLogContent, builder(Codec::CreateGetLogContentReqXML, kVersion1, first, count),
               OnReceivePacket_GetLogContentRes);
}

bool CCAPControlSession::OnSendPacket_StopFindLogReq() {
    RemoveFindLogSession();
    return tell(MessageType::kStopFindLog, kVersion0);
}

U7_FIND_RESULT CCAPControlSession::ReadLog(VEXO_NET_DVR_LOG& entry) const {
    const auto search = m_sessions.first<CCAPFindLogSession>(SessionKind::FindLog);
    return search ? search->ReadNode(&entry.struEntry) : U7_FIND_FAILED;
}
