/*
 * Runs VCGStreamReaderWriter over real loopback sockets, against a peer that the test controls.
 * Fill puts one packet or datagram into Stream.Buffer, and Flush sends what the buffer holds. The
 * TCP tests share a connected fixture and cover packet limits, memory, signals and a lost peer;
 * the UDP test makes its own sockets.
 */
#include "stream_protocol/CGStreamReaderWriter.h"

#include "support/FailingAllocator.h"
#include "support/Hex.h"
#include "support/Process.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <thread>

using namespace ZarnikCGStream;
using namespace ZarnikTest;
namespace ip = boost::asio::ip;

namespace
{

// The packet is 40 bytes longer than the image. The pattern repeats after 251 bytes, so it does
// not line up with blocks of a power of two, and a misplaced block shows.
VBytes PacketOfSize(std::size_t ImageBytes)
{
    VVideoFrame Frame;
    for (std::size_t Index = 0; Index < ImageBytes; ++Index)
        Frame.Data.push_back(static_cast<std::uint8_t>(Index % 251));
    return PacketOf(Frame);
}

class TcpReaderWriter : public testing::Test
{
protected:
    std::shared_ptr<ip::tcp::socket> Connect()
    {
        auto Connected = std::make_shared<ip::tcp::socket>(IoService);
        Connected->connect({ip::address_v4::loopback(), Listener.Port()});
        return Connected;
    }

    /// Sends from another thread, since a large packet does not fit in the socket.
    bool FillWith(const VBytes& Bytes)
    {
        // The thread is joined only after Fill has returned, so Bytes outlives its use.
        const std::jthread Sender([&] { Peer->Send(Bytes); });
        return Stream.Fill();
    }

    // The order of these members matters: Connect needs the context and the listener, and Accept
    // needs the connection that Stream has made.
    boost::asio::io_context IoService;
    VSocket Listener = VSocket::Listen(0);
    VCGStreamReaderWriter Stream{Connect()};
    std::optional<VSocket> Peer = Listener.Accept();
};

} // namespace

TEST_F(TcpReaderWriter, ReceivesOneWholePacketAtATime)
{
    ASSERT_TRUE(Peer->Send(Hex("01002b1a 02000000 0a0b  01002b1a 00000000")));
    ASSERT_TRUE(Stream.Fill());
    EXPECT_EQ(BytesOf(Stream.Buffer), Hex("01002b1a 02000000 0a0b"));

    bool Ready = false;
    EXPECT_TRUE(Stream.DataReady(Ready) && Ready);
    ASSERT_TRUE(Stream.Fill());
    EXPECT_EQ(BytesOf(Stream.Buffer), Hex("01002b1a 00000000"));
    EXPECT_TRUE(Stream.DataReady(Ready) && !Ready);

    const VBytes Large = PacketOfSize(3'000'000);
    ASSERT_TRUE(FillWith(Large));
    // Compared with == so that a mismatch does not print three million bytes.
    EXPECT_TRUE(BytesOf(Stream.Buffer) == Large);

    // A packet of the same size must fit in the memory that the buffer already has.
    const VOutOfMemory NoFurtherAllocation(1024);
    EXPECT_TRUE(FillWith(Large));
}

TEST_F(TcpReaderWriter, RefusesAnOverlongPacketWithoutWaitingForIt)
{
    // The first length is 256 MiB plus 1. The second wraps to 0 when the 8 header bytes are added
    // in 32 bits. The peer stays connected, so waiting for the rest would hang.
    EXPECT_FALSE(FillWith(Hex("01002b1a 01000010")));
    EXPECT_FALSE(FillWith(Hex("01002b1a f8ffffff")));
}

TEST_F(TcpReaderWriter, GrowsOnlyAsBytesArrive)
{
    ASSERT_TRUE(Peer->Send(Hex("01002b1a 0000800c 00*1000"))); // Announces 200 MiB.
    // Closing the peer lets Fill end after the 1000 bytes instead of waiting for more.
    Peer.reset();
    EXPECT_FALSE(Stream.Fill());
    EXPECT_LT(Stream.Buffer.GetCapacity(), 1024u * 1024);
}

