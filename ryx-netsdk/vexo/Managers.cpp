#include "vexo/Managers.h"

#include "data/CCAPAlarmSession.h"
#include "data/Log.h"
#include "vexo/DeviceLease.h"

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds kReconnectPause(CCAPControlSession::kReconnectPauseMs);
constexpr std::chrono::milliseconds kRefusedRestartPause(CCAPControlSession::kRefusedRestartPauseMs);
constexpr auto kBusyDevicePause = 40ms;
constexpr auto kAlarmCheckPeriod = 1s;

// Never destroyed, as the process may end without a Cleanup.
Worker& g_hVexoDeleteThread = *new Worker;
Worker& g_hVexoAlarmThread = *new Worker;
Worker& g_hVexoMotionDetectThread = *new Worker;
Worker& g_hVexoReconnectThread = *new Worker;

// The reconnect manager

void rebuildLater(CCAPControlSession& device) {
    g_SessionPool.add({Event::RebuildControl, device.userId(), kNoHandle}, kReconnectPause);
    device.resetReconnectCounters();
    device.ExceptionCallBack();
}

void reconnect(CCAPControlSession& device, Event message) {
    kplCleanInvalidHandle4ClientContext(device.userId());
    if (message == Event::RebuildControl) {
        device.OnDisconnectControlSession();
    }
    if (!device.OnReconnectControlSession()) {
        rebuildLater(device);
    }
}

void restart(CCAPControlSession& device, const EVENTV2& event,
             bool (CCAPControlSession::*restartSession)(std::int32_t)) {
    if ((device.*restartSession)(event.context)) {
        return;
    }
    switch (device.afterFailedRestart(event.context)) {
    case CCAPControlSession::Retry::Now:
        g_SessionPool.add(event);
        break;
    case CCAPControlSession::Retry::Later:
        g_SessionPool.add(event, kRefusedRestartPause);
        break;
    case CCAPControlSession::Retry::AfterNewLogin:
        rebuildLater(device);
        break;
    }
}

void freeDevice(const EVENTV2& event) {
    const RetiredDevice device = takeRetiredDevice(event.userId);
    if (device.busy) {
        g_SessionPool.add(event, kBusyDevicePause);
    } else if (device.session) {
        device.session->close();
    }
}

void handleEvent(const EVENTV2& event) {
    if (event.message == Event::FreeDevice) {
        freeDevice(event);
        return;
    }
    const DeviceLease device = kplGetLockByUserId(event.userId);
    if (!device) {
        return;
    }
    switch (event.message) {
    case Event::ReconnectControl:
    case Event::RebuildControl:
        reconnect(*device, event.message);
        break;
    case Event::RestartAlarm:
        restart(*device, event, &CCAPControlSession::OnReconnectAlarmSession);
        break;
    case Event::RestartMedia:
        restart(*device, event, &CCAPControlSession::OnReconnectMediaSession);
        break;
    case Event::RemoveMedia:
        device->removeSession(event.context);
        break;
    default:
        break;
    }
}

void kplReconnectManagerThread() {
    while (Worker::shouldRun()) {
        const std::optional<EVENTV2> event = g_SessionPool.take();
        if (!event) {
            return;
        }
        try {
            handleEvent(*event);
        } catch (const std::exception& error) {
            // Memory or threads have run out. The device would stay lost if the event were forgotten.
            SESSION_LOG("[U7-Client] [%s:%d:%s] event failed[%s]\n", error.what());
            g_SessionPool.add(*event, kReconnectPause);
        }
    }
}

// The alarm threads

std::vector<DataSessionPtr> alarmSessions() {
    std::vector<DataSessionPtr> sessions;
    for (const ControlSessionPtr& device : loggedInDevices()) {
        if (DataSessionPtr session = device->sessions().first(SessionKind::Alarm)) {
            sessions.push_back(std::move(session));
        }
    }
    return sessions;
}

void checkAlarmSessions(void (*check)(CCAPAlarmSession&)) {
    while (Worker::pause(kAlarmCheckPeriod)) {
        for (const DataSessionPtr& session : alarmSessions()) {
            check(static_cast<CCAPAlarmSession&>(*session));
        }
    }
}

void Reconnect4AlarmSession(CCAPAlarmSession& session) {
    if (session.IsReconnect() && kpl_vexo_addsession2pool(Event::RestartAlarm, session.userId(), session.handle())) {
        SESSION_LOG("[U7-Client] [%s:%d:%s] ControlSession[0x%x] AlarmSession[0x%x] Reconnect OK\n", session.userId(),
                    session.handle());
        session.ClearReconnect();
    }
}

void CheckStatus4AlarmSession(CCAPAlarmSession& session) {
    session.OnDetectTime();
}

void kplDeleteManagerThread() {
    checkAlarmSessions(Reconnect4AlarmSession);
}

void kplMotionDetectionThread() {
    checkAlarmSessions(CheckStatus4AlarmSession);
}

void kplAlarmManagerThread() {
    g_alarmPoller.run(alarmSessions);
}

}  // namespace

void startManagers() {
    constexpr Worker::WhenEnded kServesAllDevices = Worker::WhenEnded::IsReplaced;
    g_SessionPool.open();
    g_hVexoDeleteThread.start(kplDeleteManagerThread, kServesAllDevices);
    g_hVexoAlarmThread.start(kplAlarmManagerThread, kServesAllDevices);
    g_hVexoMotionDetectThread.start(kplMotionDetectionThread, kServesAllDevices);
    g_hVexoReconnectThread.start(kplReconnectManagerThread, kServesAllDevices);
}

void stopManagers() {
    g_SessionPool.close();
    g_hVexoAlarmThread.requestStop();
    g_alarmPoller.wake();
    g_hVexoReconnectThread.stop();
    g_hVexoDeleteThread.stop();
    g_hVexoMotionDetectThread.stop();
    g_hVexoAlarmThread.stop();
}
