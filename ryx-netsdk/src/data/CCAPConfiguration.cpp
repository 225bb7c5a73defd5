#include "data/CCAPConfiguration.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "IOFile.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kConfigurationData = 1;
constexpr std::size_t kLongestFileName = 255;

}  // namespace

bool CCAPConfiguration::ReadFile(const std::string& path, Bytes& bytes) {
    std::error_code ignored;
    IOFile file;
    if (!fs::is_regular_file(path, ignored) || !file.Open(path.c_str(), "rb")) {
        return false;
    }
    const long size = file.Size();
    if (size < 0 || static_cast<std::size_t>(size) > kLargestPayload) {
        return false;
    }
    bytes.resize(size);
    return file.Read(bytes.data(), 1, bytes.size()) == bytes.size();
}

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

U7_NET_DVR_ERROR CCAPConfiguration::Transfer(Connection& link) {
    m_bytesMoved = 0;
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
    if (!m_buffer && !ReadFile(m_fileName, file)) {
        return U7_ERR_OPEN_FILE;
    }
    const std::size_t size = m_buffer ? m_bufferSize : file.size();
    if (const auto failure = uploadCapFrame(link, m_buffer ? m_buffer : file.data(), size, kConfigurationData)) {
        return failure;
    }
    m_bytesMoved = static_cast<unsigned>(file.size());
    return U7_ERR_NONE;
}

U7_NET_DVR_ERROR CCAPConfiguration::DownLoadConfig(Connection& link) {
    const Download download = downloadCapFrame(link);
    const U7_NET_DVR_ERROR outcome = download.error != U7_ERR_NONE ? download.error : Store(download.payload);
    m_bytesMoved = outcome == U7_ERR_NONE ? static_cast<unsigned>(download.payload.size()) : 0;
    return outcome;
}

U7_NET_DVR_ERROR CCAPConfiguration::Store(const Bytes& payload) {
    if (!m_buffer) {
        return replaceFile(m_fileName, payload.data(), payload.size(), NewFile::kOwnerOnly);
    }
    if (payload.size() > m_bufferSize) {
        return U7_ERR_SMALL_BUFFER;
    }
    std::copy(payload.begin(), payload.end(), m_buffer);
    return U7_ERR_NONE;
}
