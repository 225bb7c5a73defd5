#include "data/Transfer.h"

#include <fcntl.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "Deadline.h"
#include "data/Worker.h"

namespace {

constexpr std::size_t kLargestDownload = 1 << 20;
constexpr int kClosingWaitMs = 15000;
constexpr int kPassMs = 1000;

// Closing a data connection discards what is still on its way, so the recorder closes first. A reset may stand in for
// its last acknowledgement, so then the bytes need only have left; a silent recorder must have acknowledged them all.
bool awaitDelivery(Connection& link) {
    bool closed = false;
    for (const Deadline deadline(kClosingWaitMs); !closed && !deadline.Passed() && link.isUp();) {
        closed = link.CanRead(deadline.RemainingMs());
    }
    int pending = 0;
    return ioctl(link.Descriptor(), closed ? SIOCOUTQNSD : SIOCOUTQ, &pending) != 0 || pending == 0;
}

}  // namespace

bool sendPieces(Connection& link, std::initializer_list<Piece> pieces, int tries) {
    for (const Piece& piece : pieces) {
        if (link.SendData(piece.bytes, static_cast<int>(piece.size), tries) != TCPSocket::kSent) {
            link.interrupt();
            return false;
        }
    }
    return true;
}

bool sendCapFrame(Connection& link, const void* payload, std::size_t size, std::uint8_t dataType) {
    const CapFrameHead head = CapFrameHead::forPayload(size, dataType);
    return sendPieces(link, {{&head, sizeof head}, {payload, size}, {vexoetxCode, sizeof vexoetxCode}});
}

U7_NET_DVR_ERROR uploadCapFrame(Connection& link, const void* payload, std::size_t size, std::uint8_t dataType) {
    if (size > kLargestPayload) {
        return U7_ERR_PARAMETER;
    }
    if (!sendCapFrame(link, payload, size, dataType)) {
        return U7_ERR_SEND;
    }
    return awaitDelivery(link) ? U7_ERR_NONE : U7_ERR_SEND;
}

U7_NET_DVR_ERROR receiveExactly(Connection& link, void* buffer, std::size_t size, int tries) {
    switch (link.ReceiveData(buffer, static_cast<int>(size), tries)) {
    case TCPSocket::kReceived:
        return U7_ERR_NONE;
    case TCPSocket::kReceiveTimedOut:
        return U7_ERR_TIMEOUT;
    default:
        return U7_ERR_RECEIVE;
    }
}

void receiveFrames(Connection& link, std::size_t maxFrame, const std::function<void(const CapFrame&)>& take) {
    FrameReader frames(maxFrame);
    while (Worker::shouldRun() && link.isUp()) {
        if (link.CanRead(kPassMs) && !FrameReader::goesOn(frames.receive(link))) {
            return;
        }
        while (const auto frame = frames.next()) {
            take(*frame);
        }
    }
}

Download downloadCapFrame(Connection& link, int tries) {
    CapFrameHead head{};
    if (const auto failure = receiveExactly(link, &head, sizeof head, tries)) {
        return {failure};
    }
    if (!head.isValid(kLargestDownload)) {
        return {U7_ERR_BAD_DATA};
    }
    Bytes payload(head.length);
    if (const auto failure = receiveExactly(link, payload.data(), payload.size(), tries)) {
        return {failure};
    }
    link.interrupt();
    std::uint32_t endCode = 0;
    std::memcpy(&endCode, &payload[head.payloadSize()], sizeof endCode);
    if (std::memcmp(&endCode, vexoetxCode, sizeof endCode) != 0) {
        return {U7_ERR_BAD_DATA, {}, endCode};
    }
    payload.resize(head.payloadSize());
    return {U7_ERR_NONE, std::move(payload)};
}

namespace fs = std::filesystem;

