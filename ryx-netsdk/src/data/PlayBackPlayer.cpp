/*
 * Turns a playback's commands into calls to the player library on one port, and keeps the pace,
 * pause and sound that later commands depend on. StartPlay takes the port and StopPlay gives it
 * back. In between, apply carries out a command itself or passes it to applyToPicture, which may
 * restart the sound afterwards. Most library calls go through drive, which does nothing without a
 * port, so pace and pause are kept for a playback without a window too.
 */
#include "data/PlayBackPlayer.h"

#include <algorithm>
#include <cstring>

#include "trellis/player.h"

namespace {

constexpr unsigned kFileStreamMode = 1;

// How many frames the player holds back at other paces.
constexpr unsigned kSteppingBuffers = 5;
constexpr unsigned kFastBuffers = 3;

}  // namespace

std::optional<std::int32_t> numberIn(const PLAYBACKCONTROL& control) {
    if (!control.pInput) {
        return std::nullopt;
    }
    std::int32_t number = 0;
    // A size of 0 or of at least 4 reads four bytes. A smaller one fills only the first bytes of
    // the zeroed number, so on a little-endian machine two bytes FF FF give 65535 and not -1.
    const bool narrow = control.dwInputSize > 0 && control.dwInputSize < sizeof number;
    std::memcpy(&number, control.pInput, narrow ? control.dwInputSize : sizeof number);
    return number;
}

template <class Function, class... Arguments>
void PlayBackPlayer::drive(Function function, Arguments... arguments) const {
    if (const int port = m_port; port != kNoPlayerPort) {
        function(port, arguments...);
    }
}

void PlayBackPlayer::StartPlay(const VEXOPLAYRECT& window) {
    const LockGuard lock(m_mutex);
    m_window = window;
    // Without a window size, or with all ports taken, there is no port and the calls below do
    // nothing.
    m_port = window.iWidth != 0 && window.iHeight != 0 ? kpl_vexo_get_idle_playport() : kNoPlayerPort;
    drive(U7_MP4Play_CloseStream);
    // The open mode has to be set before openPlayerStream opens the stream.
    drive(U7_MP4Play_SetStreamOpenMode, kFileStreamMode);
    drive(U7_MP4Play_SetDisplayCallBack, kpl_vexo_display_callback);
    drive(openPlayerStream);
    drive(U7_MP4Play_SetPlayerBufNumber, kPlayerBuffers);
    drive(U7_MP4Play_Play, m_window);
}

void PlayBackPlayer::StopPlay() {
    const LockGuard lock(m_mutex);
    drive(closePlayer);
    // The port is given back only after its player is closed. Otherwise another playback could
    // take it and have its own player closed.
    kpl_vexo_set_idle_playport(m_port.exchange(kNoPlayerPort));
}

bool PlayBackPlayer::input(std::uint8_t* frame, std::size_t size) const {
    const LockGuard lock(m_mutex);
    // Without a player a frame counts as taken, so the caller does not wait for room that never
    // comes.
    return m_port == kNoPlayerPort || U7_MP4Play_InputData(m_port, frame, size) != 0;
}

std::optional<int> PlayBackPlayer::ask(int (*query)(int port)) const {
    const LockGuard lock(m_mutex);
    return m_port == kNoPlayerPort ? std::nullopt : std::optional(query(m_port));
}

int PlayBackPlayer::GetSpeed() const {
    const LockGuard lock(m_mutex);
    return m_speed;
}

void PlayBackPlayer::SetSpeed(int speed) {
    const LockGuard lock(m_mutex);
    m_speed = std::clamp(speed, -kTopSpeed, kTopSpeed);
}

void PlayBackPlayer::changeSpeed(int steps) {
    const LockGuard lock(m_mutex);
    // At 4 a further step up stays at 4, and the next step down gives 3.
    m_speed = std::clamp(m_speed + steps, -kTopSpeed, kTopSpeed);
}

