/*
 * Declares the client behind ICGClient, which is shared between calling threads and the
 * connection's thread. Two mutexes divide the work: one orders the blocking socket calls, the
 * other guards the queue, the descriptions and the video-frame counts. The two status flags are
 * atomic, so they can be read without either.
 */
#pragma once

#include "stream_client/ICGClient.h"
#include "stream_client/ZarnikCGStreamClient.h"

#include <condition_variable>
#include <deque>

namespace ZarnikCGStreamClientSDK
{

class VCGClientCallback;

class VCGClient final : public ICGClient
{
public:
    VCGClient();

    void Destroy() override;
    void Connect(std::string Host, std::uint16_t Port) override;
    void ReceiveMulticastData(std::string MulticastAddress, std::string LocalAddress, std::uint16_t Port) override;
    void StopReceivingMulticastData() override;
    bool IsConnected() const override;
    bool IsMulticastReceiving() const override;
    void SetRequestTypes(std::uint32_t TypeID, bool On) override;
    void SetBufferSize(std::uint32_t Size) override;
    void SetDecodeVideo(bool Decode) override;
    void SetStreamMode(bool ServerPush) override;
    void SetServerToTransmitMulticast(std::string MulticastAddress, std::string ServerAddress,
                                      std::uint16_t Port) override;
    void StopMulticastTransmission() override;
    bool IsMulticastController() const override;
    bool PollFrames(std::vector<ICGFrameState>& Frames) override;
    bool WaitFrames(std::vector<ICGFrameState>& Frames, std::uint32_t TimeoutMilliseconds) override;
    void VideoFrameAddRef(const ZarnikCGStream::VVideoFrame* Frame) override;
    void VideoFrameRelease(const ZarnikCGStream::VVideoFrame* Frame) override;

    void OnConnect();
    void OnStaticObjects(std::shared_ptr<const VStaticObjects> Objects);
    void OnDynamicObjects(std::shared_ptr<const VDynamicObjects> Objects);
    void OnDisconnect();

private:
    struct VQueuedFrame
    {
        std::shared_ptr<const VStaticObjects> Static; ///< Null until the first descriptions have arrived.
        std::shared_ptr<const VDynamicObjects> Dynamic;
    };

    struct VVideoFrameReferenceCount
    {
        std::uint32_t Count = 0;
        // Owns the frame for as long as the entry exists.
        std::shared_ptr<const ZarnikCGStream::VVideoFrame> Frame;
    };

    // Private, because the object deletes itself in DeleteIfDue once no video frame is referenced.
    ~VCGClient() override;

    // The caller must hold Mutex.
    void DropSurplusFrames();
    // Expects a lock that already holds Mutex, and releases it before copying.
    bool TakeFrames(std::unique_lock<std::mutex> Lock, std::vector<ICGFrameState>& Frames);
    void VideoFrameAddRefInitialise(const std::shared_ptr<const ZarnikCGStream::VVideoFrame>& Frame);
    void DeleteIfDue(std::unique_lock<std::mutex> Lock);

    // Declared before Client, whose constructor receives it.
    const std::shared_ptr<VCGClientCallback> Callback;
    // The destructor resets this explicitly: by declaration order, the mutexes and the queue below
    // would otherwise be destroyed before it.
    std::unique_ptr<VZarnikCGStreamClient> Client;
    std::atomic<bool> Connected = false;
    std::atomic<bool> MulticastController = false;

    /// Serialises what opens, closes or sends on a socket. Those calls block, and some join the client thread, so they
    /// cannot hold Mutex, which that thread's callbacks take. Taken before Mutex.
    std::mutex ConnectionMutex;

    /// Guards everything below it. Never held while a frame is copied.
    std::mutex Mutex;
    ZarnikCGStream::VObjectEnums RequestTypes;
    // Null until the first descriptions arrive; replaced as a whole, never edited, since queued
    // frames share it.
    std::shared_ptr<const VStaticObjects> LatestStaticObjects;
    std::deque<VQueuedFrame> FrameQueue; ///< Oldest first.
    std::uint32_t BufferSize = 1;
    std::condition_variable FrameCondition;
    // Keyed by address, which cannot be reused while the entry keeps its frame alive. An entry is
    // erased when its count reaches 0.
    std::map<const ZarnikCGStream::VVideoFrame*, VVideoFrameReferenceCount> VideoFrameReferences;
    bool DestroyPending = false;
};

} // namespace ZarnikCGStreamClientSDK
