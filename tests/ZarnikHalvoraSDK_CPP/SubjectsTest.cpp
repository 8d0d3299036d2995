/*
 * Checks the queries about subjects, segments and markers against small hand-written scenes.
 * PosedScene serves most tests; it gives the static, local and global pose of one segment
 * different translations and different rotation axes, so an answer from the wrong source cannot
 * pass. The other tests build scenes for rotations about two axes and for duplicate names and IDs.
 * Together they fix the order of the checks, the form of each rotation, the effect of the axis
 * mapping and which of several matches counts.
 */
#include "ClientFixture.h"

#include <cmath>
#include <numbers>

namespace
{

using Subjects = ClientFixture;
using VSegments = std::vector<VSubjectInfo_Segment>;
using VMarkers = std::vector<VSubjectInfo_Marker>;
using VPoses = std::vector<VSegmentPose>;
using VStaticPoses = std::vector<VSubjectTopology_Segment>;
using VRecons = std::vector<VLabeledRecons_LabeledRecon>;

constexpr double Quarter = std::numbers::pi / 2;
// The sine and cosine of 45 degrees, half the turn, are equal, so this is both the axis part and
// the scalar part.
constexpr double Half = std::numbers::sqrt2 / 2; ///< Of a quarter turn's quaternion.
// Matrices are written row by row. This one takes y to z and z to -y, a positive quarter turn
// about x.
constexpr std::array<double, 9> AboutX{1, 0, 0, 0, 0, -1, 0, 1, 0};
constexpr std::array<double, 9> AboutY{0, 0, 1, 0, 1, 0, -1, 0, 0};
constexpr std::array<double, 9> AboutZ{0, -1, 0, 1, 0, 0, 0, 0, 1};

/// Only Bob's pelvis and hip are in the frame. Ann has no root and no static poses.
VScene PosedScene()
{
    // A segment lists its parent's ID before its own: Bob's pelvis has parent 0 and is the root,
    // and the two others hang from segment 1. Ann's Loop names itself as parent, so no segment of
    // hers is a root. Marker 5 is attached to segment 2, the thigh, while marker 6 has no
    // attachment.
    return StillScene(
        ItemsOf(Make<VSubjectInfo>(1, "Bob", VSegments{{0, 1, {}, "Pelvis"}, {1, 2, {}, "Thigh"}, {1, 3, {}, "Arm"}},
                                   VMarkers{{5, "Hip"}, {6, "Loose"}}, std::vector<VSubjectInfo_Attachment>{{5, 2}}),
                Make<VSubjectInfo>(2, "Ann", VSegments{{1, 1, {}, "Loop"}}),
                Make<VSubjectTopology>(1, VStaticPoses{{1, {1, 2, 3}, AboutX}})),
        ItemsOf(Make<VLocalSegments>(1, VPoses{{1, {4, 5, 6}, AboutY}}),
                Make<VGlobalSegments>(1, VPoses{{1, {7, 8, 9}, AboutZ}}),
                Make<VLabeledRecons>(VRecons{{1, 5, 0, {10, 11, 12}, {}, 0}}),
                Make<VUnlabeledRecons>(std::vector<VUnlabeledRecons_UnlabeledRecon>{{0, {13, 14, 15}, {}, 0}})));
}

} // namespace

