// The recorder's end of one TCP connection.
//
// Calls block, and all of them return once either side has closed, so a thread that serves a connection ends by
// itself when the recorder stops. One thread may receive; any number may send or close. The descriptor is given back
// as soon as the connection is closed and no call uses it any more.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace sim {

/// How long the simulator's await calls wait before they throw. Only a failing test gets there.
inline constexpr std::chrono::seconds kPatience{40};

class Connection {
public:
    /// Takes over a connected descriptor.
    explicit Connection(int descriptor);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    /// Sends all of `bytes`, unmixed with what other threads send; false when the connection has ended.
    /// A `pieceSize` makes the client see them arrive in pieces of that size.
    bool send(std::string_view bytes, std::size_t pieceSize = 0);

    /// Exactly `size` bytes; fewer when the connection ends first.
    std::string receive(std::size_t size);
    /// The payload of the next frame; nothing when the connection ends or what comes is not a frame.
    std::optional<std::string> receiveFrame();
    /// All that arrives until the connection ends. Also the way to hold a connection open.
    std::string receiveAll();

    /// Lets that time pass; false, and at once, when the connection ends.
    bool pause(std::chrono::milliseconds time);
    bool isOpen() { return pause({}); }
    /// Ended, with nothing left to receive.
    bool isSpent();

    /// Tells the client that nothing more will come, and waits for it to close: all that was sent reaches it.
    void finish();
    /// Ends the connection now.
    void close();
    /// The same with a reset, which also fails a client that is waiting for room to send, and drops what the client
    /// has not read yet. A send that is under way ends first.
    void abort();

private:
    class Use;

    /// Unless this side has ended the connection already.
    void end(bool reset);
    /// Needs m_mutex held, or no other user left.
    void giveBack();

    std::mutex m_mutex;
    int m_descriptor;      ///< -1 once given back
    int m_users = 0;       ///< calls that use the descriptor
    bool m_ended = false;  ///< by this side
    std::mutex m_sendMutex;
};

}  // namespace sim
