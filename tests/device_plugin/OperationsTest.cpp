/*
 * Takes the device through its life: creation, start, stop, reset and shutdown. Each step is
 * judged by what it returns and by what the user sees, namely the texts, the progress messages and
 * the online flag. Most tests make the server fail at a chosen moment, so that start gives up at a
 * different stage and has to name that stage.
 */
#include "device_plugin/PluginFixture.h"

#include <future>

using namespace ZarnikTest;
using namespace testing;

namespace
{

class PluginOperations : public VPluginTest
{
protected:
    /// Binds first, which puts the device online, so that the failure has something to undo.
    void ExpectStartToFail(const std::string& Reason)
    {
        AddDevice();
        Bind();
        // Without this the last check would prove nothing, since a device that never went online
        // is offline anyway.
        ASSERT_TRUE(Device->Online);
        EXPECT_FALSE(Start());
        EXPECT_EQ(Device->InformationText.Get(), Reason);
        EXPECT_FALSE(Device->Online);
    }
};

} // namespace

TEST_F(PluginOperations, TellTheUserWhatIsGoingOn)
{
    std::vector<std::string> Progress;
    // Has to be in place before the device is added, because creating it already reports progress.
    Host->WatchProgress([&](const auto& Caption, const auto& Text) { Progress.push_back(Caption + ": " + Text); });
    const auto Lines = [this] { return Device->StatusText.Get() + " | " + Device->InformationText.Get(); };

    AddDevice();
    EXPECT_EQ(Lines(), "Initialized | Version: 1.0.0");
    EXPECT_EQ(Device->ProductText.Get(), "Zarnik Stream Plugin");
    EXPECT_EQ(Device->IconFileName.Get(), "devices_ltc.tif");
    EXPECT_DOUBLE_EQ(Device->SamplingPeriod.Get().Seconds(), 1.0 / 120);
    EXPECT_FALSE(Device->DeviceOperation(static_cast<FBDevice::kDeviceOperations>(2)));

    EXPECT_TRUE(Start());
    EXPECT_EQ(Lines(), "Please perform model binding | Started");
    EXPECT_TRUE(Device->Online);
    Bind();
    EXPECT_EQ(Lines(), "Model bound, good to go. | Started");

    EXPECT_TRUE(Stop());
    EXPECT_FALSE(Device->Online);
    // The server notices the closed connection a little later, so its count is polled.
    EXPECT_TRUE(Eventually([&] { return Server->ClientCount() == 0; }));
    // The second stop finds nothing to end and fails. Done then changes the status only, so the
    // failure's text is still there beside "Shutting down".
    EXPECT_FALSE(Stop());
    EXPECT_TRUE(Done());
    EXPECT_EQ(Lines(), "Shutting down | Could not stop streaming");

    // "Stopping data stream..." comes twice because the second stop announces itself before it
    // fails.
    EXPECT_THAT(
        Progress,
        ElementsAre("Zarnik Optical device: Initializing device...", "Zarnik Stream Device: Connecting to device",
                    "Zarnik Stream Device: Requesting information from server...",
                    "Zarnik Stream Device: Starting data stream...", "Optical device: Stopping data stream...",
                    "Optical device: Stopping data stream...", "Zarnik Optical device: Shutting down device..."));
}

TEST_F(PluginOperations, StartGivesUpOnAnAbsentServerAfterFiveSeconds)
{
    Server->Die();
    // The time also covers adding and binding the device, so it can only serve as a lower bound.
    EXPECT_GE(TimeOf([&] { ExpectStartToFail("Cannot connect to server."); }), std::chrono::seconds(5));
}

TEST_F(PluginOperations, StartFailsWhenTheServerGoesRightAfterConnecting)
{
    // This message comes after the connection is made and before the data stream starts, which
    // makes it the moment to take the server away. The other messages are let through, or the
    // server would be gone before anyone connects.
    Host->WatchProgress([&](const auto&, const std::string& Text) {
        if (!Text.starts_with("Requesting"))
            return;
        // The server's thread ends, and the client's does once it has seen the connection go.
        const std::size_t Remaining = ThreadCount() - 2;
        Server->Die();
        EXPECT_TRUE(Eventually([&] { return ThreadCount() <= Remaining; }));
    });
    ExpectStartToFail("Cannot read from server.");
}

