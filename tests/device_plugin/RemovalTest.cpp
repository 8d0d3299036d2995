/*
 * Checks which models go when a subject leaves the stream or the device is done, and which must
 * stay. Several tests go live with a cast, shrink it through RemoveAllBut and compare the outline
 * below the root, then check a pose at frame 20 to see that the rest still follows the server. An
 * outline shows only what hangs below the root, so loose models are checked by name, by namespace
 * or by the total count.
 */
#include "device_plugin/PluginFixture.h"

using namespace ZarnikTest;
using namespace testing;

namespace
{

class PluginRemoval : public VPluginTest
{
protected:
    /// The device learns who has left when it is bound again.
    void RemoveAllBut(const std::vector<std::string>& Names)
    {
        // The smaller cast must arrive before the binding that is to notice it. CastOf numbers the
        // names afresh: A:B has ID 2 among A, A:B and A:B:C, but ID 1 once it is alone.
        Show(CastOf(Names));
        Device->SetBindingRoot(Device->GetBindingRoot());
        Click("ButtonReset");
        Show(CastOf(Names), 20);
    }
};

} // namespace

TEST_F(PluginRemoval, TakesOnlyTheSubjectThatLeftAndLetsItReturn)
{
    Configure({{"UnlabeledMarkerCount", "1"}});
    const FBModel& Root = GoLive(CastOf({"Bob", "Eve"}));
    // The hat has no parent, so no outline shows it. Only the check that the namespace Eve is gone
    // covers it.
    new FBModelNull("Eve:Hat");

    RemoveAllBut({"Bob"});
    const std::string Rest = SmallOutline("Bob") + ", Unlabeled:RootNode(Unlabeled:0)";
    EXPECT_EQ(Outline(Root), "Root(" + Rest + ")");
    EXPECT_EQ(Outline(*Device->ModelTemplates[0]), "Zarnik:Optical(" + Rest + ")");
    EXPECT_FALSE(FBSystem().CurrentScene().NamespaceExist("Eve"));
    ExpectPose("Bob", 1, 20);

    Show(CastOf({"Bob", "Eve"}), 30);
    EXPECT_EQ(Outline(Bind()), "Root(" + Rest + ", " + SmallOutline("Eve") + ")");
    CatchUp();
    ExpectPose("Eve", 2, 30);
}

TEST_F(PluginRemoval, SparesTheUsersModelsOutsideTheNamespace)
{
    // This group's whole name is Eve, without a namespace, so it must not be mistaken for the
    // subject.
    FBModel* Group = new FBModelNull("Eve");
    Group->Children.Add(new FBModelNull("Camera"));
    (new FBModelRoot("Root"))->Children.Add(Group);
    const FBModel& Root = GoLive(CastOf({"Bob", "Eve"}));
    // The sword hangs below a model that goes, yet its own name is outside Eve, so it must outlive
    // its parent.
    Model("Eve:Arm").Children.Add(new FBModelNull("Sword"));

    RemoveAllBut({"Bob"});
    EXPECT_EQ(Outline(Root), "Root(Eve(Camera), " + SmallOutline("Bob") + ")");
    EXPECT_TRUE(Exists("Sword"));
    EXPECT_FALSE(FBSystem().CurrentScene().NamespaceExist("Eve"));
}

TEST_F(PluginRemoval, TakesNobodyWhenTheServerDiedDuringTheBinding)
{
    const FBModel& Root = GoLive(FullCast(100));
    CatchUp();
    const std::size_t ModelCount = Host->Models().size();

    // The binding finds a frame waiting, and needs far longer to read this cast than the server lives.
    const std::uint32_t Sampled = Server->FrameNumber();
    ASSERT_TRUE(Eventually([&] { return Server->FrameNumber() > Sampled + 2; }));
    Server->Stall();
    {
        // The thread is joined at the closing brace, so the server is dead before the click that
        // follows, however long the binding took.
        const std::jthread Failure([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Server->Die();
        });
        Bind();
    }
    Click("ButtonReset");
    EXPECT_EQ(Host->Models().size(), ModelCount);

    // The models that had to survive the broken binding must go now, since a living server shows
    // Bob alone.
    RestartServer(Still(CastOf({"Bob"}), 20));
    ASSERT_TRUE(Reset());
    Click("ButtonReset");
    CatchUp();
    EXPECT_EQ(Outline(Root), "Root(" + SmallOutline("Bob") + ")");
    ExpectPose("Bob", 1, 20);
}

