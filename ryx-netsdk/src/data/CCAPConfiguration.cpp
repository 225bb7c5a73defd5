#include "data/CCAPConfiguration.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <utility>

#include "Deadline.h"
#include "IOFile.h"
#include "data/CapFrame.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kConfigurationData = 1;
constexpr std::size_t kLongestFileName = 255;
constexpr std::size_t kLargestDownload = 1 << 20;
constexpr std::size_t kLargestUpload = INT_MAX - kFrameOverhead;
constexpr int kTries = 15;
constexpr int kClosingWaitMs = 15000;

bool readWhole(const std::string& path, Bytes& bytes) {
    std::error_code ignored;
    IOFile file;
    if (!fs::is_regular_file(path, ignored) || !file.Open(path.c_str(), "rb")) {
        return false;
    }
    const long size = file.Size();
    if (size < 0 || static_cast<std::size_t>(size) > kLargestUpload) {
        return false;
    }
    bytes.resize(size);
    return file.Read(bytes.data(), 1, bytes.size()) == bytes.size();
}

bool writeWhole(IOFile& file, const Bytes& bytes) {
    return file.Write(bytes.data(), 1, bytes.size()) == bytes.size() && file.Flush();
}

U7_NET_DVR_ERROR writeInPlace(const fs::path& path, const Bytes& bytes) {
    IOFile file;
    if (!file.Open(path.c_str(), "wb")) {
        return U7_ERR_CREATE_FILE;
    }
    return writeWhole(file, bytes) && file.Close() ? U7_ERR_NONE : U7_ERR_WRITE_FILE;
}

// Writes beside the file and renames, so that a full disk does not cost the operator the previous export. A new file
// is for its owner alone, as it holds the recorder's passwords.
U7_NET_DVR_ERROR replaceFile(fs::path path, const Bytes& bytes) {
    struct stat previous {};
    const bool exists = stat(path.c_str(), &previous) == 0;
    if (exists && !S_ISREG(previous.st_mode)) {
        return writeInPlace(path, bytes);
    }
    if (exists) {
        std::error_code failure;
        path = fs::canonical(path, failure);
        if (failure || access(path.c_str(), W_OK) != 0) {
            return U7_ERR_CREATE_FILE;
        }
    }
    std::string temporary = path.parent_path() / ".export-XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        return U7_ERR_CREATE_FILE;
    }
    if (exists) {
        fchmod(descriptor, previous.st_mode & ACCESSPERMS);
    }
    const bool written = writeInPlace(temporary, bytes) == U7_ERR_NONE && fsync(descriptor) == 0;
    close(descriptor);
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return U7_ERR_WRITE_FILE;
    }
    return U7_ERR_NONE;
}

U7_NET_DVR_ERROR receive(Connection& link, void* buffer, std::size_t size) {
    switch (link.ReceiveData(buffer, static_cast<int>(size), kTries)) {
    case TCPSocket::kReceived:
        return U7_ERR_NONE;
    case TCPSocket::kReceiveTimedOut:
        return U7_ERR_TIMEOUT;
    default:
        return U7_ERR_RECEIVE;
    }
}

bool send(Connection& link, const void* bytes, std::size_t size) {
    return link.SendData(bytes, static_cast<int>(size), kTries) == TCPSocket::kSent;
}

bool hasUnsentBytes(Connection& link) {
    int count = 0;
    return ioctl(link.Descriptor(), SIOCOUTQNSD, &count) == 0 && count > 0;
}

}  // namespace

void CCAPConfiguration::SetFileName(const char* name) {
    if (name && std::strlen(name) <= kLongestFileName) {
        m_fileName = name;
        m_buffer = nullptr;
        m_bufferSize = 0;
    }
}

void CCAPConfiguration::SetCloneBuffer(unsigned char* buffer, unsigned size) {
    if (buffer && size != 0) {
        m_fileName.clear();
        m_buffer = buffer;
        m_bufferSize = size;
    }
}

bool CCAPConfiguration::StartThread() {
    m_bytesMoved = 0;
    m_outcome = U7_ERR_UNFINISHED;
    m_started = DataSession::StartThread();
    return m_started;
}

void CCAPConfiguration::Wait2StopThread() {
    if (std::exchange(m_started, false)) {
        m_ended.Wait();
    }
    StopThread();
}

void CCAPConfiguration::MainProc() {
    try {
        m_outcome = Transfer(*connection());
    } catch (const std::bad_alloc&) {
        m_outcome = U7_ERR_ALLOCATION;
    }
    Close();
    m_ended.Post();
}

U7_NET_DVR_ERROR CCAPConfiguration::Transfer(Connection& link) {
    if ((!m_buffer && m_fileName.empty()) || m_direction > kDownload) {
        return U7_ERR_PARAMETER;
    }
    if (!link.IsValidSocket()) {
        return U7_ERR_CONNECT;
    }
    return m_direction == kDownload ? DownLoadConfig(link) : UpLoadConfig(link);
}

U7_NET_DVR_ERROR CCAPConfiguration::UpLoadConfig(Connection& link) {
    Bytes file;
    if (!m_buffer && !readWhole(m_fileName, file)) {
        return U7_ERR_OPEN_FILE;
    }
    const std::size_t size = m_buffer ? m_bufferSize : file.size();
    if (size > kLargestUpload) {
        return U7_ERR_PARAMETER;
    }
    const CapFrameHead head = CapFrameHead::forPayload(size, kConfigurationData);
    if (!send(link, &head, sizeof head) || !send(link, m_buffer ? m_buffer : file.data(), size) ||
        !send(link, vexoetxCode, sizeof vexoetxCode)) {
        return U7_ERR_SEND;
    }
    // Closing a data connection discards what is still on its way, so the recorder closes first.
    for (const Deadline deadline(kClosingWaitMs); !deadline.Passed() && link.isUp();) {
        if (link.CanRead(deadline.RemainingMs())) {
            break;
        }
    }
    if (hasUnsentBytes(link)) {
        return U7_ERR_SEND;
    }
    m_bytesMoved = static_cast<unsigned>(file.size());
    return U7_ERR_NONE;
}

U7_NET_DVR_ERROR CCAPConfiguration::DownLoadConfig(Connection& link) {
    CapFrameHead head{};
    if (const auto failure = receive(link, &head, sizeof head)) {
        return failure;
    }
    if (!head.isValid(kLargestDownload)) {
        return U7_ERR_BAD_DATA;
    }
    Bytes payload(head.length);
    if (const auto failure = receive(link, payload.data(), payload.size())) {
        return failure;
    }
    link.interrupt();
    if (!std::equal(std::begin(vexoetxCode), std::end(vexoetxCode), payload.end() - kFrameCodeSize)) {
        return U7_ERR_BAD_DATA;
    }
    payload.resize(head.payloadSize());
    const U7_NET_DVR_ERROR outcome = Store(payload);
    m_bytesMoved = outcome == U7_ERR_NONE ? static_cast<unsigned>(payload.size()) : 0;
    return outcome;
}

U7_NET_DVR_ERROR CCAPConfiguration::Store(const Bytes& payload) {
    if (!m_buffer) {
        return replaceFile(m_fileName, payload);
    }
    if (payload.size() > m_bufferSize) {
        return U7_ERR_SMALL_BUFFER;
    }
    std::copy(payload.begin(), payload.end(), m_buffer);
    return U7_ERR_NONE;
}
