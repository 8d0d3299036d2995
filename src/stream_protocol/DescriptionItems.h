/*
 * Holds the identifiers, names and fixed geometry by which other data can be interpreted. Records
 * refer to one another by number only, such as a segment to its parent or a channel to its device;
 * reading resolves none of these references, so whoever looks one up must allow for a missing
 * target. As every type lists its members in Fields(), VBuffer needs no code of its own for them,
 * and the order of that list fixes the wire format.
 */
#pragma once

// The items that describe the capture set-up. They change rarely and are usually sent once.

#include "stream_protocol/Item.h"

namespace ZarnikCGStreamDetail
{

// At least 36 bytes on the wire: 4 + 4 + 24 and the count of an empty name.
struct VSubjectInfo_Segment
{
    std::uint32_t ParentID = 0; ///< 0 for a root segment.
    std::uint32_t SegmentID = 0;
    std::array<std::uint64_t, 3> Value1{};
    std::string Name;

    static constexpr auto Fields()
    {
        return std::tuple{&VSubjectInfo_Segment::ParentID, &VSubjectInfo_Segment::SegmentID,
                          &VSubjectInfo_Segment::Value1, &VSubjectInfo_Segment::Name};
    }
};

struct VSubjectInfo_Marker
{
    std::uint32_t MarkerID = 0;
    std::string Name;

    static constexpr auto Fields() { return std::tuple{&VSubjectInfo_Marker::MarkerID, &VSubjectInfo_Marker::Name}; }
};

// Joins a marker to a segment by their numbers. The pairs are kept in a vector, so one marker may
// occur in several, and repeated pairs are not removed.
struct VSubjectInfo_Attachment
{
    std::uint32_t MarkerID = 0;
    std::uint32_t SegmentID = 0;

    static constexpr auto Fields()
    {
        return std::tuple{&VSubjectInfo_Attachment::MarkerID, &VSubjectInfo_Attachment::SegmentID};
    }
};

// 4 + 24 + 72 = 100 bytes on the wire. The size is fixed, so a whole list is decoded after a
// single check of its count.
struct VSubjectTopology_Segment
{
    std::uint32_t SegmentID = 0;
    std::array<double, 3> StaticTranslation{};
    std::array<double, 9> StaticRotation{};

    static constexpr auto Fields()
    {
        return std::tuple{&VSubjectTopology_Segment::SegmentID, &VSubjectTopology_Segment::StaticTranslation,
                          &VSubjectTopology_Segment::StaticRotation};
    }
};

} // namespace ZarnikCGStreamDetail

namespace ZarnikCGStream
{

struct VStreamInfo : VItemOf<VStreamInfo, ZarnikCGStreamEnum::StreamInfo>
{
    // Not in Fields(), so it is never sent: both sides must assume the same value.
    static constexpr double TicksPerSecond = 135000000.0;

    // The frame rate is TicksPerSecond / FramePeriod: 1350000 ticks give 100 frames per second.
    // The default of 0 stands for no rate and must be ruled out before dividing.
    std::int64_t FramePeriod = 0; ///< In ticks.

    static constexpr auto Fields() { return std::tuple{&VStreamInfo::FramePeriod}; }
};

// The three lists are independent, each with its own count, so an empty subject without a name
// takes 5 * 4 = 20 bytes.
struct VSubjectInfo : VItemOf<VSubjectInfo, ZarnikCGStreamEnum::SubjectInfo>
{
    std::uint32_t SubjectID = 0;
    std::string Name;
    std::vector<ZarnikCGStreamDetail::VSubjectInfo_Segment> Segments;
    std::vector<ZarnikCGStreamDetail::VSubjectInfo_Marker> Markers;
    std::vector<ZarnikCGStreamDetail::VSubjectInfo_Attachment> Attachments;

    static constexpr auto Fields()
    {
        return std::tuple{&VSubjectInfo::SubjectID, &VSubjectInfo::Name, &VSubjectInfo::Segments,
                          &VSubjectInfo::Markers, &VSubjectInfo::Attachments};
    }
};

/// The static pose of each segment of one subject.
struct VSubjectTopology : VItemOf<VSubjectTopology, ZarnikCGStreamEnum::SubjectTopology>
{
    std::uint32_t SubjectID = 0;
    // Each element carries its SegmentID; match by that and not by the index in
    // VSubjectInfo::Segments, as nothing here ties the two orders together.
    std::vector<ZarnikCGStreamDetail::VSubjectTopology_Segment> Segments;

