/*
 * Builds the scenes that the test server streams, and turns a frame of them into packet bytes. A
 * scene has descriptions, which change rarely, and a function that makes the items of a frame from
 * its number. Poses and positions depend only on the frame and the IDs, so a test can compute the
 * expected value again instead of storing it. WriteFrame then selects the wanted items and writes
 * them as one packet, and BytesOf and BufferOf convert between buffers and plain bytes.
 */
#include "support/Scene.h"

#include <cmath>

using namespace ZarnikCGStream;
using namespace ZarnikCGStreamDetail;

namespace ZarnikTest
{

namespace
{

using VNames = std::vector<std::string>;
using VFloats = std::vector<float>;
using VPoint = std::array<float, 3>;
using VTurn = std::array<float, 9>;

constexpr std::uint32_t PlateID = 1;
constexpr std::array<double, 9> Identity{1, 0, 0, 0, 1, 0, 0, 0, 1};

/// Rz(Angle) Rx(asin 0.6): no element is a copy of another, so a transposed or permuted answer shows.
std::array<double, 9> Tilted(double Angle)
{
    // The matrix is stored row by row, so elements 0 and 3 are the cosine and sine of the angle.
    // At angle 0 it is 1, 0, 0, then 0, 0.8, -0.6, then 0, 0.6, 0.8.
    const double Cos = std::cos(Angle), Sin = std::sin(Angle);
    return {Cos, -0.8 * Sin, 0.6 * Sin, Sin, 0.8 * Cos, -0.6 * Cos, 0.0, 0.6, 0.8};
}

// Numbers segments and markers from 1 in the order of their lists. FrameOf counts the same way, so
// the IDs in the frames match these descriptions only while both keep that order.
void DescribeSubject(VItems& Items, const VSubject& Subject)
{
    auto Info = Make<VSubjectInfo>(Subject.ID, Subject.Name);
    auto Topology = Make<VSubjectTopology>(Subject.ID);
    for (std::uint32_t ID = 1; const auto& [Name, ParentID] : Subject.Segments)
    {
        // ParentID refers to this numbering, and 0 marks a root: in SmallSubject, Pelvis is 1 with
        // parent 0, and Thigh is 2 with parent 1.
        Info.Segments.push_back({ParentID, ID, {}, Name});
        Topology.Segments.push_back({ID, {0.0, 0.0, 100.0 * ID}, Identity});
        ++ID;
    }
    for (std::uint32_t ID = 1; const std::string& Name : Subject.Markers)
    {
        Info.Markers.push_back({ID, Name});
        // Attaches every marker to segment 1. The ID moves on here, after its second use.
        Info.Attachments.push_back({ID++, 1});
    }
    Add(Items, std::move(Info), std::move(Topology));
}

// Channels 1, 2 and 3 carry force, moment and centre, and AddPlateSamples relies on these numbers.
void DescribePlate(VItems& Items, std::uint32_t DeviceID, const char* Name)
{
    Add(Items, Make<VDeviceInfo>(DeviceID, 0, Name), Make<VChannelInfo>(DeviceID, 1, "Force", VNames{"Fx", "Fy", "Fz"}),
        Make<VChannelInfo>(DeviceID, 2, "Moment", VNames{"Mx", "My", "Mz"}),
        Make<VChannelInfo>(DeviceID, 3, "Centre", VNames{"Cx", "Cy", "Cz"}));
}

void AddPlateSamples(VItems& Items, std::uint32_t Frame)
{
    // Lies between -1 and 1, so the third force component stays between 600 and 800.
    const auto Sway = static_cast<float>(std::sin(0.05 * Frame));
    // The element type is deduced, so all values in a list must be floats; a plain 0.0 would not
    // compile.
    Add(Items, Make<VForceFrame>(0, PlateID, 1, std::vector{20 * Sway, 5 * Sway, 700 + 100 * Sway}),
        Make<VMomentFrame>(0, PlateID, 2, std::vector{Sway, 2 * Sway, 0.0f}),
        Make<VCentreOfPressureFrame>(0, PlateID, 3, std::vector{0.1f * Sway, 0.0f, 0.0f}));
}

VItems FrameOf(const VCast& Cast, std::uint32_t Frame)
{
    // The timecode counts 25 frames to a second: frame 1530 gives second 61, so it reads 0:01:01
    // and frame 5.
    const std::uint32_t Seconds = Frame / 25;
    VItems Items;
    Add(Items, Make<VFrameInfo>(Frame),
        Make<VTimecode>(Seconds / 3600 % 24, Seconds / 60 % 60, Seconds % 60, Frame % 25, 0, 1, 0),
        Make<VLatencyInfo>(std::vector<VLatencyInfo_Sample>{{"Cameras", 0.002}, {"Solver", 0.001}}));

    // One item collects the markers of all subjects, whereas the segments get a local and a global
    // item for each subject.
    VLabeledRecons Labeled;
    for (const VSubject& Subject : Cast.Subjects)
    {
        auto Local = Make<VLocalSegments>(Subject.ID);
        auto Global = Make<VGlobalSegments>(Subject.ID);
        for (std::uint32_t ID = 1; ID <= Subject.Segments.size(); ++ID)
        {
            Local.Segments.push_back(LocalPose(Frame, Subject.ID, ID));
            Global.Segments.push_back(GlobalPose(Frame, Subject.ID, ID));
        }
        Add(Items, std::move(Local), std::move(Global));
        for (std::uint32_t ID = 1; ID <= Subject.Markers.size(); ++ID)
            Labeled.Recons.push_back({Subject.ID, ID, 0, MarkerPosition(Frame, Subject.ID, ID), {}, 0});
    }

    VUnlabeledRecons Unlabeled;
    for (std::uint32_t Index = 0; Index < Cast.UnlabeledMarkers; ++Index)
        Unlabeled.Recons.push_back({0, UnlabeledPosition(Frame, Index), {}, 0});
    Add(Items, std::move(Labeled), std::move(Unlabeled));

    if (Cast.ForcePlate)
        AddPlateSamples(Items, Frame);
    return Items;
}

} // namespace

// Repeats the same items in every frame and adds only the frame number, so the given items should
// not contain a VFrameInfo.
VScene StillScene(VItems Descriptions, VItems Frame)
{
    return {std::move(Descriptions), [Frame = std::move(Frame)](std::uint32_t Number) {
                // Works on a copy, since the lambda is called again for each frame and additions
                // must not pile up.
                VItems Items = Frame;
                Add(Items, Make<VFrameInfo>(Number));
                return Items;
            }};
}

VSubject SmallSubject(std::uint32_t ID, std::string Name)
{
    return {ID, std::move(Name), {{"Pelvis", 0}, {"Thigh", 1}, {"Arm", 1}}, {"Hip", "Knee"}};
}

VSubject FullSubject(std::uint32_t ID)
{
    VSubject Subject{ID, "Subject" + std::to_string(ID), {}, {}};
    // Halving the ID gives a binary tree: 1 is the root, 2 and 3 hang from 1, and 60 hangs from
    // 30. A parent thus comes before its children.
    for (std::uint32_t SegmentID = 1; SegmentID <= 60; ++SegmentID)
        Subject.Segments.push_back({"Segment" + std::to_string(SegmentID), SegmentID / 2});
    for (std::uint32_t MarkerID = 1; MarkerID <= 53; ++MarkerID)
        Subject.Markers.push_back("Marker" + std::to_string(MarkerID));
    return Subject;
}

VCast FullCast(std::uint32_t SubjectCount, std::uint32_t FirstID)
{
    VCast Cast{.UnlabeledMarkers = 100};
    for (std::uint32_t ID = FirstID; ID < FirstID + SubjectCount; ++ID)
        Cast.Subjects.push_back(FullSubject(ID));
    return Cast;
}

VScene MakeScene(VCast Cast)
{
    VScene Scene;
    Add(Scene.Descriptions, Make<VStreamInfo>(1350000));
    for (const VSubject& Subject : Cast.Subjects)
        DescribeSubject(Scene.Descriptions, Subject);
    if (Cast.ForcePlate)
    {
        DescribePlate(Scene.Descriptions, PlateID, "Plate");
        Add(Scene.Descriptions, Make<VForcePlateInfo>(PlateID, VPoint{500, 250, 0}, VTurn{1, 0, 0, 0, 1, 0, 0, 0, 1}));
    }
    // The cast moves into the function last, after the descriptions have used it, so the scene
    // does not depend on the caller's data.
    Scene.Frame = [Cast = std::move(Cast)](std::uint32_t Frame) { return FrameOf(Cast, Frame); };
    return Scene;
}

VSegmentPose GlobalPose(std::uint32_t Frame, std::uint32_t SubjectID, std::uint32_t SegmentID)
{
    // Subjects stand one radian apart on a circle of radius 2000 and advance by 0.005 radians a
    // frame. Frame 0, subject 1, segment 1 gives the angle 1.01 and the height 910.
    const auto Rotation = Tilted(0.005 * Frame + SubjectID + 0.01 * SegmentID);
    return {SegmentID, {2000 * Rotation[0], 2000 * Rotation[3], 900.0 + 10 * SegmentID}, Rotation};
}

VSegmentPose LocalPose(std::uint32_t Frame, std::uint32_t SubjectID, std::uint32_t SegmentID)
{
    // Each coordinate shows one input: frame 7, subject 1, segment 2 gives 7, 100, 20. Multiplying
    // by 1.0 makes the frame a double, as braces reject the implicit conversion.
    return {SegmentID, {1.0 * Frame, 100.0 * SubjectID, 10.0 * SegmentID}, Tilted(0.01 * Frame + 0.1 * SegmentID)};
}

std::array<double, 3> MarkerPosition(std::uint32_t Frame, std::uint32_t SubjectID, std::uint32_t MarkerID)
{
    // The half is exact in binary, so the value can be compared without a tolerance, and it tells
    // markers from segments.
    return {Frame + 0.5, 200.0 * SubjectID, 30.0 * MarkerID};
}

std::array<double, 3> UnlabeledPosition(std::uint32_t Frame, std::uint32_t Index)
{
    // The negative second coordinate keeps these apart from labeled markers. The index starts at
    // 0, which gives -50.
    return {Frame + 0.25, -50.0 * (Index + 1), 7.0};
}

VScene SceneOfEveryKind()
{
    VScene Scene = MakeScene({.Subjects = {SmallSubject(1, "Bob")}, .UnlabeledMarkers = 1, .ForcePlate = true});
    Add(Scene.Descriptions, Make<VCameraInfo>(1, 2, "Camera"), Make<VCameraCalibrationInfo>(1),
        Make<VCameraCalibrationHealth>(1, std::vector<VCameraCalibrationHealth_Camera>(1)), Make<VSubjectHealth>(1),
        Make<VEyeTrackerInfo>(2), Make<VChannelInfoExtra>(PlateID, 1, "newton"));
    // The capture copies the earlier function before the assignment replaces it, so the new one
    // can extend its frames.
    Scene.Frame = [Base = Scene.Frame](std::uint32_t Frame) {
        const VGreyscaleBlobs_GreyscaleLine Line{{1, 2, 3}, 4, 5};
        // The round brackets in the vectors below create one element with default values, not a
        // list that contains the number 1.
        VItems Items = Base(Frame);
        Add(Items, Make<VVoltageFrame>(Frame, PlateID, 4, std::vector{1.0f}),
            Make<VCentroids>(Frame, 1, std::vector<VCentroids_Centroid>(1)),
            Make<VCentroidTracks>(Frame, 1, std::vector<VCentroidTracks_CentroidTrack>(1)),
            Make<VGreyscaleBlobs>(Frame, 1, std::vector{VGreyscaleBlobs_GreyscaleBlob{{Line}}}),
            Make<VEdgePairs>(Frame, 1, std::vector<VEdgePairs_EdgePair>(1)),
            Make<VCameraWand2d>(Frame, 1, std::vector<VCameraWand2d_Point>(1)),
            Make<VCameraWand3d>(Frame, std::vector<VCameraWand3d_Point>(1)), Make<VEyeTrackerFrame>(Frame, 2),
            Make<VVideoFrame>(Frame, 1, 0, 0, 4, 2, VVideoFrame::EBayerRG, VBytes{10, 20, 30, 40, 50, 60, 70, 80}));
        return Items;
    };
    return Scene;
}

VScene DeviceScene()
{
    // Quarter turns with whole numbers keep expected results exact. Read by rows, AboutZ takes (1,
    // 2, 3) to (-2, 1, 3), and AboutX takes it to (1, -3, 2).
    const VTurn AboutZ{0, -1, 0, 1, 0, 0, 0, 0, 1}, AboutX{1, 0, 0, 0, 0, -1, 0, 1, 0};
    // Collects awkward descriptions: channels without components or with an empty name, three
    // units for one channel, and two entries for eye tracker 7 that name different segments.
    // Device 9 has an empty name and no plate position, and tracker 8 has no device entry.
    VItems Descriptions =
        ItemsOf(Make<VDeviceInfo>(3, 0, "Sync"), Make<VChannelInfo>(3, 4, "", VNames{"A", "B"}),
                Make<VChannelInfo>(3, 5, "", VNames{}), Make<VChannelInfo>(3, 6, "", VNames{""}),
                Make<VChannelInfoExtra>(3, 4, "volt"), Make<VChannelInfoExtra>(3, 4, "meter per second"),
                Make<VChannelInfoExtra>(3, 4, "Meter"), Make<VChannelInfoExtra>(5, 4, "watt"));
    DescribePlate(Descriptions, 5, "Plate");
    DescribePlate(Descriptions, 9, "");
    Add(Descriptions, Make<VChannelInfo>(5, 4, "", VNames{"A1", "A2"}), Make<VChannelInfo>(9, 4, "", VNames{}),
        Make<VForcePlateInfo>(5, VPoint{1000, 2000, 0}, AboutZ), Make<VDeviceInfo>(7, 0, "Eyes"),
        Make<VEyeTrackerInfo>(7, 1, 9), Make<VEyeTrackerInfo>(7, 1, 2, VPoint{1, 2, 3}, AboutX),
        Make<VEyeTrackerInfo>(8, 1, 9));

    // Segment 2 of subject 1, to which the second entry of tracker 7 refers. The frame has no
    // segment 9. Channels with values carry two samples per component, such as six forces for
    // three components.
    const VSegmentPose Head{2, {10, 20, 30}, {0, -1, 0, 1, 0, 0, 0, 0, 1}};
    return StillScene(Descriptions, ItemsOf(Make<VVoltageFrame>(0, 3, 4, VFloats{31, 32, 33, 34}),
                                            Make<VVoltageFrame>(0, 5, 4, VFloats{51, 52, 53, 54}),
                                            Make<VForceFrame>(0, 5, 1, VFloats{1, 2, 3, 4, 5, 6}),
                                            Make<VMomentFrame>(0, 5, 2, VFloats{7, 8, 9, 10, 11, 12}),
                                            Make<VCentreOfPressureFrame>(0, 5, 3, VFloats{0.25, 0.5, 0.75, 1, 0, 0}),
                                            Make<VGlobalSegments>(1, std::vector{Head}),
                                            Make<VEyeTrackerFrame>(0, 7, VPoint{9, 9, 9}),
                                            Make<VEyeTrackerFrame>(0, 7, VPoint{4, 5, 6})));
}

VTypes AllServerTypes()
{
    // Contents lies outside the range of the loop and is added here. The loop adds 31 of the
    // numbers from 1 to 34.
    VTypes Types{ZarnikCGStreamEnum::Contents};
    for (std::uint32_t TypeID = ZarnikCGStreamEnum::StreamInfo; TypeID <= ZarnikCGStreamEnum::ChannelInfoExtra;
         ++TypeID)
    {
        if (TypeID != 21 && TypeID != 24 && TypeID != 25)
            Types.insert(TypeID);
    }
    return Types;
}

// Replaces the buffer's content with one packet. With Describe set, the descriptions are sent in
// full; otherwise Contents lists their types as unchanged, including types that are not wanted.
void WriteFrame(ZarnikCGStreamIO::VBuffer& Buffer, const VItems& Descriptions, bool Describe, const VItems& Frame,
                const VTypes& Wanted)
{
    Buffer.Clear();
    // Stays open until the function returns, so that the packet's length covers Contents too.
    const VSectionWriter Packet(Buffer, StreamPacketMarker);
    const auto WriteIfWanted = [&](const VItem& Item) {
        if (Wanted.contains(Item.TypeID()))
            WriteItem(Buffer, Item);
    };

    VContents Contents;
    for (const auto& Item : Descriptions)
    {
        if (Describe)
            WriteIfWanted(*Item);
        else
            Contents.Unchanged.insert(Item->TypeID());
    }
    for (const auto& Item : Frame)
    {
        WriteIfWanted(*Item);
        // A type that the frame itself carries is not unchanged, even if a description has the
        // same type.
        Contents.Unchanged.erase(Item->TypeID());
    }
    // Comes last, because the list is final only after the frame's items have been seen.
    WriteIfWanted(Contents);
}

VBytes BytesOf(const ZarnikCGStreamIO::VBuffer& Buffer)
{
    // Takes the whole length, wherever the position stands.
    return {Buffer.GetData(), Buffer.GetData() + Buffer.GetLength()};
}

ZarnikCGStreamIO::VBuffer BufferOf(std::span<const std::uint8_t> Bytes)
{
    ZarnikCGStreamIO::VBuffer Buffer;
    // The length must be set first to make room for the copy. Copying through GetData does not
    // move the position, so reading begins at the first byte.
    Buffer.SetLength(static_cast<std::uint32_t>(Bytes.size()));
    std::copy(Bytes.begin(), Bytes.end(), Buffer.GetData());
    return Buffer;
}

} // namespace ZarnikTest
