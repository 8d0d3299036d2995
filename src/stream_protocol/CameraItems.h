/*
 * Declares plain records whose wire layout is nothing more than the list that each one's Fields()
 * returns. VBuffer walks that list both to read and to write, so its order is the byte order, and
 * a member left out of it is neither sent nor received. The element types in ZarnikCGStreamDetail
 * are held in vectors by the items in ZarnikCGStream, each of which is tied to its own enumerator.
 * Elements made of numbers alone have a fixed size and are decoded from one checked block; those
 * that hold a vector are read one by one.
 */
#pragma once

// The cameras' own data. Apart from video frames, the client only carries it.

#include "stream_protocol/Item.h"

namespace ZarnikCGStreamDetail
{

// Takes 4 + 5 * 8 = 44 bytes on the wire but usually 48 in memory, where Value2 is aligned to 8.
// Elements are therefore decoded field by field, never copied whole.
struct VCameraCalibrationHealth_Camera
{
    std::uint32_t Value1 = 0;
    std::uint64_t Value2 = 0;
    std::uint64_t Value3 = 0;
    std::uint64_t Value4 = 0;
    std::uint64_t Value5 = 0;
    std::uint64_t Value6 = 0;

    static constexpr auto Fields()
    {
        return std::tuple{&VCameraCalibrationHealth_Camera::Value1, &VCameraCalibrationHealth_Camera::Value2,
                          &VCameraCalibrationHealth_Camera::Value3, &VCameraCalibrationHealth_Camera::Value4,
                          &VCameraCalibrationHealth_Camera::Value5, &VCameraCalibrationHealth_Camera::Value6};
    }
};

struct VCentroids_Centroid
{
    std::array<std::uint64_t, 2> Value1{};
    std::uint64_t Value2 = 0;
    std::uint64_t Value3 = 0;

    static constexpr auto Fields()
    {
        return std::tuple{&VCentroids_Centroid::Value1, &VCentroids_Centroid::Value2, &VCentroids_Centroid::Value3};
    }
};

// 20 bytes on the wire: Value2 starts at byte 4 there, though usually at byte 8 in memory.
struct VCentroidTracks_CentroidTrack
{
    std::uint32_t Value1 = 0;
    std::uint64_t Value2 = 0;
    std::uint32_t Value3 = 0;
    std::uint32_t Value4 = 0;

    static constexpr auto Fields()
    {
        return std::tuple{&VCentroidTracks_CentroidTrack::Value1, &VCentroidTracks_CentroidTrack::Value2,
                          &VCentroidTracks_CentroidTrack::Value3, &VCentroidTracks_CentroidTrack::Value4};
    }
};

// The size varies with the pixels: a 32-bit count, the pixels, then two 16-bit values. Three
// pixels make 4 + 3 + 2 + 2 = 11 bytes.
struct VGreyscaleBlobs_GreyscaleLine
{
    std::vector<std::uint8_t> Pixels;
    std::uint16_t Value1 = 0;
    std::uint16_t Value2 = 0;

    // Pixels comes first, so the place of the two values is known only once its count has been
    // read.
    static constexpr auto Fields()
    {
        return std::tuple{&VGreyscaleBlobs_GreyscaleLine::Pixels, &VGreyscaleBlobs_GreyscaleLine::Value1,
                          &VGreyscaleBlobs_GreyscaleLine::Value2};
    }
};

// Just a counted list, so a blob without lines is still 4 bytes on the wire. The lines are charged
// to the buffer's allowance by their size in memory, which for short lines is far more than their
// bytes in the packet.
struct VGreyscaleBlobs_GreyscaleBlob
{
    std::vector<VGreyscaleBlobs_GreyscaleLine> Lines;

    static constexpr auto Fields() { return std::tuple{&VGreyscaleBlobs_GreyscaleBlob::Lines}; }
};

// Three 16-bit values, 6 bytes on the wire. Widening one would change the stride by which the
// whole list is decoded.
struct VEdgePairs_EdgePair
{
    std::uint16_t Value1 = 0;
    std::uint16_t Value2 = 0;
    std::uint16_t Value3 = 0;

    static constexpr auto Fields()
    {
        return std::tuple{&VEdgePairs_EdgePair::Value1, &VEdgePairs_EdgePair::Value2, &VEdgePairs_EdgePair::Value3};
    }
};

struct VCameraWand2d_Point
{
    std::array<std::uint64_t, 2> Value1{};

