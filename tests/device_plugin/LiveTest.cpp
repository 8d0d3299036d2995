/*
 * Follows a pose from the server's frame into the models and, while recording, into the keys of a
 * take. A sample fetches a frame from the stream, and an evaluation by the host then writes it to
 * the models. The tests hold one of these steps back, or change the device between them, to see
 * which pose remains. Times are exact, since the tests move the host's clock themselves.
 */
#include "device_plugin/PluginFixture.h"

using namespace ZarnikTest;
using namespace testing;

namespace
{

using PluginLive = VPluginTest;
using PluginRecording = VPluginTest;

// What a model reads when the stream has no position for it.
constexpr VVector Origin{};

double Degrees(double Radians)
{
    return Radians * 180 / std::numbers::pi;
}

// Matches one recorded key whole: its time exactly, its values as a position, and the kind of
// curve. FieldsAre needs a matcher for each field, so a field added to the key type has to be
// added here too.
auto IsKey(FBTime Time, const VVector& Streamed)
{
    return FieldsAre(Time, IsAt(Streamed), EInterpolation::Smooth, ETangentMode::Automatic);
}

FBTime Milliseconds(int Count)
{
    return FBTime::FromMilliseconds(Count);
}

} // namespace

TEST_F(PluginLive, ModelsFollowTheStreamInBothFrames)
{
    GoLive();
    Show(CastOf({"Bob"}), 20);

    // At frame 20 the arm is at (20, 100, 30), tilted about X and then turned half a radian about the server's up.
    const double Tilt = Degrees(std::asin(0.6));
    const double Turn = Degrees(0.5);
    EXPECT_THAT(PositionOf("Bob:Arm"), IsNear({2, 10, 3}));
    EXPECT_THAT(Model("Bob:Arm").Rotation.Get(), IsNear({Tilt, 0, Turn}));
    EXPECT_THAT(PositionOf("Bob:Knee"), IsNear({2.05, 20, 6}));

    // The other frame turns (x, y, z) into (x, z, -y), so (2, 10, 3) becomes (2, 3, -10), and the
    // turn moves from the third angle to the second.
    ChooseFrame("Z-Up");
    for (int Round = 0; Round < 2; ++Round)
    {
        CatchUp();
        EXPECT_THAT(PositionOf("Bob:Arm"), IsNear({2, 3, -10}));
        EXPECT_THAT(Model("Bob:Arm").Rotation.Get(), IsNear({Tilt, Turn, 0}));
        EXPECT_THAT(PositionOf("Bob:Knee"), IsNear({2.05, 6, -20}));
        ASSERT_TRUE(Start()) << "which must not fall back to the first frame";
    }
}

TEST_F(PluginLive, UnlabeledModelsFillInTextOrder)
{
    // Twelve names sort as 0, 1, 10, 11, 2 and so on. The third of the three streamed markers
    // therefore lands on Unlabeled:10, and Unlabeled:2 gets nothing.
    Configure({{"UnlabeledMarkerCount", "12"}});
    GoLive(CastOf({}, 3));
    CatchUp();
    for (std::uint32_t Index = 0; const char* Name : {"Unlabeled:0", "Unlabeled:1", "Unlabeled:10"})
        EXPECT_THAT(PositionOf(Name), IsAt(UnlabeledPosition(10, Index++))) << Name;
    EXPECT_EQ(PositionOf("Unlabeled:2"), Origin);
}

TEST_F(PluginLive, WhatIsOccludedGoesToZero)
{
    GoLive();
    // Gives the models a real pose first, so that the zeros below are a change and not what they
    // started with.
    CatchUp();
    Show(Without(ZarnikCGStreamEnum::LocalSegments,
                 Without(ZarnikCGStreamEnum::LabeledRecons, Still(CastOf({"Bob"}), 10))));
    EXPECT_EQ(PositionOf("Bob:Arm"), Origin);
    EXPECT_EQ(Model("Bob:Arm").Rotation.Get(), Origin);
    EXPECT_EQ(PositionOf("Bob:Knee"), Origin);
}

