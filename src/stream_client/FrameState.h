#pragma once

#include "stream_client/ObjectStores.h"

namespace ZarnikCGStreamClientSDK
{

class ICGClient;

/// A counted handle on a video frame. It keeps both the frame and the client that counts for it alive.
class VVideoFramePtr
{
public:
    VVideoFramePtr() = default;

    /// Adopts a reference that the client has already counted.
    VVideoFramePtr(ICGClient* Owner, const ZarnikCGStream::VVideoFrame* Referenced) : Client(Owner), Frame(Referenced)
    {
    }

    VVideoFramePtr(const VVideoFramePtr& Other);
    VVideoFramePtr(VVideoFramePtr&& Other) noexcept;

    /// By value, so that the new reference is counted before the old one is released.
    VVideoFramePtr& operator=(VVideoFramePtr Other) noexcept;

    ~VVideoFramePtr();

    explicit operator bool() const { return Client && Frame; }
    const ZarnikCGStream::VVideoFrame& operator*() const { return *Frame; }
    const ZarnikCGStream::VVideoFrame* operator->() const { return Frame; }

private:
    ICGClient* Client = nullptr;
    const ZarnikCGStream::VVideoFrame* Frame = nullptr;
};

/// One received frame, with the descriptions that were current when it arrived, as a self-contained value.
class ICGFrameState
{
public:
    ZarnikCGStream::VStreamInfo StreamInfo;
    ZarnikCGStream::VFrameInfo FrameInfo;
    ZarnikCGStream::VTimecode Timecode;
    ZarnikCGStream::VLatencyInfo LatencyInfo;
    ZarnikCGStream::VCameraCalibrationHealth CameraCalibrationHealth;
    std::vector<ZarnikCGStream::VCameraCalibrationInfo> CameraCalibrationInfo;
    std::vector<ZarnikCGStream::VCameraInfo> CameraInfo;
    std::vector<ZarnikCGStream::VEdgePairs> EdgePairs;
    std::vector<ZarnikCGStream::VGreyscaleBlobs> GreyscaleBlobs;
    std::vector<ZarnikCGStream::VCentroids> Centroids;
    std::vector<ZarnikCGStream::VCentroidTracks> CentroidTracks;
    std::vector<VVideoFramePtr> VideoFrames;
    std::vector<ZarnikCGStream::VCameraWand2d> CameraWand2d;
    std::vector<ZarnikCGStream::VCameraWand3d> CameraWand3d;
    ZarnikCGStream::VUnlabeledRecons UnlabeledRecons;
    ZarnikCGStream::VLabeledRecons LabeledRecons;
    std::vector<ZarnikCGStream::VDeviceInfo> DeviceInfo;
    std::vector<ZarnikCGStream::VChannelInfo> ChannelInfo;
    std::vector<ZarnikCGStream::VChannelInfoExtra> ChannelInfoExtra;
    std::vector<ZarnikCGStream::VVoltageFrame> VoltageFrames;
    std::vector<ZarnikCGStream::VForcePlateInfo> ForcePlateInfo;
    std::vector<ZarnikCGStream::VForceFrame> ForceFrames;
    std::vector<ZarnikCGStream::VMomentFrame> MomentFrames;
    std::vector<ZarnikCGStream::VCentreOfPressureFrame> CentreOfPressureFrames;
    std::vector<ZarnikCGStream::VEyeTrackerInfo> EyeTrackerInfo;
    std::vector<ZarnikCGStream::VEyeTrackerFrame> EyeTrackerFrames;
    std::vector<ZarnikCGStream::VSubjectInfo> SubjectInfo;
    std::vector<ZarnikCGStream::VSubjectTopology> SubjectTopology;
    std::vector<ZarnikCGStream::VSubjectHealth> SubjectHealth;
    std::vector<ZarnikCGStream::VGlobalSegments> GlobalSegments;
    std::vector<ZarnikCGStream::VLocalSegments> LocalSegments;

    /// Copies a store's descriptions; the calibration health only when the store has one.
    ///
    /// A state that is refilled frame after frame meets the same store again and again, and skips the copy then. So
    /// whoever edits a state's description lists must not have it refilled.
    void SetDescriptions(const std::shared_ptr<const VStaticObjects>& Store);

    /// Copies all of a store but its video frames, into the capacity that the lists already have.
    void SetFrameData(const VDynamicObjects& Store);

    /// True when both states took their descriptions from the same store.
    bool SharesDescriptionsWith(const ICGFrameState& Other) const;

private:
    /// Only ever compared. Unlike an address, it cannot come to mean a later store.
    std::weak_ptr<const VStaticObjects> DescriptionSource;
};

} // namespace ZarnikCGStreamClientSDK
