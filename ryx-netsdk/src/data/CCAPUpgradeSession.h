// Sends a firmware file to the device, in numbered chunks. The connection stays open until the session is stopped.
#pragma once

#include <string>

#include "data/DataSession.h"

class CCAPUpgradeSession : public DataSession {
public:
    enum class SendState { Sending = 1, Sent = 2, Failed = 3 };

    explicit CCAPUpgradeSession(std::int32_t userId) : DataSession(SessionKind::Upgrade, userId) {}

    /// Before StartThread().
    void SetUpgradeFile(const char* path) { m_path = path; }
    SendState sendState() const { return m_sendState; }

private:
    void MainProc() override;
    bool sendFile(Connection& link) const;

    std::string m_path;
    std::atomic<SendState> m_sendState{SendState::Sending};
};