TEST_F(Subjects, DescribeTheirTrees)
{
    Show(PosedScene());
    EXPECT_THAT(Stream.GetSubjectCount(), Succeeds(2));
    EXPECT_THAT(Stream.GetSegmentCount("Bob"), Succeeds(3));
    EXPECT_THAT(Stream.GetSegmentChildCount("Bob", "Pelvis"), Succeeds(2));
    EXPECT_THAT(Stream.GetMarkerCount("Bob"), Succeeds(2));
    // Names are matched with regard to case.
    EXPECT_THAT(Stream.GetMarkerCount("bob"), Is(Result::InvalidSubjectName, 0));

    // The rows also fix the order of the checks. Empty names are refused before anything is looked
    // up, subject first: an unknown subject with an empty segment name gives InvalidSegmentName,
    // two empty names give InvalidSubjectName. Only then is the subject searched for, and after it
    // the segment. A marker that exists but has no attachment gets the same InvalidMarkerName as
    // an empty marker name.
    const std::tuple<Reply_Name, Result::Enum, const char*> Cases[] = {
        {Stream.GetSubjectName(1), Result::Success, "Ann"},
        {Stream.GetSubjectName(2), Result::InvalidIndex, ""},
        {Stream.GetSubjectRootSegmentName("Bob"), Result::Success, "Pelvis"},
        {Stream.GetSubjectRootSegmentName("Ann"), Result::Unknown, ""},
        {Stream.GetSegmentName("Bob", 2), Result::Success, "Arm"},
        {Stream.GetSegmentName("Bob", 3), Result::InvalidIndex, ""},
        {Stream.GetSegmentChildName("Bob", "Pelvis", 1), Result::Success, "Arm"},
        {Stream.GetSegmentChildName("Bob", "Pelvis", 2), Result::InvalidIndex, ""},
        {Stream.GetSegmentParentName("Bob", "Thigh"), Result::Success, "Pelvis"},
        {Stream.GetSegmentParentName("Bob", "Pelvis"), Result::Unknown, ""},
        {Stream.GetSegmentParentName("Bob", "Tail"), Result::InvalidSegmentName, ""},
        {Stream.GetSegmentParentName("Nobody", "Tail"), Result::InvalidSubjectName, ""},
        {Stream.GetSegmentParentName("Nobody", ""), Result::InvalidSegmentName, ""},
        {Stream.GetSegmentParentName("", ""), Result::InvalidSubjectName, ""},
        {Stream.GetMarkerName("Bob", 1), Result::Success, "Loose"},
        {Stream.GetMarkerName("Bob", 2), Result::InvalidIndex, ""},
        {Stream.GetMarkerParentName("Bob", "Hip"), Result::Success, "Thigh"},
        {Stream.GetMarkerParentName("Bob", "Loose"), Result::InvalidMarkerName, ""},
        {Stream.GetMarkerParentName("Nobody", ""), Result::InvalidMarkerName, ""},
    };
    for (int Row = 0; const auto& [Reply, Code, Name] : Cases)
        EXPECT_THAT(Reply, Is(Code, Reads(Name))) << "row " << Row++;
}

