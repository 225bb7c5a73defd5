// One live stream. Its thread rebuilds the frames, and gives each to the player, to the files being saved and to the
// host. When the connection fails the thread asks for a restart and ends; handle, callbacks and files carry over.
#pragma once

#include <optional>
#include <string>

#include "data/DataSession.h"
#include "data/FrameAssembler.h"
#include "data/LinkMode.h"
#include "data/LiveSaver.h"
#include "data/PacketReceiver.h"
#include "data/PlayerPorts.h"
#include "data/RateMeter.h"

class CCAPMediaSession : public DataSession {
public:
    /// It takes over `playPort`, which may be kNoPlayerPort.
    CCAPMediaSession(std::int32_t userId, int playPort, const VEXO_NET_DVR_STREAMREQ& request);

    /// In the device's numbering.
    int GetChannel() const { return m_channel; }
    LinkMode GetLinkMode() const { return m_linkMode; }
    int GetPlayPort() const { return m_playPort; }
    const RateMeter& rates() const { return m_rates; }
    LiveSaver& saver() { return m_saver; }
    /// What asks the device for this stream again. It points into the session.
    VEXO_NET_DVR_STREAMREQ restartRequest() const;

    /// Begins a run, once the session has its connection and the device's handle. False when the device has refused it.
    bool start();

    void SetRealDataCallBack(VEXO_REALDATA_CALLBACK callback, void* user) { m_realData.set(callback, user); }
    void SetRealDataCallBackV2(VEXO_REALDATA_CALLBACK_V2 callback, void* user) { m_realDataV2.set(callback, user); }
    void SetStandardDataCallBack(VEXO_REALDATA_CALLBACK callback, void* user) { m_standardData.set(callback, user); }

    /// Calls a function of the player with the stream's port and `arguments`; 0 for a stream that has no port.
    template <class Function, class... Arguments>
    int callPlayer(Function function, Arguments... arguments) const {
        const int port = m_playPort;
        return port == kNoPlayerPort ? 0 : function(port, arguments...);
    }

private:
    void MainProc() override;
    void OnStopped() override;

    /// Whether a whole packet came. Any failure but silence ends the connection.
    bool OnReceivePacketByTCP(PacketReceiver& source, FrameAssembler& frames);
    bool receiveHeader(PacketReceiver& source, MediaPacketHeader& header);
    void SendReconnectMsg();

    void InputData(LiveFrame frame);
    void inputVideo(LiveFrame& frame);
    void inputAudio(LiveFrame& frame);
    void feedPlayer(const LiveFrame& frame);
    void deliverFileHeader();
    void deliver(const FrameView& frame);
    void handOver(VEXO_DATA_TYPE type, LiveFrame& frame);

    const int m_channel;
    const LinkMode m_linkMode;
    const std::optional<std::string> m_multiCastAddress;
    const bool m_playerOpened;

    // Each safe by itself.
    std::atomic<int> m_playPort;
    CallbackSlot<VEXO_REALDATA_CALLBACK> m_realData;
    CallbackSlot<VEXO_REALDATA_CALLBACK_V2> m_realDataV2;
    CallbackSlot<VEXO_REALDATA_CALLBACK> m_standardData;
    RateMeter m_rates;
    LiveSaver m_saver;

    // The thread's alone.
    bool m_keyFrameDelivered = false;
};
