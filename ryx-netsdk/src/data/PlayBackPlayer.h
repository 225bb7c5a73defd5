// A playback's pace and sound, and the player that shows it when it has a window. Any thread may use it.
#pragma once

#include <atomic>
#include <optional>

#include "ThreadSafety.h"
#include "data/PlayerPorts.h"
#include "trellis/records/playback.h"

/// The number that a command carries, if any. An input that states no size has 32 bits.
std::optional<std::int32_t> numberIn(const PLAYBACKCONTROL& control);

class PlayBackPlayer {
public:
    static constexpr int kTopSpeed = 4;
    /// Above it the device no longer sends at its normal pace.
    static constexpr int kFastestLocalSpeed = 2;

    /// Takes a port and opens the player on it, if the window has a size and a port is free.
    void StartPlay(const VEXOPLAYRECT& window);
    /// Closes the player and gives the port back.
    void StopPlay();
    int GetPlayBackPort() const { return m_port; }

    /// False while the player has no room for it.
    bool input(std::uint8_t* frame, std::size_t size) const;
    /// What one of the player's queries gives; nothing without a player.
    std::optional<int> ask(int (*query)(int port)) const;

    /// From -kTopSpeed to kTopSpeed; 0 is normal. A change reaches the player with the next command for the speed.
    int GetSpeed() const;
    void SetSpeed(int speed);
    void SetFast() { changeSpeed(1); }
    void SetSlow() { changeSpeed(-1); }
    void SetNormal() { SetSpeed(0); }

    /// Carries out a command that is no query.
    void apply(const PLAYBACKCONTROL& control);
    bool isPaused() const { return m_paused; }

private:
    void changeSpeed(int steps);

    // These need the lock.
    template <class Function, class... Arguments>
    void drive(Function function, Arguments... arguments) const REQUIRES(m_mutex);
    void start() REQUIRES(m_mutex);
    void setPaused(bool paused) REQUIRES(m_mutex);
    void playAtNormalSpeed(unsigned buffers) REQUIRES(m_mutex);
    void prepareSpeedChange() REQUIRES(m_mutex);
    void setSound(bool on) REQUIRES(m_mutex);
    void togglePause() REQUIRES(m_mutex);
    void showOneFrame() REQUIRES(m_mutex);
    void applyToPicture(std::uint32_t command) REQUIRES(m_mutex);

    // Changed under the lock.
    mutable StdMutex m_mutex;
    std::atomic<int> m_port{kNoPlayerPort};
    std::atomic<bool> m_paused{false};
    VEXOPLAYRECT m_window GUARDED_BY(m_mutex){};
    int m_speed GUARDED_BY(m_mutex) = 0;
    bool m_playing GUARDED_BY(m_mutex) = false;
    bool m_soundOn GUARDED_BY(m_mutex) = false;
};