TEST_F(Subjects, GiveEachPoseInEveryForm)
{
    Show(PosedScene());
    EXPECT_THAT(Stream.GetSegmentStaticTranslation("Bob", "Pelvis"), Succeeds(Near(1, 2, 3)));
    EXPECT_THAT(Stream.GetSegmentStaticRotationMatrix("Bob", "Pelvis"), Succeeds(ElementsAreArray(AboutX)));
    // Quaternions come as x, y, z and then the scalar. The turn about x puts Half in the first and
    // last places; the one about y below puts it in the second and last.
    EXPECT_THAT(Stream.GetSegmentStaticRotationQuaternion("Bob", "Pelvis"), Succeeds(Near(Half, 0, 0, Half)));
    EXPECT_THAT(Stream.GetSegmentStaticRotationEulerXYZ("Bob", "Pelvis"), Succeeds(Near(Quarter, 0, 0)));
    // The helical form is the rotation axis scaled by the angle in radians.
    EXPECT_THAT(Stream.GetSegmentStaticRotationHelical("Bob", "Pelvis"), Succeeds(Near(Quarter, 0, 0)));

    // Local and global replies carry an occluded flag after the value, which the static ones do
    // not have, since they come from the description and not from a frame.
    EXPECT_THAT(Stream.GetSegmentLocalTranslation("Bob", "Pelvis"), Succeeds(Near(4, 5, 6), false));
    EXPECT_THAT(Stream.GetSegmentLocalRotationMatrix("Bob", "Pelvis"), Succeeds(ElementsAreArray(AboutY), false));
    EXPECT_THAT(Stream.GetSegmentLocalRotationQuaternion("Bob", "Pelvis"), Succeeds(Near(0, Half, 0, Half), false));
    EXPECT_THAT(Stream.GetSegmentLocalRotationEulerXYZ("Bob", "Pelvis"), Succeeds(Near(0, Quarter, 0), false));
    EXPECT_THAT(Stream.GetSegmentLocalRotationHelical("Bob", "Pelvis"), Succeeds(Near(0, Quarter, 0), false));

    EXPECT_THAT(Stream.GetSegmentGlobalTranslation("Bob", "Pelvis"), Succeeds(Near(7, 8, 9), false));
    EXPECT_THAT(Stream.GetSegmentGlobalRotationMatrix("Bob", "Pelvis"), Succeeds(ElementsAreArray(AboutZ), false));
    EXPECT_THAT(Stream.GetSegmentGlobalRotationQuaternion("Bob", "Pelvis"), Succeeds(Near(0, 0, Half, Half), false));
    EXPECT_THAT(Stream.GetSegmentGlobalRotationEulerXYZ("Bob", "Pelvis"), Succeeds(Near(0, 0, Quarter), false));
    EXPECT_THAT(Stream.GetSegmentGlobalRotationHelical("Bob", "Pelvis"), Succeeds(Near(0, 0, Quarter), false));

    // About one axis, Euler angles and the helical form agree. Rx(quarter) Rz(quarter) tells them and the order apart.
    const std::array<double, 9> Twice{0, -1, 0, 0, 0, -1, 1, 0, 0};
    Show(StillScene(
        ItemsOf(Make<VSubjectInfo>(1, "Bob", VSegments{{0, 1, {}, "Pelvis"}}),
                Make<VSubjectTopology>(1, VStaticPoses{{1, {}, Twice}})),
        ItemsOf(Make<VLocalSegments>(1, VPoses{{1, {}, Twice}}), Make<VGlobalSegments>(1, VPoses{{1, {}, Twice}}))));
    // The matrix has trace 0, so the cosine of its angle is (0 - 1) / 2 and the angle 120 degrees,
    // or 2 * pi / 3. Its axis is (1, -1, 1), whose length is the square root of 3, so each
    // component of the helical form has the size 2 * pi / 3 / sqrt(3), about 1.209.
    const double Third = 2 * std::numbers::pi / 3 / std::numbers::sqrt3;
    // In the opposite order the same two quarter turns would give another matrix, so the Euler
    // result also pins down the order X, then Y, then Z in the product.
    const auto Euler = Near(Quarter, 0, Quarter), Helical = Near(Third, -Third, Third);
    EXPECT_THAT(Stream.GetSegmentStaticRotationEulerXYZ("Bob", "Pelvis").Value, Euler);
    EXPECT_THAT(Stream.GetSegmentLocalRotationEulerXYZ("Bob", "Pelvis").Value, Euler);
    EXPECT_THAT(Stream.GetSegmentGlobalRotationEulerXYZ("Bob", "Pelvis").Value, Euler);
    EXPECT_THAT(Stream.GetSegmentStaticRotationHelical("Bob", "Pelvis").Value, Helical);
    EXPECT_THAT(Stream.GetSegmentLocalRotationHelical("Bob", "Pelvis").Value, Helical);
    EXPECT_THAT(Stream.GetSegmentGlobalRotationHelical("Bob", "Pelvis").Value, Helical);
}

