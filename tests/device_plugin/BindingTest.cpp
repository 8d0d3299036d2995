/*
 * Checks what a binding builds from the streamed subjects: the models in the scene and, beside
 * them, the device's own tree of model templates. A test sets the configuration, goes live with a
 * cast and compares outlines, in which brackets hold a model's children. Many tests then show
 * another cast on the same device, so that a binding meets what an earlier one left behind.
 */
#include "device_plugin/PluginFixture.h"

#include <sys/resource.h>

using namespace ZarnikTest;
using namespace testing;

namespace
{

class PluginBinding : public VPluginTest
{
protected:
    // A segment's number names its parent by position, counted from 1, and 0 means that it hangs
    // from the subject's root node.
    static VCast Bob(std::vector<VSubject::VSegment> Segments, std::vector<std::string> Markers = {})
    {
        return {.Subjects = {{1, "Bob", std::move(Segments), std::move(Markers)}}};
    }

    /// Binds twice, and expects the same models and templates both times.
    void ExpectBelowRoot(const std::string& Expected)
    {
        // The first round may have to create or move models. The second must find them all in
        // place, so a duplicate or a lost child shows up there.
        for (int Round = 0; Round < 2; ++Round)
        {
            EXPECT_EQ(Outline(Bind()), "Root(" + Expected + ")");
            EXPECT_EQ(Outline(*Device->ModelTemplates[0]), "Zarnik:Optical(" + Expected + ")");
        }
    }
};

/// While it lives, the main thread's stack cannot grow past 256 KiB.
class VSmallStack
{
public:
    VSmallStack()
    {
        getrlimit(RLIMIT_STACK, &Before);
        // Only the soft limit goes down. The hard limit stays as it was, because the destructor
        // could not raise the soft limit again beyond a lowered one.
        const rlimit Small{256 * 1024, Before.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_STACK, &Small), 0);
    }
    ~VSmallStack() { setrlimit(RLIMIT_STACK, &Before); }

private:
    rlimit Before{};
};

} // namespace

TEST_F(PluginBinding, BuildsTheStreamedHierarchyOnce)
{
    Configure({{"StripCharacterNameFromObjectName", "0"}, {"UnlabeledMarkerCount", "2"}, {"StreamMarkers", "0"}});
    GoLive();
    // These are pointers, so the later comparison proves that the rebindings kept the very same
    // objects and not just their names.
    const std::vector<FBModel*> Models = Host->Models();

    ExpectBelowRoot("Bob:RootNode(Bob:Bob_Hip, Bob:Bob_Knee, Bob:Bob_Pelvis(Bob:Bob_Arm, Bob:Bob_Thigh)), "
                    "Unlabeled:RootNode(Unlabeled:0, Unlabeled:1)");
    EXPECT_EQ(Host->Models(), Models);
    EXPECT_THAT(Models, SizeIs(10));
    EXPECT_EQ(Host->TemplateCount(), 10u);
    // Two labeled and two unlabeled markers have one node each, and three bones have a translation
    // and a rotation each: 4 + 6 = 10. The root nodes have none.
    EXPECT_THAT(Host->OutputNodes(*Device), SizeIs(10));

    EXPECT_STREQ(Model("Bob:RootNode").ClassName(), "FBModelNull");
    EXPECT_STREQ(Model("Bob:Bob_Arm").ClassName(), "FBModelSkeleton");
    const auto& Marker = dynamic_cast<FBModelMarker&>(Model("Bob:Bob_Hip"));
    EXPECT_EQ(Marker.Colour.Get(), (FBColor{0.3, 0.9, 1.0}));
    EXPECT_EQ(Marker.Shape, 1);
    // A switched-off kind is still built, and merely hidden.
    EXPECT_FALSE(Marker.Shown);
    EXPECT_TRUE(Model("Bob:Bob_Arm").Shown);
    EXPECT_TRUE(Model("Unlabeled:0").Shown);

    // Markers first, then the bones in the order of their keys.
    EXPECT_EQ(Node("Bob:Bob_Hip").UserId, 0);
    EXPECT_EQ(Node("Bob:Bob_Arm_Translation").UserId, 4);
    EXPECT_EQ(Node("Bob:Bob_Arm_Rotation").UserId, 5);
}

