// Sampling, evaluation and the interface all at once. The sanitizers do most of the checking here.

#include "device_plugin/PluginFixture.h"

#include <thread>

using namespace ZarnikTest;
using namespace testing;

namespace
{

class PluginThreads : public VPluginTest
{
protected:
    PluginThreads() : VPluginTest(VHost::EClock::Running) {}

    /// Pauses between calls as a host does, since mutexes are not fair to a thread that waits.
    std::jthread Repeat(void (VHost::*Call)())
    {
        return std::jthread([this, Call](const std::stop_token& Token) {
            while (!Token.stop_requested())
            {
                (*Host.*Call)();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
    }

    void AwaitSamples()
    {
        const long Wanted = VHost::SamplesReceived(*Device) + 4;
        EXPECT_TRUE(Eventually([&] { return VHost::SamplesReceived(*Device) >= Wanted; }));
    }

    void AwaitFrame(std::uint32_t Frame)
    {
        EXPECT_TRUE(Eventually([&] { return Value(PositionOf("Bob:Arm"), IsAt(LocalPose(Frame, 1, 3).Translation)); }))
            << "frame " << Frame;
    }
};

} // namespace

TEST_F(PluginThreads, TheUserDoesEverythingWhileTheHostSamplesAndEvaluates)
{
    Configure({{"UnlabeledMarkerCount", "5"}, {"UseTimecode", "1"}});
    AddDevice();
    Device->RecordMode = true;
    const std::jthread DeviceThread = Repeat(&VHost::ExchangeSamples);
    const std::jthread EvaluationThread = Repeat(&VHost::Evaluate);

    // An early binding has the device online when it first connects.
    Bind();
    ASSERT_TRUE(Start());

    for (std::uint32_t Round = 1; Round <= 8; ++Round)
    {
        const std::string Guest = "Guest" + std::to_string(Round);
        Server->SetScene(Still(CastOf({"Bob", Guest}, 3), Round));
        Host->Play({}, true);
        AwaitFrame(Round);
        Bind();
        Click("ButtonReset");
        EXPECT_EQ(Outline(Model("Root"), 1), "Root(Bob:RootNode, Unlabeled:RootNode, " + Guest + ":RootNode)");

        for (const char* Button : {"ButtonEnableBones", "ButtonEnableMarkers", "ButtonEnableUnlabeledMarkers",
                                   "ButtonEnableTimecode", "ButtonPause"})
        {
            Click(Button);
            Host->SaveScene(SceneFile());
            Click(Button);
        }
        ChooseFrame("Z-Up");
        Type("EditUnlabeledMarkerCount", std::to_string(Round));
        ChooseFrame("Y-Up");
        AwaitSamples();
        Host->StopPlaying();
        EXPECT_THAT(VHost::Keys(Node(Guest + ":Hip")), Not(IsEmpty()));
    }

    // Start without Stop: the device is still online, and its old connection is freed.
    RestartServer(Still(CastOf({"Bob"}), 20));
    EXPECT_TRUE(Eventually([&] { return Start() && Server->ClientCount() == 1; }));
    AwaitFrame(20);

    Server->SetScene(Still(CastOf({"Bob"}), 30));
    ASSERT_TRUE(Reset());
    AwaitFrame(30);
    EXPECT_TRUE(Done());
    EXPECT_THAT(Host->Models(), IsEmpty());
}