TEST_F(PluginRemoval, TellsASubjectFromOneInsideItsNamespace)
{
    const FBModel& Root = GoLive(CastOf({"A", "A:B", "A:B:C"}));
    RemoveAllBut({"A:B"});
    EXPECT_EQ(Outline(Root), "Root(" + SmallOutline("A:B") + ")");
    // Root and the six models of one small subject make seven, so nothing of A or A:B:C is left
    // outside the root either.
    EXPECT_THAT(Host->Models(), SizeIs(7));
    ExpectPose("A:B", 1, 20);
}

TEST_F(PluginRemoval, SparesARootInTheSubjectsNamespace)
{
    Server->SetScene(Still(CastOf({"Bob", "Eve"}), 10));
    AddAndStart();
    FBModel& Root = Bind("Eve:Stage");
    Root.Children.Add(new FBModelNull("Eve:Hat"));

    RemoveAllBut({"Bob"});
    ASSERT_TRUE(Exists("Eve:Stage"));
    EXPECT_EQ(Outline(Root), "Eve:Stage(" + SmallOutline("Bob") + ")");
    ExpectPose("Bob", 1, 20);
}

TEST_F(PluginRemoval, SparesANumberedModelThatBearsTheNameOfASubjectThatLeft)
{
    // This model already holds the name, so the subject Bob gets its models in the namespace "Bob
    // 1", which is also the name of the subject that comes and leaves below.
    new FBModelNull("Bob:RootNode");
    GoLive();
    Show(CastOf({"Bob", "Bob 1"}));
    Bind();
    RemoveAllBut({"Bob"});
    ExpectPose("Bob 1", 1, 20);
}

TEST_F(PluginRemoval, DoneDeletesTheRootWithAllBelowItAndItsNamespace)
{
    AddAndStart();
    Bind("Set:Root").Children.Add(new FBModelNull("Prop"));
    // The lamp is not below the root and goes only because it shares the namespace Set. The camera
    // has neither tie and stays.
    new FBModelNull("Set:Lamp");
    FBModel* Bystander = new FBModelNull("Camera");

    EXPECT_TRUE(Done());
    EXPECT_THAT(Host->Models(), ElementsAre(Bystander));
    EXPECT_EQ(Host->TemplateCount(), 0u);
    EXPECT_THAT(Host->OutputNodes(*Device), IsEmpty());
    EXPECT_TRUE(Eventually([&] { return Server->ClientCount() == 0; }));
}

TEST_F(PluginRemoval, DoneLeavesARootThatIsNoLongerBound)
{
    const FBModel& Root = GoLive();
    Device->SetBindingRoot(nullptr);
    EXPECT_TRUE(Done());
    EXPECT_EQ(Outline(Root), "Root(" + SmallOutline("Bob") + ")");
}

TEST_F(PluginRemoval, DoneDoesNotTakeANewRootForADeletedOne)
{
    // Except under a sanitizer, the new root gets the address of the old one.
    GoLive().FBDelete();
    Bind("Stage").Children.Add(new FBModelNull("Prop"));
    EXPECT_TRUE(Done());
    EXPECT_EQ(Outline(Model("Stage")), "Stage(Prop)");
}

TEST_F(PluginRemoval, TheUserMayDeleteModelsFirst)
{
    FBModel& Root = GoLive();
    Model("Bob:Pelvis").FBDelete();
    CatchUp();
    Root.FBDelete();
    Click("ButtonReset");
    EXPECT_TRUE(Done());
    // Root and Bob's six models were seven. Less the pelvis and the root, five remain, so Done
    // leaves models that have lost their root.
    EXPECT_THAT(Host->Models(), SizeIs(5));
}
