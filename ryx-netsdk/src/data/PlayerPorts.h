// The player ports that streams with a play window take, and the snapshot that may be pending on each.
#pragma once

constexpr int kNoPlayerPort = -1;
constexpr int kPlayerPortCount = 4096;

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

/// Stops the port's player, takes its callbacks away and closes its stream.
void closePlayer(int port);
