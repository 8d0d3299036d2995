/*
 * Puts the system's socket calls behind one owning handle. Listen, Connect, SendTo and Accept each
 * wrap a fresh descriptor in a VSocket, and Checked turns a negative outcome into an exception.
 * Send and ReceivePacket, used once a connection stands, report failure by returning false
 * instead. Ownership moves with the object, and the destructor closes whatever handle is left.
 */
#include "support/Socket.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <arpa/inet.h>
#include <linux/filter.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ZarnikTest
{

namespace
{

int Checked(int Outcome, const char* Call)
{
    if (Outcome < 0)
        throw std::system_error(errno, std::generic_category(), Call);
    return Outcome;
}

template <typename T>
void SetOption(int Handle, int Level, int Name, const T& Value)
{
    Checked(setsockopt(Handle, Level, Name, &Value, sizeof Value), "setsockopt");
}

template <typename TCall>
int AtAddress(TCall Call, int Handle, std::uint32_t Address, std::uint16_t Port)
{
    const sockaddr_in Endpoint{AF_INET, htons(Port), {htonl(Address)}, {}};
    return Call(Handle, reinterpret_cast<const sockaddr*>(&Endpoint), sizeof Endpoint);
}

bool ReceiveAll(int Handle, std::uint8_t* Bytes, std::size_t Size)
{
    // Even with MSG_WAITALL, recv can return less at the end of the stream, on a signal or on an
    // error; that counts as failure. A size of zero succeeds without a call, so a packet without a
    // body does not wait for more input.
    return Size == 0 || recv(Handle, Bytes, Size, MSG_WAITALL) == static_cast<ssize_t>(Size);
}

} // namespace

VSocket::VSocket(int Opened) : Handle(Checked(Opened, "open a socket"))
{
    SetOption(Handle, SOL_SOCKET, SO_SNDTIMEO, timeval{5, 0});
}

// The -1 left behind tells the other's destructor that there is nothing to close.
VSocket::VSocket(VSocket&& Other) noexcept : Handle(std::exchange(Other.Handle, -1)) {}

VSocket& VSocket::operator=(VSocket Other) noexcept
{
    // The previous handle ends up in the by-value parameter, whose destructor closes it.
    std::swap(Handle, Other.Handle);
    return *this;
}

VSocket::~VSocket()
{
    if (Handle >= 0)
        close(Handle);
}

VSocket VSocket::Listen(std::uint16_t Port)
{
    VSocket Socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    SetOption(Socket.Handle, SOL_SOCKET, SO_REUSEADDR, 1);
    Checked(AtAddress(bind, Socket.Handle, INADDR_LOOPBACK, Port), "bind");
    Checked(listen(Socket.Handle, SOMAXCONN), "listen");
    return Socket;
}

VSocket VSocket::Connect(std::uint16_t Port)
{
    VSocket Socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // As large as the client's, so that the two can be compared.
    SetOption(Socket.Handle, SOL_SOCKET, SO_RCVBUF, 4 * 1024 * 1024);
    Checked(AtAddress(connect, Socket.Handle, INADDR_LOOPBACK, Port), "connect");
    return Socket;
}

VSocket VSocket::SendTo(std::uint32_t Address, std::uint16_t Port)
{
    VSocket Socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    SetOption(Socket.Handle, SOL_SOCKET, SO_BROADCAST, 1);
    SetOption(Socket.Handle, IPPROTO_IP, IP_MULTICAST_IF, in_addr{htonl(INADDR_LOOPBACK)});
    Checked(AtAddress(bind, Socket.Handle, INADDR_LOOPBACK, 0), "bind");
    // For UDP this only fixes the destination, so that Send needs no address. A broadcast address
    // is refused here unless SO_BROADCAST is already set.
    Checked(AtAddress(connect, Socket.Handle, Address, Port), "connect");
    return Socket;
}

std::uint16_t VSocket::Port() const
{
    sockaddr_in Endpoint{};
    socklen_t Size = sizeof Endpoint;
    Checked(getsockname(Handle, reinterpret_cast<sockaddr*>(&Endpoint), &Size), "getsockname");
    return ntohs(Endpoint.sin_port);
}

VSocket VSocket::Accept() const
{
    VSocket Socket(accept4(Handle, nullptr, nullptr, SOCK_CLOEXEC));
    SetOption(Socket.Handle, IPPROTO_TCP, TCP_NODELAY, 1);
    return Socket;
}

bool VSocket::Send(std::span<const std::uint8_t> Bytes) const
{
    // Without MSG_NOSIGNAL, writing to a closed connection would end the process with SIGPIPE. A
    // partial write, as after a timeout, also yields false.
    return send(Handle, Bytes.data(), Bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(Bytes.size());
}

bool VSocket::ReceivePacket(VBytes& Packet) const
{
    std::uint32_t Header[2] = {};
    if (!ReceiveAll(Handle, reinterpret_cast<std::uint8_t*>(Header), sizeof Header))
        return false;
    // The second header word is the length of the body alone: with 12 there, the packet takes 8 +
    // 12 = 20 bytes.
    Packet.resize(sizeof Header + Header[1]);
    std::memcpy(Packet.data(), Header, sizeof Header);
    return ReceiveAll(Handle, Packet.data() + sizeof Header, Header[1]);
}

void VSocket::DropAllInput() const
{
    // A one-instruction filter that returns 0, which means "keep no bytes", so the kernel discards
    // each segment before TCP handles it. The kernel copies the program, so a local variable will
    // do.
    sock_filter AcceptNothing{BPF_RET | BPF_K, 0, 0, 0};
    SetOption(Handle, SOL_SOCKET, SO_ATTACH_FILTER, sock_fprog{1, &AcceptNothing});
}

} // namespace ZarnikTest
