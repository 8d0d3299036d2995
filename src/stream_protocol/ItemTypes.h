/*
 * Gives the numbers that tag item sections on the wire. VItemOf takes one as a template argument
 * and returns it from TypeID(), WriteItem puts it in the section header, and ReadPacket hands the
 * tag it finds to its callback. Both ends must agree on each number, so changing one breaks
 * existing peers.
 */
#pragma once

#include <cstdint>

/// The wire type of every item class. Numbers that are missing here belong to no item; readers skip them.
namespace ZarnikCGStreamEnum
{

inline constexpr std::uint32_t StreamInfo = 1;
inline constexpr std::uint32_t SubjectInfo = 2;
inline constexpr std::uint32_t DeviceInfo = 3;
inline constexpr std::uint32_t ChannelInfo = 4;
inline constexpr std::uint32_t FrameInfo = 5;
inline constexpr std::uint32_t LabeledRecons = 6;
inline constexpr std::uint32_t UnlabeledRecons = 7;
inline constexpr std::uint32_t LocalSegments = 8;
inline constexpr std::uint32_t GlobalSegments = 9;
// The types from 10 to 13 share the layout of VChannelFrame, so only the tag tells a force from a
// moment or a voltage.
inline constexpr std::uint32_t ForceFrame = 10;
inline constexpr std::uint32_t MomentFrame = 11;
inline constexpr std::uint32_t CentreOfPressureFrame = 12;
inline constexpr std::uint32_t VoltageFrame = 13;
inline constexpr std::uint32_t CameraInfo = 14;
inline constexpr std::uint32_t CentroidTracks = 15;
inline constexpr std::uint32_t Centroids = 16;
inline constexpr std::uint32_t GreyscaleBlobs = 17;
inline constexpr std::uint32_t EdgePairs = 18;
inline constexpr std::uint32_t CameraCalibrationInfo = 19;
inline constexpr std::uint32_t ForcePlateInfo = 20;
inline constexpr std::uint32_t VideoFrame = 22;
inline constexpr std::uint32_t Timecode = 23;
inline constexpr std::uint32_t LatencyInfo = 26;
inline constexpr std::uint32_t CameraCalibrationHealth = 27;
inline constexpr std::uint32_t SubjectTopology = 28;
inline constexpr std::uint32_t SubjectHealth = 29;
inline constexpr std::uint32_t CameraWand2d = 30;
inline constexpr std::uint32_t CameraWand3d = 31;
inline constexpr std::uint32_t EyeTrackerFrame = 32;
inline constexpr std::uint32_t EyeTrackerInfo = 33;
inline constexpr std::uint32_t ChannelInfoExtra = 34;

// Framing treats this range like the low numbers: a section is written and walked the same way
// whatever its tag.
inline constexpr std::uint32_t ObjectEnums = 100001;
inline constexpr std::uint32_t RequestFrame = 100002;
inline constexpr std::uint32_t Contents = 100004;
inline constexpr std::uint32_t StartMulticastSender = 100005;
inline constexpr std::uint32_t StopMulticastSender = 100006;

} // namespace ZarnikCGStreamEnum
