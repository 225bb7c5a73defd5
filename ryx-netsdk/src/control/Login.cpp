// Logging in and out, and the heartbeat.

#include <cstring>

#include "control/Requests.h"

CCAPControlSession::Outcome CCAPControlSession::logIn(const char* userName, const char* password,
                                                      VEXO_NET_DVR_DEVICEINFO* info, bool withPlayBackThread,
                                                      std::uint32_t waitMs) {
    // The turn comes first, so that a caller who still waits on the previous connection has seen it go down.
    const Turns::Turn turn(m_turns);
    StartThread(withPlayBackThread);
    SetCanRecv(true);
    return exchange([&] { return OnSendPacket_LoginReq(userName, password, info); }, waitMs);
}

void CCAPControlSession::confirmLogin() {
    SetLoginOK(true);
    SetFirstLoginFlag(false);
}

void CCAPControlSession::logOut() {
    m_gate.close();
    for (const DataSessionPtr& session : m_sessions.select([](const DataSession&) { return true; })) {
        session->retire();
    }
    m_turns.stopInTurnOrHandOver([this] { return OnSendPacket_LogoutReq(); });
}

bool CCAPControlSession::OnSendPacket_LoginReq(const char* userName, const char* password,
                                               VEXO_NET_DVR_DEVICEINFO* info) {
    m_turns.assertTurn();
    m_userName = userName;
    m_password = password;
    m_reader = [this, info](TiXmlHandle& answer) { OnReceivePacket_LoginRes(answer, *info); };
    return transmit(MessageType::kLogin, true,
                    builder(Codec::CreateLoginReqXML, kVersion1, GetUserName(), GetPassword(),
                            m_withPlayBackThread ? 0 : 1, m_clientMac));
}

void CCAPControlSession::OnReceivePacket_LoginRes(TiXmlHandle& answer, VEXO_NET_DVR_DEVICEINFO& info) {
    VEXO_NET_DVR_DEVICECFG device{};
    int serverVersion = 0;
    int serverVersionDate = 0;
    int playBackVersion = 0;
    struct {
        unsigned short port;
        char texts[2][VEXO_IPV4_LEN];
        unsigned char mac[VEXO_MACADDR_LEN];
        unsigned value;
    } unused{};
    Codec::XML2LoginRes(answer, serverVersion, unused.port, &device, unused.texts[0], unused.texts[1], unused.mac,
                        unused.value, serverVersionDate, playBackVersion);
    m_serverVersion = serverVersion;
    m_serverVersionDate = serverVersionDate;
    m_playBackVersion = playBackVersion;
    m_firstChannel = device.byStartChannel;

    const std::string serial(device.szSerialNumber, strnlen(device.szSerialNumber, VEXO_SERIALNO_LEN));
    info = {};
    serial.copy(info.szSerialNumber, VEXO_SERIALNO_LEN);
    info.byAlarmInCount = device.byAlarmInCount;
    info.byAlarmOutCount = device.byAlarmOutCount;
    info.byDiskCount = device.byDiskCount;
    info.byDeviceType = device.byDeviceType;
    info.byChannelCount = device.byChannelCount;
    info.byFirstChannel = device.byStartChannel;
    std::memcpy(info.byExtra, std::end(device.byRes3) - sizeof info.byExtra, sizeof info.byExtra);

    const LockGuard lock(m_eventLock);
    m_serialNumber = serial;
}

std::string CCAPControlSession::serialNumber() const {
    const LockGuard lock(m_eventLock);
    return m_serialNumber;
}

bool CCAPControlSession::OnSendPacket_LogoutReq() {
    m_turns.assertTurn();
    // The flag goes first: the device closes the connection at once, and that is no loss.
    return m_loggedIn.exchange(false) &&
           transmit(MessageType::kLogout, false, builder(Codec::CreateCommonReqXML, MessageType::kLogout, kVersion0));
}

bool CCAPControlSession::OnSendPacket_HeartBeatReq() {
    m_turns.assertTurn();
    return transmit(MessageType::kHeartBeat, false,
                    builder(Codec::CreateCommonReqXML, MessageType::kHeartBeat, kVersion0));
}