    static constexpr auto Fields() { return std::tuple{&VCameraWand2d_Point::Value1}; }
};

// The array is copied as one block of 24 bytes, against 16 for the two-element point above.
struct VCameraWand3d_Point
{
    std::array<std::uint64_t, 3> Value1{};

    static constexpr auto Fields() { return std::tuple{&VCameraWand3d_Point::Value1}; }
};

} // namespace ZarnikCGStreamDetail

namespace ZarnikCGStream
{

// With all three texts empty this takes 57 bytes: 45 for the numbers and a 4-byte count for each
// text. Everything from Text2 on has no fixed offset.
struct VCameraInfo : VItemOf<VCameraInfo, ZarnikCGStreamEnum::CameraInfo>
{
    std::uint32_t CameraID = 0;
    std::uint64_t Value1 = 0;
    std::string Text1;
    std::string Text2;
    std::string Text3;
    std::uint32_t Value2 = 0;
    std::uint32_t Value3 = 0;
    std::uint64_t Value4 = 0;
    std::uint64_t Value5 = 0;
    // A single byte with no padding after it, so Value7 follows at once and is usually unaligned
    // in the packet. Decode copies with memcpy, which allows that.
    std::uint8_t Value6 = 0;
    std::uint64_t Value7 = 0;

    static constexpr auto Fields()
    {
        return std::tuple{&VCameraInfo::CameraID, &VCameraInfo::Value1, &VCameraInfo::Text1,  &VCameraInfo::Text2,
                          &VCameraInfo::Text3,    &VCameraInfo::Value2, &VCameraInfo::Value3, &VCameraInfo::Value4,
                          &VCameraInfo::Value5,   &VCameraInfo::Value6, &VCameraInfo::Value7};
    }
};

// Numbers only, always 4 + 24 + 72 + 16 + 16 + 24 = 156 bytes. The array lengths are part of the
// format: no count is sent for them, so changing one shifts all that follows.
struct VCameraCalibrationInfo : VItemOf<VCameraCalibrationInfo, ZarnikCGStreamEnum::CameraCalibrationInfo>
{
    std::uint32_t CameraID = 0;
    std::array<std::uint64_t, 3> Value1{};
    std::array<std::uint64_t, 9> Value2{};
    std::array<std::uint64_t, 2> Value3{};
    std::array<std::uint64_t, 2> Value4{};
    std::uint64_t Value5 = 0;
    std::uint64_t Value6 = 0;
    std::uint64_t Value7 = 0;

    static constexpr auto Fields()
    {
        return std::tuple{&VCameraCalibrationInfo::CameraID, &VCameraCalibrationInfo::Value1,
                          &VCameraCalibrationInfo::Value2,   &VCameraCalibrationInfo::Value3,
                          &VCameraCalibrationInfo::Value4,   &VCameraCalibrationInfo::Value5,
                          &VCameraCalibrationInfo::Value6,   &VCameraCalibrationInfo::Value7};
    }
};

struct VCameraCalibrationHealth : VItemOf<VCameraCalibrationHealth, ZarnikCGStreamEnum::CameraCalibrationHealth>
{
    std::uint64_t Value1 = 0;
    // Two cameras make the item 8 + 4 + 2 * 44 = 100 bytes. A count that the remaining bytes
    // cannot hold is refused before the vector is allocated.
    std::vector<ZarnikCGStreamDetail::VCameraCalibrationHealth_Camera> Cameras;

    static constexpr auto Fields()
    {
        return std::tuple{&VCameraCalibrationHealth::Value1, &VCameraCalibrationHealth::Cameras};
    }
};

struct VCentroids : VItemOf<VCentroids, ZarnikCGStreamEnum::Centroids>
{
    std::uint32_t Value1 = 0;
    std::uint32_t Value2 = 0;
    // 32 bytes per element, after a header of 12 bytes that includes the count.
    std::vector<ZarnikCGStreamDetail::VCentroids_Centroid> Centroids;

    static constexpr auto Fields()
    {
        return std::tuple{&VCentroids::Value1, &VCentroids::Value2, &VCentroids::Centroids};
    }
};

struct VCentroidTracks : VItemOf<VCentroidTracks, ZarnikCGStreamEnum::CentroidTracks>
{
    std::uint32_t Value1 = 0;
    std::uint32_t Value2 = 0;
    std::vector<ZarnikCGStreamDetail::VCentroidTracks_CentroidTrack> Tracks;