TEST_F(TcpReaderWriter, FailsWhenMemoryRunsOut)
{
    const VBytes Packet = PacketOfSize(10'000);
    // Set only after the packet exists, as building it needs larger blocks too.
    const VOutOfMemory NoMemory(5'000);
    EXPECT_FALSE(FillWith(Packet));
}

TEST_F(TcpReaderWriter, OutlastsSignalsMeantForTheApplication)
{
    // Without SA_RESTART a signal makes a blocked system call fail with EINTR. The handler must be
    // in place before the first signal, whose default action ends the process.
    struct sigaction WithoutRestart = {};
    WithoutRestart.sa_handler = [](int) {};
    ASSERT_EQ(sigaction(SIGUSR1, &WithoutRestart, nullptr), 0);

    const VBytes Packet = PacketOfSize(20);
    // The capture is evaluated on the test's thread, so the signals go to the thread that runs
    // Fill.
    const std::jthread Sender([&, Receiver = pthread_self()] {
        for (const std::uint8_t Byte : Packet)
        {
            for (int Signal = 0; Signal < 2; ++Signal)
            {
                pthread_kill(Receiver, SIGUSR1);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            Peer->Send({&Byte, 1});
        }
    });
    ASSERT_TRUE(Stream.Fill());
    EXPECT_EQ(BytesOf(Stream.Buffer), Packet);
}

TEST_F(TcpReaderWriter, FlushSendsAndEmptiesOrFailsAndKeeps)
{
    EXPECT_TRUE(Stream.Flush());
    WritePacket(Stream.Buffer, VRequestFrame{});
    ASSERT_TRUE(Stream.Flush());
    EXPECT_EQ(Stream.Buffer.GetLength(), 0u);
    VBytes Received;
    ASSERT_TRUE(Peer->ReceivePacket(Received));
    EXPECT_EQ(Received, PacketOf(VRequestFrame{}));

    // The first packet to a peer that has gone is still taken. No later one may raise SIGPIPE.
    Peer.reset();
    ASSERT_TRUE(Eventually([&] {
        WritePacket(Stream.Buffer, VRequestFrame{});
        return !Stream.Flush();
    }));
    // Each successful flush empties the buffer, so only the one packet that failed is left.
    EXPECT_EQ(BytesOf(Stream.Buffer), Received);

    EXPECT_TRUE(Stream.IsOpen());
    Stream.Close();
    // Starts as true to show that a failed call leaves it alone.
    bool Ready = true;
    EXPECT_FALSE(Stream.IsOpen());
    EXPECT_FALSE(Stream.DataReady(Ready));
    EXPECT_TRUE(Ready);
}

TEST(UdpReaderWriter, HoldsExactlyTheLastDatagram)
{
    boost::asio::io_context IoService;
    const auto Socket = std::make_shared<ip::udp::socket>(IoService, ip::udp::endpoint(ip::address_v4::loopback(), 0));
    const VSocket Sender = VSocket::SendTo(INADDR_LOOPBACK, Socket->local_endpoint().port());
    VCGStreamReaderWriter Stream(Socket);
    // The sizes fall from 60000 to 0, so remains of a longer datagram would show. An empty
    // datagram counts as received.
    for (const char* Datagram : {"aa*60000", "bb*100", "", "cc"})
    {
        ASSERT_TRUE(Sender.Send(Hex(Datagram)));
        ASSERT_TRUE(Stream.Fill());
        EXPECT_EQ(BytesOf(Stream.Buffer), Hex(Datagram));
        EXPECT_EQ(Stream.Buffer.GetPosition(), 0u);
    }

    Socket->close();
    EXPECT_FALSE(Stream.Fill());
}
