/*
 * Declares the items that carry one frame's data. Each item derives from VItemOf, which supplies
 * TypeID, Read and Write, while the struct adds only its data and Fields(), the tuple of member
 * pointers that fixes the wire order. The same tuple drives operator==, so a member left out of it
 * is neither sent nor compared. The record structs in ZarnikCGStreamDetail have no tag of their
 * own and travel as elements of an item's vector. Where several items share one layout, a template
 * on the wire type gives each a class of its own.
 */
#pragma once

// The items that the server sends for every frame.

#include "stream_protocol/Item.h"

namespace ZarnikCGStreamDetail
{

// All fields are Pod, so each record takes the same 4 + 4 + 8 + 24 + 72 + 4 = 116 bytes on the
// wire. In memory the struct is usually padded to 120, so a vector of them does not have the
// wire's layout as a block.
struct VLabeledRecons_LabeledRecon
{
    std::uint32_t SubjectID = 0;
    std::uint32_t MarkerID = 0;
    std::uint64_t Value1 = 0;
    std::array<double, 3> Position{};
    std::array<std::uint64_t, 9> Value2{};
    std::uint32_t Value3 = 0;

    static constexpr auto Fields()
    {
        return std::tuple{&VLabeledRecons_LabeledRecon::SubjectID, &VLabeledRecons_LabeledRecon::MarkerID,
                          &VLabeledRecons_LabeledRecon::Value1,    &VLabeledRecons_LabeledRecon::Position,
                          &VLabeledRecons_LabeledRecon::Value2,    &VLabeledRecons_LabeledRecon::Value3};
    }
};

// Laid out like a labeled record without the two IDs in front, which leaves 108 bytes on the wire.
struct VUnlabeledRecons_UnlabeledRecon
{
    std::uint64_t Value1 = 0;
    std::array<double, 3> Position{};
    std::array<std::uint64_t, 9> Value2{};
    std::uint32_t Value3 = 0;

    static constexpr auto Fields()
    {
        return std::tuple{&VUnlabeledRecons_UnlabeledRecon::Value1, &VUnlabeledRecons_UnlabeledRecon::Position,
                          &VUnlabeledRecons_UnlabeledRecon::Value2, &VUnlabeledRecons_UnlabeledRecon::Value3};
    }
};

// Local and global segments use this same type, so a pose does not say what it is relative to;
// only the item that holds it does.
struct VSegmentPose
{
    std::uint32_t SegmentID = 0;
    std::array<double, 3> Translation{};
    std::array<double, 9> Rotation{};

    static constexpr auto Fields()
    {
        return std::tuple{&VSegmentPose::SegmentID, &VSegmentPose::Translation, &VSegmentPose::Rotation};
    }
};

using VLocalSegments_Segment = VSegmentPose;
using VGlobalSegments_Segment = VSegmentPose;

// The string leaves this record without a fixed wire size. An empty name still sends its count, so
// a sample takes at least 4 + 8 = 12 bytes.
struct VLatencyInfo_Sample
{
    std::string Name;
    double Value = 0;

    static constexpr auto Fields() { return std::tuple{&VLatencyInfo_Sample::Name, &VLatencyInfo_Sample::Value}; }
};

} // namespace ZarnikCGStreamDetail

namespace ZarnikCGStream
{

struct VFrameInfo : VItemOf<VFrameInfo, ZarnikCGStreamEnum::FrameInfo>
{
    std::uint32_t FrameNumber = 0;

    static constexpr auto Fields() { return std::tuple{&VFrameInfo::FrameNumber}; }
};

/// The positions of all subjects' markers.
struct VLabeledRecons : VItemOf<VLabeledRecons, ZarnikCGStreamEnum::LabeledRecons>
{
    std::vector<ZarnikCGStreamDetail::VLabeledRecons_LabeledRecon> Recons;

    static constexpr auto Fields() { return std::tuple{&VLabeledRecons::Recons}; }
};

/// The positions of the markers that belong to no subject.
struct VUnlabeledRecons : VItemOf<VUnlabeledRecons, ZarnikCGStreamEnum::UnlabeledRecons>
{
    std::vector<ZarnikCGStreamDetail::VUnlabeledRecons_UnlabeledRecon> Recons;