void PlayBackPlayer::apply(const PLAYBACKCONTROL& control) {
    const LockGuard lock(m_mutex);
    switch (control.dwCommand) {
    case VEXO_PLAY_SOUND_ON:
    case VEXO_PLAY_SOUND_OFF:
        setSound(control.dwCommand == VEXO_PLAY_SOUND_ON);
        break;
    case VEXO_PLAY_SET_VOLUME:
        // The volume is the first 16 bits of the input, whatever size the command states.
        if (const auto volume = numberIn({control.dwCommand, control.pInput, sizeof(std::uint16_t)})) {
            drive(U7_MP4Play_SetVolume, *volume);
        }
        break;
    case VEXO_PLAY_THROW_B_FRAMES:
        if (const auto count = numberIn(control)) {
            drive(U7_MP4Play_ThrowBFrameNum, *count);
        }
        break;
    case VEXO_PLAY_STOP:
        // Only the playing ends here. The port stays taken, so VEXO_PLAY_START can play on it
        // again.
        m_speed = 0;
        m_paused = m_playing = false;
        setSound(false);
        drive(U7_MP4Play_Stop);
        break;
    case VEXO_PLAY_START:
        start();
        playAtNormalSpeed(kPlayerBuffers);
        break;
    case VEXO_PLAY_ONE_FRAME:
        showOneFrame();
        break;
    default:
        applyToPicture(control.dwCommand);
    }
}

// The commands after which the sound has to catch up with the picture.
void PlayBackPlayer::applyToPicture(std::uint32_t command) {
    switch (command) {
    case VEXO_PLAY_PAUSE:
        togglePause();
        break;
    case VEXO_PLAY_RESUME:
        playAtNormalSpeed(kPlayerBuffers);
        m_playing ? setPaused(false) : start();
        break;
    case VEXO_PLAY_NORMAL_SPEED:
        m_paused ? setPaused(false) : start();
        playAtNormalSpeed(kPlayerBuffers);
        break;
    case VEXO_PLAY_FASTER:
    case VEXO_PLAY_SLOWER:
        prepareSpeedChange();
        drive(command == VEXO_PLAY_FASTER ? U7_MP4Play_Fast : U7_MP4Play_Slow);
        break;
    case VEXO_PLAY_SET_SPEED:
        prepareSpeedChange();
        // The pace comes from an earlier SetSpeed; a number in the command itself is not read
        // here.
        drive(U7_MP4Play_SetPlaySpeed, m_speed);
        break;
    default:
        // An unknown command leaves here, before the sound is touched.
        return;
    }
    // Sound is restarted only at normal pace and while the picture runs.
    if (m_soundOn && m_speed == 0 && !m_paused) {
        U7_MP4Play_StopSound();
        drive(U7_MP4Play_PlaySound);
    }
}

void PlayBackPlayer::start() {
    m_playing = true;
    m_paused = false;
    drive(U7_MP4Play_Play, m_window);
}

void PlayBackPlayer::setPaused(bool paused) {
    m_paused = paused;
    drive(U7_MP4Play_Pause, paused);
}

void PlayBackPlayer::playAtNormalSpeed(unsigned buffers) {
    m_speed = 0;
    drive(U7_MP4Play_SetPlayerBufNumber, buffers);
    drive(U7_MP4Play_SetPlaySpeed, m_speed);
}

void PlayBackPlayer::prepareSpeedChange() {
    // A change of pace also gets a stopped or paused picture going.
    if (!m_playing) {
        start();
    } else if (m_paused) {
        setPaused(false);
    }
    // At speed 2 or more the player holds back 3 frames, below that kPlayerBuffers.
    drive(U7_MP4Play_SetPlayerBufNumber, m_speed >= kFastestLocalSpeed ? kFastBuffers : kPlayerBuffers);
}

void PlayBackPlayer::setSound(bool on) {
    // Stopping the sound names no port, so a playback without a player must not reach that call.
    if (m_port != kNoPlayerPort) {
        m_soundOn = on;
        on ? U7_MP4Play_PlaySound(m_port) : U7_MP4Play_StopSound();
    }
}

void PlayBackPlayer::togglePause() {
    if (m_playing) {
        m_speed = 0;
        setPaused(!m_paused);
    } else {
        start();
        playAtNormalSpeed(kPlayerBuffers);
    }
}

void PlayBackPlayer::showOneFrame() {
    // Stepping needs a player that is playing and not paused, so either state is left first. One
    // that runs already keeps its buffers and pace.
    if (!m_playing) {
        start();
        playAtNormalSpeed(kPlayerBuffers);
    } else if (m_paused) {
        setPaused(false);
        playAtNormalSpeed(kSteppingBuffers);
    }
    drive(U7_MP4Play_OneByOne);
}