    static constexpr auto Fields() { return std::tuple{&VSubjectTopology::SubjectID, &VSubjectTopology::Segments}; }
};

struct VSubjectHealth : VItemOf<VSubjectHealth, ZarnikCGStreamEnum::SubjectHealth>
{
    std::uint32_t SubjectID = 0;
    std::uint64_t Value1 = 0;
    std::uint64_t Value2 = 0;

    static constexpr auto Fields()
    {
        return std::tuple{&VSubjectHealth::SubjectID, &VSubjectHealth::Value1, &VSubjectHealth::Value2};
    }
};

struct VDeviceInfo : VItemOf<VDeviceInfo, ZarnikCGStreamEnum::DeviceInfo>
{
    std::uint32_t DeviceID = 0;
    std::uint64_t Value1 = 0;
    std::string Name;

    static constexpr auto Fields()
    {
        return std::tuple{&VDeviceInfo::DeviceID, &VDeviceInfo::Value1, &VDeviceInfo::Name};
    }
};

// A channel is named by DeviceID and ChannelID together, the same pair that VChannelInfoExtra
// starts with.
struct VChannelInfo : VItemOf<VChannelInfo, ZarnikCGStreamEnum::ChannelInfo>
{
    std::uint32_t DeviceID = 0;
    std::uint32_t ChannelID = 0;
    std::string Name;
    // Each name has its own count: "Fx" and "Fy" take 4 + 6 + 6 = 16 bytes, the first 4 being the
    // number of names.
    std::vector<std::string> ComponentNames; ///< In sample order.

    static constexpr auto Fields()
    {
        return std::tuple{&VChannelInfo::DeviceID, &VChannelInfo::ChannelID, &VChannelInfo::Name,
                          &VChannelInfo::ComponentNames};
    }
};

struct VChannelInfoExtra : VItemOf<VChannelInfoExtra, ZarnikCGStreamEnum::ChannelInfoExtra>
{
    std::uint32_t DeviceID = 0;
    std::uint32_t ChannelID = 0;
    std::string Unit; ///< Such as "volt" or "meter per second".
    std::string Text1;

    static constexpr auto Fields()
    {
        return std::tuple{&VChannelInfoExtra::DeviceID, &VChannelInfoExtra::ChannelID, &VChannelInfoExtra::Unit,
                          &VChannelInfoExtra::Text1};
    }
};

/// Where a force plate lies in the global frame.
struct VForcePlateInfo : VItemOf<VForcePlateInfo, ZarnikCGStreamEnum::ForcePlateInfo>
{
    // This item is always 124 bytes: 4 + 12 + 36 for the number and the pose, then 24 + 12 + 36
    // for the integer arrays.
    std::uint32_t DeviceID = 0;
    // Single precision, unlike the doubles of VSubjectTopology_Segment. Changing the type would
    // change the wire size.
    std::array<float, 3> Position{};
    std::array<float, 9> Orientation{};
    std::array<std::uint32_t, 6> Value1{};
    std::array<std::uint32_t, 3> Value2{};
    std::array<std::uint32_t, 9> Value3{};

    static constexpr auto Fields()
    {
        return std::tuple{&VForcePlateInfo::DeviceID, &VForcePlateInfo::Position, &VForcePlateInfo::Orientation,
                          &VForcePlateInfo::Value1,   &VForcePlateInfo::Value2,   &VForcePlateInfo::Value3};
    }
};

/// Where an eye tracker sits in the frame of the segment that carries it.
struct VEyeTrackerInfo : VItemOf<VEyeTrackerInfo, ZarnikCGStreamEnum::EyeTrackerInfo>
{
    std::uint32_t DeviceID = 0;
    std::uint32_t SubjectID = 0;
    // To be looked up within the subject that SubjectID names.
    std::uint32_t SegmentID = 0;
    std::array<float, 3> Position{};
    std::array<float, 9> Orientation{};

    static constexpr auto Fields()
    {
        return std::tuple{&VEyeTrackerInfo::DeviceID, &VEyeTrackerInfo::SubjectID, &VEyeTrackerInfo::SegmentID,
                          &VEyeTrackerInfo::Position, &VEyeTrackerInfo::Orientation};
    }
};

} // namespace ZarnikCGStream