TEST_F(PluginLive, EachSwitchZeroesAndHidesItsOwnKind)
{
    const struct
    {
        const char* Button;
        const char* Model;
        std::uint32_t TypeID;
        VVector Position;
    } Kinds[] = {
        {"ButtonEnableBones", "Bob:Pelvis", ZarnikCGStreamEnum::LocalSegments, LocalPose(10, 1, 1).Translation},
        {"ButtonEnableMarkers", "Bob:Hip", ZarnikCGStreamEnum::LabeledRecons, MarkerPosition(10, 1, 1)},
        {"ButtonEnableUnlabeledMarkers", "Unlabeled:0", ZarnikCGStreamEnum::UnlabeledRecons, UnlabeledPosition(10, 0)},
    };
    Configure({{"UnlabeledMarkerCount", "1"}});
    GoLive(CastOf({"Bob"}, 1));

    for (const auto& Toggled : Kinds)
    {
        // Off comes first because the switches start out on. Each round ends with its switch on
        // again, as the next kind needs it.
        for (const bool On : {false, true})
        {
            SCOPED_TRACE(std::string(Toggled.Button) + (On ? " on" : " off"));
            Click(Toggled.Button);
            // The request travels to the server on its own. Without this wait the frames below
            // could still be those of the old request.
            EXPECT_TRUE(Server->Await([&](const auto& Asked) { return Asked.Wanted.contains(Toggled.TypeID) == On; }));
            CatchUp();
            for (const auto& Kind : Kinds)
            {
                // Only the toggled kind may vanish, and only while it is off. The other two must
                // keep their positions.
                const bool Streamed = On || &Kind != &Toggled;
                EXPECT_EQ(Model(Kind.Model).Shown, Streamed) << Kind.Model;
                EXPECT_THAT(PositionOf(Kind.Model), IsAt(Streamed ? Kind.Position : Origin)) << Kind.Model;
            }
        }
    }
}

TEST_F(PluginLive, PauseHoldsThePoseUntilResumedOrStopped)
{
    GoLive();
    CatchUp();
    Click("ButtonPause");
    EXPECT_EQ(Control("ButtonPause").Caption.Get(), "Resume Live Streaming");
    Server->SetScene(Still(CastOf({"Bob"}), 20));
    // A paused device takes no sample, so the evaluation after it writes frame 10 again although
    // the stream is at 20.
    EXPECT_FALSE(Sample());
    Host->Evaluate();
    ExpectPose("Bob", 1, 10);

    Click("ButtonPause");
    CatchUp();
    ExpectPose("Bob", 1, 20);

    // Paused once more, so that the reset has a pause to lift: the caption goes back and samples
    // succeed again.
    Click("ButtonPause");
    ASSERT_TRUE(Reset());
    EXPECT_EQ(Control("ButtonPause").Caption.Get(), "Pause Live Streaming");
    EXPECT_TRUE(Sample());
}

TEST_F(PluginLive, ThePoseOutlastsABindingAndAReset)
{
    Configure({{"UnlabeledMarkerCount", "1"}});
    GoLive(CastOf({"Bob"}, 1));
    CatchUp();
    // A copy of the value, so it stays comparable after the model has been written again.
    const VVector Rotation = Model("Bob:Arm").Rotation;

    for (const bool ByReset : {false, true})
    {
        if (ByReset)
            ASSERT_TRUE(Reset());
        else
            Bind();
        // No sample comes first, and what this evaluation writes is what the next key would hold.
        Host->Evaluate();
        ExpectPose("Bob", 1, 10);
        EXPECT_EQ(Model("Bob:Arm").Rotation.Get(), Rotation);
        EXPECT_THAT(PositionOf("Unlabeled:0"), IsAt(UnlabeledPosition(10, 0)));
    }
}

TEST_F(PluginLive, NodesAreWrittenOnlyWhileOnlineAndBound)
{
    GoLive();
    CatchUp();

    // Without a binding root the stream moves on to frame 20, but the models keep the pose of
    // frame 10.
    Device->SetBindingRoot(nullptr);
    Show(CastOf({"Bob"}), 20);
    ExpectPose("Bob", 1, 10);

    Device->Online = false;
    Bind();
    EXPECT_FALSE(Sample()) << "only the first binding puts the device online";
    Host->Evaluate();
    ExpectPose("Bob", 1, 10);

    // Set directly, with no new start or binding: the flag alone is enough for samples to flow
    // again.
    Device->Online = true;
    CatchUp();
    ExpectPose("Bob", 1, 20);
}