TEST_F(PluginBinding, IsIgnoredWhileTheHostWorksOnTheDevice)
{
    // The device is started but not yet bound, so the outline stays bare unless one of the refused
    // bindings builds something.
    AddAndStart();
    for (const auto Status : {EObjectStatus::Constructing, EObjectStatus::Loading, EObjectStatus::Discarding})
    {
        VHost::SetObjectStatus(*Device, Status, true);
        EXPECT_EQ(Outline(Bind()), "Root");
        VHost::SetObjectStatus(*Device, Status, false);
    }
    ExpectBelowRoot(SmallOutline("Bob"));
}

TEST_F(PluginBinding, EndsTheCastAtAnEmptyName)
{
    // Eve is in the stream, but she comes after the empty name and gets no models.
    GoLive(CastOf({"Bob", "", "Eve"}));
    ExpectBelowRoot(SmallOutline("Bob"));
}

TEST_F(PluginBinding, AdoptsAnyModelAsABoneButOnlyAMarkerAsAMarker)
{
    FBModel* Subject = new FBModelNull("Bob:RootNode");
    FBModel* Arm = new FBModelNull("Bob:Arm");
    auto* Knee = new FBModelMarker("Bob:Knee");
    (new FBModelRoot("Root"))->Children.Add(Subject);
    // Arm is a null and still serves as the bone, moved below the new pelvis. Hip is a null where
    // a marker is wanted, so it stays untouched and a second Bob:Hip appears beside it.
    for (FBModel* Child : std::initializer_list<FBModel*>{Arm, Knee, new FBModelNull("Bob:Hip")})
        Subject->Children.Add(Child);

    EXPECT_EQ(Outline(GoLive()), "Root(Bob:RootNode(Bob:Knee, Bob:Hip, Bob:Hip, Bob:Pelvis(Bob:Arm, Bob:Thigh)))");
    EXPECT_EQ(Model("Bob:Pelvis").Children[0], Arm);
    EXPECT_EQ(Knee->Shape, 1);
    CatchUp();
    ExpectPose("Bob", 1, 10);
}

TEST_F(PluginBinding, KeepsASegmentApartFromTheMarkerOfTheSameName)
{
    // Both objects get the long name Bob:Head, so only their place in the tree tells them apart:
    // the marker lies directly under the root node, the bone under the neck.
    GoLive(Bob({{"Neck", 0}, {"Head", 1}}, {"Head"}));
    ExpectBelowRoot("Bob:RootNode(Bob:Head, Bob:Neck(Bob:Head))");
    CatchUp();
    EXPECT_THAT(Model("Bob:RootNode").Children[0]->Translation.Get(), IsAt(MarkerPosition(10, 1, 1)));
    EXPECT_THAT(Model("Bob:Neck").Children[0]->Translation.Get(), IsAt(LocalPose(10, 1, 2).Translation));
}

TEST_F(PluginBinding, NeverMakesACycle)
{
    GoLive(Bob({{"Hips", 0}, {"Spine", 1}}));
    ExpectBelowRoot("Bob:RootNode(Bob:Hips(Bob:Spine))");

    // The cases run in this order on one device, and each starts from the tree that the one before
    // it left. The first must turn Hips(Spine) round. In the second, "Hips" and "Bob:Hips" yield
    // the same key, which would make the model its own parent. In the third, each segment names
    // the other as its parent.
    const struct
    {
        const char* Name;
        std::vector<VSubject::VSegment> Segments;
        const char* Expected;
    } Cases[] = {
        {"roles swapped", {{"Hips", 2}, {"Spine", 0}}, "Bob:Spine(Bob:Hips)"},
        {"colliding keys", {{"Hips", 0}, {"Bob:Hips", 1}, {"Spine", 1}}, "Bob:Hips(Bob:Spine)"},
        {"a cycle in the stream", {{"Hips", 2}, {"Spine", 1}}, "Bob:Hips(Bob:Spine)"},
    };
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Show(Bob(Case.Segments));
        ExpectBelowRoot(std::string("Bob:RootNode(") + Case.Expected + ")");
    }
}

