// The player ports that streams with a play window take, and the snapshot that may be pending on each.
#pragma once

#include <chrono>
#include <cstdint>

#include "data/SharedState.h"

constexpr int kNoPlayerPort = -1;
constexpr int kPlayerPortCount = 4096;
/// How many frames a player holds back at normal speed.
constexpr unsigned kPlayerBuffers = 100;
/// Before a frame is offered again to a player that had no room for it.
constexpr std::chrono::milliseconds kPlayerRetryPause{4};

/// The stream-file header for a player or a callback, either of which may write to it.
struct FileHeaderCopy {
    static constexpr std::uint32_t kSize = sizeof(StreamFileHeader);

    std::uint8_t* bytes() { return reinterpret_cast<std::uint8_t*>(&header); }

    StreamFileHeader header = g_struVexoClientFileHeader;
};

/// Frees every port and forgets every snapshot. While the table is closed no port can be taken.
void resetPlayerPorts(bool open);

/// Takes the lowest free port; kNoPlayerPort when there is none.
int kpl_vexo_get_idle_playport();
/// A number that is no port is ignored.
void kpl_vexo_set_idle_playport(int port);

/// Asks for the port's next picture to be saved at `path`. False when a snapshot is pending already, or for a number
/// that is no port.
bool requestCapture(int port, const char* path);

/// Handed to the player, which calls it for each picture shown. It ends the port's pending snapshot.
void kpl_vexo_display_callback(long port, char* picture, long, long, long, long, long, long);

void openPlayerStream(int port);
/// Stops the port's player, takes its callbacks away and closes its stream.
void closePlayer(int port);