TEST_F(PluginLive, SamplesAreMoreThanElevenMillisecondsApart)
{
    AddAndStart();
    std::vector<int> SampledAt;
    // The clock moves in steps of one millisecond. A gap of 11 is not enough and one of 12 is,
    // hence 13, 25 and 37.
    for (int Time = 1; Time <= 40; ++Time)
    {
        const long Before = VHost::SamplesReceived(*Device);
        Host->AdvanceClock(Milliseconds(1));
        Host->ExchangeSamples();
        if (VHost::SamplesReceived(*Device) > Before)
            SampledAt.push_back(Time);
    }
    EXPECT_THAT(SampledAt, ElementsAre(13, 25, 37));

    FBDeviceNotifyInfo Info;
    // Well over eleven milliseconds pass first, so the gap cannot be the reason that these two
    // actions take no sample.
    Host->AdvanceClock(Milliseconds(20));
    for (const int Action : {2, 3, 2, 3})
        Device->DeviceIONotify(static_cast<FBDevice::kDeviceIOs>(Action), Info);
    EXPECT_EQ(VHost::SamplesReceived(*Device), 3);
}

TEST_F(PluginRecording, KeysHoldTheLastEvaluationAndCountFromTheTransportsTime)
{
    Configure({{"UnlabeledMarkerCount", "1"}});
    GoLive(CastOf({"Bob"}, 1));
    CatchUp();
    FBTake& Take = FBSystem().CurrentTake();
    // Recording has to go to the base layer, so the take starts out on another one.
    Take.SetCurrentLayer(2);

    Device->RecordMode = true;
    Host->Play(Milliseconds(10'000), true);
    Show(CastOf({"Bob"}, 1), 20);
    EXPECT_TRUE(Sample());
    Host->StopPlaying();
    // The host has stopped, so this sample succeeds but adds no fifth key.
    EXPECT_TRUE(Sample());

    const VVector Old = MarkerPosition(10, 1, 1);
    // A key is written before its sample is evaluated and so holds the pose of the evaluation
    // before. Frame 20 thus first appears in the fourth key, at 10,000 + 4 * 12 milliseconds.
    EXPECT_THAT(VHost::Keys(Node("Bob:Hip")),
                ElementsAre(IsKey(Milliseconds(10'012), Old), IsKey(Milliseconds(10'024), Old),
                            IsKey(Milliseconds(10'036), Old), IsKey(Milliseconds(10'048), MarkerPosition(20, 1, 1))));
    EXPECT_THAT(VHost::Keys(Node("Bob:Arm_Translation")),
                ElementsAre(_, _, _, IsKey(Milliseconds(10'048), LocalPose(20, 1, 3).Translation)));
    EXPECT_THAT(VHost::Keys(Node("Bob:Arm_Rotation")),
                ElementsAre(_, _, _, Field(&VAnimationKey::Values, Model("Bob:Arm").Rotation.Get())));
    // Unlabeled markers are streamed and shown, but never keyed.
    EXPECT_THAT(VHost::Keys(Node("Unlabeled:0")), IsEmpty());
    EXPECT_EQ(Take.GetCurrentLayer(), 0);
    EXPECT_EQ(Take.TimeSpan.Get(), FBTimeSpan()) << "without timecode the span is the host's business";
}

TEST_F(PluginRecording, NeedsBothAnArmedDeviceAndARecordingHost)
{
    GoLive();
    for (const bool Armed : {false, true})
    {
        Device->RecordMode = Armed;
        // In each round one condition is missing: first the device is not armed, then the host
        // plays without recording.
        Host->Play({}, !Armed);
        CatchUp();
        Host->StopPlaying();
    }
    for (const auto& Output : Host->OutputNodes(*Device))
        EXPECT_THAT(VHost::Keys(*Output), IsEmpty()) << Output->Name;
}

TEST_F(PluginRecording, WithTimecodeTheTakeSpansTheStreamsTimes)
{
    // The timecode counts 25 frames a second.
    Configure({{"UseTimecode", "1"}});
    GoLive();
    Show(CastOf({"Bob"}), 25 * 3600);

    Device->RecordMode = true;
    // Starts the transport at 5 milliseconds, far from the stream's time, so that a key or span
    // taken from the wrong clock would stand out.
    Host->Play(Milliseconds(5), true);
    Show(CastOf({"Bob"}), 25 * 3602 + 5);
    Host->StopPlaying();

    // 25 * 3600 frames are one hour, or 3,600,000 milliseconds. The later frame is 3602 seconds
    // and 5/25 more, which gives 3,602,200. The first key comes one sample of 12 milliseconds
    // after the start.
    EXPECT_EQ(FBSystem().CurrentTake().TimeSpan.Get(), (FBTimeSpan{Milliseconds(3'600'000), Milliseconds(3'602'200)}));
    EXPECT_THAT(VHost::Keys(Node("Bob:Hip")), ElementsAre(Field(&VAnimationKey::Time, Milliseconds(3'600'012)), _, _));
}
