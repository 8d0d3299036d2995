#pragma once

// What one packet delivered. The client thread fills a store and hands it over; after that nobody changes it, so any
// number of threads may read it.
//
// An Add operation appends a default item and returns it, valid until the next append to the same list.

#include "stream_protocol/Items.h"

#include <memory>
#include <utility>

/// The items that describe the capture set-up.
struct VStaticObjects
{
    ZarnikCGStream::VStreamInfo StreamInfo;
    std::vector<ZarnikCGStream::VCameraInfo> CameraInfo;
    std::vector<ZarnikCGStream::VCameraCalibrationInfo> CameraCalibrationInfo;
    std::shared_ptr<ZarnikCGStream::VCameraCalibrationHealth> CameraCalibrationHealth; ///< May be null.
    std::vector<ZarnikCGStream::VSubjectInfo> SubjectInfo;
    std::vector<ZarnikCGStream::VSubjectTopology> SubjectTopology;
    std::vector<ZarnikCGStream::VSubjectHealth> SubjectHealth;
    std::vector<ZarnikCGStream::VDeviceInfo> DeviceInfo;
    std::vector<ZarnikCGStream::VChannelInfo> ChannelInfo;
    std::vector<ZarnikCGStream::VChannelInfoExtra> ChannelInfoExtra;
    std::vector<ZarnikCGStream::VForcePlateInfo> ForcePlateInfo;
    std::vector<ZarnikCGStream::VEyeTrackerInfo> EyeTrackerInfo;

    // From identifiers to positions in the lists above; empty until BuildMaps has run.
    using VIndex = std::map<std::uint32_t, std::uint32_t>;
    using VPairIndex = std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t>;
    VIndex CameraIndex;
    VIndex CameraCalibrationIndex;
    VIndex SubjectIndex;
    VPairIndex SegmentIndex; ///< (SubjectID, SegmentID) to the position in that subject's Segments.
    VIndex DeviceIndex;
    VPairIndex ChannelIndex; ///< (DeviceID, ChannelID) to the position in ChannelInfo.

    auto& AddCameraInfo() { return CameraInfo.emplace_back(); }
    auto& AddCameraCalibrationInfo() { return CameraCalibrationInfo.emplace_back(); }
    auto& AddSubjectInfo() { return SubjectInfo.emplace_back(); }
    auto& AddSubjectTopology() { return SubjectTopology.emplace_back(); }
    auto& AddSubjectHealth() { return SubjectHealth.emplace_back(); }
    auto& AddDeviceInfo() { return DeviceInfo.emplace_back(); }
    auto& AddChannelInfo() { return ChannelInfo.emplace_back(); }
    auto& AddChannelInfoExtra() { return ChannelInfoExtra.emplace_back(); }
    auto& AddForcePlateInfo() { return ForcePlateInfo.emplace_back(); }
    auto& AddEyeTrackerInfo() { return EyeTrackerInfo.emplace_back(); }

    /// Replaces the object, which other stores may share, by a new one.
    ZarnikCGStream::VCameraCalibrationHealth& ResetCameraCalibrationHealth();

    /// An identifier that occurs more than once maps to its first position.
    void BuildMaps();
};

/// The items of one frame.
struct VDynamicObjects
{
    ZarnikCGStream::VFrameInfo FrameInfo;
    ZarnikCGStream::VTimecode Timecode;
    ZarnikCGStream::VLatencyInfo LatencyInfo;
    ZarnikCGStream::VLabeledRecons LabeledRecons;
    ZarnikCGStream::VUnlabeledRecons UnlabeledRecons;
    std::vector<ZarnikCGStream::VCentroids> Centroids;
    std::vector<ZarnikCGStream::VCentroidTracks> CentroidTracks;
    std::vector<ZarnikCGStream::VLocalSegments> LocalSegments;
    std::vector<ZarnikCGStream::VGlobalSegments> GlobalSegments;
    std::vector<ZarnikCGStream::VGreyscaleBlobs> GreyscaleBlobs;
    std::vector<ZarnikCGStream::VEdgePairs> EdgePairs;
    std::vector<ZarnikCGStream::VForceFrame> ForceFrames;
    std::vector<ZarnikCGStream::VMomentFrame> MomentFrames;
    std::vector<ZarnikCGStream::VCentreOfPressureFrame> CentreOfPressureFrames;
    std::vector<ZarnikCGStream::VVoltageFrame> VoltageFrames;
    std::vector<ZarnikCGStream::VCameraWand2d> CameraWand2d;
    std::vector<ZarnikCGStream::VCameraWand3d> CameraWand3d;
    std::vector<ZarnikCGStream::VEyeTrackerFrame> EyeTrackerFrames;
    std::vector<std::shared_ptr<ZarnikCGStream::VVideoFrame>> VideoFrames; ///< Shared with later stores and handles.

    auto& AddCentroids() { return Centroids.emplace_back(); }
    auto& AddCentroidTracks() { return CentroidTracks.emplace_back(); }
    auto& AddLocalSegments() { return LocalSegments.emplace_back(); }
    auto& AddGlobalSegments() { return GlobalSegments.emplace_back(); }
    auto& AddGreyscaleBlobs() { return GreyscaleBlobs.emplace_back(); }
    auto& AddEdgePairs() { return EdgePairs.emplace_back(); }
    auto& AddForceFrame() { return ForceFrames.emplace_back(); }
    auto& AddMomentFrame() { return MomentFrames.emplace_back(); }
    auto& AddCentreOfPressureFrame() { return CentreOfPressureFrames.emplace_back(); }
    auto& AddVoltageFrame() { return VoltageFrames.emplace_back(); }
    auto& AddCameraWand2d() { return CameraWand2d.emplace_back(); }
    auto& AddCameraWand3d() { return CameraWand3d.emplace_back(); }
    auto& AddEyeTrackerFrame() { return EyeTrackerFrames.emplace_back(); }
    ZarnikCGStream::VVideoFrame& AddVideoFrame();
};
