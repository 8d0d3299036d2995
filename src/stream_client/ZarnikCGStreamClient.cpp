// Sockets, the client thread and the callbacks.

#include "stream_client/ZarnikCGStreamClient.h"

#include "stream_client/Addresses.h"

namespace ip = boost::asio::ip;
using boost::asio::socket_base;

namespace
{

// Large enough for frames to keep arriving while the client thread is busy with the previous one.
constexpr int TcpReceiveBufferSize = 4 * 1024 * 1024;
constexpr int UdpReceiveBufferSize = 128 * 1024;

/// Wakes a thread that is blocked on the socket. An unconnected or closed socket reports an error, which is harmless.
template <typename TSocket>
void ShutDown(TSocket& Socket)
{
    boost::system::error_code Ignored;
    Socket.shutdown(socket_base::shutdown_both, Ignored);
}

bool JoinGroup(ip::udp::socket& Socket, const ip::address_v4& Group, const ip::address_v4& Local, std::uint16_t Port)
{
    try
    {
        Socket.set_option(socket_base::reuse_address(true));
        Socket.set_option(socket_base::receive_buffer_size(UdpReceiveBufferSize));
        Socket.bind({Group, Port});
        if (Group.is_multicast())
            Socket.set_option(ip::multicast::join_group(Group, Local));
        return true;
    }
    catch (const boost::system::system_error&)
    {
        return false;
    }
}

} // namespace

VZarnikCGStreamClient::VZarnikCGStreamClient(std::weak_ptr<IZarnikCGStreamClientCallback> Receiver)
    : Callback(std::move(Receiver)), TcpSocket(std::make_shared<ip::tcp::socket>(IoService))
{
}

VZarnikCGStreamClient::~VZarnikCGStreamClient()
{
    try
    {
        Disconnect();
    }
    catch (const boost::system::system_error&)
    {
        // Only closing fails, and by then the thread has been joined.
    }
}

void VZarnikCGStreamClient::Connect(const std::string& Host, std::uint16_t Port)
{
    if (Thread.joinable())
        return;

    for (const ip::address_v4& Address : ResolveV4(IoService, Host))
    {
        if (ConnectSocket({Address, Port}))
        {
            OnConnect();
            StartThread();
            return;
        }
    }
    OnDisconnect();
}

bool VZarnikCGStreamClient::ConnectSocket(const ip::tcp::endpoint& Endpoint)
{
    try
    {
        TcpSocket->open(Endpoint.protocol());
        TcpSocket->set_option(socket_base::reuse_address(true));
        TcpSocket->set_option(ip::tcp::no_delay(true));
        TcpSocket->set_option(socket_base::receive_buffer_size(TcpReceiveBufferSize));
        TcpSocket->connect(Endpoint);
        return true;
    }
    catch (const boost::system::system_error&)
    {
        TcpSocket->close();
        return false;
    }
}

void VZarnikCGStreamClient::ReceiveMulticastData(std::string MulticastAddress, std::string LocalAddress,
                                                 std::uint16_t Port)
{
    const ip::address_v4 Group = FirstV4AddressFromString(MulticastAddress);
    const ip::address_v4 Local = FirstV4AddressFromString(LocalAddress);
    Disconnect();

    if (IsGroupAddress(Group))
    {
        auto Socket = std::make_shared<ip::udp::socket>(IoService, ip::udp::v4());
        if (JoinGroup(*Socket, Group, Local, Port))
        {
            UdpSocket = std::move(Socket);
            MulticastReceiving = true;
            StartThread();
            return;
        }
    }
    OnDisconnect();
}

void VZarnikCGStreamClient::Disconnect()
{
    // A UDP socket that has been shut down looks like one that receives empty datagrams, hence the flag.
    Stopping = true;
    ShutDown(*TcpSocket);
    if (UdpSocket)
        ShutDown(*UdpSocket);

    // Join before closing: the thread may still be inside a receive on this descriptor.
    if (Thread.joinable())
        Thread.join();
    MulticastReceiving = false;

    // Lingering would wait for a server that may be gone. The system goes on delivering what was sent all the same.
    SetLinger(*TcpSocket, 0);
    const auto Reception = std::exchange(UdpSocket, nullptr);
    TcpSocket->close();
    if (Reception)
        Reception->close();
}

ip::address_v4 VZarnikCGStreamClient::FirstV4AddressFromString(const std::string& Text)
{
    return FirstV4Address(IoService, Text);
}

void VZarnikCGStreamClient::StartThread()
{
    Stopping = false;
    try
    {
        Thread = std::thread(&VZarnikCGStreamClient::ClientThread, this);
    }
    catch (...)
    {
        // Nothing would ever read the socket, or report its end.
        Disconnect();
        OnDisconnect();
        throw;
    }
}

void VZarnikCGStreamClient::ClientThread() noexcept
{
    PreviousStaticObjects.reset();
    PreviousDynamicObjects.reset();
    MemoryByType = {};

    try
    {
        if (UdpSocket)
            RunReception();
        else
            RunRequestCycle();
    }
    catch (...)
    {
        // Running out of memory, say, costs the connection and not the user's process.
    }

    if (UdpSocket)
    {
        MulticastReceiving = false;
    }
    else
    {
        // Tells the server, which would otherwise push into a socket that nobody reads.
        ShutDown(*TcpSocket);
        OnDisconnect();
    }
}

void VZarnikCGStreamClient::RunRequestCycle()
{
    VCGStreamReaderWriter ReaderWriter(TcpSocket);
    bool Running = ReadObjectEnums(ReaderWriter);
    while (Running && !Stopping)
        Running = WriteObjects(ReaderWriter) && ReadObjects(ReaderWriter);
}

void VZarnikCGStreamClient::RunReception()
{
    // Any host can send to a group, so a bad datagram is dropped and the reception carries on.
    VCGStreamReaderWriter ReaderWriter(UdpSocket);
    while (!Stopping && ReaderWriter.Fill())
        ProcessPacket(ReaderWriter.Buffer);
}

void VZarnikCGStreamClient::OnConnect() const
{
    if (const auto Receiver = Callback.lock())
        Receiver->OnConnect();
}

void VZarnikCGStreamClient::OnStaticObjects(std::shared_ptr<const VStaticObjects> Objects) const
{
    if (const auto Receiver = Callback.lock())
        Receiver->OnStaticObjects(std::move(Objects));
}

void VZarnikCGStreamClient::OnDynamicObjects(std::shared_ptr<const VDynamicObjects> Objects) const
{
    if (const auto Receiver = Callback.lock())
        Receiver->OnDynamicObjects(std::move(Objects));
}

void VZarnikCGStreamClient::OnDisconnect() const
{
    if (const auto Receiver = Callback.lock())
        Receiver->OnDisconnect();
}