TEST_F(PluginBinding, TakesAVeryDeepChainThroughItsWholeLife)
{
    constexpr std::uint32_t Depth = 10'000;
    std::vector<VSubject::VSegment> Chain;
    for (std::uint32_t Index = 0; Index < Depth; ++Index)
        Chain.push_back({"Link" + std::to_string(Index), Index});
    Configure({{"StreamBones", "0"}});

    // With 256 KiB for 10,000 links, a walk that recursed once per link would have about 26 bytes
    // for each call. The limit holds to the end of the test, so it also covers saving, loading and
    // deleting.
    const VSmallStack Stack;
    GoLive(Bob(Chain));
    Host->SaveScene(SceneFile());
    LoadIntoFreshHost();
    // The two extra models are the root and Bob:RootNode.
    EXPECT_THAT(Host->Models(), SizeIs(Depth + 2));
    EXPECT_EQ(Outline(Model("Bob:Link9997")), "Bob:Link9997(Bob:Link9998(Bob:Link9999))");

    // The cast is now empty, so the whole chain has to go and only the root is left.
    Server->SetScene(Still({}, 10));
    ASSERT_TRUE(Start());
    Bind();
    Click("ButtonReset");
    EXPECT_THAT(Host->Models(), SizeIs(1));
}

TEST_F(PluginBinding, NeverGivesASubjectTheModelOfAnother)
{
    // Bob's name is taken, and a subject that comes later is called what Bob's model is called by then.
    new FBModelNull("Bob:RootNode");
    GoLive(CastOf({"Bob Smith", "Bob 1"}));
    Show(CastOf({"Bob Smith", "Bob 1", "Bob"}));
    Bind();
    Show(CastOf({"Bob Smith", "Bob 1", "Bob", "Bob 2"}));
    Bind();

    // Bob finds his own name and "Bob 1" taken and becomes "Bob 2". The subject that is really
    // called "Bob 2" then has to become "Bob 2 1".
    EXPECT_EQ(Outline(Bind(), 1), "Root(Bob 1:RootNode, Bob Smith:RootNode, Bob 2:RootNode, Bob 2 1:RootNode)");
    CatchUp();
    // The names stand in the order of the subjects' IDs, 1 to 4, which is not the order of the
    // outline.
    for (std::uint32_t SubjectID = 1; const char* Namespace : {"Bob Smith", "Bob 1", "Bob 2", "Bob 2 1"})
        ExpectPose(Namespace, SubjectID++, 10);
}

TEST_F(PluginBinding, StopsNumberingAtAHundred)
{
    new FBModelNull("Bob:RootNode");
    for (int Number = 1; Number <= 100; ++Number)
        new FBModelNull("Bob " + std::to_string(Number) + ":RootNode");
    // Every name up to "Bob 100" is taken. The last number is used all the same, so two models
    // then share that name.
    EXPECT_EQ(Outline(GoLive()), "Root(" + SmallOutline("Bob 100") + ")");
}

TEST_F(PluginBinding, BoundsTheUnlabeledMarkersButKeepsTheSetting)
{
    Configure({{"UnlabeledMarkerCount", "999999999"}});
    GoLive();
    EXPECT_EQ(Model("Unlabeled:RootNode").Children.GetCount(), 10'000);
    EXPECT_EQ(Setting("UnlabeledMarkerCount"), "999999999");
}
