#pragma once

#include "stream_client/FrameState.h"

namespace ZarnikCGStreamClientSDK
{

/// The network client: connects, selects item types and queues the frames that arrive. Safe to call from several
/// threads. Outcomes show in the state that is queried afterwards.
class ICGClient
{
public:
    /// The caller ends the client's life with Destroy.
    static ICGClient* CreateCGClient();

    /// Disconnects and deletes the client: at once, or when the last video-frame handle on it has been released.
    virtual void Destroy() = 0;

    /// Blocks until the system has an answer. Ignored after an earlier connection or reception, even a lost one,
    /// until StopReceivingMulticastData has ended that.
    virtual void Connect(std::string Host, std::uint16_t Port) = 0;

    /// Takes the place of an earlier connection or reception.
    virtual void ReceiveMulticastData(std::string MulticastAddress, std::string LocalAddress, std::uint16_t Port) = 0;

    /// Ends a reception, and also a TCP connection.
    virtual void StopReceivingMulticastData() = 0;

    /// TCP only.
    virtual bool IsConnected() const = 0;
    virtual bool IsMulticastReceiving() const = 0;

    virtual void SetRequestTypes(std::uint32_t TypeID, bool On) = 0;

    /// How many of the newest frames are kept; 1 at first.
    virtual void SetBufferSize(std::uint32_t Size) = 0;

    virtual void SetDecodeVideo(bool Decode) = 0;
    virtual void SetStreamMode(bool ServerPush) = 0;

    virtual void SetServerToTransmitMulticast(std::string MulticastAddress, std::string ServerAddress,
                                              std::uint16_t Port) = 0;
    virtual void StopMulticastTransmission() = 0;

    /// Whether this client has sent a start command and no stop command since.
    virtual bool IsMulticastController() const = 0;

    /// Resizes Frames to the queued frames and fills them, oldest first; false when there were none. Elements that
    /// are already there are refilled in place, and keep their descriptions if none have been received yet.
    virtual bool PollFrames(std::vector<ICGFrameState>& Frames) = 0;

    /// PollFrames as soon as a frame is queued. False, with Frames untouched, when the time is up; a lost connection
    /// does not shorten the wait.
    virtual bool WaitFrames(std::vector<ICGFrameState>& Frames, std::uint32_t TimeoutMilliseconds) = 0;

    /// For VVideoFramePtr. AddRef takes ownership of a frame that the client does not know.
    virtual void VideoFrameAddRef(const ZarnikCGStream::VVideoFrame* Frame) = 0;
    virtual void VideoFrameRelease(const ZarnikCGStream::VVideoFrame* Frame) = 0;

protected:
    virtual ~ICGClient() = default;
};

/// A new network client, in an owner that calls Destroy.
inline std::shared_ptr<ICGClient> CreateSharedCGClient()
{
    return {ICGClient::CreateCGClient(), [](ICGClient* Client) { Client->Destroy(); }};
}

} // namespace ZarnikCGStreamClientSDK
