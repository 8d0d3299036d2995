#pragma once

#include "support/Process.h"
#include "support/Scene.h"

#include <chrono>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

namespace ZarnikTest
{

struct VServerOptions
{
    /// Frames a second; with 0, frames come only from Tick.
    double Rate = 200;

    /// 0 takes any free port.
    std::uint16_t Port = 0;

    /// Without an offer the server accepts connections and says nothing.
    std::optional<VTypes> Offer = AllServerTypes();
};

/// A capture server on loopback, for any number of clients. Its operations may be called from any thread.
///
/// It makes its offer first. At each frame it answers one pull of every client that has asked and pushes to those that
/// stream, with the kinds that each wants. Descriptions go out after a change of scene or selection, and are otherwise
/// listed as unchanged. Multicast datagrams carry them every time, for those who join late.
class VTestServer
{
public:
    /// What a client has asked for so far.
    struct VRequests
    {
        VTypes Wanted;
        bool Streaming = false;
        unsigned int PendingPulls = 0;
        std::optional<ZarnikCGStream::VStartMulticastSender> Multicast;
        std::vector<VBytes> FirstPackets; ///< As received, up to a hundred.
    };

    explicit VTestServer(VScene FirstScene, VServerOptions Options = {});
    ~VTestServer();

    std::uint16_t Port() const { return BoundPort; }
    std::string Address() const { return "127.0.0.1:" + std::to_string(BoundPort); }

    void SetScene(VScene NewScene);
    void SetRate(double FramesPerSecond);

    /// Sends the next frame now. Returns the moment just before the last packet was written.
    std::chrono::steady_clock::time_point Tick();

    /// The number of the last frame made; the first is 1.
    std::uint32_t FrameNumber() const;

    /// To every client, as it is.
    void SendRaw(const VBytes& Bytes);

    /// Stops making frames, until SetRate.
    void Stall() { SetRate(0); }

    /// Leaves every connection half-open: nothing is sent on it or acknowledged any more.
    void Vanish();

    /// Closes every socket, for good.
    void Die();

    std::size_t ClientCount() const;

    /// Those of the newest client; nothing without one.
    std::optional<VRequests> Requests() const;

    /// Waits until the newest client's requests satisfy the condition.
    [[nodiscard]] bool Await(const std::function<bool(const VRequests&)>& Condition) const;

private:
    struct VPeer
    {
        VSocket Socket;
        VRequests Requests = {};
        std::optional<VSocket> Group = {};
        bool Described = false;
    };

    void Run();
    void Wake() const;
    void Accept();
    bool ReadRequest(VPeer& Peer);
    std::chrono::steady_clock::time_point SendFrame();

    const std::optional<VTypes> Offer;
    std::optional<VSocket> Listener;
    const std::uint16_t BoundPort;
    const int WakeDescriptor;

    /// Guards everything below it. Only the server's thread adds and removes peers.
    mutable std::mutex Mutex;
    VScene Scene;
    double Rate;
    std::uint32_t LastFrame = 0;
    bool Dying = false;
    std::list<VPeer> Peers;
    VItems Frame; ///< Kept until the next one, so that freeing it does not count towards a measured latency.
    ZarnikCGStreamIO::VBuffer Outgoing;

    std::thread Thread;
};

} // namespace ZarnikTest
