/*
 * Receives stream data on the connection's thread and hands it to callers as self-contained frame
 * states. Each arriving frame is queued together with the descriptions current at that moment;
 * PollFrames and WaitFrames empty the queue and copy the frames with the lock released. Video
 * frames are not copied but shared through counted handles, whose counts are kept here. Those
 * counts also decide when the client dies: Destroy only marks it, and deletion waits until the
 * last handle is released.
 */
#include "stream_client/CGClient.h"

#include <chrono>

using ZarnikCGStream::VVideoFrame;

namespace ZarnikCGStreamClientSDK
{

/// Stands between connection and client: the connection wants a weak pointer, and the client has no shared owner.
class VCGClientCallback final : public IZarnikCGStreamClientCallback
{
public:
    explicit VCGClientCallback(VCGClient* Owner) : Client(Owner) {}

    void OnConnect() override { Client->OnConnect(); }
    void OnStaticObjects(std::shared_ptr<const VStaticObjects> Objects) override
    {
        Client->OnStaticObjects(std::move(Objects));
    }
    void OnDynamicObjects(std::shared_ptr<const VDynamicObjects> Objects) override
    {
        Client->OnDynamicObjects(std::move(Objects));
    }
    void OnDisconnect() override { Client->OnDisconnect(); }

private:
    // Not an owner. The pointer stays valid during callbacks because the client's destructor joins
    // the calling thread first.
    VCGClient* const Client;
};

ICGClient* ICGClient::CreateCGClient()
{
    return new VCGClient;
}

VCGClient::VCGClient()
    : Callback(std::make_shared<VCGClientCallback>(this)), Client(std::make_unique<VZarnikCGStreamClient>(Callback))
{
}

VCGClient::~VCGClient()
{
    // Joins the client thread while the members that its callbacks use still exist.
    Client.reset();
}

void VCGClient::Destroy()
{
    std::unique_lock Lock(Mutex);
    DestroyPending = true;
    DeleteIfDue(std::move(Lock));
}

// Takes the lock over from the caller because the mutex is a member: it must be unlocked before
// the delete, and nobody may unlock it afterwards. Callers must not touch any member once this
// returns. On the early return, the parameter's destructor unlocks.
void VCGClient::DeleteIfDue(std::unique_lock<std::mutex> Lock)
{
    if (!DestroyPending || !VideoFrameReferences.empty())
        return;
    Lock.unlock();
    delete this;
}

void VCGClient::Connect(std::string Host, std::uint16_t Port)
{
    const std::scoped_lock Lock(ConnectionMutex);
    Client->Connect(Host, Port);
}

void VCGClient::ReceiveMulticastData(std::string MulticastAddress, std::string LocalAddress, std::uint16_t Port)
{
    const std::scoped_lock Lock(ConnectionMutex);
    Client->ReceiveMulticastData(std::move(MulticastAddress), std::move(LocalAddress), Port);
}

void VCGClient::StopReceivingMulticastData()
{
    const std::scoped_lock Lock(ConnectionMutex);
    Client->StopReceivingMulticastData();
}

bool VCGClient::IsConnected() const
{
    return Connected;
}

bool VCGClient::IsMulticastReceiving() const
{
    return Client->IsMulticastReceiving();
}

void VCGClient::SetRequestTypes(std::uint32_t TypeID, bool On)
{
    const std::scoped_lock Lock(Mutex);
    if (On)
        RequestTypes.Types.insert(TypeID);
    else
        RequestTypes.Types.erase(TypeID);
    // Sends the whole set, not the change. Doing so under Mutex keeps concurrent calls in order,
    // so an older set cannot overwrite a newer one.
    Client->SetRequiredObjects(RequestTypes.Types);
}

// Takes effect at once: with 5 frames queued, a Size of 2 drops the 3 oldest. With 0, every
// arriving frame is dropped again and waits run until their timeout.
void VCGClient::SetBufferSize(std::uint32_t Size)
{
    const std::scoped_lock Lock(Mutex);
    BufferSize = Size;
    DropSurplusFrames();
}

void VCGClient::SetDecodeVideo(bool Decode)
{
    Client->SetVideoHint(Decode ? VZarnikCGStreamClient::EDecode : VZarnikCGStreamClient::EPassThrough);
}

void VCGClient::SetStreamMode(bool ServerPush)
{
    Client->SetStreaming(ServerPush);
}

void VCGClient::SetServerToTransmitMulticast(std::string MulticastAddress, std::string ServerAddress,
                                             std::uint16_t Port)
{
    const std::scoped_lock Lock(ConnectionMutex);
    // The flag changes only on success, so a failed start leaves an earlier controller state as it
    // was.
    if (Client->SetServerToTransmitMulticast(std::move(MulticastAddress), std::move(ServerAddress), Port))
        MulticastController = true;
}

void VCGClient::StopMulticastTransmission()
{
    const std::scoped_lock Lock(ConnectionMutex);
    if (Client->StopMulticastTransmission())
        MulticastController = false;
}

bool VCGClient::IsMulticastController() const
{
    return MulticastController;
}

bool VCGClient::PollFrames(std::vector<ICGFrameState>& Frames)
{
    return TakeFrames(std::unique_lock(Mutex), Frames);
}

bool VCGClient::WaitFrames(std::vector<ICGFrameState>& Frames, std::uint32_t TimeoutMilliseconds)
{
    // wait_for runs on the monotonic clock, so setting the system clock does not move the deadline.
    std::unique_lock Lock(Mutex);
    // The predicate returns at once if a frame is already queued and sees through spurious
    // wake-ups. The lock passes straight on to TakeFrames, so no other caller can empty the queue
    // in between.
    return FrameCondition.wait_for(Lock, std::chrono::milliseconds(TimeoutMilliseconds), [this] {
        return !FrameQueue.empty();
    }) && TakeFrames(std::move(Lock), Frames);
}

bool VCGClient::TakeFrames(std::unique_lock<std::mutex> Lock, std::vector<ICGFrameState>& Frames)
{
    std::deque<VQueuedFrame> Taken;
    // The swap keeps the lock short, and Taken's pointers keep the stores alive during the copy.
    // Unlocking is also required further down, since counting and releasing handles locks Mutex
    // again.
    Taken.swap(FrameQueue);
    Lock.unlock();

    // After Destroy, the handles in Frames may be all that keeps this client alive: they go last.
    std::vector<VVideoFramePtr> OldHandles;
    for (ICGFrameState& Frame : Frames)
    {
        std::move(Frame.VideoFrames.begin(), Frame.VideoFrames.end(), std::back_inserter(OldHandles));
        Frame.VideoFrames.clear();
    }

    Frames.resize(Taken.size());
    for (std::size_t Index = 0; Index < Taken.size(); ++Index)
    {
        ICGFrameState& Frame = Frames[Index];
        const auto& [Static, Dynamic] = Taken[Index];
        if (Static)
            Frame.SetDescriptions(Static);
        Frame.SetFrameData(*Dynamic);

        // Reserved first, so that no reference is counted for a handle that then cannot be stored.
        Frame.VideoFrames.reserve(Dynamic->VideoFrames.size());
        for (const auto& Video : Dynamic->VideoFrames)
        {
            VideoFrameAddRefInitialise(Video);
            Frame.VideoFrames.emplace_back(this, Video.get());
        }
    }
    return !Taken.empty();
}

void VCGClient::DropSurplusFrames()
{
    while (FrameQueue.size() > BufferSize)
        FrameQueue.pop_front();
}

// Counts a reference for a handle that is about to adopt it. The stored shared pointer keeps the
// frame alive after its store is gone, which the handle's raw pointer depends on.
void VCGClient::VideoFrameAddRefInitialise(const std::shared_ptr<const VVideoFrame>& Frame)
{
    const std::scoped_lock Lock(Mutex);
    VVideoFrameReferenceCount& Reference = VideoFrameReferences[Frame.get()];
    Reference.Frame = Frame;
    ++Reference.Count;
}

void VCGClient::VideoFrameAddRef(const VVideoFrame* Frame)
{
    const std::scoped_lock Lock(Mutex);
    VVideoFrameReferenceCount& Reference = VideoFrameReferences[Frame];
    // A frame without an entry gets a new owner here that will delete it, so it must come from new
    // and have no other owner.
    if (!Reference.Frame)
        Reference.Frame.reset(Frame);
    ++Reference.Count;
}

void VCGClient::VideoFrameRelease(const VVideoFrame* Frame)
{
    std::unique_lock Lock(Mutex);
    const auto Reference = VideoFrameReferences.find(Frame);
    // Unknown frames are ignored. With a count of 2, the first release leaves 1 and returns; the
    // second erases the entry, and may delete the client.
    if (Reference == VideoFrameReferences.end() || --Reference->second.Count != 0)
        return;
    VideoFrameReferences.erase(Reference);
    DeleteIfDue(std::move(Lock));
}

void VCGClient::OnConnect()
{
    Connected = true;
}

void VCGClient::OnStaticObjects(std::shared_ptr<const VStaticObjects> Objects)
{
    // Affects later frames only; those already queued keep the descriptions they arrived with.
    const std::scoped_lock Lock(Mutex);
    LatestStaticObjects = std::move(Objects);
}

void VCGClient::OnDynamicObjects(std::shared_ptr<const VDynamicObjects> Objects)
{
    {
        const std::scoped_lock Lock(Mutex);
        FrameQueue.push_back({LatestStaticObjects, std::move(Objects)});
        DropSurplusFrames();
    }
    // Notified after unlocking, so a woken thread can take the mutex at once. If several wait, one
    // takes all the frames and the rest go on waiting.
    FrameCondition.notify_all();
}

void VCGClient::OnDisconnect()
{
    // The queue and the latest descriptions stay, so frames received before the loss can still be
    // polled.
    Connected = false;
}

} // namespace ZarnikCGStreamClientSDK
