#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ZarnikTest
{

using VBytes = std::vector<std::uint8_t>;

/// An owned socket on loopback. It uses the system's calls directly, so that the peer in a test shares no socket code
/// with what is tested. Setting one up throws std::system_error on failure.
class VSocket
{
public:
    /// Port 0 takes any free one.
    static VSocket Listen(std::uint16_t Port);
    static VSocket Connect(std::uint16_t Port);

    /// A UDP socket whose datagrams go to the address (first octet highest), through loopback and no further.
    static VSocket SendTo(std::uint32_t Address, std::uint16_t Port);

    VSocket(VSocket&& Other) noexcept;
    VSocket& operator=(VSocket Other) noexcept;
    ~VSocket();

    int Descriptor() const { return Handle; }
    std::uint16_t Port() const;
    VSocket Accept() const;

    /// Gives up on a peer that has not read for five seconds.
    bool Send(std::span<const std::uint8_t> Bytes) const;

    /// Receives one whole packet, header included.
    bool ReceivePacket(VBytes& Packet) const;

    /// From now on nothing that arrives is even acknowledged, as if the cable had been pulled.
    void DropAllInput() const;

private:
    explicit VSocket(int Opened);

    int Handle;
};

} // namespace ZarnikTest
