// Blocking steps on a data connection, for whatever has a thread to wait on. Each ends at once when the
// connection is interrupted.
#pragma once

#include <climits>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "data/CapFrame.h"
#include "data/Connection.h"
#include "trellis/errors.h"

using Bytes = std::vector<std::uint8_t>;

/// The usual budget of waits; see TCPSocket::ReceiveData().
constexpr int kTransferTries = 15;
/// The most that one piece, and so one frame, can carry.
constexpr std::size_t kLargestPayload = INT_MAX - kFrameOverhead;

struct Piece {
    const void* bytes;
    std::size_t size;
};

/// Sends the pieces in order, each with that budget. A failure ends the connection, since the peer could not find the
/// start of what came next.
bool sendPieces(Connection& link, std::initializer_list<Piece> pieces, int tries = kTransferTries);
bool sendCapFrame(Connection& link, const void* payload, std::size_t size, std::uint8_t dataType = 0);
/// Sends the only frame of a connection and waits for the device to react to it.
U7_NET_DVR_ERROR uploadCapFrame(Connection& link, const void* payload, std::size_t size, std::uint8_t dataType = 0);

U7_NET_DVR_ERROR receiveExactly(Connection& link, void* buffer, std::size_t size, int tries = kTransferTries);

/// For a Worker: gives `take` each frame of at most `maxFrame` bytes, until the connection ends or the thread is
/// stopped.
void receiveFrames(Connection& link, std::size_t maxFrame, const std::function<void(const CapFrame&)>& take);

struct Download {
    U7_NET_DVR_ERROR error = U7_ERR_NONE;
    Bytes payload{};
    std::optional<std::uint32_t> wrongEndCode{};
};

/// Receives the only frame of a connection, of at most 1 MiB, and ends the connection.
Download downloadCapFrame(Connection& link, int tries = kTransferTries);

/// A file of its own beside one that it is to replace, until it takes its place.
struct Beside {
    int descriptor = -1;           ///< open for writing until takePlace() closes it
    std::string temporary;         ///< named so that no reader takes it for the real one
    std::filesystem::path target;  ///< the file that it replaces, links resolved
};

/// A file beside an existing one, with its owner, group and mode. None where the file has to be written in place: it
/// is none, or a device or a pipe, a file with other names, one that this process may not write, with an owner that
/// a new file cannot take, or in a folder that takes no new file.
std::optional<Beside> besideExisting(const std::string& path);

enum class Placed {
    kTaken,     ///< the file is in its target's place
    kNotWhole,  ///< it was not whole, or the disk did not take it all, and is gone
    kRefused,   ///< it was whole, but cannot take the target's place, and is gone
};
/// Closes the file, and puts it in its target's place once it is on the disk; removes it otherwise. The target stays
/// as it was unless kTaken.
Placed takePlace(Beside beside, bool whole);

/// Who may read a file that replaceFile creates. One that exists keeps its owner, group and mode.
enum class NewFile { kOwnerOnly, kAsUmaskAllows };

/// Writes a file so that it appears only whole: one that fails leaves no new file, and an existing one as it was.
/// Where the file cannot be replaced, it is written in place: a device or a pipe, a file with other names, or with an
/// owner and group that a new file cannot take, and one in a folder that takes no new file. A file so written keeps
/// its old bytes until the disk has made room for the new.
U7_NET_DVR_ERROR replaceFile(const std::string& path, const void* bytes, std::size_t size, NewFile newFile);
