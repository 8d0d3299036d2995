/*
 * Fixes the payload bytes of the stream's items in one table and runs two tests over it. Each row
 * pairs an item filled with known values with the hexadecimal bytes it must produce. The first
 * test writes the item, reads the bytes into an empty one and writes that again; the second cuts
 * the bytes at every shorter length and expects the read to fail. A new item type needs only a new
 * row.
 */
#include "stream_protocol/Items.h"

#include "support/Hex.h"
#include "support/Scene.h"

#include <gtest/gtest.h>

using namespace ZarnikCGStream;
using namespace ZarnikTest;
using ZarnikCGStreamIO::VBuffer;

namespace
{

/// Fills the first field with the byte 01, the second with 02, and so on: the wire then shows order and width.
template <typename... TFields>
void Paint(TFields&... Fields)
{
    // The comma fold runs from left to right, so the order of the arguments decides the bytes.
    // Only plain fields may be passed, since memset would destroy a string or a vector.
    int Byte = 0;
    (std::memset(&Fields, ++Byte, sizeof Fields), ...);
}

struct VLayout
{
    std::uint32_t TypeID;
    VBytes Bytes;
    std::shared_ptr<const VItem> Item;
    // Item is known only by its base class here, so the row also keeps a way to create a fresh
    // object of the real type.
    std::function<std::unique_ptr<VItem>()> MakeEmpty;
};

// TItem is named by the caller, so a generic lambda converts to a plain function pointer for that
// type. Such a lambda cannot capture anything. TypeID is the expected number and is compared later
// with what the item itself reports.
template <typename TItem>
VLayout Layout(std::uint32_t TypeID, const char* Bytes, void (*Fill)(TItem&))
{
    auto Item = std::make_shared<TItem>();
    Fill(*Item);
    return {TypeID, Hex(Bytes), Item, [] { return std::make_unique<TItem>(); }};
}

// clang-format off
std::vector<VLayout> Layouts()
{
    const auto Poses = [](auto& I) {
        auto& S = I.Segments.emplace_back();
        // Gives 01*4 for the subject, 02*4 for the segment, 03*24 for three doubles and 04*72 for
        // nine. The 01000000 after the subject is the segment count, which the item writes itself.
        Paint(I.SubjectID, S.SegmentID, S.Translation, S.Rotation);
    };
    const char* PoseBytes = "01*4 01000000 02*4 03*24 04*72";
    // The two samples appear as 0000803f and 000000c0, the little-endian floats 1 and -2, after
    // their count of 2.
    const auto Samples = [](auto& I) { Paint(I.Value1, I.DeviceID, I.ChannelID); I.Samples = {1.0f, -2.0f}; };
    const char* SampleBytes = "01*4 02*4 03*4 02000000 0000803f 000000c0";

    return {
        Layout<VStreamInfo>(1, "70991400 00000000", [](auto& I) { I.FramePeriod = 1350000; }),
        Layout<VSubjectInfo>(2, "01*4 01000000 41  01000000 02*4 03*4 04*24 01000000 42  01000000 05*4 01000000 43"
                                "  01000000 06*4 07*4", [](auto& I) {
            auto& S = I.Segments.emplace_back();
            auto& M = I.Markers.emplace_back();
            auto& A = I.Attachments.emplace_back();
            // The arguments follow the wire across all three lists, with the parent before the
            // segment's own ID. The names are set separately and lie between the painted bytes,
            // each with its length in front.
            Paint(I.SubjectID, S.ParentID, S.SegmentID, S.Value1, M.MarkerID, A.MarkerID, A.SegmentID);
            I.Name = "A"; S.Name = "B"; M.Name = "C";
        }),
        Layout<VDeviceInfo>(3, "01*4 02*8 03000000 410042", [](auto& I) {
            // The explicit length keeps the zero byte inside the name; assigning the bare literal
            // would stop after the A.
            Paint(I.DeviceID, I.Value1); I.Name.assign("A\0B", 3);
        }),
        Layout<VChannelInfo>(4, "01*4 02*4 01000000 41 02000000 02000000 4678 00000000", [](auto& I) {
            Paint(I.DeviceID, I.ChannelID); I.Name = "A"; I.ComponentNames = {"Fx", ""};
        }),
        Layout<VFrameInfo>(5, "07000000", [](auto& I) { I.FrameNumber = 7; }),
        Layout<VLabeledRecons>(6, "02000000 01*4 02*4 03*8 04*24 05*72 06*4 00*116", [](auto& I) {
            // The second element stays untouched and must appear as 116 zeros: 4 + 4 + 8 + 24 + 72
            // + 4. This also shows that elements follow each other without padding.
            I.Recons.resize(2);
            auto& R = I.Recons[0];
            Paint(R.SubjectID, R.MarkerID, R.Value1, R.Position, R.Value2, R.Value3);
        }),
        Layout<VUnlabeledRecons>(7, "01000000 01*8 02*24 03*72 04*4", [](auto& I) {
            auto& R = I.Recons.emplace_back();
            Paint(R.Value1, R.Position, R.Value2, R.Value3);
        }),
        Layout<VLocalSegments>(8, PoseBytes, Poses),
        Layout<VGlobalSegments>(9, PoseBytes, Poses),
        Layout<VForceFrame>(10, SampleBytes, Samples),
        Layout<VMomentFrame>(11, SampleBytes, Samples),
        Layout<VCentreOfPressureFrame>(12, SampleBytes, Samples),
        Layout<VVoltageFrame>(13, SampleBytes, Samples),
        Layout<VCameraInfo>(14, "01*4 02*8 01000000 41 01000000 42 01000000 43 03*4 04*4 05*8 06*8 07 08*8", [](auto& I) {
            // The three texts lie between Value1 and Value2 on the wire, which is why 02*8 is
            // followed by strings and only then by 03*4.
            Paint(I.CameraID, I.Value1, I.Value2, I.Value3, I.Value4, I.Value5, I.Value6, I.Value7);
            I.Text1 = "A"; I.Text2 = "B"; I.Text3 = "C";
        }),
        Layout<VCentroidTracks>(15, "01*4 02*4 01000000 03*4 04*8 05*4 06*4", [](auto& I) {
            auto& T = I.Tracks.emplace_back();
            Paint(I.Value1, I.Value2, T.Value1, T.Value2, T.Value3, T.Value4);
        }),
        Layout<VCentroids>(16, "01*4 02*4 01000000 03*16 04*8 05*8", [](auto& I) {
            auto& C = I.Centroids.emplace_back();
            Paint(I.Value1, I.Value2, C.Value1, C.Value2, C.Value3);
        }),
        Layout<VGreyscaleBlobs>(17, "01*4 02*4 01000000 02000000 03000000 0a0b0c 03*2 04*2 00*8", [](auto& I) {
            auto& Lines = I.Blobs.emplace_back().Lines;
            Lines.resize(2);
            // Pixels come before the two values of their line. The second line is empty and takes
            // 8 zeros: a pixel count of 4 bytes and two values of 2 bytes each.
            Paint(I.Value1, I.Value2, Lines[0].Value1, Lines[0].Value2);
            Lines[0].Pixels = {10, 11, 12};
        }),
        Layout<VEdgePairs>(18, "01*4 02*4 01000000 03*2 04*2 05*2", [](auto& I) {
            auto& P = I.Pairs.emplace_back();
            Paint(I.Value1, I.Value2, P.Value1, P.Value2, P.Value3);
        }),
        Layout<VCameraCalibrationInfo>(19, "01*4 02*24 03*72 04*16 05*16 06*8 07*8 08*8", [](auto& I) {
            Paint(I.CameraID, I.Value1, I.Value2, I.Value3, I.Value4, I.Value5, I.Value6, I.Value7);
        }),
        Layout<VForcePlateInfo>(20, "01*4 02*12 03*36 04*24 05*12 06*36", [](auto& I) {
            // Position and orientation are floats here, 12 and 36 bytes, unlike the doubles of the
            // segment poses.
            Paint(I.DeviceID, I.Position, I.Orientation, I.Value1, I.Value2, I.Value3);
        }),
        Layout<VVideoFrame>(22, "01*4 02*4 03*2 04*2 05*2 06*2 07*4 02000000 0a0b", [](auto& I) {
            Paint(I.Value1, I.Value2, I.Value3, I.Value4, I.Width, I.Height, I.Format); I.Data = {10, 11};
        }),
        Layout<VTimecode>(23, "01 02 03 04 05*2 06*2 07*4 08*4 01", [](auto& I) {
            Paint(I.Hours, I.Minutes, I.Seconds, I.Frames, I.SubFrame, I.SubFramesPerFrame, I.Standard, I.UserBits);
            // Set by hand, because a painted bool would hold the byte 09, which is no valid bool.
            I.FieldFlag = true;
        }),
        Layout<VLatencyInfo>(26, "01000000 01000000 41 000000000000e03f", [](auto& I) { I.Samples = {{"A", 0.5}}; }),
        Layout<VCameraCalibrationHealth>(27, "01*8 01000000 02*4 03*8 04*8 05*8 06*8 07*8", [](auto& I) {
            auto& C = I.Cameras.emplace_back();
            Paint(I.Value1, C.Value1, C.Value2, C.Value3, C.Value4, C.Value5, C.Value6);
        }),
        Layout<VSubjectTopology>(28, PoseBytes, [](auto& I) {
            // The bytes equal those of the poses, but the fields have other names, so the shared
            // lambda does not fit.
            auto& S = I.Segments.emplace_back();
            Paint(I.SubjectID, S.SegmentID, S.StaticTranslation, S.StaticRotation);
        }),
        Layout<VSubjectHealth>(29, "01*4 02*8 03*8", [](auto& I) { Paint(I.SubjectID, I.Value1, I.Value2); }),
        Layout<VCameraWand2d>(30, "01*4 02*4 01000000 03*16 04*4 05", [](auto& I) {
            // The point is added within the argument list so that its value is painted third,
            // ahead of Value3 and Value4.
            Paint(I.Value1, I.Value2, I.Points.emplace_back().Value1, I.Value3, I.Value4);
        }),
        Layout<VCameraWand3d>(31, "01*4 01000000 02*24 03*4 04", [](auto& I) {
            Paint(I.Value1, I.Points.emplace_back().Value1, I.Value2, I.Value3);
        }),
        Layout<VEyeTrackerFrame>(32, "01*4 02*4 03*12", [](auto& I) { Paint(I.Value1, I.DeviceID, I.GazeVector); }),
        Layout<VEyeTrackerInfo>(33, "01*4 02*4 03*4 04*12 05*36", [](auto& I) {
            Paint(I.DeviceID, I.SubjectID, I.SegmentID, I.Position, I.Orientation);
        }),
        Layout<VChannelInfoExtra>(34, "01*4 02*4 01000000 41 01000000 42", [](auto& I) {
            Paint(I.DeviceID, I.ChannelID); I.Unit = "A"; I.Text1 = "B";
        }),
        Layout<VObjectEnums>(100001, "03000000 01000000 05000000 a4860100", [](auto& I) { I.Types = {100004, 1, 5}; }),
        Layout<VRequestFrame>(100002, "01", [](auto& I) { I.Streaming = true; }),
        Layout<VContents>(100004, "01000000 07000000 08000000 01000000 09000000", [](auto& I) {
            I.Entries = {{7, 8}}; I.Unchanged = {9};
        }),
        Layout<VStartMulticastSender>(100005, "030201ef 0100a8c0 01af", [](auto& I) {
            // Numbers are stored with the low byte first: the port 44801 is 0xAF01 and appears as
            // 01af.
            I.MulticastAddress = 0xEF010203; I.ServerAddress = 0xC0A80001; I.Port = 44801;
        }),
        Layout<VStopMulticastSender>(100006, "", [](auto&) {}),
    };
}
// clang-format on

VBytes Written(const VItem& Item)
{
    // Writing the item directly gives its payload alone, without the type and length that go
    // before it in a packet.
    VBuffer Buffer;
    Item.Write(Buffer);
    return BytesOf(Buffer);
}

} // namespace