TEST_F(Subjects, ReportWhatIsMissing)
{
    Show(PosedScene());
    // The arm is described but absent from the frame: the query succeeds, with zeros and the
    // occluded flag. A name that is not described at all is an error, and the flag stays false.
    EXPECT_THAT(Stream.GetSegmentLocalTranslation("Bob", "Arm"), Succeeds(Zeros, true));
    // An occluded rotation is four zeros and not the identity, so callers have to look at the flag
    // before using it.
    EXPECT_THAT(Stream.GetSegmentGlobalRotationQuaternion("Bob", "Arm"), Succeeds(Zeros, true));
    EXPECT_THAT(Stream.GetSegmentGlobalRotationMatrix("Bob", "Tail"), Is(Result::InvalidSegmentName, Zeros, false));
    EXPECT_THAT(Stream.GetMarkerGlobalTranslation("Bob", "Loose"), Succeeds(Zeros, true));
    EXPECT_THAT(Stream.GetMarkerGlobalTranslation("Bob", "Nose"), Is(Result::InvalidMarkerName, Zeros, false));
    EXPECT_THAT(Stream.GetUnlabeledMarkerCount(), Succeeds(1));
    EXPECT_THAT(Stream.GetUnlabeledMarkerGlobalTranslation(1), Is(Result::InvalidIndex, Zeros));
    // The arm exists but has no static pose, and the code depends on the query: InvalidSegmentName
    // for the translation, Unknown for the helical rotation. Ann has no static poses whatsoever,
    // and the matrix query then blames the subject.
    EXPECT_THAT(Stream.GetSegmentStaticTranslation("Bob", "Arm"), Is(Result::InvalidSegmentName, Zeros));
    EXPECT_THAT(Stream.GetSegmentStaticRotationHelical("Bob", "Arm"), Is(Result::Unknown, Zeros));
    EXPECT_THAT(Stream.GetSegmentStaticRotationMatrix("Ann", "Loop"), Is(Result::InvalidSubjectName, Zeros));
}

TEST_F(Subjects, LeaveThroughTheAxisMapping)
{
    using namespace Direction;
    EXPECT_THAT(Stream.GetAxisMapping(), FieldsAre(Forward, Left, Up));
    // The mapping can be set before connecting. The value 6 is accepted for an axis and is read
    // back as Up below.
    EXPECT_EQ(Stream.SetAxisMapping(Left, Enum(6), Forward), Result::Success);
    // Forward, Left and Up form a right-handed system, so turning just the last one around makes
    // it left-handed. Forward and Backward lie on one line and cannot both be axes.
    EXPECT_EQ(Stream.SetAxisMapping(Forward, Left, Down), Result::LeftHandedAxes);
    EXPECT_EQ(Stream.SetAxisMapping(Forward, Backward, Up), Result::CoincidentAxes);
    // Neither refused call has changed the mapping set before them.
    EXPECT_THAT(Stream.GetAxisMapping(), FieldsAre(Left, Up, Forward));

    Show(PosedScene());
    // The new x is the old y, the new y the old z and the new z the old x, so (1, 2, 3) is given
    // as (2, 3, 1).
    EXPECT_THAT(Stream.GetSegmentStaticTranslation("Bob", "Pelvis").Value, Near(2, 3, 1));
    // Rotations change their axis in the same way. The global turn about z becomes one about the
    // new y, and the local turn about y becomes one about the new x.
    EXPECT_THAT(Stream.GetSegmentGlobalRotationMatrix("Bob", "Pelvis").Rotation, ElementsAreArray(AboutY));
    EXPECT_THAT(Stream.GetSegmentLocalRotationQuaternion("Bob", "Pelvis").Rotation, Near(Half, 0, 0, Half));
    EXPECT_THAT(Stream.GetMarkerGlobalTranslation("Bob", "Hip"), Succeeds(Near(11, 12, 10), false));
    EXPECT_THAT(Stream.GetUnlabeledMarkerGlobalTranslation(0), Succeeds(Near(14, 15, 13)));
}