    static constexpr auto Fields()
    {
        return std::tuple{&VCentroidTracks::Value1, &VCentroidTracks::Value2, &VCentroidTracks::Tracks};
    }
};

struct VGreyscaleBlobs : VItemOf<VGreyscaleBlobs, ZarnikCGStreamEnum::GreyscaleBlobs>
{
    std::uint32_t Value1 = 0;
    std::uint32_t Value2 = 0;
    // Three levels of counted lists: blobs, lines, pixels. When an inner count fails, Read returns
    // false with the outer vectors already sized and partly filled, so the item must then be
    // discarded.
    std::vector<ZarnikCGStreamDetail::VGreyscaleBlobs_GreyscaleBlob> Blobs;

    static constexpr auto Fields()
    {
        return std::tuple{&VGreyscaleBlobs::Value1, &VGreyscaleBlobs::Value2, &VGreyscaleBlobs::Blobs};
    }
};

struct VEdgePairs : VItemOf<VEdgePairs, ZarnikCGStreamEnum::EdgePairs>
{
    std::uint32_t Value1 = 0;
    std::uint32_t Value2 = 0;
    std::vector<ZarnikCGStreamDetail::VEdgePairs_EdgePair> Pairs;

    static constexpr auto Fields() { return std::tuple{&VEdgePairs::Value1, &VEdgePairs::Value2, &VEdgePairs::Pairs}; }
};

struct VCameraWand2d : VItemOf<VCameraWand2d, ZarnikCGStreamEnum::CameraWand2d>
{
    std::uint32_t Value1 = 0;
    std::uint32_t Value2 = 0;
    std::vector<ZarnikCGStreamDetail::VCameraWand2d_Point> Points;
    // Lies behind the points on the wire: with two of them it starts at byte 4 + 4 + 4 + 2 * 16 =
    // 44.
    std::uint32_t Value3 = 0;
    std::uint8_t Value4 = 0;

    static constexpr auto Fields()
    {
        return std::tuple{&VCameraWand2d::Value1, &VCameraWand2d::Value2, &VCameraWand2d::Points,
                          &VCameraWand2d::Value3, &VCameraWand2d::Value4};
    }
};

// Not laid out like VCameraWand2d: a single 32-bit value precedes the points here, not two, so the
// two items cannot share a field list.
struct VCameraWand3d : VItemOf<VCameraWand3d, ZarnikCGStreamEnum::CameraWand3d>
{
    std::uint32_t Value1 = 0;
    std::vector<ZarnikCGStreamDetail::VCameraWand3d_Point> Points;
    std::uint32_t Value2 = 0;
    std::uint8_t Value3 = 0;

    static constexpr auto Fields()
    {
        return std::tuple{&VCameraWand3d::Value1, &VCameraWand3d::Points, &VCameraWand3d::Value2,
                          &VCameraWand3d::Value3};
    }
};

struct VVideoFrame : VItemOf<VVideoFrame, ZarnikCGStreamEnum::VideoFrame>
{
    /// The formats that the client knows. Others are carried as they are.
    enum EFormat : std::uint32_t
    {
        // These numbers are compared with what arrives in Format, so the gaps between them must
        // stay.
        EBayerRG = 2,
        EBayerGB = 3,
        EBayerBG = 5,
        EBGR = 7
    };

    std::uint32_t Value1 = 0;
    std::uint32_t Value2 = 0;
    std::uint16_t Value3 = 0;
    std::uint16_t Value4 = 0;
    std::uint16_t Width = 0;
    std::uint16_t Height = 0;
    // Kept as a plain integer, not as EFormat, so that a number without an enumerator survives
    // reading and writing unchanged.
    std::uint32_t Format = 0;
    // Its length comes from its own count. Reading does not compare it with Width, Height or
    // Format, so code that indexes by those must check the size first.
    std::vector<std::uint8_t> Data; ///< Row by row.

    static constexpr auto Fields()
    {
        return std::tuple{&VVideoFrame::Value1, &VVideoFrame::Value2, &VVideoFrame::Value3, &VVideoFrame::Value4,
                          &VVideoFrame::Width,  &VVideoFrame::Height, &VVideoFrame::Format, &VVideoFrame::Data};
    }
};

} // namespace ZarnikCGStream
