/*
 * Runs a frame server on one thread of its own, with its changeable state behind one mutex. Run
 * sends the frames that are due, sleeps in ppoll, then reads requests and accepts clients. It
 * holds the lock except while it sleeps, and that is when the public methods get their turn.
 * ReadRequest records in each peer what it wants, and SendFrame acts on that, whether called by
 * Run or by Tick on the caller's thread.
 */
#include "support/TestServer.h"

#include <utility>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

using namespace ZarnikCGStream;
using namespace std::chrono;

namespace ZarnikTest
{

// Thread is the last member, so everything that Run uses is initialised before it starts.
// BoundPort is stored because Run resets the listener when it ends.
VTestServer::VTestServer(VScene FirstScene, VServerOptions Options)
    : Offer(std::move(Options.Offer)), Listener(VSocket::Listen(Options.Port)), BoundPort(Listener->Port()),
      WakeDescriptor(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), Scene(std::move(FirstScene)), Rate(Options.Rate),
      Thread(&VTestServer::Run, this)
{
}

VTestServer::~VTestServer()
{
    // Joins the thread first, since it still polls the descriptor that is closed next.
    Die();
    close(WakeDescriptor);
}

void VTestServer::SetScene(VScene NewScene)
{
    const std::scoped_lock Lock(Mutex);
    Scene = std::move(NewScene);
    for (VPeer& Peer : Peers)
        Peer.Described = false;
}

void VTestServer::SetRate(double FramesPerSecond)
{
    const std::scoped_lock Lock(Mutex);
    Rate = FramesPerSecond;
    // Otherwise a server stalled at rate 0 could sleep for up to a second before it noticed the
    // new rate.
    Wake();
}

steady_clock::time_point VTestServer::Tick()
{
    const std::scoped_lock Lock(Mutex);
    return SendFrame();
}

std::uint32_t VTestServer::FrameNumber() const
{
    const std::scoped_lock Lock(Mutex);
    return LastFrame;
}

void VTestServer::SendRaw(const VBytes& Bytes)
{
    const std::scoped_lock Lock(Mutex);
    for (const VPeer& Peer : Peers)
        Peer.Socket.Send(Bytes);
}

void VTestServer::Vanish()
{
    const std::scoped_lock Lock(Mutex);
    Rate = 0;
    for (const VPeer& Peer : Peers)
        Peer.Socket.DropAllInput();
}

void VTestServer::Die()
{
    {
        const std::scoped_lock Lock(Mutex);
        // Makes a second call harmless, such as the destructor's after an explicit Die. The lock
        // must be released before the join, because Run needs it to see the flag.
        if (std::exchange(Dying, true))
            return;
    }
    Wake();
    Thread.join();
}

std::size_t VTestServer::ClientCount() const
{
    const std::scoped_lock Lock(Mutex);
    return Peers.size();
}

std::optional<VTestServer::VRequests> VTestServer::Requests() const
{
    const std::scoped_lock Lock(Mutex);
    return Peers.empty() ? std::nullopt : std::optional(Peers.back().Requests);
}

bool VTestServer::Await(const std::function<bool(const VRequests&)>& Condition) const
{
    return Eventually([&] {
        // Works on a fresh copy, so the condition runs without the lock and may call the server
        // itself.
        const auto Newest = Requests();
        return Newest && Condition(*Newest);
    });
}

void VTestServer::Wake() const
{
    // The counter stays readable until Run reads it, so a wake-up just before ppoll is not lost,
    // and several merge into one.
    eventfd_write(WakeDescriptor, 1);
}

void VTestServer::Run()
{
    std::unique_lock Lock(Mutex);
    auto NextFrame = steady_clock::now();
    while (!Dying)
    {
        // At 200 Hz, a frame due at T but sent at T + 3 ms puts the next at T + 5 ms. Sent at T +
        // 100 ms, it puts the next at T + 95 ms, so only the last 10 ms are made up.
        if (const auto Now = steady_clock::now(); Rate > 0 && Now >= NextFrame)
        {
            SendFrame();
            // Keeps the rate through small delays, but does not catch up after a stall.
            NextFrame = std::max(NextFrame, Now - 10ms) + duration_cast<nanoseconds>(1s / Rate);
        }

        // The order matters: the wake-up descriptor, the listener, then the peers as they stand in
        // the list.
        std::vector<pollfd> Watched{{WakeDescriptor, POLLIN, 0}, {Listener->Descriptor(), POLLIN, 0}};
        for (const VPeer& Peer : Peers)
            Watched.push_back({Peer.Socket.Descriptor(), POLLIN, 0});

        // Even at a rate that it cannot keep, the server leaves the lock free for a moment.
        const nanoseconds Wait = std::clamp<nanoseconds>(Rate > 0 ? NextFrame - steady_clock::now() : 1s, 1us, 999ms);
        // The nanoseconds must stay below one second, hence the upper limit of 999 ms above.
        const timespec Timeout{0, Wait.count()};
        Lock.unlock();
        ppoll(Watched.data(), Watched.size(), &Timeout, nullptr);
        Lock.lock();

        eventfd_t Ignored = 0;
        if (Watched[0].revents)
            eventfd_read(WakeDescriptor, &Ignored);
        // Entries and peers are walked in step, so Accept has to come after this loop: a new peer
        // has no entry yet. A hang-up also sets revents; the read then fails and the peer is
        // erased, which closes its socket.
        auto Events = Watched.begin() + 2;
        for (auto Peer = Peers.begin(); Peer != Peers.end(); ++Events)
            Peer = Events->revents && !ReadRequest(*Peer) ? Peers.erase(Peer) : std::next(Peer);
        if (Watched[1].revents)
            Accept();
    }
    Listener.reset();
    Peers.clear();
}

void VTestServer::Accept()
{
    Peers.push_back({Listener->Accept()});
    if (Offer)
        Peers.back().Socket.Send(PacketOf(Make<VObjectEnums>(*Offer)));
}

bool VTestServer::ReadRequest(VPeer& Peer)
{
    VBytes Packet;
    if (!Peer.Socket.ReceivePacket(Packet))
        return false;
    VRequests& Asked = Peer.Requests;
    if (Asked.FirstPackets.size() < 100)
        Asked.FirstPackets.push_back(Packet);

    const auto Buffer = BufferOf(Packet);
    return ReadPacket(Buffer, [&](std::uint32_t TypeID) {
        switch (TypeID)
        {
        // A new selection makes the next frame carry the descriptions again.
        case ZarnikCGStreamEnum::ObjectEnums: Peer.Described = false; return Buffer.Read(Asked.Wanted);
        case ZarnikCGStreamEnum::RequestFrame:
            if (!Buffer.Read(Asked.Streaming))
                return false;
            // A request without streaming is one pull, and pulls add up: three of them are
            // answered by the next three frames. Streaming cancels those still open.
            Asked.PendingPulls = Asked.Streaming ? 0 : Asked.PendingPulls + 1;
            return true;
        case ZarnikCGStreamEnum::StartMulticastSender:
            if (!Asked.Multicast.emplace().Read(Buffer))
                return false;
            Peer.Group = VSocket::SendTo(Asked.Multicast->MulticastAddress, Asked.Multicast->Port);
            return true;
        case ZarnikCGStreamEnum::StopMulticastSender:
            Asked.Multicast.reset();
            Peer.Group.reset();
            return true;
        default: return false;
        }
    });
}

steady_clock::time_point VTestServer::SendFrame()
{
    Frame = Scene.Frame(++LastFrame);
    steady_clock::time_point WrittenAt;
    const auto Send = [&](const VSocket& Socket, bool Describe, const VTypes& Wanted) {
        WriteFrame(Outgoing, Scene.Descriptions, Describe, Frame, Wanted);
        // Taken after the packet is built, so encoding does not count as latency. It stays at the
        // clock's epoch if nothing is sent.
        WrittenAt = steady_clock::now();
        Socket.Send({Outgoing.GetData(), Outgoing.GetLength()});
    };

    for (VPeer& Peer : Peers)
    {
        VRequests& Asked = Peer.Requests;
        // The group gets every frame, whether or not the peer has pulled or streams.
        if (Peer.Group)
            Send(*Peer.Group, true, Asked.Wanted);
        if (Asked.PendingPulls > 0)
            --Asked.PendingPulls;
        else if (!Asked.Streaming)
            continue;
        // The exchange yields the old flag, so descriptions go along only the first time after it
        // was cleared.
        Send(Peer.Socket, !std::exchange(Peer.Described, true), Asked.Wanted);
    }
    return WrittenAt;
}

} // namespace ZarnikTest
