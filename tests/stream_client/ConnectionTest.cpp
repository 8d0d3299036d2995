/*
 * Runs a client against test servers on the loopback interface and checks what it requests, what
 * ends a connection, and how quickly its calls return. The fixture's server starts at rate 0, so
 * tests tick it by hand, raise the rate or send raw bytes. What happens on the client's or
 * server's threads is awaited by polling, while calls that must not block are timed. The multicast
 * tests share the fixture but need a private network.
 */
#include "stream_client/ICGClient.h"

#include "support/FailingAllocator.h"
#include "support/Hex.h"
#include "support/TestServer.h"

#include <gmock/gmock.h>

#include <csignal>

using namespace ZarnikCGStream;
using namespace ZarnikCGStreamClientSDK;
using namespace ZarnikTest;
using namespace std::chrono_literals;
using testing::ElementsAre;
namespace Type = ZarnikCGStreamEnum;

namespace
{

// Milliseconds. Generous, because a passing test returns as soon as its frame arrives.
constexpr std::uint32_t LongWait = 20'000;
constexpr auto AtOnce = 500ms;

class Connection : public testing::Test
{
protected:
    // A failed ASSERT leaves only this helper; the calling test carries on.
    void Connect(const VTestServer& To)
    {
        Client->Connect("127.0.0.1", To.Port());
        ASSERT_TRUE(Client->IsConnected());
    }

    bool Lost() const
    {
        return Eventually([this] { return !Client->IsConnected(); });
    }

    // Zero means that the wait ran out. It cannot be mistaken for a frame, as the first tick
    // produces number 1.
    std::uint32_t NextFrameNumber()
    {
        return Client->WaitFrames(Frames, LongWait) ? Frames.back().FrameInfo.FrameNumber : 0;
    }

    const VScene Scene = MakeScene({.Subjects = {SmallSubject(1, "Bob")}});
    VTestServer Server{Scene, {.Rate = 0}};
    std::shared_ptr<ICGClient> Client = CreateSharedCGClient();
    std::vector<ICGFrameState> Frames;
};

class Multicast : public Connection
{
protected:
    void SetUp() override { SKIP_WITHOUT_PRIVATE_NETWORK(); }
};

// Uses "at least", so a request that arrives between two polls does not make the wait miss its
// count.
auto HasSent(std::size_t Count)
{
    return [Count](const auto& Requests) { return Requests.FirstPackets.size() >= Count; };
}

} // namespace

TEST_F(Connection, SendsOnlyTheRequestsThatAreDue)
{
    // Type 9, asked for below, is not offered here and must not be requested; type 1 is offered
    // but not asked for.
    VTestServer Choosy(Scene, {.Rate = 0, .Offer = VTypes{1, 5, 6, 100004}});
    const auto Pull = Make<VRequestFrame>(false), Push = Make<VRequestFrame>(true);
    std::size_t Sent = 0;
    // Waiting for the request after each tick keeps every change of settings in a request of its
    // own, which makes the sequence below predictable.
    const auto TickAndAwaitRequest = [&] {
        Choosy.Tick();
        ASSERT_TRUE(Choosy.Await(HasSent(++Sent)));
    };

    Connect(Choosy);
    ASSERT_TRUE(Choosy.Await(HasSent(++Sent)));
    for (const auto TypeID : {5, 6, 9})
        Client->SetRequestTypes(TypeID, true);
    TickAndAwaitRequest();
    TickAndAwaitRequest();
    Client->SetStreamMode(true);
    TickAndAwaitRequest();

    // While frames are pushed, a tick draws no request to wait for. Reading until the client has
    // caught up with the server makes sure that this frame is behind it before the types change.
    Choosy.Tick();
    for (std::uint32_t Number = 0; Number < Choosy.FrameNumber();)
        ASSERT_NE(Number = NextFrameNumber(), 0u);
    Client->SetRequestTypes(6, false);
    TickAndAwaitRequest();
    Client->SetStreamMode(false);
    TickAndAwaitRequest();

    auto Packets = Choosy.Requests()->FirstPackets;
    // HasSent may be satisfied by more packets than were counted, so only the first six are
    // compared: one on connecting and five after ticks.
    Packets.resize(Sent);
    EXPECT_THAT(Packets, ElementsAre(PacketOf(VObjectEnums{}, Pull),
                                     PacketOf(Make<VObjectEnums>(VTypes{5, 6, 100004}), Pull), PacketOf(Pull),
                                     PacketOf(Push), PacketOf(Make<VObjectEnums>(VTypes{5, 100004})), PacketOf(Pull)));

    // The next server hears all of it again.
    Client->SetStreamMode(true);
    TickAndAwaitRequest();
    Client->StopReceivingMulticastData();
    Connect(Server);
    ASSERT_TRUE(Server.Await(HasSent(1)));
    // The settings belong to the client and not to the connection: 6 is still off and push still
    // on. Type 9 appears now, having been left out of the requests to Choosy.
    EXPECT_EQ(Server.Requests()->FirstPackets[0], PacketOf(Make<VObjectEnums>(VTypes{5, 9, 100004}), Push));
}

