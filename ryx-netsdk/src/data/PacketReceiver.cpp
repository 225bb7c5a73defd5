/*
 * Receives a packet's content and the header behind it with one recvmsg, so that receiveHeader
 * often has little left to wait for. The two calls must alternate: receiveContent leaves in
 * m_headerBytes how much of m_nextHeader is filled, and receiveHeader uses that up.
 */
#include "data/PacketReceiver.h"

#include <sys/uio.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

constexpr int kHeaderWaits = 10;
constexpr int kContentWaits = 30;

}  // namespace

PacketReceiver::Result PacketReceiver::receiveHeader(MediaPacketHeader& header) {
    const std::size_t present = std::exchange(m_headerBytes, 0);
    const Result result = m_source.ReceiveData(m_nextHeader + present, sizeof m_nextHeader - present, kHeaderWaits);
    std::memcpy(&header, m_nextHeader, sizeof header);
    return result;
}

PacketReceiver::Result PacketReceiver::receiveContent(std::uint8_t* content, std::uint32_t size) {
    iovec places[] = {{content, size}, {m_nextHeader, sizeof m_nextHeader}};
    msghdr message{};
    message.msg_iov = places;
    message.msg_iovlen = std::size(places);
    // A failure shows again when the rest is waited for.
    const std::size_t received = std::max<ssize_t>(recvmsg(m_source.Descriptor(), &message, MSG_DONTWAIT), 0);
    // The content is filled before the header. For a size of 1000, 1004 received bytes leave 4 of
    // the header, while 600 leave 400 of the content to wait for.
    const std::size_t present = std::min<std::size_t>(received, size);
    m_headerBytes = received - present;
    return m_source.ReceiveData(content + present, size - present, kContentWaits);
}
