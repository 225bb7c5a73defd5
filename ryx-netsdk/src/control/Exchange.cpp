// Sending one request and pairing its answer with it.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>

#include "codec/Document.h"
#include "control/Requests.h"

namespace {

// A device that takes nothing for as long as an answer is awaited is lost. Progress does not restore the budget of a
// transfer, so a large frame leaves in slices, each with its own.
constexpr int kSendTryMs = 2000;
constexpr int kSendTries = CCAPControlSession::kAnswerWaitMs / kSendTryMs + 1;
constexpr int kSendSlice = 16 * 1024;
constexpr int kUnreadableAnswer = 12322;

struct ResultCodes {
    int first;
    int last;
    U7_NET_DVR_ERROR error;
};

// The device's result codes.
constexpr ResultCodes kResultCodes[] = {
    {0, 0, U7_ERR_NONE},
    {1, 1, U7_ERR_LOGIN_REFUSED},
    {2, 2, U7_ERR_NO_SUCH_USER},
    {32, 32, U7_ERR_PARAMETER},
    {8223, 8223, U7_ERR_LOGIN_REFUSED},
    {8224, 8224, U7_ERR_NO_SUCH_USER},
    {8266, 8266, U7_ERR_VERSION},
    {12289, 12291, U7_ERR_ALLOCATION},
    {12292, 12295, U7_ERR_PARAMETER},
    {12296, 12303, U7_ERR_CREATE_SOCKET},
    {12304, 12304, U7_ERR_TIMEOUT},
    {12305, 12305, U7_ERR_PARAMETER},
    {12306, 12306, U7_ERR_NO_RESOURCE},
    {12307, 12308, U7_ERR_CREATE_SOCKET},
    {12309, 12309, U7_ERR_PARAMETER},
    {12310, 12310, U7_ERR_CREATE_SOCKET},
    {12311, 12314, U7_ERR_WRITE_FILE},
    {12315, 12316, U7_ERR_LOGIN_REFUSED},
    {12317, 12317, U7_ERR_PARAMETER},
    {12318, 12318, U7_ERR_CONNECT},
    {12319, 12319, U7_ERR_WRITE_FILE},
    {12320, 12320, U7_ERR_PARAMETER},
    {12321, 12321, U7_ERR_NO_DISK},
    {16384, 16401, U7_ERR_NO_RIGHT},
};

// Any other code, like a missing answer, reads as a time-out.
U7_NET_DVR_ERROR errorOf(int resultCode) {
    for (const ResultCodes& row : kResultCodes) {
        if (resultCode >= row.first && resultCode <= row.last) {
            return row.error;
        }
    }
    return U7_ERR_TIMEOUT;
}

}  // namespace

std::function<void()> CCAPControlSession::endTurn() {
    m_turns.assertTurn();
    m_reader = nullptr;
    m_sendError = U7_ERR_SEND;
    std::vector<DataSessionPtr> stopped = std::exchange(m_stoppedInTurn, {});
    if (stopped.empty()) {
        return nullptr;
    }
    return [stopped = std::move(stopped)] {
        for (const DataSessionPtr& session : stopped) {
            session->finish();
        }
    };
}

bool CCAPControlSession::ask(unsigned answerType, const Builder& build, Reader read) {
    m_turns.assertTurn();
    // Its answer would be read by another call's turn.
    if (m_turns.handsOver()) {
        return false;
    }
    m_reader = std::move(read);
    return IsValidLogin() && transmit(answerType, true, build);
}

bool CCAPControlSession::tell(unsigned answerType, const Builder& build) {
    m_turns.assertTurn();
    if (!IsValidLogin() || !transmit(answerType, false, build)) {
        return false;
    }
    UpdateKeepAlive();
    return true;
}

bool CCAPControlSession::ask(unsigned type, unsigned version, Reader read) {
    return ask(type, builder(Codec::CreateCommonReqXML, type, version), std::move(read));
}

bool CCAPControlSession::tell(unsigned type, unsigned version) {
    return tell(type, builder(Codec::CreateCommonReqXML, type, version));
}

CCAPControlSession::Reader CCAPControlSession::handleInto(std::atomic<std::int32_t>& handle) {
    return [this, &handle](TiXmlHandle& answer) {
        int number = kNoHandle;
        Codec::XML2CommonParamRes(answer, number);
        if (number < 0) {
            rejectAnswer(U7_ERR_DEVICE_OPERATION);
        } else {
            handle = number;
        }
    };
}

bool CCAPControlSession::transmit(unsigned answerType, bool awaited, const Builder& build) {
    if (m_turns.handsOver()) {
        if (awaited || !IsValidSocket()) {
            return false;
        }
        // As for a request that is sent: its answer is never awaited. The postman builds it in its turn, so that it
        // names the device's numbers as they are by then.
        setLastError(U7_ERR_TIMEOUT);
        m_turns.handOver(
            [this, answerType, build] {
                m_turns.assertTurn();
                if (sendRequest(answerType, false, build)) {
                    UpdateKeepAlive();
                }
            },
            shared_from_this());
        return true;
    }
    return sendRequest(answerType, awaited, build);
}