    static constexpr auto Fields() { return std::tuple{&VUnlabeledRecons::Recons}; }
};

/// The poses of one subject's segments: relative to their parents (local) or in the global frame.
template <std::uint32_t WireType>
struct VSegmentPoses : VItemOf<VSegmentPoses<WireType>, WireType>
{
    std::uint32_t SubjectID = 0;
    std::vector<ZarnikCGStreamDetail::VSegmentPose> Segments;

    static constexpr auto Fields() { return std::tuple{&VSegmentPoses::SubjectID, &VSegmentPoses::Segments}; }
};

using VLocalSegments = VSegmentPoses<ZarnikCGStreamEnum::LocalSegments>;
using VGlobalSegments = VSegmentPoses<ZarnikCGStreamEnum::GlobalSegments>;

/// One frame's samples of one channel. With n subsamples, component k of subsample s is Samples[k * n + s].
template <std::uint32_t WireType>
struct VChannelFrame : VItemOf<VChannelFrame<WireType>, WireType>
{
    std::uint32_t Value1 = 0;
    std::uint32_t DeviceID = 0;
    std::uint32_t ChannelID = 0;
    // The item does not send n; it follows from the size. With 3 components and 12 samples, n is
    // 4, and component 1 of subsample 2 is Samples[1 * 4 + 2] = Samples[6].
    std::vector<float> Samples;

    static constexpr auto Fields()
    {
        return std::tuple{&VChannelFrame::Value1, &VChannelFrame::DeviceID, &VChannelFrame::ChannelID,
                          &VChannelFrame::Samples};
    }
};

using VForceFrame = VChannelFrame<ZarnikCGStreamEnum::ForceFrame>;
using VMomentFrame = VChannelFrame<ZarnikCGStreamEnum::MomentFrame>;
using VCentreOfPressureFrame = VChannelFrame<ZarnikCGStreamEnum::CentreOfPressureFrame>;
using VVoltageFrame = VChannelFrame<ZarnikCGStreamEnum::VoltageFrame>;

struct VTimecode : VItemOf<VTimecode, ZarnikCGStreamEnum::Timecode>
{
    std::uint8_t Hours = 0;
    std::uint8_t Minutes = 0;
    std::uint8_t Seconds = 0;
    std::uint8_t Frames = 0;
    std::uint16_t SubFrame = 0;
    std::uint16_t SubFramesPerFrame = 0;
    std::uint32_t UserBits = 0;
    bool FieldFlag = false;
    // The default matches no listed standard, so a timecode that was never filled in does not pass
    // for PAL, which is 0.
    std::uint32_t Standard = 0xFFFFFFFF; ///< 0 PAL, 1 NTSC, 2 NTSC drop-frame, 3 film. Anything else is no standard.

    // The wire order differs from the declaration order: Standard goes before UserBits and
    // FieldFlag. Sorting this list like the members would garble these three while reads still
    // succeeded, because the total stays 17 bytes.
    static constexpr auto Fields()
    {
        return std::tuple{&VTimecode::Hours,    &VTimecode::Minutes,  &VTimecode::Seconds,
                          &VTimecode::Frames,   &VTimecode::SubFrame, &VTimecode::SubFramesPerFrame,
                          &VTimecode::Standard, &VTimecode::UserBits, &VTimecode::FieldFlag};
    }
};

struct VLatencyInfo : VItemOf<VLatencyInfo, ZarnikCGStreamEnum::LatencyInfo>
{
    std::vector<ZarnikCGStreamDetail::VLatencyInfo_Sample> Samples;

    static constexpr auto Fields() { return std::tuple{&VLatencyInfo::Samples}; }
};

struct VEyeTrackerFrame : VItemOf<VEyeTrackerFrame, ZarnikCGStreamEnum::EyeTrackerFrame>
{
    std::uint32_t Value1 = 0;
    std::uint32_t DeviceID = 0;
    std::array<float, 3> GazeVector{}; ///< In the tracker's own frame.

    static constexpr auto Fields()
    {
        return std::tuple{&VEyeTrackerFrame::Value1, &VEyeTrackerFrame::DeviceID, &VEyeTrackerFrame::GazeVector};
    }
};

} // namespace ZarnikCGStream
