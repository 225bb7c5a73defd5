// Steering playbacks. A command has two sides: the device is told, so that it sends from the right place at the right
// pace, and then the sessions are. The device's playback version decides what it is told, and whether it answers.

#include <algorithm>

#include "vexo/PlayBackHandles.h"

namespace {

using Outcome = CCAPControlSession::Outcome;
using Request = VEXO_NET_DVR_PLAYBACKCONTROLREQ;

// With the first the device answers every command and does little but send. With the second it hears of nearly all
// commands, and only the answers to queries are awaited.
constexpr int kAnsweringVersion = 0;
constexpr int kSteeringVersion = 1;

constexpr int32_t kUnknownSize = -1;

bool isCommand(uint32_t command) {
    return (command >= VEXO_PLAY_START && command <= VEXO_PLAY_GET_TOTAL_SECONDS) ||
           command == VEXO_PLAY_THROW_B_FRAMES || (command >= VEXO_PLAY_SET_SPEED && command <= VEXO_PLAY_GET_SIZE);
}

// One command on its way to some playbacks of one device, whose turn its caller holds throughout.
class Steering {
public:
    Steering(const DeviceLease& device, const Request& request)
        : m_device(device),
          m_request(request),
          m_control{request.dwCommand, request.pInput, request.dwInputSize},
          m_handles(request.iPlayHandle, request.iPlayHandle + request.dwCount),
          m_version(device->GetPlayBackVersion()) {}

    /// `missingSize` is the size of a recording for which the device's answer gives none.
    bool run(int32_t missingSize);

private:
    bool steer();
    bool findSessions();
    /// The first session stands for all.
    int GetPlayBackSpeed() const { return m_sessions.front()->player().GetSpeed(); }
    bool send(const PLAYBACKCONTROL& control);
    bool askDevice(int32_t missing);
    bool resume();
    bool prepareOneFrame();
    template <class Change>
    bool changeSpeed(Change change);
    bool applyLocally(uint32_t command);

    const DeviceLease& m_device;
    const Request& m_request;
    const PLAYBACKCONTROL m_control;
    const Handles m_handles;
    const int m_version;
    std::vector<std::shared_ptr<CCAPPlayBackSession>> m_sessions;
};

bool Steering::run(int32_t missingSize) {
    if (m_control.dwCommand == VEXO_PLAY_GET_SIZE) {
        return askDevice(missingSize);
    }
    if (m_version != kAnsweringVersion && m_version != kSteeringVersion) {
        return failWith(U7_ERR_VERSION);
    }
    return findSessions() && steer();
}

bool Steering::steer() {
    const uint32_t command = m_control.dwCommand;
    switch (command) {
    case VEXO_PLAY_START:
    case VEXO_PLAY_STOP:
    case VEXO_PLAY_PAUSE:
        return send(m_control) && applyLocally(command);
    case VEXO_PLAY_RESUME:
        return resume() && applyLocally(command);
    case VEXO_PLAY_SEEK:
        return send(m_control) && applyLocally(VEXO_PLAY_NORMAL_SPEED);
    case VEXO_PLAY_FASTER:
        return changeSpeed(std::mem_fn(&PlayBackPlayer::SetFast)) && applyLocally(command);
    case VEXO_PLAY_SLOWER:
        return changeSpeed(std::mem_fn(&PlayBackPlayer::SetSlow)) && applyLocally(command);
    case VEXO_PLAY_NORMAL_SPEED:
        return changeSpeed(std::mem_fn(&PlayBackPlayer::SetNormal)) && applyLocally(command);
    case VEXO_PLAY_SET_SPEED:
        return changeSpeed(
                   [&](PlayBackPlayer& player) { player.SetSpeed(numberIn(m_control).value_or(player.GetSpeed())); }) &&
               applyLocally(command);
    case VEXO_PLAY_ONE_FRAME:
        return prepareOneFrame() && applyLocally(command);
    case VEXO_PLAY_GET_PLAYED_SECONDS:
        return applyLocally(command);
    case VEXO_PLAY_GET_PROGRESS:
    case VEXO_PLAY_GET_FRAME_NUMBER:
    case VEXO_PLAY_GET_TOTAL_FRAMES:
    case VEXO_PLAY_GET_TOTAL_SECONDS:
        return m_version == kSteeringVersion ? askDevice(0) : applyLocally(command);
    default:
        return (m_version == kAnsweringVersion || send(m_control)) && applyLocally(command);
    }
}

bool Steering::findSessions() {
    return std::all_of(m_handles.begin(), m_handles.end(), [&](int32_t handle) {
        return m_sessions.emplace_back(m_device.find<CCAPPlayBackSession>(handle)) != nullptr;
    });
}

bool Steering::send(const PLAYBACKCONTROL& control) {
    m_device->turns().assertTurn();
    const auto request = [&] { return m_device->OnSendPacket_ControlPlayBackReq(m_handles, nullptr, control); };
    if (m_version == kAnsweringVersion) {
        return m_device.mayAwaitAnswer() && m_device.succeeded(m_device->exchange(request));
    }
    return m_device.succeeded(request() ? Outcome::Done : Outcome::NotSent);
}

bool Steering::askDevice(int32_t missing) {
    m_device->turns().assertTurn();
    std::vector<int> values(m_handles.size(), missing);
    const auto request = [&] { return m_device->OnSendPacket_ControlPlayBackReq(m_handles, values.data(), m_control); };
    if (!m_device.mayAwaitAnswer() || !m_device.succeeded(m_device->exchange(request))) {
        return false;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        storeAnswer(m_request.struOutput[i], values[i]);
    }
    return true;
}

// The device has sent on beyond the picture at which the playback paused, so it is taken back there.
bool Steering::resume() {
    if (!send(m_control)) {
        return false;
    }
    const VEXO_NET_DVR_TIME shown = m_sessions.front()->GetPlayBackOsdTime();
    return send({VEXO_PLAY_SEEK, &shown, sizeof shown});
}

bool Steering::prepareOneFrame() {
    const bool devicePaceStays =
        m_version == kSteeringVersion && GetPlayBackSpeed() <= PlayBackPlayer::kFastestLocalSpeed;
    return devicePaceStays || changeSpeed(std::mem_fn(&PlayBackPlayer::SetNormal));
}

// The change stays even when the device cannot be told.
template <class Change>
bool Steering::changeSpeed(Change change) {
    for (const auto& session : m_sessions) {
        change(session->player());
    }
    const int32_t speed = GetPlayBackSpeed();
    const int32_t reported = speed > PlayBackPlayer::kFastestLocalSpeed ? speed : 0;
    return send({VEXO_PLAY_SET_SPEED, &reported, sizeof reported});
}

bool Steering::applyLocally(uint32_t command) {
    for (std::size_t i = 0; i < m_sessions.size(); ++i) {
        m_sessions[i]->PlayBackControl({command, m_control.pInput, m_control.dwInputSize}, m_request.struOutput[i]);
    }
    m_device->wakePlayBackThread();
    return true;
}

bool control(const Request& request, int32_t missingSize) {
    if (!isCommand(request.dwCommand)) {
        return failWith(U7_ERR_PARAMETER);
    }
    if (request.dwCount > VEXO_MAX_CONTROLLED_PLAYBACKS) {
        return failWith(U7_ERR_PARAMETER);
    }
    setLastError(U7_ERR_NONE);
    const DeviceLease device =
        kplGetUserIdByPlayBackHandles(Handles(request.iPlayHandle, request.iPlayHandle + request.dwCount),
                                      request.dwCommand == VEXO_PLAY_GET_PLAYED_SECONDS ? Use::Local : Use::Request);
    if (!device) {
        return false;
    }
    if (!device->turns().takeTurn(Turns::OnlyIfFree::OnAnyReader)) {
        return failWith(U7_ERR_BUSY);
    }
    const Turns::Turn turn(device->turns(), std::adopt_lock);
    return Steering(device, request).run(missingSize);
}

bool kplActivePlayBackControl(int32_t handle, const PLAYBACKCONTROL& command,
                              const VEXO_NET_DVR_PLAYBACKOUTPARAM& output) {
    return control({1, {handle}, command.dwCommand, command.dwInputSize, command.pInput, {output}}, kUnknownSize);
}

bool kplActivePlayBackControlEx(Request request) {
    if (request.dwCommand == VEXO_PLAY_DEVICE_DEFINED) {
        request.pInput = nullptr;
        request.dwInputSize = 0;
    }
    return control(request, 0);
}

}  // namespace