TEST_F(Connection, FailsWhereNothingListens)
{
    // Keeps the server object for its port number while nothing listens there any more.
    Server.Die();
    Client->Connect("127.0.0.1", Server.Port());
    EXPECT_FALSE(Client->IsConnected());
    Client->SetServerToTransmitMulticast("239.1.2.3", "127.0.0.1", 44801);
    EXPECT_FALSE(Client->IsMulticastController());

    // The temporary server lives to the end of this statement, long enough to show that the same
    // client can connect after failed attempts.
    Connect(VTestServer(Scene));
}

TEST_F(Connection, EndsOnAnythingThatIsNotTheProtocol)
{
    const std::string Offer = "01002b1a 0c000000 a1860100 04000000 00000000 ";
    // The first two inputs open the conversation; the other three follow Offer, so errors are
    // tried at the start and later on.
    for (const std::string& Bytes :
         {std::string("01002b1a 00000000"), std::string("01002b1a 0c000000 a1860100 04000000 01000000"),
          Offer + "deadbeef 00000000", Offer + "01002b1a 09000000 05000000 01000000 00", Offer + "01002b1a ffffffff"})
    {
        // Without an offer of its own, the server leaves the raw bytes as the first thing the
        // client reads.
        VTestServer Broken(Scene, {.Rate = 0, .Offer = std::nullopt});
        Client = CreateSharedCGClient();
        Connect(Broken);
        // The client can be connected before the server has counted it, and SendRaw needs somebody
        // to send to.
        ASSERT_TRUE(Eventually([&] { return Broken.ClientCount() == 1; }));
        Broken.SendRaw(Hex(Bytes));
        EXPECT_TRUE(Lost()) << Bytes;
        // Reporting the loss is not enough; the client must also close its end.
        EXPECT_TRUE(Eventually([&] { return Broken.ClientCount() == 0; })) << Bytes;
    }
}

