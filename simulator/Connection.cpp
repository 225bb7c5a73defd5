/*
 * Wraps a socket so that several threads can use it while another ends it. Sending, receiving and
 * polling each hold a Use, which counts itself in m_users. Ending the connection shuts the socket
 * down to wake those calls, and the descriptor is closed by end itself or by the last Use to go.
 * Until then the system cannot hand the same number to another socket while a call still works
 * with it.
 */
#include "simulator/Connection.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>

#include "simulator/Protocol.h"

namespace sim {
namespace {

constexpr std::size_t kBlockSize = 64 << 10;
constexpr std::size_t kLongestFrame = 64 << 20;
constexpr std::chrono::microseconds kGapBetweenPieces{200};

}  // namespace

// The descriptor, kept open for one call; -1 once this side has ended the connection.
class Connection::Use {
public:
    explicit Use(Connection& connection) : m_connection(connection) {
        const std::lock_guard lock(m_connection.m_mutex);
        if (!m_connection.m_ended) {
            m_descriptor = m_connection.m_descriptor;
            ++m_connection.m_users;
        }
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    ~Use() {
        const std::lock_guard lock(m_connection.m_mutex);
        // A Use that came after the end holds -1 and was never counted, so it must not count down
        // either.
        if (m_descriptor >= 0 && --m_connection.m_users == 0 && m_connection.m_ended) {
            m_connection.giveBack();
        }
    }

    int descriptor() const { return m_descriptor; }

private:
    Connection& m_connection;
    int m_descriptor = -1;
};

Connection::Connection(int descriptor) : m_descriptor(descriptor) {
    const int on = 1;
    setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

Connection::~Connection() {
    giveBack();
}

void Connection::giveBack() {
    if (m_descriptor >= 0) {
        ::close(std::exchange(m_descriptor, -1));
    }
}

bool Connection::send(std::string_view bytes, std::size_t pieceSize) {
    // Taken before the Use and held for the whole loop: pieces of two messages never mix, and a
    // send that waited its turn while the connection ended gets -1 and fails.
    const std::lock_guard lock(m_sendMutex);
    const Use use(*this);
    while (!bytes.empty()) {
        const std::size_t size = pieceSize == 0 ? bytes.size() : std::min(pieceSize, bytes.size());
        // MSG_NOSIGNAL turns a closed peer into an error return; otherwise SIGPIPE would end the
        // process.
        const ssize_t sent = TEMP_FAILURE_RETRY(::send(use.descriptor(), bytes.data(), size, MSG_NOSIGNAL));
        if (sent < 0) {
            return false;
        }
        bytes.remove_prefix(sent);
        if (pieceSize != 0) {
            std::this_thread::sleep_for(kGapBetweenPieces);
        }
    }
    return true;
}

std::string Connection::receive(std::size_t size) {
    const Use use(*this);
    std::string bytes(size, '\0');
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t count = TEMP_FAILURE_RETRY(recv(use.descriptor(), &bytes[filled], size - filled, 0));
        if (count <= 0) {
            break;
        }
        filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

// The length field counts the end code as well: for a payload of 100 bytes it holds 100 plus the
// size of kEndCode, and that many bytes follow the header.
std::optional<std::string> Connection::receiveFrame() {
    constexpr std::size_t kLengthAt = 8;
    constexpr std::size_t kHeaderSize = 12;
    const std::string header = receive(kHeaderSize);
    if (header.size() < kHeaderSize || header.compare(0, kStartCode.size(), kStartCode) != 0) {
        return std::nullopt;
    }
    const std::size_t length = fromLe32(header.substr(kLengthAt));
    // The lower bound keeps the subtraction below from wrapping round; the upper one stops a bad
    // length before receive allocates that much.
    if (length < kEndCode.size() || length > kLongestFrame) {
        return std::nullopt;
    }
    std::string payload = receive(length);
    const std::size_t payloadSize = length - kEndCode.size();
    if (payload.size() < length || payload.compare(payloadSize, kEndCode.size(), kEndCode) != 0) {
        return std::nullopt;
    }
    payload.resize(payloadSize);
    return payload;
}

std::string Connection::receiveAll() {
    std::string bytes;
    // A block comes back short only when the connection has ended, so the next one is empty and
    // stops the loop.
    for (std::string block; !(block = receive(kBlockSize)).empty();) {
        bytes += block;
    }
    return bytes;
}

bool Connection::pause(std::chrono::milliseconds time) {
    const Use use(*this);
    // poll ignores a negative descriptor and would sit out the whole time, so an ended connection
    // is caught here.
    if (use.descriptor() < 0) {
        return false;
    }
    // Only the end of the connection is polled for; data that arrives does not cut the pause
    // short.
    pollfd ended{use.descriptor(), POLLRDHUP, 0};
    return TEMP_FAILURE_RETRY(poll(&ended, 1, static_cast<int>(time.count()))) == 0;
}

// Peeks without taking the byte: 0 means the client closed and all is read, EAGAIN means open but
// quiet, and 1 means there is still something to receive.
bool Connection::isSpent() {
    const Use use(*this);
    char byte = 0;
    const ssize_t count = recv(use.descriptor(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    return count == 0 || (count < 0 && errno != EAGAIN);
}

void Connection::finish() {
    {
        const Use use(*this);
        shutdown(use.descriptor(), SHUT_WR);
    }
    // Reads until the client closes, since closing a socket with unread input can reset the
    // connection and lose what was sent.
    while (!receive(kBlockSize).empty()) {
    }
}

void Connection::close() {
    end(false);
}

void Connection::abort() {
    end(true);
}

void Connection::end(bool reset) {
    const std::lock_guard lock(m_mutex);
    // Only the first end counts: an abort after a close no longer sends a reset.
    if (std::exchange(m_ended, true)) {
        return;
    }
    // With no linger, giving the descriptor back sends the reset. Till then only receiving is shut, which tells the
    // client nothing.
    if (reset) {
        const linger none{1, 0};
        setsockopt(m_descriptor, SOL_SOCKET, SO_LINGER, &none, sizeof none);
    }
    // Wakes the calls that wait on the descriptor; the last of them gives it back.
    shutdown(m_descriptor, reset ? SHUT_RD : SHUT_RDWR);
    if (m_users == 0) {
        giveBack();
    }
}

}  // namespace sim
