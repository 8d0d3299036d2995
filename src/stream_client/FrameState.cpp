/*
 * Implements the counted video-frame handle and the copying of received stores into a frame state.
 * Copies go field by field into storage the state already has, so refilling one state for frame
 * after frame seldom allocates. Descriptions are skipped when they come from the store that filled
 * the state last, which is recognised by ownership rather than by address or content.
 */
#include "stream_client/FrameState.h"

#include "stream_client/ICGClient.h"

namespace ZarnikCGStreamClientSDK
{

namespace
{

template <typename TLeft, typename TRight>
bool SameOwner(const TLeft& Left, const TRight& Right)
{
    // Compares control blocks, so it also works on expired weak pointers without locking them. Two
    // empty pointers count as the same owner.
    return !Left.owner_before(Right) && !Right.owner_before(Left);
}

/// An assignment that reuses the target's storage, but keeps at most twice what the value needs, at every level.
/// Otherwise a peer that made a different list long in each frame would grow a refilled state without bound.
template <typename T>
void Refill(T& Target, const T& Source)
{
    if constexpr (std::is_trivially_copyable_v<T>)
    {
        Target = Source;
    }
    else if constexpr (ZarnikCGStreamIO::Record<T>)
    {
        // Fields() supplies the member pointers, and each member is refilled in turn. A member
        // absent from that list is not copied.
        std::apply([&](auto... Field) { (Refill(Target.*Field, Source.*Field), ...); }, T::Fields());
    }
    else
    {
        if constexpr (std::is_trivially_copyable_v<typename T::value_type>)
        {
            Target = Source;
        }
        else
        {
            // Surviving elements keep their own buffers, which the recursive calls then reuse.
            Target.resize(Source.size());
            for (std::size_t Index = 0; Index < Source.size(); ++Index)
                Refill(Target[Index], Source[Index]);
        }
        // With 40 elements, a capacity of 100 exceeds 80 and is trimmed, while a capacity of 80
        // stays.
        if (Target.capacity() > 2 * Target.size())
            Target.shrink_to_fit();
    }
}

} // namespace

VVideoFramePtr::VVideoFramePtr(const VVideoFramePtr& Other) : Client(Other.Client), Frame(Other.Frame)
{
    // An empty handle has nothing to count, and its destructor likewise releases nothing.
    if (*this)
        Client->VideoFrameAddRef(Frame);
}

// Takes over the counted reference without touching the count; emptying Other stops its destructor
// from releasing it.
VVideoFramePtr::VVideoFramePtr(VVideoFramePtr&& Other) noexcept
    : Client(std::exchange(Other.Client, nullptr)), Frame(std::exchange(Other.Frame, nullptr))
{
}

VVideoFramePtr& VVideoFramePtr::operator=(VVideoFramePtr Other) noexcept
{
    std::swap(Client, Other.Client);
    std::swap(Frame, Other.Frame);
    return *this;
}

VVideoFramePtr::~VVideoFramePtr()
{
    if (*this)
        Client->VideoFrameRelease(Frame);
}

void ICGFrameState::SetDescriptions(const std::shared_ptr<const VStaticObjects>& Store)
{
    // Stands before the shortcut, so health is copied even from a store already seen. A store
    // without one leaves the previous value in place.
    if (Store->CameraCalibrationHealth)
        Refill(CameraCalibrationHealth, *Store->CameraCalibrationHealth);
    if (SameOwner(DescriptionSource, Store))
        return;

    // Should a copy run out of memory, the state belongs to neither store.
    DescriptionSource.reset();
    Refill(StreamInfo, Store->StreamInfo);
    Refill(CameraInfo, Store->CameraInfo);
    Refill(CameraCalibrationInfo, Store->CameraCalibrationInfo);
    Refill(SubjectInfo, Store->SubjectInfo);
    Refill(SubjectTopology, Store->SubjectTopology);
    Refill(SubjectHealth, Store->SubjectHealth);
    Refill(DeviceInfo, Store->DeviceInfo);
    Refill(ChannelInfo, Store->ChannelInfo);
    Refill(ChannelInfoExtra, Store->ChannelInfoExtra);
    Refill(ForcePlateInfo, Store->ForcePlateInfo);
    Refill(EyeTrackerInfo, Store->EyeTrackerInfo);
    // Recorded last, so only a complete copy can justify skipping the next one.
    DescriptionSource = Store;
}

void ICGFrameState::SetFrameData(const VDynamicObjects& Store)
{
    Refill(FrameInfo, Store.FrameInfo);
    Refill(Timecode, Store.Timecode);
    Refill(LatencyInfo, Store.LatencyInfo);
    Refill(LabeledRecons, Store.LabeledRecons);
    Refill(UnlabeledRecons, Store.UnlabeledRecons);
    Refill(Centroids, Store.Centroids);
    Refill(CentroidTracks, Store.CentroidTracks);
    Refill(LocalSegments, Store.LocalSegments);
    Refill(GlobalSegments, Store.GlobalSegments);
    Refill(GreyscaleBlobs, Store.GreyscaleBlobs);
    Refill(EdgePairs, Store.EdgePairs);
    Refill(ForceFrames, Store.ForceFrames);
    Refill(MomentFrames, Store.MomentFrames);
    Refill(CentreOfPressureFrames, Store.CentreOfPressureFrames);
    Refill(VoltageFrames, Store.VoltageFrames);
    Refill(CameraWand2d, Store.CameraWand2d);
    Refill(CameraWand3d, Store.CameraWand3d);
    Refill(EyeTrackerFrames, Store.EyeTrackerFrames);
}

bool ICGFrameState::SharesDescriptionsWith(const ICGFrameState& Other) const
{
    const std::weak_ptr<const VStaticObjects> NoStore;
    // The first test keeps two states that were never filled from matching through their empty
    // sources.
    return !SameOwner(DescriptionSource, NoStore) && SameOwner(DescriptionSource, Other.DescriptionSource);
}

} // namespace ZarnikCGStreamClientSDK