bool CCAPControlSession::sendRequest(unsigned answerType, bool awaited, const Builder& build) {
    TiXmlDocument request;
    if (!build(request)) {
        return false;
    }
    SetEventId(answerType, awaited);
    SetResultCode(codec::kNoResultCode);
    if (!SendPacket(codec::printDocument(request))) {
        SetEventId(MessageType::kNone, false);
        return false;
    }
    UpdateHeartBeatTime();
    return true;
}

bool CCAPControlSession::SendPacket(std::string_view payload) {
    const ConnectionPtr connection = m_connection.get();
    if (!connection->IsValidSocket() || payload.size() > kMaxFrame - kFrameOverhead) {
        SESSION_LOG("[U7-Client] [%s:%08d:%s] call ctrlsession[0x%x] sendpacket socket[%d] error\n", m_userId,
                    connection->Descriptor());
        return failWith(U7_ERR_SEND);
    }
    encodeCapFrame(m_sendBuffer, payload.data(), payload.size());
    const int length = static_cast<int>(m_sendBuffer.size());
    TCPSocket::TransferResult result = TCPSocket::kSent;
    for (int sent = 0; sent < length && result == TCPSocket::kSent; sent += kSendSlice) {
        result = connection->SendData(&m_sendBuffer[sent], std::min(kSendSlice, length - sent), kSendTries);
    }
    if (result != TCPSocket::kSent) {
        SESSION_LOG(
            "[U7-Client] [%s:%08d:%s] call ctrlsession[0x%x] sendpacket len[%d] socket[%d] end result[%d] err\n",
            m_userId, length, connection->Descriptor(), result);
        connection->interrupt();
        return failWith(U7_ERR_SEND);
    }
    return true;
}

void CCAPControlSession::SetEventId(unsigned type, bool awaited) {
    const LockGuard lock(m_eventLock);
    m_expectedType = type;
    m_awaited = awaited;
    m_answer.reset();
}

void CCAPControlSession::ExtractData(FrameReader& frames) {
    while (const auto frame = frames.next()) {
        auto message = std::make_unique<TiXmlDocument>();
        if (codec::parseDocument({reinterpret_cast<const char*>(frame->payload), frame->size}, *message)) {
            EventProc(std::move(message));
        }
    }
}

void CCAPControlSession::EventProc(std::unique_ptr<TiXmlDocument> message) {
    TiXmlHandle handle(message.get());
    const unsigned type = Codec::XML2MessageType(handle);
    UniqueLock lock(m_eventLock);
    const unsigned expected = m_expectedType;
    const bool awaited = type == expected && m_awaited;
    if (awaited) {
        m_awaited = false;
        m_answer = std::move(message);
    }
    lock.unlock();

    if (awaited) {
        PostSingal();
    } else if (type == MessageType::kSendMessage) {
        // The device's reply for the host, which nobody awaits: it must not be lost to a request made meanwhile.
        OnReceivePacket_SendMessageRes(handle);
    } else if (type != expected) {
        SESSION_LOG("[U7-Client] [%s:%d:%s] userid[0x%x] preeventid[%d] cureventid[%d] no match\n", m_userId, expected,
                    type);
    }
}

int CCAPControlSession::WaitSignal(std::uint32_t ms) {
    std::optional<Holding::Wait> reader(std::in_place, m_answerReader);
    UniqueLock lock(m_eventLock);
    const int result = m_event.wait_for(lock, std::chrono::milliseconds(ms),
                                        [&]() REQUIRES(m_eventLock) { return m_answer || m_linkDown; })
                           ? 0
                           : -1;
    reader.reset();
    const std::unique_ptr<TiXmlDocument> answer = std::move(m_answer);
    const unsigned type = std::exchange(m_expectedType, MessageType::kNone);
    m_awaited = false;
    lock.unlock();
    SESSION_LOG("[U7-Client] [%s:%d:%s] UserId[0x%x] EventId[%d] TryWait Result[%d]\n", m_userId, type, result);

    TiXmlHandle handle(answer.get());
    SetResultCode(answer ? Codec::XML2ResultCode(handle) : codec::kNoResultCode);
    if (const Reader read = std::exchange(m_reader, nullptr); read && GetResultCode() == 0) {
        read(handle);
    }
    return result;
}

CCAPControlSession::Outcome CCAPControlSession::exchange(const Send& send, std::uint32_t waitMs) {
    if (!send()) {
        return Outcome::NotSent;
    }
    WaitSignal(waitMs);
    return GetResultCode() == 0 ? Outcome::Done : Outcome::Failed;
}

void CCAPControlSession::SetResultCode(int code) {
    m_resultCode = code;
    setLastError(errorOf(code));
}

bool CCAPControlSession::refuse(U7_NET_DVR_ERROR error) {
    m_turns.assertTurn();
    m_sendError = error;
    return false;
}

void CCAPControlSession::rejectAnswer(U7_NET_DVR_ERROR error) {
    m_resultCode = kUnreadableAnswer;
    setLastError(error);
}

std::optional<int> CCAPControlSession::channelIndex(std::uint32_t channel) const {
    const std::uint32_t index = channel - firstChannel();
    return index < VEXO_MAX_CHANNELS_V2 ? std::optional<int>(index) : std::nullopt;
}