TEST_F(Connection, EndsWhenTheClientThreadRunsOutOfMemory)
{
    // Small on the wire, large in memory.
    const VBytes Packet = PacketOf(Make<VChannelInfo>(1, 1, "", std::vector<std::string>(10'000)));
    Connect(Server);
    ASSERT_TRUE(Server.Await(HasSent(1)));

    // Comes after the packet is built and the connection is up, so that the limit meets the
    // client's work and not the test's preparations.
    const VOutOfMemory NoMemory(200'000);
    Server.SendRaw(Packet);
    EXPECT_TRUE(Lost());
}

TEST_F(Connection, DisconnectsAtOnceFromAServerThatSaysNothing)
{
    VTestServer Silent(Scene, {.Offer = std::nullopt});
    Connect(Silent);
    // Destroying the client must not wait for a server that has sent nothing.
    EXPECT_LT(TimeOf([&] { Client.reset(); }), AtOnce);

    Client = CreateSharedCGClient();
    Connect(Server);
    ASSERT_TRUE(Server.Await(HasSent(1)));
    Server.SendRaw(Hex("01002b1a 00100000 05"));
    Server.Vanish();
    Client->StopMulticastTransmission(); // Something that will never be acknowledged.
    EXPECT_LT(TimeOf([&] { Client.reset(); }), AtOnce);
}

TEST_F(Connection, AServerThatStopsReadingBlocksNoCaller)
{
    // A bare socket replaces the test server, because the peer must be able to stop reading
    // altogether.
    const VSocket Listener = VSocket::Listen(0);
    Client->Connect("127.0.0.1", Listener.Port());
    const VSocket Peer = Listener.Accept();
    ASSERT_TRUE(Peer.Send(PacketOf(Make<VObjectEnums>(AllServerTypes()))));

    // Each empty packet draws a request that is never read. Once the client's thread is stuck in a send it stops
    // receiving, and in the end our own send times out.
    const VBytes EmptyPackets = Hex("01002b1a00000000*100000");
    int Batches = 0;
    // The bound turns a client that keeps up for ever into a failure and not an endless loop.
    while (Peer.Send(EmptyPackets))
        ASSERT_LT(++Batches, 1000);

    // The application's timer signals must neither end the command's wait nor start it anew.
    struct sigaction Handler = {};
    // The flags stay zero, so without SA_RESTART a signal interrupts blocking system calls with
    // EINTR.
    Handler.sa_handler = [](int) {};
    ASSERT_EQ(sigaction(SIGUSR1, &Handler, nullptr), 0);
    {
        // Caller is captured on the test's thread, which is the one to be interrupted. Fifty
        // signals 100 ms apart last about 5 s, longer than the command may take, and leaving the
        // block stops and joins the timer.
        const std::jthread Timer([Caller = pthread_self()](const std::stop_token& Token) {
            for (int Tick = 0; Tick < 50 && !Token.stop_requested(); ++Tick)
            {
                pthread_kill(Caller, SIGUSR1);
                std::this_thread::sleep_for(100ms);
            }
        });
        const auto Waited = TimeOf([&] { Client->SetServerToTransmitMulticast("239.1.2.3", "127.0.0.1", 44801); });
        EXPECT_LT(Waited, 3s);
        // Giving up early is an error unless the command succeeded, so a failed wait must last
        // between 1 and 3 seconds in spite of the signals.
        EXPECT_TRUE(Waited >= 1s || Client->IsMulticastController()) << "gave up after " << Waited.count() << " ms";
    }

    // The client's thread may still be stuck in its send, yet neither a setting nor the destructor
    // may wait for it.
    EXPECT_LT(TimeOf([&] {
                  Client->SetRequestTypes(Type::FrameInfo, true);
                  Client->SetStreamMode(true);
                  Client.reset();
              }),
              AtOnce);
}

TEST_F(Multicast, ReceivesWhatAControllerHasStarted)
{
    const auto Controller = CreateSharedCGClient();
    Controller->SetRequestTypes(Type::FrameInfo, true);
    Controller->Connect("localhost", Server.Port());
    Controller->SetServerToTransmitMulticast("239.1.2.3", "localhost", 44801);
    EXPECT_TRUE(Controller->IsMulticastController());
    // Both must have arrived before the tick below; otherwise frame 1 could go out without its
    // frame information or without multicast.
    ASSERT_TRUE(Server.Await([](const auto& Requests) { return Requests.Multicast && !Requests.Wanted.empty(); }));
    // Addresses are numbers with the first part in the highest byte: 239 is 0xEF and 127 is 0x7F.
    // The name given for the local side has been resolved.
    EXPECT_EQ(Server.Requests()->Multicast, Make<VStartMulticastSender>(0xEF010203, 0x7F000001, 44801));

    // A reception takes the place of a connection, and is not displaced by one.
    Connect(Server);
    Client->ReceiveMulticastData("239.1.2.3", "127.0.0.1", 44801);
    Client->Connect("127.0.0.1", Server.Port());
    EXPECT_TRUE(Client->IsMulticastReceiving());
    EXPECT_FALSE(Client->IsConnected());
    // Only the controller is still connected, so the frame that follows can reach Client by
    // multicast alone.
    ASSERT_TRUE(Eventually([&] { return Server.ClientCount() == 1; }));
    Server.Tick();
    EXPECT_EQ(NextFrameNumber(), 1u);

    Controller->StopMulticastTransmission();
    EXPECT_FALSE(Controller->IsMulticastController());
    EXPECT_TRUE(Server.Await([](const auto& Requests) { return !Requests.Multicast; }));

    EXPECT_LT(TimeOf([&] { Client->StopReceivingMulticastData(); }), AtOnce);
    EXPECT_FALSE(Client->IsMulticastReceiving());
}

TEST_F(Multicast, DropsStrayDatagramsAndCarriesOn)
{
    for (const auto& [Group, Address] : {std::pair("239.1.2.3", 0xEF010203), {"255.255.255.255", 0xFFFFFFFF}})
    {
        // Room for several frames, so that one wrongly made from a stray datagram would be kept
        // and show up in the size check below.
        Client->SetBufferSize(10);
        Client->ReceiveMulticastData(Group, "127.0.0.1", 44801);
        const VSocket Sender = VSocket::SendTo(Address, 44801);
        ASSERT_TRUE(Sender.Send(PacketOf(Make<VFrameInfo>(1))));
        EXPECT_EQ(NextFrameNumber(), 1u);

        // The empty datagram matters: a read of zero bytes ends a TCP stream but not a datagram
        // socket.
        for (const char* Stray : {"", "01002b1a 0c000000 05000000 04000000 09", "68656c6c6f"})
            ASSERT_TRUE(Sender.Send(Hex(Stray)));
        ASSERT_TRUE(Sender.Send(PacketOf(Make<VFrameInfo>(2))));
        EXPECT_EQ(NextFrameNumber(), 2u);
        EXPECT_EQ(Frames.size(), 1u);
        EXPECT_TRUE(Client->IsMulticastReceiving());
    }
}

TEST_F(Multicast, IsNotReceivingAfterAFailure)
{
    // In turn: a group that is not a multicast address, a name that cannot resolve, and a local
    // address reserved for documentation.
    for (const auto& [Group, Local] :
         {std::pair("192.168.1.1", "127.0.0.1"), {"no-such-group.invalid", "127.0.0.1"}, {"239.1.2.3", "192.0.2.1"}})
    {
        Client->ReceiveMulticastData(Group, Local, 44801);
        EXPECT_FALSE(Client->IsMulticastReceiving()) << Group << " on " << Local;
    }

    const VOutOfMemory NoReceiveBuffer(65536);
    Client->ReceiveMulticastData("239.1.2.3", "127.0.0.1", 44801);
    // Polled, because this failure may come only after the call has returned.
    EXPECT_TRUE(Eventually([&] { return !Client->IsMulticastReceiving(); }));
}

TEST_F(Connection, LeavesNoThreadOrDescriptorBehind)
{
    Server.SetRate(2000);
    // Counted with the server running and the fixture's own client present, so only the passing
    // clients can change the numbers.
    const std::size_t Threads = ThreadCount(), Descriptors = DescriptorCount();
    for (int Round = 0; Round < 100; ++Round)
    {
        const auto Passing = CreateSharedCGClient();
        Passing->SetRequestTypes(Type::FrameInfo, true);
        Passing->Connect("127.0.0.1", Server.Port());
        // Mixes the stages at which a client is dropped: round 0 reads a frame and turns to
        // multicast, round 1 does neither, round 2 only reads, and round 3 only turns to
        // multicast.
        if (Round % 2 == 0)
        {
            ASSERT_TRUE(Passing->WaitFrames(Frames, LongWait));
        }
        if (Round % 3 == 0 && InPrivateNetwork())
            Passing->ReceiveMulticastData("239.1.2.3", "127.0.0.1", 44801);
    }
    EXPECT_TRUE(Eventually([&] { return ThreadCount() == Threads && DescriptorCount() == Descriptors; }));
}
