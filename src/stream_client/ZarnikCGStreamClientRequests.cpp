// The server's offer, and all that the client sends: requests and the multicast commands.

#include "stream_client/ZarnikCGStreamClient.h"

#include <cerrno>
#include <chrono>
#include <iterator>

#include <poll.h>

using namespace ZarnikCGStream;

namespace
{

constexpr int CommandTimeoutMilliseconds = 1000;
constexpr int NoTimeout = -1;

/// False on an error or when the time is up. A signal neither ends the wait nor makes it longer.
bool AwaitWritable(int Descriptor, int TimeoutMilliseconds)
{
    using namespace std::chrono;
    const auto Deadline = steady_clock::now() + milliseconds(TimeoutMilliseconds);
    pollfd Writable{Descriptor, POLLOUT, 0};
    for (int Left = TimeoutMilliseconds;;)
    {
        const int Ready = ::poll(&Writable, 1, Left);
        if (Ready >= 0 || errno != EINTR)
            return Ready > 0;
        if (Left != NoTimeout)
            Left = std::max(0, static_cast<int>(ceil<milliseconds>(Deadline - steady_clock::now()).count()));
    }
}

} // namespace

void VZarnikCGStreamClient::SetStreaming(bool Push)
{
    const std::scoped_lock Lock(Mutex);
    Streaming = Push;
    StreamingChanged = true;
}

void VZarnikCGStreamClient::SetRequiredObjects(const std::set<std::uint32_t>& Types)
{
    const std::scoped_lock Lock(Mutex);
    RequiredObjects.Types = Types;
    RequiredObjects.Types.insert(ZarnikCGStreamEnum::Contents);
    RequiredObjectsChanged = true;
}

bool VZarnikCGStreamClient::ReadObjectEnums(VCGStreamReaderWriter& ReaderWriter)
{
    if (!ReaderWriter.Fill())
        return false;

    VObjectEnums Offer;
    bool Found = false;
    std::ignore = ReadPacket(ReaderWriter.Buffer, [&](std::uint32_t TypeID) {
        if (TypeID != ZarnikCGStreamEnum::ObjectEnums)
            return true;
        Found = Offer.Read(ReaderWriter.Buffer);
        return false; // Whatever follows the offer is not looked at.
    });
    if (!Found)
        return false;

    const std::scoped_lock Lock(Mutex);
    OfferedObjects = std::move(Offer);
    RequiredObjectsChanged = StreamingChanged = true; // A new server knows neither.
    return true;
}

bool VZarnikCGStreamClient::WriteObjects(VCGStreamReaderWriter& ReaderWriter)
{
    return !WriteDueRequest(ReaderWriter.Buffer) || Send(ReaderWriter, NoTimeout);
}

/// False when no request is due: the server is pushing and nothing has changed.
bool VZarnikCGStreamClient::WriteDueRequest(ZarnikCGStreamIO::VBuffer& Buffer)
{
    const std::scoped_lock Lock(Mutex);
    const bool FrameRequestDue = !Streaming || StreamingChanged;
    if (!FrameRequestDue && !RequiredObjectsChanged)
        return false;

    Buffer.Clear();
    const VSectionWriter Packet(Buffer, StreamPacketMarker);
    if (RequiredObjectsChanged)
    {
        VObjectEnums Wanted;
        std::copy_if(RequiredObjects.Types.begin(), RequiredObjects.Types.end(),
                     std::inserter(Wanted.Types, Wanted.Types.end()),
                     [this](std::uint32_t TypeID) { return OfferedObjects.Types.contains(TypeID); });
        WriteItem(Buffer, Wanted);
    }
    if (FrameRequestDue)
    {
        VRequestFrame Request;
        Request.Streaming = Streaming;
        WriteItem(Buffer, Request);
    }
    RequiredObjectsChanged = StreamingChanged = false;
    return true;
}

bool VZarnikCGStreamClient::SetServerToTransmitMulticast(std::string MulticastAddress, std::string ServerAddress,
                                                         std::uint16_t Port)
{
    VStartMulticastSender Command;
    Command.MulticastAddress = FirstV4AddressFromString(MulticastAddress).to_uint();
    Command.ServerAddress = FirstV4AddressFromString(ServerAddress).to_uint();
    Command.Port = Port;
    return SendCommand(Command);
}

bool VZarnikCGStreamClient::StopMulticastTransmission()
{
    return SendCommand(VStopMulticastSender{});
}

bool VZarnikCGStreamClient::SendCommand(const VItem& Command)
{
    VCGStreamReaderWriter ReaderWriter(TcpSocket);
    WritePacket(ReaderWriter.Buffer, Command);
    return TcpSocket->is_open() && Send(ReaderWriter, CommandTimeoutMilliseconds);
}

bool VZarnikCGStreamClient::Send(VCGStreamReaderWriter& ReaderWriter, int TimeoutMilliseconds)
{
    // A server that has stopped reading is waited for here, without the lock. A socket counts as writable only with far
    // more room than our packets need, so the send itself never blocks.
    if (!AwaitWritable(TcpSocket->native_handle(), TimeoutMilliseconds))
        return false;

    const std::scoped_lock Lock(Mutex);
    return ReaderWriter.Flush();
}
