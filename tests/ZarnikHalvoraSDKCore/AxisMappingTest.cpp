/*
 * Tries direction triples to see which ones VAxisMapping::Create accepts, then checks how an
 * accepted mapping turns vectors and row-major rotation matrices. Create returns null unless its
 * outcome is Success, so the outcome and the pointer are checked together.
 */
#include "ZarnikHalvoraSDKCore/AxisMapping.h"

#include <gmock/gmock.h>

#include <map>

using namespace ZarnikHalvoraSDK::Core;
using namespace ZarnikHalvoraSDK::Core::Direction;
using testing::ElementsAre;

TEST(AxisMapping, AcceptsExactlyTheRightHandedFrames)
{
    std::map<AxisMappingResult::Enum, int> Counts;
    for (int Code = 0; Code < 216; ++Code)
    {
        AxisMappingResult::Enum Outcome{};
        const auto Mapping = VAxisMapping::Create(Outcome, Enum(Code % 6), Enum(Code / 6 % 6), Enum(Code / 36));
        ++Counts[Outcome];
        ASSERT_EQ(Mapping != nullptr, Outcome == AxisMappingResult::Success);
        if (!Mapping)
            continue;

        double X[3], Y[3], Z[3];
        Mapping->CopyAndTransformT(std::array{1.0, 0.0, 0.0}, X);
        Mapping->CopyAndTransformT(std::array{0.0, 1.0, 0.0}, Y);
        Mapping->CopyAndTransformT(std::array{0.0, 0.0, 1.0}, Z);
        // In a right-handed frame the mapped Z equals the cross product of the mapped X and Y.
        EXPECT_THAT(Z, ElementsAre(X[1] * Y[2] - X[2] * Y[1], X[2] * Y[0] - X[0] * Y[2], X[0] * Y[1] - X[1] * Y[0]));
    }
    // Six choices for X, four perpendicular ones for Y and two for Z make 48 frames, half of them
    // right-handed.
    EXPECT_EQ(Counts[AxisMappingResult::Success], 24);
    EXPECT_EQ(Counts[AxisMappingResult::LeftHandedAxes], 24);
}

TEST(AxisMapping, TurnsVectorsAndRotations)
{
    AxisMappingResult::Enum Outcome{};
    const auto YUp = VAxisMapping::Create(Outcome, Forward, Up, Right);
    double Vector[3];
    YUp->CopyAndTransformT(std::array{1.0, 2.0, 3.0}, Vector);
    EXPECT_THAT(Vector, ElementsAre(1, 3, -2));

    double InPlace[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};
    YUp->CopyAndTransformR(InPlace, InPlace);
    EXPECT_THAT(InPlace, ElementsAre(0, 0, 1, 0, 1, 0, -1, 0, 0));
}
