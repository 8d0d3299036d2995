#pragma once

// What the test server streams.

#include "stream_protocol/Framing.h"
#include "stream_protocol/Items.h"
#include "support/Socket.h"

#include <functional>
#include <memory>

namespace ZarnikTest
{

using VItems = std::vector<std::shared_ptr<const ZarnikCGStream::VItem>>;
using VTypes = std::set<std::uint32_t>;

template <typename... TItems>
void Add(VItems& List, TItems... Items)
{
    (List.push_back(std::make_shared<TItems>(std::move(Items))), ...);
}

template <typename... TItems>
VItems ItemsOf(TItems... Items)
{
    VItems List;
    Add(List, std::move(Items)...);
    return List;
}

/// An item from its fields in wire order; the rest keep their defaults.
template <typename TItem, typename... TValues>
TItem Make(TValues... Values)
{
    TItem Item;
    [&]<std::size_t... Index>(std::index_sequence<Index...>)
    {
        ((Item.*std::get<Index>(TItem::Fields()) = std::move(Values)), ...);
    }
    (std::index_sequence_for<TValues...>{});
    return Item;
}

struct VScene
{
    VItems Descriptions;
    std::function<VItems(std::uint32_t FrameNumber)> Frame;
};

/// Sends the same items in every frame, after its number.
VScene StillScene(VItems Descriptions, VItems Frame);

/// The IDs of segments and markers are their positions plus 1.
struct VSubject
{
    struct VSegment
    {
        std::string Name;
        std::uint32_t ParentID;
    };

    std::uint32_t ID;
    std::string Name;
    std::vector<VSegment> Segments;
    std::vector<std::string> Markers; ///< All attached to the first segment.
};

/// Segments "Pelvis" with the children "Thigh" and "Arm"; markers "Hip" and "Knee".
VSubject SmallSubject(std::uint32_t ID, std::string Name);

/// "Subject<ID>", with "Segment1" to "Segment60" in a binary tree and "Marker1" to "Marker53".
VSubject FullSubject(std::uint32_t ID);

struct VCast
{
    std::vector<VSubject> Subjects = {};
    std::uint32_t UnlabeledMarkers = 0;
    bool ForcePlate = false;
};

/// So many full subjects, from FirstID on, and 100 unlabeled markers. Solo is 1, stage 10 and crowd 100.
VCast FullCast(std::uint32_t SubjectCount, std::uint32_t FirstID = 1);

/// The cast walks in a circle. The stream claims 100 Hz, and its PAL timecode counts one frame for each of the
/// server's.
VScene MakeScene(VCast Cast);

// The values of such a scene. They follow from the frame number, so a test can check any frame that it gets.
ZarnikCGStreamDetail::VSegmentPose GlobalPose(std::uint32_t Frame, std::uint32_t SubjectID, std::uint32_t SegmentID);
ZarnikCGStreamDetail::VSegmentPose LocalPose(std::uint32_t Frame, std::uint32_t SubjectID, std::uint32_t SegmentID);
std::array<double, 3> MarkerPosition(std::uint32_t Frame, std::uint32_t SubjectID, std::uint32_t MarkerID);
std::array<double, 3> UnlabeledPosition(std::uint32_t Frame, std::uint32_t Index);

/// One item of every kind that a server sends as data, none of them equal to a default one. The video frame is a 4x2
/// Bayer mosaic.
VScene SceneOfEveryKind();

/// Devices with chosen values, in this order:
/// - 3 "Sync": outputs "A", "B" (metres per second, two subsamples), an empty channel, and one without name or samples;
/// - 5 "Plate": turned a quarter about Z, at (1000, 2000, 0), two subsamples, analogue outputs "A1" and "A2";
/// - 9, unnamed: a plate with neither placement nor samples, and an analogue channel without components;
/// - 7 "Eyes": an eye tracker, described twice, on a segment that is turned a quarter about Z.
/// A last tracker, 8, sits on a segment that the frame lacks.
VScene DeviceScene();

/// Every type that a server can send.
VTypes AllServerTypes();

/// Replaces the buffer's content by a frame packet of the wanted items. The descriptions are either sent along or
/// listed as unchanged.
void WriteFrame(ZarnikCGStreamIO::VBuffer& Buffer, const VItems& Descriptions, bool Describe, const VItems& Frame,
                const VTypes& Wanted);

VBytes BytesOf(const ZarnikCGStreamIO::VBuffer& Buffer);
ZarnikCGStreamIO::VBuffer BufferOf(std::span<const std::uint8_t> Bytes);

template <typename... TItems>
VBytes PacketOf(const TItems&... Items)
{
    ZarnikCGStreamIO::VBuffer Buffer;
    WritePacket(Buffer, Items...);
    return BytesOf(Buffer);
}

} // namespace ZarnikTest
