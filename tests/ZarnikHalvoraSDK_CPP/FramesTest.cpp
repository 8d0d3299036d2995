/*
 * Checks how frames reach the client and that what it shows belongs to the current one. The tests
 * go through the stream modes, stall the server, vary the timing items, change the cast between
 * frames and finally use one client from several threads. Much of the scene data is computed from
 * the frame number, so the tests read GetFrameNumber after a fetch and work out from it what the
 * other queries must return. A value left over from another frame then shows up as a wrong number.
 */
#include "ClientFixture.h"

#include <atomic>
#include <limits>

using Frames = ClientFixture;

TEST_F(Frames, ArriveInEveryStreamMode)
{
    Show(BobScene());
    // The baseline, taken once the client is connected and running, against which each mode's
    // threads are counted.
    const std::size_t Threads = ThreadCount();
    // The order repeats mode 1 and comes back to 1 and 2, so a helper thread started twice or
    // never ended would be noticed. Mode 3 is accepted too and behaves like 0: no streaming and no
    // further thread.
    for (const int Mode : {2, 1, 1, 2, 0, 1, 3})
    {
        SCOPED_TRACE(Mode);
        ASSERT_EQ(Stream.SetStreamMode(StreamMode::Enum(Mode)), Result::Success);
        ASSERT_TRUE(Server.Await([&](const auto& Requests) { return Requests.Streaming == (Mode == 2); }));
        ASSERT_TRUE(FetchFresh(Stream, Server));
        EXPECT_THAT(Stream.GetSegmentLocalTranslation("Bob", "Arm").Value,
                    ElementsAreArray(LocalPose(Stream.GetFrameNumber().Count, 4, 3).Translation));
        // Mode 1 alone runs one extra thread. The count is polled because a thread may take a
        // moment to start or end.
        EXPECT_TRUE(Eventually([&] { return ThreadCount() == Threads + (Mode == 1); }));
    }
}

TEST_F(Frames, PreFetchNeverWaits)
{
    Show(BobScene());
    ASSERT_EQ(Stream.SetStreamMode(StreamMode::PreFetch), Result::Success);
    EXPECT_EQ(Stream.GetFrame(), Result::Success);
    Server.Stall();
    // Frames that were already under way may still be handed out after the stall, so the test
    // polls until they run out.
    ASSERT_TRUE(Eventually([&] { return Stream.GetFrame() == Result::NoFrame; }));
    // With nothing left to hand out, two calls together must stay under half a second, so neither
    // may sit through a long wait for a frame.
    EXPECT_LT(TimeOf([&] { Stream.GetFrame(), Stream.GetFrame(); }), 500ms);
}

TEST_F(Frames, TellTheirTiming)
{
    const std::vector<VLatencyInfo_Sample> Latencies{{"A", 0.25}, {"B", 0.5}, {"A", 2}};
    // The rate is inversely proportional to this number: 135,000,000 / 1,125,000 = 120.
    Show(StillScene(ItemsOf(Make<VStreamInfo>(1125000)), ItemsOf(Make<VLatencyInfo>(Latencies))));
    EXPECT_THAT(Stream.GetFrameRate(), Succeeds(120));
    EXPECT_THAT(Stream.GetLatencySampleCount(), Succeeds(3));
    EXPECT_THAT(Stream.GetLatencySampleName(1), Succeeds(Reads("B")));
    EXPECT_THAT(Stream.GetLatencySampleName(3), Is(Result::InvalidIndex, Reads("")));
    // Two samples are named A and the first one answers. The total below still counts both: 0.25 +
    // 0.5 + 2 = 2.75.
    EXPECT_THAT(Stream.GetLatencySampleValue("A"), Succeeds(0.25));
    EXPECT_THAT(Stream.GetLatencySampleValue("a"), Is(Result::InvalidLatencySampleName, 0));
    EXPECT_THAT(Stream.GetLatencyTotal(), Succeeds(2.75));
    // Without a timecode in the frame the query still succeeds, with zeros and no standard.
    EXPECT_THAT(Stream.GetTimecode(), Succeeds(0, 0, 0, 0, 0, false, TimecodeStandard::None, 0, 0));

    using namespace TimecodeStandard;
    // Word counts from 0 to 4 alongside the standards, so 0 must give PAL, 3 Film and 4, past the
    // known ones, None.
    for (std::uint32_t Word = 0; const auto Standard : {PAL, NTSC, NTSCDrop, Film, None})
    {
        Show(StillScene(ItemsOf(VStreamInfo{}), ItemsOf(Make<VTimecode>(200, 20, 30, 12, 1, 2, Word++, 77, true))));
        EXPECT_THAT(Stream.GetTimecode(), Succeeds(200, 20, 30, 12, 1, true, Standard, 2, 77));
    }
    // The last scene has a default VStreamInfo, whose zero period gives an infinite rate instead
    // of an error.
    EXPECT_THAT(Stream.GetFrameRate(), Succeeds(std::numeric_limits<double>::infinity()));
}