TEST_F(PluginOperations, StartFailsWithoutAFrame)
{
    // A stalled server can still be connected to but sends no frames, so start gets further than
    // with a dead one and gives another reason.
    Server->Stall();
    ExpectStartToFail("Could not put device in streaming mode");
}

TEST_F(PluginOperations, StartFailsWithoutTheTimecodeThatIsWanted)
{
    Configure({{"UseTimecode", "1"}});
    Server->SetScene(Without(ZarnikCGStreamEnum::Timecode, Still({}, 10)));
    ExpectStartToFail("Stream does not contain time code");
    EXPECT_THAT(Host->ReferenceClocks(), IsEmpty());
    // A stop returns true only when there is something to end, so a start that failed this late
    // still has to be followed by one.
    EXPECT_TRUE(Stop()) << "the connection stays";
}

TEST_F(PluginOperations, StartFailsWithoutAReader)
{
    AddDevice();
    // Takes the reader away while the device object lives on. Start must report that, while stop
    // and shutdown succeed with nothing to close.
    Device->FBDestroy();
    EXPECT_FALSE(Start());
    EXPECT_EQ(Device->InformationText.Get(), "Cannot access data reader.");
    EXPECT_TRUE(Stop());
    EXPECT_TRUE(Done());
}

TEST_F(PluginOperations, KeepOneReferenceTimeAtMost)
{
    GoLive();
    // The switch takes effect at the next start, so the running stream gets no reference time yet.
    Click("ButtonEnableTimecode");
    CatchUp();
    EXPECT_THAT(Host->ReferenceClocks(), IsEmpty()) << "switched on after Start";

    ASSERT_TRUE(Start());
    ASSERT_TRUE(Start());
    // The timecode counts 25 frames a second, so frame 75 is the third second. Two starts in a row
    // must still leave a single clock.
    Show(CastOf({"Bob"}), 75);
    EXPECT_THAT(Host->ReferenceClocks(),
                ElementsAre(FieldsAre("ZarnikOpticalTimecode", FBTime::FromSeconds(3), FBSystem().CurrentTime())));

    ASSERT_TRUE(Stop());
    EXPECT_THAT(Host->ReferenceClocks(), IsEmpty());
    ASSERT_TRUE(Start());
    ASSERT_THAT(Host->ReferenceClocks(), SizeIs(1));
    // Shutting down without a stop has to remove the clock as well.
    Done();
    EXPECT_THAT(Host->ReferenceClocks(), IsEmpty());
}

TEST_F(PluginOperations, ThePoseOutlivesTheServerAndResetRecovers)
{
    // Kept as a reference across the reset, so the outline at the end shows that the same root was
    // filled again.
    const FBModel& Root = GoLive();
    CatchUp();

    // The server dies while a sample waits for a frame. Two samples use up those that were queued or under way.
    Server->Stall();
    Sample();
    Sample();
    auto Waiting = std::async(std::launch::async, [this] { Sample(); });
    // Gives the other thread time to get into its wait before the server goes.
    Waiting.wait_for(std::chrono::milliseconds(100));
    Server->Die();
    // Returns only if the dying server releases the waiting sample. Otherwise the test would hang
    // here.
    Waiting.get();
    EXPECT_TRUE(Eventually([this] { return !Sample(); }));
    Host->Evaluate();
    ExpectPose("Bob", 1, 10);

    // The new server also streams Eve, so the reset must bind again and not merely reconnect.
    RestartServer(Still(CastOf({"Bob", "Eve"}), 20));
    ASSERT_TRUE(Reset());
    CatchUp();
    EXPECT_EQ(Outline(Root), "Root(" + SmallOutline("Bob") + ", " + SmallOutline("Eve") + ")");
    ExpectPose("Bob", 1, 20);
    ExpectPose("Eve", 2, 20);
}
