#include "data/CCAPAlarmSession.h"

#include <algorithm>
#include <cstring>

#include "data/Log.h"

namespace {

constexpr std::size_t kMaxFrame = 4096;
constexpr int kSilenceLimit = 180;

// The frame's data type says how the payload is laid out.
constexpr std::uint8_t kFixedLayout = 0;       // command, alarmer, and a record that the size tells
constexpr std::uint8_t kCountedLayout = 0x20;  // command, alarmer if there is room for one, length, data
constexpr std::size_t kFixedRecordSizes[] = {52, 148, 164, 176};

// Takes a payload apart from the front.
struct Cursor {
    template <class Value>
    bool take(Value& value) {
        if (left < sizeof value) {
            return false;
        }
        std::memcpy(&value, bytes, sizeof value);
        bytes += sizeof value;
        left -= sizeof value;
        return true;
    }

    const std::uint8_t* bytes;
    std::size_t left;
};

}  // namespace

void CCAPAlarmSession::SetSocket(ConnectionPtr connection) {
    DataSession::SetSocket(std::move(connection));
    ResetKeepAlive();
    m_state = State::Receiving;
    g_alarmPoller.wake();
}

void CCAPAlarmSession::ShutDown() {
    m_state = State::Idle;
    DataSession::ShutDown();
}

void CCAPAlarmSession::OnReceive() {
    const ConnectionPtr source = connection();
    if (m_readerSource.lock() != source) {
        m_readerSource = source;
        m_reader.emplace(kMaxFrame);
    }
    deliverFrames();
    if (!source->CanRead(0)) {
        return;
    }
    const FrameReader::Status status = m_reader->receive(*source);
    if (status == FrameReader::Status::Received) {
        ResetKeepAlive();
        deliverFrames();
    } else if (status != FrameReader::Status::NothingYet) {
        source->interrupt();
    }
}

void CCAPAlarmSession::deliverFrames() {
    // Stays set when a callback ends the thread, so that the thread in its place delivers the rest first.
    m_delivering = true;
    while (const auto frame = m_reader->next()) {
        AlarmProc(*frame);
    }
    m_delivering = false;
}

void CCAPAlarmSession::AlarmProc(const CapFrame& frame) {
    Cursor payload{frame.payload, frame.size};
    std::int32_t command = 0;
    VEXO_NET_DVR_ALARMER alarmer{};
    if (!payload.take(command)) {
        return;
    }
    const bool hasAlarmer = payload.take(alarmer);
    alarmer.dwUserValid = 1;
    alarmer.iUserID = userId();

    std::uint32_t size = 0;
    if (frame.head.dataType == kFixedLayout && hasAlarmer) {
        size = std::count(std::begin(kFixedRecordSizes), std::end(kFixedRecordSizes), payload.left) ? payload.left : 0;
    } else if (frame.head.dataType != kCountedLayout || !payload.take(size) || size > payload.left) {
        return;
    }
    // A copy, because the host reads it as a record and the payload is not aligned.
    std::vector<char> info(payload.bytes, payload.bytes + size);
    callHost(g_lpVexoClientMessageCallBack, command, hasAlarmer ? &alarmer : nullptr, info.data(), size);
}

void CCAPAlarmSession::OnDetectTime() {
    State receiving = State::Receiving;
    if (IsReceive() && (m_silentSeconds++ >= kSilenceLimit || !IsValidSocket()) &&
        m_state.compare_exchange_strong(receiving, State::WantsRestart)) {
        SESSION_LOG("[U7-Client] [%s:%d:%s] ControlSession[0x%x] AlarmSession[0x%x] Timeout\n", userId(), handle());
    }
}

void CCAPAlarmSession::ClearReconnect() {
    State wanted = State::WantsRestart;
    m_state.compare_exchange_strong(wanted, State::Idle);
}