namespace {

constexpr int kNameTries = 100;

// A file of its own beside `path`, named so that no reader takes it for the real one.
std::optional<Beside> createBeside(const fs::path& path, mode_t mode) {
    static std::atomic<unsigned> serial{0};
    for (int attempt = 0; attempt < kNameTries; ++attempt) {
        std::string temporary =
            path.parent_path() / (".part-" + std::to_string(getpid()) + '-' + std::to_string(serial++));
        const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0) {
            return Beside{descriptor, std::move(temporary), path};
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return std::nullopt;
}

// Writes all of it, going on after a signal or a short write; from the start of a file, or on down a device or a pipe.
bool writeAll(int descriptor, const void* bytes, std::size_t size, bool fromStart) {
    const auto* next = static_cast<const std::uint8_t*>(bytes);
    for (off_t offset = 0; size > 0;) {
        const ssize_t written = fromStart ? pwrite(descriptor, next, size, offset) : write(descriptor, next, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        next += written;
        size -= static_cast<std::size_t>(written);
        offset += written;
    }
    return true;
}

// Makes room on the disk for `size` bytes of the file, or leaves it as it was.
bool reserve(int descriptor, off_t size, off_t previousSize) {
    if (size == 0 || posix_fallocate(descriptor, 0, size) == 0) {
        return true;
    }
    // What could be reserved may have lengthened the file.
    struct stat after {};
    if (fstat(descriptor, &after) == 0 && after.st_size > previousSize) {
        (void)ftruncate(descriptor, previousSize);
    }
    return false;
}

// The file keeps its identity, so its old content is overwritten only once the disk has made room for the new: until
// then a failure leaves it as it was. A device or a pipe has no room to make and is simply written.
U7_NET_DVR_ERROR writeInPlace(const char* path, const void* bytes, std::size_t size) {
    const int descriptor = open(path, O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return U7_ERR_CREATE_FILE;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        close(descriptor);
        return U7_ERR_WRITE_FILE;
    }
    const auto length = static_cast<off_t>(size);
    bool written = false;
    if (!S_ISREG(status.st_mode)) {
        written = writeAll(descriptor, bytes, size, false);
    } else if (reserve(descriptor, length, status.st_size)) {
        written =
            writeAll(descriptor, bytes, size, true) && ftruncate(descriptor, length) == 0 && fsync(descriptor) == 0;
    }
    written = close(descriptor) == 0 && written;
    return written ? U7_ERR_NONE : U7_ERR_WRITE_FILE;
}

}  // namespace

// The rename would give the file another identity, so what has other names, or an owner that the new file cannot
// take, is written in place.
std::optional<Beside> besideExisting(const std::string& path) {
    struct stat previous {};
    if (stat(path.c_str(), &previous) != 0 || !S_ISREG(previous.st_mode) || previous.st_nlink > 1 ||
        access(path.c_str(), W_OK) != 0) {
        return std::nullopt;
    }
    std::error_code failure;
    const fs::path target = fs::canonical(path, failure);
    std::optional<Beside> beside = failure ? std::nullopt : createBeside(target, S_IRUSR | S_IWUSR);
    if (beside && (fchown(beside->descriptor, previous.st_uid, previous.st_gid) != 0 ||
                   fchmod(beside->descriptor, previous.st_mode & ACCESSPERMS) != 0)) {
        takePlace(*std::move(beside), false);
        return std::nullopt;
    }
    return beside;
}

// The bytes reach the disk before the name does, so that a crash leaves the old file or the whole new one.
Placed takePlace(Beside beside, bool whole) {
    if (beside.descriptor >= 0) {
        whole = close(std::exchange(beside.descriptor, -1)) == 0 && whole;
    }
    if (whole) {
        const int synced = open(beside.temporary.c_str(), O_RDONLY | O_CLOEXEC);
        whole = synced >= 0 && fsync(synced) == 0;
        if (synced >= 0) {
            close(synced);
        }
    }
    if (whole && std::rename(beside.temporary.c_str(), beside.target.c_str()) == 0) {
        return Placed::kTaken;
    }
    unlink(beside.temporary.c_str());
    return whole ? Placed::kRefused : Placed::kNotWhole;
}

U7_NET_DVR_ERROR replaceFile(const std::string& path, const void* bytes, std::size_t size, NewFile newFile) {
    struct stat previous {};
    const bool exists = stat(path.c_str(), &previous) == 0;
    const mode_t mode = newFile == NewFile::kOwnerOnly ? S_IRUSR | S_IWUSR : DEFFILEMODE;
    std::optional<Beside> beside = exists ? besideExisting(path) : createBeside(path, mode);
    if (!beside) {
        return exists ? writeInPlace(path.c_str(), bytes, size) : U7_ERR_CREATE_FILE;
    }
    const bool written = writeAll(beside->descriptor, bytes, size, true);
    switch (takePlace(*std::move(beside), written)) {
    case Placed::kTaken:
        return U7_ERR_NONE;
    case Placed::kRefused:
        return exists ? writeInPlace(path.c_str(), bytes, size) : U7_ERR_WRITE_FILE;
    case Placed::kNotWhole:
        break;
    }
    return U7_ERR_WRITE_FILE;
}
