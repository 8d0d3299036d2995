#include "ZarnikHalvoraSDKCore/ClientQuery.h"
#include "ZarnikHalvoraSDKCore/DeviceData.h"

namespace ZarnikHalvoraSDK::Core
{

using ZarnikCGStream::VEyeTrackerInfo;

namespace
{

/// For eye trackers, and only for them, the last item with an ID wins.
template <typename TItem>
const TItem* FindLast(const std::vector<TItem>& Items, unsigned int DeviceID)
{
    const auto Found =
        std::find_if(Items.rbegin(), Items.rend(), [&](const TItem& Item) { return Item.DeviceID == DeviceID; });
    return Found == Items.rend() ? nullptr : &*Found;
}

} // namespace

bool VClient::IsEyeTrackerDevice(unsigned int DeviceID) const
{
    const std::scoped_lock Lock(Mutex);
    return FindLast(Latest.EyeTrackerInfo, DeviceID) != nullptr;
}

Result::Enum VClient::GetEyeTrackerCount(unsigned int& Count) const
{
    return Query(std::tie(Count), [&] { return TakeCount(Latest.EyeTrackerInfo, Count); });
}

Result::Enum VClient::GetEyeTrackerID(unsigned int TrackerIndex, unsigned int& DeviceID) const
{
    return Query(std::tie(DeviceID),
                 [&] { return TakeAt(Latest.EyeTrackerInfo, TrackerIndex, &VEyeTrackerInfo::DeviceID, DeviceID); });
}

Result::Enum VClient::GetEyeTrackerGlobalPosition(unsigned int DeviceID, VVector Position, bool& Occluded) const
{
    return Query(std::tie(Position, Occluded), [&] {
        const VEyeTrackerInfo* Tracker = FindLast(Latest.EyeTrackerInfo, DeviceID);
        if (!Tracker)
            return Result::InvalidIndex;
        const auto* Pose = FindPose(EPoseSpace::Global, Tracker->SubjectID, Tracker->SegmentID);
        Occluded = !Pose;
        if (!Occluded)
        {
            const auto Global = AsMatrix(Pose->Rotation) * AsVector(Tracker->Position) + AsVector(Pose->Translation);
            CurrentAxisMapping->CopyAndTransformT(AsSpan(Global), Position);
        }
        return Result::Success;
    });
}

Result::Enum VClient::GetEyeTrackerGlobalGazeVector(unsigned int DeviceID, VVector Gaze, bool& Occluded) const
{
    return Query(std::tie(Gaze, Occluded), [&] {
        const VEyeTrackerInfo* Tracker = FindLast(Latest.EyeTrackerInfo, DeviceID);
        if (!Tracker)
            return Result::InvalidIndex;
        const auto* Frame = FindLast(Latest.EyeTrackerFrames, DeviceID);
        const auto* Pose = FindPose(EPoseSpace::Global, Tracker->SubjectID, Tracker->SegmentID);
        Occluded = !Frame || !Pose;
        if (!Occluded)
        {
            const auto Global = AsMatrix(Pose->Rotation) * AsMatrix(Tracker->Orientation) * AsVector(Frame->GazeVector);
            CurrentAxisMapping->CopyAndTransformT(AsSpan(Global), Gaze);
        }
        return Result::Success;
    });
}

} // namespace ZarnikHalvoraSDK::Core