int32_t VEXO_NET_DVR_PlayBackControl(int32_t playHandle, uint32_t command, const void* input, uint32_t inputSize,
                                     void* output, uint32_t* outputSize) {
    return exported(0, [&] {
        return kplActivePlayBackControl(playHandle, {command, input, inputSize}, {output, outputSize});
    });
}

int32_t VEXO_NET_DVR_PlayBackControlEx(VEXO_NET_DVR_PLAYBACKCONTROLREQ* request) {
    return exported(0, [&] { return request ? kplActivePlayBackControlEx(*request) : failWith(U7_ERR_PARAMETER); });
}

int32_t VEXO_NET_DVR_GetFileSize(int32_t playHandle) {
    return deviceCall(kUnknownSize, true, [&] {
        const DeviceLease device = kplGetUserIdByPlayBackHandles({playHandle}, Use::Request);
        if (!device) {
            return kUnknownSize;
        }
        // One turn from the look at the known size to the new one, so that two calls do not both ask.
        CCAPControlSession& control = *device;
        if (!control.turns().takeTurn(Turns::OnlyIfFree::OnAnyReader)) {
            return failWith(U7_ERR_BUSY, kUnknownSize);
        }
        const Turns::Turn turn(control.turns(), std::adopt_lock);
        const auto session = device.find<CCAPPlayBackSession>(playHandle);
        if (!session) {
            return kUnknownSize;
        }
        int32_t size = session->GetFileSize();
        if (size == kUnknownSize) {
            // The device is asked only once, so a later call gives the first one's reason.
            return failWith(session->GetFileSizeFailure(), kUnknownSize);
        }
        if (size <= 0) {
            size = kUnknownSize;
            const auto ask = [&] {
                return control.OnSendPacket_ControlPlayBackReq({playHandle}, &size, {VEXO_PLAY_GET_SIZE, nullptr, 0});
            };
            if (device.mayAwaitAnswer() && device.succeeded(control.exchange(ask)) && size == kUnknownSize) {
                setLastError(U7_ERR_BAD_DATA);  // an answer without the size
            }
            session->SetFileSize(size, static_cast<U7_NET_DVR_ERROR>(g_dwVexoClientLastError.load()));
        }
        return size;
    });
}