// Frames are recycled and look-ups are indexed. Each stage runs for more frames than there are in circulation.
TEST_F(Frames, NeverShowAnEarlierFrameCastOrConnection)
{
    const auto EveryFrame = [&](const VTestServer& From, const std::function<void(unsigned int)>& Check) {
        for (int Count = 0; Count < 8; ++Count)
        {
            // A fatal assertion leaves only this lambda, so the test goes on to its next stage
            // after a failed fetch.
            ASSERT_TRUE(FetchFresh(Stream, From));
            Check(Stream.GetFrameNumber().Count);
        }
    };
    const auto ExpectMarker = [&](const char* Subject, const char* Marker, std::array<double, 3> Position) {
        EXPECT_THAT(Stream.GetMarkerGlobalTranslation(Subject, Marker), Succeeds(ElementsAreArray(Position), false));
    };

    // One description, but who is in a frame, and where in its lists, keeps changing.
    const VSubject Ann = SmallSubject(1, "Ann"), Bob = SmallSubject(2, "Bob");
    VScene Shifting = MakeScene({.Subjects = {Ann, Bob}});
    // Both and Alone are copied into the closure before Frame is replaced, so Both still means the
    // original function. Frames 0 and 1 of each four hold Ann and Bob, frames 2 and 3 Bob alone,
    // which moves him from second to first place in the lists.
    Shifting.Frame = [Both = Shifting.Frame, Alone = MakeScene({.Subjects = {Bob}}).Frame](std::uint32_t Number) {
        return Number % 4 < 2 ? Both(Number) : Alone(Number);
    };
    Show(Shifting);
    EveryFrame(Server, [&](unsigned int Number) {
        ExpectMarker("Bob", "Knee", MarkerPosition(Number, 2, 2));
        EXPECT_THAT(Stream.GetSegmentLocalTranslation("Bob", "Arm").Value,
                    ElementsAreArray(LocalPose(Number, 2, 3).Translation));
        EXPECT_THAT(Stream.GetSegmentGlobalTranslation("Bob", "Arm").Value,
                    ElementsAreArray(GlobalPose(Number, 2, 3).Translation));
        // Ann stays described throughout, so in frames without her she is occluded and not
        // unknown. Frame 6, for example, has 6 % 4 = 2 and must lack her.
        EXPECT_EQ(Stream.GetSegmentLocalTranslation("Ann", "Arm").Occluded, Number % 4 >= 2);
        EXPECT_EQ(Stream.GetMarkerGlobalTranslation("Ann", "Hip").Occluded, Number % 4 >= 2);
        EXPECT_THAT(Stream.GetSegmentChildCount("Bob", "Pelvis"), Succeeds(2));
        EXPECT_EQ(Stream.GetSegmentStaticTranslation("Bob", "Arm").Result, Result::Success);
    });

    // As many subjects, with other names, places and parts.
    Show(MakeScene({.Subjects = {{7, "Bob", {{"Arm", 0}}, {"Knee", "Hip"}}, SmallSubject(2, "Cy")}}));
    EveryFrame(Server, [&](unsigned int Number) {
        ExpectMarker("Bob", "Knee", MarkerPosition(Number, 7, 1));
        ExpectMarker("Cy", "Knee", MarkerPosition(Number, 2, 2));
        EXPECT_THAT(Stream.GetSegmentChildCount("Bob", "Arm"), Succeeds(0));
        EXPECT_THAT(Stream.GetSegmentStaticTranslation("Bob", "Arm"), Succeeds(Near(0, 0, 100)));
        EXPECT_EQ(Stream.GetSegmentCount("Ann").Result, Result::InvalidSubjectName);
    });

    // A server that describes nothing at all.
    VTestServer Bare(StillScene({}, {}));
    ASSERT_TRUE(ConnectForEverything(Stream, Bare));
    EveryFrame(Bare, [&](unsigned int) {
        EXPECT_THAT(Stream.GetSubjectCount(), Succeeds(0));
        EXPECT_THAT(Stream.GetLatencySampleCount(), Succeeds(0));
        EXPECT_EQ(Stream.GetMarkerCount("Bob").Result, Result::InvalidSubjectName);
    });
}

TEST_F(Frames, CanBeFetchedAndReadFromManyThreads)
{
    Show(BobScene());
    Server.SetRate(2000);
    // Counts the threads that still change settings; the reading threads stop when it reaches zero
    // or a check fails.
    std::atomic<int> Switching = 2;
    // Declared last, so the threads are joined before the counter they refer to goes away.
    std::vector<std::jthread> Threads;
    for (int Twin = 0; Twin < 2; ++Twin)
    {
        Threads.emplace_back([&, Twin] {
            for (int Round = 0; Round < 300; ++Round)
            {
                // The twins are one mode apart in the same round, so they keep pulling the client
                // in different directions.
                EXPECT_EQ(Stream.SetStreamMode(StreamMode::Enum((Round + Twin) % 3)), Result::Success);
                EXPECT_EQ(Round % 2 ? Stream.SetAxisMapping(Direction::Forward, Direction::Left, Direction::Up)
                                    : Stream.SetAxisMapping(Direction::Left, Direction::Up, Direction::Forward),
                          Result::Success);
                EXPECT_EQ(Round % 2 ? Stream.EnableDeviceData() : Stream.DisableDeviceData(), Result::Success);
            }
            --Switching;
        });
        Threads.emplace_back([&] {
            for (unsigned int Previous = 0; Switching > 0 && !HasFailure(); std::this_thread::yield())
            {
                // NoFrame is acceptable while the modes change, but the connection must hold.
                EXPECT_NE(Stream.GetFrame(), Result::NotConnected);
                const unsigned int Number = Stream.GetFrameNumber().Count;
                // Stores the new number and compares it with the one before, so frame numbers may
                // repeat but must not go back for a thread.
                EXPECT_GE(Number, std::exchange(Previous, Number));
                // The other reader may fetch between two calls here, so the pose can belong to a
                // later frame than Number.
                const auto NoOlder = testing::Ge(Number);
                EXPECT_THAT(Stream.GetSegmentLocalTranslation("Bob", "Arm").Value,
                            testing::AnyOf(ElementsAre(NoOlder, 400, 30), ElementsAre(400, 30, NoOlder)));
            }
        });
    }
}
