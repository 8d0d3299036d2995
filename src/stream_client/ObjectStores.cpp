/*
 * Builds the lookup indexes over a store's description lists and creates the objects that a store
 * holds by shared pointer.
 */
#include "stream_client/ObjectStores.h"

#include <functional>

using namespace ZarnikCGStream;

namespace
{

template <typename TIndex, typename TItem, typename TKeyOf>
void AddPositions(TIndex& Index, const std::vector<TItem>& Items, TKeyOf KeyOf)
{
    for (std::uint32_t Position = 0; Position < Items.size(); ++Position)
        Index.emplace(std::invoke(KeyOf, Items[Position]), Position);
}

} // namespace

VCameraCalibrationHealth& VStaticObjects::ResetCameraCalibrationHealth()
{
    // Allocates a new object instead of clearing the old one, so anyone still sharing the old one
    // keeps its values.
    CameraCalibrationHealth = std::make_shared<VCameraCalibrationHealth>();
    return *CameraCalibrationHealth;
}

// Starts from empty indexes, so it can be repeated. It must be, once the lists change, because the
// indexes hold positions.
void VStaticObjects::BuildMaps()
{
    CameraIndex = CameraCalibrationIndex = SubjectIndex = DeviceIndex = {};
    SegmentIndex = ChannelIndex = {};

    AddPositions(CameraIndex, CameraInfo, &VCameraInfo::CameraID);
    AddPositions(CameraCalibrationIndex, CameraCalibrationInfo, &VCameraCalibrationInfo::CameraID);
    AddPositions(SubjectIndex, SubjectInfo, &VSubjectInfo::SubjectID);
    // Segments are keyed together with their subject, which keeps equal segment IDs of two
    // subjects apart. The position counts within that subject's own list.
    for (const VSubjectInfo& Subject : SubjectInfo)
        AddPositions(SegmentIndex, Subject.Segments,
                     [&](const auto& Segment) { return std::pair(Subject.SubjectID, Segment.SegmentID); });
    AddPositions(DeviceIndex, DeviceInfo, &VDeviceInfo::DeviceID);
    AddPositions(ChannelIndex, ChannelInfo,
                 [](const VChannelInfo& Channel) { return std::pair(Channel.DeviceID, Channel.ChannelID); });
}

VVideoFrame& VDynamicObjects::AddVideoFrame()
{
    // The reference stays valid when the list grows, as only the pointers move.
    return *VideoFrames.emplace_back(std::make_shared<VVideoFrame>());
}