TEST(Items, AreWrittenAndReadByteForByte)
{
    for (const VLayout& Case : Layouts())
    {
        SCOPED_TRACE(Case.TypeID);
        EXPECT_EQ(Case.Item->TypeID(), Case.TypeID);
        EXPECT_EQ(Written(*Case.Item), Case.Bytes);

        // Twice, because a read must replace what the item held.
        const auto Item = Case.MakeEmpty();
        for (int Pass = 0; Pass < 2; ++Pass)
        {
            const VBuffer Buffer = BufferOf(Case.Bytes);
            EXPECT_TRUE(Item->Read(Buffer));
            // Leftover bytes would mean that the read and the write disagree about the layout.
            EXPECT_EQ(Buffer.GetRemaining(), 0u);
            // Comparing the bytes written again covers the fields without needing a comparison for
            // each item type.
            EXPECT_EQ(Written(*Item), Case.Bytes);
        }
    }
}

TEST(Items, FailWhenCutShortAtAnyLength)
{
    for (const VLayout& Case : Layouts())
    {
        // The full length is left out because it must succeed. An 8-byte item is tried with 0 to 7
        // bytes, and an item without payload is not tried at all.
        for (std::size_t Length = 0; Length < Case.Bytes.size(); ++Length)
            EXPECT_FALSE(Case.MakeEmpty()->Read(BufferOf(std::span(Case.Bytes).first(Length))))
                << "type " << Case.TypeID << " cut to " << Length;
    }
}
