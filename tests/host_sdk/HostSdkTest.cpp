// The stand-in's arithmetic and ownership rules. The plug-in's tests lean on these and exercise the rest.

#include <HostUser.h>

#include <gmock/gmock.h>

#include <cmath>

using namespace ORSDK2014;
using namespace testing;

TEST(HostSdk, TimecodeLabelsBecomeTimes)
{
    // NTSC shows 30000 frames in 1001 seconds, so an hour label at full count is 108000 frames or
    // 3603.6 s.
    constexpr double NtscFrame = 1001.0 / 30000.0;
    // Drop-frame labels skip 00 and 01 at each minute except every tenth. Frame 1799 is 0:00:59:29
    // and frame 1800 is already 0:01:00:02. Ten minutes thus hold 18000 - 9 * 2 = 17982 frames,
    // and an hour six times that, 107892.
    const struct
    {
        FBTimeCode::ERate Rate;
        int Hours, Minutes, Seconds;
        float Frames;
        double Expected;
    } Cases[] = {
        {FBTimeCode::FILM_24, 0, 0, 1, 12, 1.5},
        {FBTimeCode::PAL_25, 1, 2, 3, 5, 3723.2},
        {FBTimeCode::NTSC_FULL, 1, 0, 0, 0, 3603.6},
        {FBTimeCode::NTSC_DROP, 0, 0, 59, 29, 1799 * NtscFrame},
        {FBTimeCode::NTSC_DROP, 0, 1, 0, 2, 1800 * NtscFrame},
        {FBTimeCode::NTSC_DROP, 0, 10, 0, 0, 17982 * NtscFrame},
        {FBTimeCode::NTSC_DROP, 1, 0, 0, 0, 107892 * NtscFrame},
    };
    for (const auto& Case : Cases)
    {
        FBTimeCode Timecode(Case.Rate);
        Timecode.SetTimeCode(Case.Hours, Case.Minutes, Case.Seconds, Case.Frames);
        EXPECT_NEAR(Timecode.GetTime().Seconds(), Case.Expected, 1e-9);
    }
}

TEST(HostSdk, QuaternionsBecomeDegrees)
{
    // Sine and cosine of 45 degrees, the half angle of a 90 degree turn. The real part comes last.
    // The all-zero quaternion has no direction and must give zeros, not NaN.
    const double Half = std::sqrt(0.5);
    const std::pair<FBVector4<double>, FBVector3<double>> Cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0}},
        {{Half, 0, 0, Half}, {90, 0, 0}},
        {{0, 0, -3, 3}, {0, 0, -90}},         // not of unit length
        {{0.5, 0.5, 0.5, 0.5}, {90, 0, 90}},  // X first, then Z
        {{0.5, 0.5, -0.5, 0.5}, {90, 90, 0}}, // where X and Z coincide
    };
    for (const auto& [Quaternion, Degrees] : Cases)
        EXPECT_THAT(FBQuaternionToRotation(Quaternion, ERotationOrder::XYZ), Pointwise(DoubleNear(1e-6), Degrees));
}

TEST(HostSdk, AModelHasOneParentAndLeavesNoTraceWhenDeleted)
{
    const VHost Host(TempDir(), VHost::EClock::Manual);
    auto* First = new FBModelNull("First");
    // AB merely begins with A, so deleting the namespace A must spare this model, while A:B:Child
    // is nested in A and goes.
    auto* Second = new FBModelNull("AB:Second");
    auto* Child = new FBModelNull("A:B:Child");
    auto* Template = new FBModelTemplate("A", "Child", ETemplateStyle::Null);
    Template->SetModel(Child);

    First->Children.Add(Child);
    Second->Children.Add(Child);
    EXPECT_LT(First->Children.Find(Child), 0);
    EXPECT_EQ(Second->Children.Find(Child), 0);

    FBScene& Scene = FBSystem().CurrentScene();
    EXPECT_TRUE(Scene.NamespaceExist("A:B"));
    Scene.NamespaceDelete("A");
    EXPECT_FALSE(Scene.NamespaceExist("A"));
    // Second comes before First although it was created later, so the list does not follow the
    // order of creation.
    EXPECT_THAT(Host.Models(), ElementsAre(Second, First));
    EXPECT_EQ(Second->Children.GetCount(), 0);
    // The template outlives its model and must not keep a dangling pointer to it.
    EXPECT_EQ(Template->GetModel(), nullptr);
}
