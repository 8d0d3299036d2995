#pragma once

#include "stream_protocol/Asio.h"
#include "stream_protocol/Buffer.h"

#include <memory>

/// One packet buffer bound to one shared socket. Every call blocks, with no time-out.
///
/// An object belongs to one thread. Several may share a TCP socket, one receiving while another sends; their owners
/// see to it that sends do not overlap. All but Fill is for TCP only.
class VCGStreamReaderWriter
{
public:
    /// The longest packet body that Fill accepts over TCP.
    static constexpr std::uint32_t MaxPacketLength = 256 * 1024 * 1024;

    /// Makes the socket linger for 10 s when it is closed.
    explicit VCGStreamReaderWriter(std::shared_ptr<boost::asio::ip::tcp::socket> Socket);
    explicit VCGStreamReaderWriter(std::shared_ptr<boost::asio::ip::udp::socket> Socket);

    /// Replaces the buffer's content by the next packet or datagram, at position 0. False on a socket error, at the
    /// end of the stream, and for a packet that is too long or for which there is no memory.
    ///
    /// A UDP socket that has been shut down yields empty datagrams for ever.
    [[nodiscard]] bool Fill();

    /// Sends the whole buffer and empties it. False on a socket error, with the buffer kept.
    [[nodiscard]] bool Flush();

    /// Throws boost::system::system_error when the socket cannot be closed.
    void Close();

    bool IsOpen() const;

    /// Sets Ready to whether bytes are waiting. False, with Ready untouched, on a socket error.
    [[nodiscard]] bool DataReady(bool& Ready) const;

    ZarnikCGStreamIO::VBuffer Buffer;

private:
    bool ReceiveDatagram();
    bool ReceivePacket();
    bool ReceiveUpTo(std::uint32_t Length);

    std::shared_ptr<boost::asio::ip::tcp::socket> TcpSocket;
    std::shared_ptr<boost::asio::ip::udp::socket> UdpSocket;
};

/// Sets how long closing waits for the peer to acknowledge what was sent; 0 for not at all. Best effort.
void SetLinger(boost::asio::ip::tcp::socket& Socket, int Seconds);
