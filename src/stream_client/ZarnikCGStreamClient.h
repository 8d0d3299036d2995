#pragma once

#include "stream_client/ObjectStores.h"
#include "stream_protocol/CGStreamReaderWriter.h"
#include "stream_protocol/Framing.h"

#include <atomic>
#include <mutex>
#include <thread>

/// What a connection reports. OnConnect, and the OnDisconnect of a failed attempt, come on the thread that made the
/// attempt; everything else comes on the client thread. The connection holds no lock meanwhile.
class IZarnikCGStreamClientCallback
{
public:
    virtual void OnConnect() {}
    virtual void OnStaticObjects(std::shared_ptr<const VStaticObjects> /*Objects*/) {}
    virtual void OnDynamicObjects(std::shared_ptr<const VDynamicObjects> /*Objects*/) {}
    virtual void OnDisconnect() {}
    virtual ~IZarnikCGStreamClientCallback() = default;
};

/// One TCP connection to a capture server, or one reception of its multicast, with the thread that reads it.
///
/// The setters may be called from any thread at any time. Connect, ReceiveMulticastData and Disconnect must overlap
/// neither each other nor the two commands. Whatever disconnects joins the client thread, so its caller must not hold
/// a lock that the callback takes.
class VZarnikCGStreamClient
{
public:
    enum EVideoHint : std::uint32_t
    {
        EPassThrough = 0,
        EDecode = 1 ///< Convert Bayer frames to BGR on the client thread.
    };

    explicit VZarnikCGStreamClient(std::weak_ptr<IZarnikCGStreamClientCallback> Receiver);
    ~VZarnikCGStreamClient();

    /// Tries each IPv4 address of the host, with no time-out of its own, and reports OnConnect or OnDisconnect.
    /// Does nothing while an earlier connection or reception has not been ended by Disconnect.
    void Connect(const std::string& Host, std::uint16_t Port);

    /// Ends whatever ran before and joins the group on the local interface. Success shows in IsMulticastReceiving,
    /// failure also as OnDisconnect. Throws boost::system::system_error when no socket can be opened.
    void ReceiveMulticastData(std::string MulticastAddress, std::string LocalAddress, std::uint16_t Port);

    /// Does not wait for the peer. Throws boost::system::system_error when a socket cannot be closed.
    void Disconnect();
    void StopReceivingMulticastData() { Disconnect(); }

    /// True from a successful join until the reception is stopped or fails.
    bool IsMulticastReceiving() const { return MulticastReceiving; }

    /// The two commands are sent at once. False when that failed, or when for a second there was no room to send.
    bool SetServerToTransmitMulticast(std::string MulticastAddress, std::string ServerAddress, std::uint16_t Port);
    bool StopMulticastTransmission();

    // These reach the server with the client thread's next request, which in push mode follows the next frame.
    void SetStreaming(bool Push);
    void SetRequiredObjects(const std::set<std::uint32_t>& Types);

    void SetVideoHint(EVideoHint Hint) { VideoHint = Hint; }

    /// 0.0.0.0 for a text that is no address and does not resolve.
    boost::asio::ip::address_v4 FirstV4AddressFromString(const std::string& Text);

    /// Sorts a frame packet into new stores, carries unchanged kinds over and hands the stores to the callback.
    /// A packet that is bad, or that needs more memory than the allowance, gives false and changes nothing. Belongs to
    /// the client thread while there is one.
    bool ProcessPacket(const ZarnikCGStreamIO::VBuffer& Buffer, std::uint64_t Allowance = MaxFrameMemory);

private:
    struct VPacketObjects;
    using VMemoryByType = std::array<std::uint64_t, ZarnikCGStreamEnum::ChannelInfoExtra + 1>;

    bool ConnectSocket(const boost::asio::ip::tcp::endpoint& Endpoint);
    void StartThread();
    void ClientThread() noexcept;
    void RunRequestCycle();
    void RunReception();

    bool ReadObjectEnums(VCGStreamReaderWriter& ReaderWriter);
    bool WriteObjects(VCGStreamReaderWriter& ReaderWriter);
    bool WriteDueRequest(ZarnikCGStreamIO::VBuffer& Buffer);
    bool SendCommand(const ZarnikCGStream::VItem& Command);
    bool Send(VCGStreamReaderWriter& ReaderWriter, int TimeoutMilliseconds);

    bool ReadObjects(VCGStreamReaderWriter& ReaderWriter);
    bool AffordsCarryOver(const ZarnikCGStreamIO::VBuffer& Buffer, const VPacketObjects& Packet);
    bool ReadItem(std::uint32_t TypeID, const ZarnikCGStreamIO::VBuffer& Buffer, VPacketObjects& Packet);
    void DecodeVideo(const ZarnikCGStreamIO::VBuffer& Buffer, ZarnikCGStream::VVideoFrame& Frame);
    void CopyObjects(const ZarnikCGStream::VContents& Contents, const VStaticObjects& Previous,
                     VStaticObjects& New) const;
    void CopyObjects(const ZarnikCGStream::VContents& Contents, const VDynamicObjects& Previous,
                     VDynamicObjects& New) const;

    void OnConnect() const;
    void OnStaticObjects(std::shared_ptr<const VStaticObjects> Objects) const;
    void OnDynamicObjects(std::shared_ptr<const VDynamicObjects> Objects) const;
    void OnDisconnect() const;

    const std::weak_ptr<IZarnikCGStreamClientCallback> Callback;
    boost::asio::io_context IoService; ///< Only makes sockets and resolvers; it is never run.
    const std::shared_ptr<boost::asio::ip::tcp::socket> TcpSocket;
    std::shared_ptr<boost::asio::ip::udp::socket> UdpSocket; ///< Set while there is a reception.
    std::thread Thread;
    std::atomic<bool> Stopping = false;
    std::atomic<bool> MulticastReceiving = false;
    std::atomic<EVideoHint> VideoHint = EPassThrough;

    /// Guards the request state below it and keeps sent packets from interleaving. Never held while waiting.
    std::mutex Mutex;
    ZarnikCGStream::VObjectEnums OfferedObjects;
    ZarnikCGStream::VObjectEnums RequiredObjects;
    bool RequiredObjectsChanged = false;
    bool StreamingChanged = true;
    bool Streaming = false;

    // The client thread's own.
    std::shared_ptr<const VStaticObjects> PreviousStaticObjects;
    std::shared_ptr<const VDynamicObjects> PreviousDynamicObjects;
    VMemoryByType MemoryByType{}; ///< What each kind took when it was last received.
    std::vector<std::uint8_t> DecodeBuffer;
};
