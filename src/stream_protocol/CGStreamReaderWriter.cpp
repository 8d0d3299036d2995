#include "stream_protocol/CGStreamReaderWriter.h"

#include "stream_protocol/Framing.h"

#include <new>
#include <optional>

#include <sys/socket.h>

namespace
{

constexpr int LingerSeconds = 10;
constexpr std::uint32_t MaxDatagramSize = 65536;
constexpr std::uint32_t SmallestGrowth = 65536;

/// The bytes moved by one socket call, or nothing on an error. A signal meant for the application is no error.
template <typename TCall>
std::optional<std::uint32_t> Transfer(TCall Call)
{
    for (;;)
    {
        boost::system::error_code Error;
        const std::size_t Size = Call(Error);
        if (!Error)
            return static_cast<std::uint32_t>(Size);
        if (Error != boost::asio::error::interrupted)
            return std::nullopt;
    }
}

/// Repeats `Call(bytes, error)` until it has moved all of the bytes.
template <typename TCall>
bool TransferAll(boost::asio::mutable_buffer Bytes, TCall Call)
{
    while (Bytes.size() != 0)
    {
        const auto Size = Transfer([&](auto& Error) { return Call(Bytes, Error); });
        if (!Size)
            return false;
        Bytes += *Size;
    }
    return true;
}

} // namespace

void SetLinger(boost::asio::ip::tcp::socket& Socket, int Seconds)
{
    // Not set_option: that also writes to the socket object, which another thread may be receiving on.
    const linger Option{Seconds != 0, Seconds};
    if (Socket.is_open())
        ::setsockopt(Socket.native_handle(), SOL_SOCKET, SO_LINGER, &Option, sizeof Option);
}

VCGStreamReaderWriter::VCGStreamReaderWriter(std::shared_ptr<boost::asio::ip::tcp::socket> Socket)
    : TcpSocket(std::move(Socket))
{
    SetLinger(*TcpSocket, LingerSeconds);
}

VCGStreamReaderWriter::VCGStreamReaderWriter(std::shared_ptr<boost::asio::ip::udp::socket> Socket)
    : UdpSocket(std::move(Socket))
{
}

bool VCGStreamReaderWriter::Fill()
{
    Buffer.Clear();
    try
    {
        return UdpSocket ? ReceiveDatagram() : ReceivePacket();
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
}

bool VCGStreamReaderWriter::ReceiveDatagram()
{
    Buffer.SetLengthForOverwrite(MaxDatagramSize);
    const auto Room = boost::asio::buffer(Buffer.GetData(), MaxDatagramSize);
    const auto Size = Transfer([&](auto& Error) { return UdpSocket->receive(Room, 0, Error); });
    Buffer.SetLength(Size.value_or(0));
    return Size.has_value();
}

bool VCGStreamReaderWriter::ReceivePacket()
{
    std::uint32_t BodyLength = 0;
    if (!ReceiveUpTo(SectionHeaderSize))
        return false;
    std::memcpy(&BodyLength, Buffer.GetData() + sizeof StreamPacketMarker, sizeof BodyLength);
    if (BodyLength > MaxPacketLength)
        return false;

    // The length is only the peer's word: past the present capacity, grow in proportion to what has really arrived.
    const std::uint32_t Length = SectionHeaderSize + BodyLength;
    while (Buffer.GetLength() < Length)
    {
        const std::uint32_t Trusted = std::max({Buffer.GetCapacity(), 2 * Buffer.GetLength(), SmallestGrowth});
        if (!ReceiveUpTo(std::min(Length, Trusted)))
            return false;
    }
    return true;
}

bool VCGStreamReaderWriter::ReceiveUpTo(std::uint32_t Length)
{
    const std::uint32_t Received = Buffer.GetLength();
    Buffer.SetLengthForOverwrite(Length);
    // MSG_WAITALL makes this one call, where asio::read would take one for every 64 KiB.
    return TransferAll(boost::asio::buffer(Buffer.GetData() + Received, Length - Received),
                       [this](auto Bytes, auto& Error) { return TcpSocket->receive(Bytes, MSG_WAITALL, Error); });
}

bool VCGStreamReaderWriter::Flush()
{
    Buffer.SetPosition(0);
    if (!TransferAll(boost::asio::buffer(Buffer.GetData(), Buffer.GetLength()),
                     [this](auto Bytes, auto& Error) { return TcpSocket->send(Bytes, 0, Error); }))
        return false;
    Buffer.Clear();
    return true;
}

void VCGStreamReaderWriter::Close()
{
    boost::system::error_code Ignored;
    TcpSocket->shutdown(boost::asio::socket_base::shutdown_both, Ignored);
    TcpSocket->close();
}

bool VCGStreamReaderWriter::IsOpen() const
{
    return TcpSocket->is_open();
}

bool VCGStreamReaderWriter::DataReady(bool& Ready) const
{
    boost::system::error_code Error;
    const std::size_t Available = TcpSocket->available(Error);
    if (!Error)
        Ready = Available != 0;
    return !Error;
}
