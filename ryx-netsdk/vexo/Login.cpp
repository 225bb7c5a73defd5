// Logging in to a device and out again.

#include "data/Log.h"
#include "vexo/Export.h"

namespace {

using Outcome = Session::Outcome;

// Ends a session that has not made it into the registry.
struct PendingLogin {
    ~PendingLogin() {
        if (session) {
            session->close();
        }
    }

    ControlSessionPtr session = std::make_shared<Session>();
};

int32_t logIn(const char* address, uint16_t port, const char* userName, const char* password,
              VEXO_NET_DVR_DEVICEINFO* info, bool withPlayBackThread) {
    if (!address || port == 0 || !userName || !password || !info) {
        return failWith(U7_ERR_PARAMETER, kNoHandle);
    }
    if (!isRegistryOpen()) {
        return failWith(U7_ERR_NOT_INITIALIZED, kNoHandle);
    }
    PendingLogin pending;
    Session& session = *pending.session;
    if (!session.OnConnect(address, port, static_cast<int>(g_dwVexoClientWaitTime))) {
        SESSION_LOG("[U7-Client] [%s:%d:%s] host[%s] port[%d] user[%s] connect error\n", address, port, userName);
        return kNoHandle;
    }
    const Outcome outcome = session.logIn(userName, password, info, withPlayBackThread, Session::kAnswerWaitMs);
    if (outcome == Outcome::NotSent) {
        SESSION_LOG("[U7-Client] [%s:%d:%s] host[%s] port[%d] user[%s] send loginReq failed\n", address, port,
                    userName);
        return failWith(U7_ERR_SEND, kNoHandle);
    }
    if (outcome == Outcome::Failed) {
        SESSION_LOG("[U7-Client] [%s:%d:%s] host[%s] port[%d] user[%s] resultcode[%d]\n", address, port, userName,
                    session.GetResultCode());
        return kNoHandle;
    }
    // Registered before it is confirmed, so that the reconnect manager finds it should the connection be lost at once.
    if (!kplSetUserId2ClientContext(pending.session)) {
        return failWith(U7_ERR_NOT_INITIALIZED, kNoHandle);
    }
    const ControlSessionPtr registered = std::move(pending.session);
    registered->confirmLogin();
    return registered->userId();
}

}  // namespace

int32_t VEXO_NET_DVR_Login(const char* address, uint16_t port, const char* userName, const char* password,
                           VEXO_NET_DVR_DEVICEINFO* info) {
    return deviceCall(kNoHandle, true, [&] { return logIn(address, port, userName, password, info, true); });
}

int32_t VEXO_NET_DVR_LoginV2(const VEXO_NET_DVR_LOGIN_INFO* login, VEXO_NET_DVR_DEVICEINFO* info) {
    return deviceCall(kNoHandle, login && info, [&] {
        return VEXO_NET_DVR_Login(login->pszAddress, login->wPort, login->pszUserName, login->pszPassword, info);
    });
}

int32_t VEXO_NET_DVR_LoginV3(const char* address, uint16_t port, const char* userName, const uint8_t* password,
                             VEXO_NET_DVR_DEVICEINFO* info) {
    return deviceCall(kNoHandle, true, [&] {
        return logIn(address, port, userName, reinterpret_cast<const char*>(password), info, false);
    });
}

uint32_t VEXO_NET_DVR_Logout(int32_t userId) {
    return exported(1, [&] {
        {
            const DeviceLease device = kplGetLockByUserId(userId);
            if (!device || !invalidateDevice(userId)) {
                return failWith(U7_ERR_PARAMETER, 1);
            }
            device->logOut();
        }
        kpl_vexo_addsession2pool(Event::FreeDevice, userId, userId);
        return 1;
    });
}

int32_t VEXO_NET_DVR_IsValidUserID(int32_t userId) {
    return deviceCall(kNoHandle, true, [&] {
        const DeviceLease device = kplGetLockByUserId(userId, Use::Local);
        return device ? int32_t{device->IsValidLogin()} : kNoHandle;
    });
}
