// A device's alarm channel. It has no thread: the SDK's alarm manager reads it and its status checker ages it.
#pragma once

#include "data/CapFrame.h"
#include "data/DataSession.h"
#include "data/SessionPoller.h"

/// Serves the alarm channels of all devices.
inline SessionPoller g_alarmPoller;

class CCAPAlarmSession : public DataSession {
public:
    explicit CCAPAlarmSession(std::int32_t userId) : DataSession(SessionKind::Alarm, userId) {}

    /// The channel is read and aged from here on, until ShutDown().
    void SetSocket(ConnectionPtr connection) override;
    void ShutDown() override;

    bool IsReceive() const override { return m_state == State::Receiving; }
    bool hasBacklog() const override { return m_delivering; }
    void OnReceive() override;
    /// A channel that has closed, or been silent for three minutes, then asks to be restarted.
    void OnDetectTime() override;

    bool IsReconnect() const { return m_state == State::WantsRestart; }
    /// The restart has been queued.
    void ClearReconnect();

private:
    enum class State { Idle, Receiving, WantsRestart };

    /// Calls the host for each whole frame that has come.
    void deliverFrames();
    void AlarmProc(const CapFrame& frame);
    void ResetKeepAlive() { m_silentSeconds = 0; }

    std::atomic<State> m_state{State::Idle};
    std::atomic<int> m_silentSeconds{0};

    // The alarm manager's alone.
    std::weak_ptr<Connection> m_readerSource;
    std::optional<FrameReader> m_reader;
    bool m_delivering = false;
};