TEST_F(Subjects, TheFirstMatchWinsAmongDuplicates)
{
    // The x coordinate serves as a label, so that each expected value below tells which entry was
    // chosen.
    const auto At = [](std::uint32_t SegmentID, double X) { return VSegmentPose{SegmentID, {X, 0, 0}, {}}; };
    const auto Seen = [](std::uint32_t SubjectID, std::uint32_t MarkerID, double X) {
        return VLabeledRecons_LabeledRecon{SubjectID, MarkerID, 0, {X, 0, 0}, {}, 0};
    };
    // Bob and Twin share the ID 9, a second Bob has the ID 1, and Bob has two segments named A and
    // two markers named M. Local poses for subject 9 come in two separate lists with one for
    // subject 1 in between, and its static poses come in two topologies.
    Show(StillScene(
        ItemsOf(Make<VSubjectInfo>(9, "Bob", VSegments{{0, 2, {}, "A"}, {2, 3, {}, "B"}, {0, 1, {}, "A"}},
                                   VMarkers{{2, "M"}, {3, "N"}, {1, "M"}}),
                Make<VSubjectInfo>(9, "Twin", VSegments{{0, 2, {}, "Alone"}}), Make<VSubjectInfo>(1, "Bob"),
                Make<VSubjectInfo>(5, "", VSegments{{0, 1, {}, "Root"}}),
                Make<VSubjectTopology>(9, VStaticPoses{{2, {1, 0, 0}, {}}, {2, {2, 0, 0}, {}}}),
                Make<VSubjectTopology>(9, VStaticPoses{{3, {}, {}}})),
        ItemsOf(
            Make<VLocalSegments>(9, VPoses{At(1, 1), At(2, 2), At(2, 3)}), Make<VLocalSegments>(1, VPoses{At(3, 4)}),
            Make<VLocalSegments>(9, VPoses{At(2, 5), At(3, 6)}),
            Make<VLabeledRecons>(VRecons{Seen(9, 1, 1), Seen(9, 2, 2), Seen(1, 3, 3), Seen(9, 2, 4), Seen(9, 3, 5)}))));

    // The duplicate segment is counted, and the second Bob, who has no segments, is not consulted.
    EXPECT_THAT(Stream.GetSegmentCount("Bob"), Succeeds(3));
    // The first A has the ID 2, and the first pose for that segment is labelled 2. The values 3
    // and 5 belong to later poses of the same segment, and 1 to the other A.
    EXPECT_EQ(Stream.GetSegmentLocalTranslation("Bob", "A").Value[0], 2);
    // The first list for subject 9 has no segment 3, so the search goes on to the second one and
    // finds 6. The 4 in between belongs to subject 1.
    EXPECT_EQ(Stream.GetSegmentLocalTranslation("Bob", "B").Value[0], 6);
    // The first M has the ID 2, so the reading labelled 1, for marker 1, is passed over although
    // it comes earlier. For N, with ID 3, the reading labelled 3 belongs to subject 1 and 5 is the
    // answer.
    EXPECT_EQ(Stream.GetMarkerGlobalTranslation("Bob", "M").Value[0], 2);
    EXPECT_EQ(Stream.GetMarkerGlobalTranslation("Bob", "N").Value[0], 5);
    EXPECT_EQ(Stream.GetSegmentStaticTranslation("Bob", "A").Value[0], 1);
    // Static poses differ from local ones here: B's pose is in the second topology for the ID 9,
    // and that one is not searched once the first has matched.
    EXPECT_EQ(Stream.GetSegmentStaticTranslation("Bob", "B").Result, Result::InvalidSegmentName);
    // Twin's own list has no child for Alone. The answer is Bob's B, whose parent ID is 2, because
    // the children are looked up through the shared subject ID.
    EXPECT_THAT(Stream.GetSegmentChildName("Twin", "Alone", 0), Succeeds(Reads("B")));

    // Only some queries find a subject without a name.
    EXPECT_THAT(Stream.GetSegmentName("", 0), Succeeds(Reads("Root")));
    // GetSegmentCount refuses an empty name outright, so the nameless subject cannot be reached
    // through it.
    EXPECT_EQ(Stream.GetSegmentCount("").Result, Result::InvalidSubjectName);
}
