// Receives the packets of a live connection, header and content in turn. While the stream keeps coming, one system call
// brings a packet's content to its final place and the next header along with it.
#pragma once

#include "data/Connection.h"
#include "data/FrameAssembler.h"

class PacketReceiver {
public:
    using Result = TCPSocket::TransferResult;

    explicit PacketReceiver(Connection& source) : m_source(source) {}

    Result receiveHeader(MediaPacketHeader& header);
    Result receiveContent(std::uint8_t* content, std::uint32_t size);
    /// Gives the connection up.
    void interrupt() { m_source.interrupt(); }

private:
    Connection& m_source;
    std::uint8_t m_nextHeader[sizeof(MediaPacketHeader)] = {};
    std::size_t m_headerBytes = 0;  ///< how much of it has come
};
