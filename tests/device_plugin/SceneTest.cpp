/*
 * Checks what the device writes into a scene file and what it rebuilds from one. A test either
 * saves a device that it has set up, or has LoadFields write a record by hand, and then loads the
 * file into a fresh host. Loading replaces the host and Device, so models and references from
 * before must not be used afterwards; that is why the tests look models up again by name. Saving
 * and loading share one path, so SavedFields overwrites the file that was loaded.
 */
#include "device_plugin/PluginFixture.h"

#include <fstream>

using namespace ZarnikTest;
using namespace testing;

namespace
{

class PluginScene : public VPluginTest
{
protected:
    void LoadFields(const std::string& Fields, const std::string& Models = "")
    {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the host reads it. The models come first and the device last, with its fields
        // directly below its line.
        std::ofstream(SceneFile()) << Models << "device \"ZarnikDeviceOptical\" \"Stage\"\n" << Fields;
        LoadIntoFreshHost();
    }

    // Returns everything from the first "field" to the end of the file, so an exact comparison
    // also finds surplus text after the last record. Without any field, substr throws, because the
    // position is npos.
    std::string SavedFields()
    {
        Host->SaveScene(SceneFile());
        std::ifstream File(SceneFile());
        const std::string Text(std::istreambuf_iterator<char>(File), {});
        return Text.substr(Text.find("field"));
    }
};

} // namespace

TEST_F(PluginScene, ComesBackWithTheSameModelsAndGoesLive)
{
    // With this name taken, the models of the subject Eve go into the namespace "Eve 1", and must
    // be found there again after loading.
    new FBModelNull("Eve:RootNode");
    const std::string Expected = "Root(" + SmallOutline("Bob") + ", " + SmallOutline("Eve 1") + ")";
    ASSERT_EQ(Outline(GoLive(CastOf({"Bob", "Eve"}))), Expected);
    const std::size_t ModelCount = Host->Models().size();
    Host->SaveScene(SceneFile());

    // The scene's server holds over the configuration's, and does not replace it.
    Configure({{"HostPort", "1"}});
    LoadIntoFreshHost();
    EXPECT_EQ(Device->GetBindingRoot(), &Model("Root"));
    EXPECT_EQ(Outline(Bind()), Expected);

    // The configuration now names port 1, so the frames below can arrive only if the device took
    // its port from the scene.
    ASSERT_TRUE(Start());
    Show(CastOf({"Bob", "Eve"}), 20);
    ExpectPose("Bob", 1, 20);
    ExpectPose("Eve 1", 2, 20);
    EXPECT_EQ(Outline(Bind()), Expected);
    EXPECT_THAT(Host->Models(), SizeIs(ModelCount));
    EXPECT_EQ(Setting("HostPort"), "1");
}

TEST_F(PluginScene, ADeviceSavedUnboundGoesOnlineAtItsFirstBinding)
{
    AddDevice();
    Host->SaveScene(SceneFile());
    LoadIntoFreshHost();
    EXPECT_EQ(Outline(*Device->ModelTemplates[0]), "Zarnik:Optical");

    ASSERT_TRUE(Start());
    // A start alone does not bring an unbound device online; the binding below does.
    EXPECT_FALSE(Device->Online);
    Bind();
    CatchUp();
    ExpectPose("Bob", 1, 10);
}

TEST_F(PluginScene, FieldsKeepTheirLayout)
{
    // A bone takes 11 values and a marker 6, so 22 stands for two bones. The arm comes before its
    // parent, so loading must cope with a child whose parent is still to come. The hips name
    // themselves as parent and end up directly below Bob:RootNode.
    const std::string Fields =
        R"(field "NetworkAddress" 1 "stage"
field "NetworkPort" 1 "802"
field "UnlabeledMarkerCount" 1 "7"
field "ModelName" 1 "Set:Root"
field "SubjectNames" 2 "Eve" "Bob"
field "Bones" 22 "Bob:Arm" "Bob" "Arm" "Bob:Hips" "1" "2" "3" "4" "5" "6" "0")"
        R"( "Bob:Hips" "Bob" "Hips" "Bob:Hips" "0.1" "0" "0" "0" "0" "-90" "1"
field "Markers" 6 "Eve:Toe" "Eve" "Toe" "70" "80" "90"
)";
    LoadFields(Fields, "model \"FBModelRoot\" \"Set:Root\" 1\n");
    EXPECT_EQ(Outline(*Device->ModelTemplates[0]), "Set:Root(Eve:RootNode(Eve:Toe), Bob:RootNode(Bob:Hips(Bob:Arm)))");
    EXPECT_EQ(Outline(Model("Set:Root")), "Set:Root(Bob:RootNode(Bob:Hips(Bob:Arm)), Eve:RootNode(Eve:Toe))");
    EXPECT_EQ(Setting("UnlabeledMarkerCount"), "7");

    EXPECT_EQ(SavedFields(), Fields);
    EXPECT_EQ(Device->StatusText.Get(), "Saving the device information");
}

TEST_F(PluginScene, ABonesTranslationIsStoredBeforeItsRotation)
{
    GoLive();
    CatchUp();
    EXPECT_THAT(SavedFields(), HasSubstr(R"("Bob:Arm" "Bob" "Arm" "Bob:Pelvis" "10" "100" "30" )"));
}

TEST_F(PluginScene, AFileThatPutsAModelBelowItselfIsRejected)
{
    // Rings of one, two and three models. In each, the last link closes the ring and has 0, the
    // model A, as its second number, so the message names A every time.
    for (const char* Links : {"child 0 0\n", "child 0 1\nchild 1 0\n", "child 1 2\nchild 0 1\nchild 2 0\n"})
    {
        const std::string Models = "model FBModelNull A 1\nmodel FBModelNull B 1\nmodel FBModelNull C 1\n";
        EXPECT_THAT([&] { LoadFields("", Models + Links); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("below itself: A")))
            << Links;
    }
}

TEST_F(PluginScene, TakesWhatItCanFromADamagedFile)
{
    // No model name and no subjects; a bone without its parent; the start of a record; a marker that is never saved.
    LoadFields(R"(field "UnlabeledMarkerCount" 1 "some"
field "Bones" 13 "Bob:Arm" "Bob" "Arm" "Bob:Lost" "0" "0" "0" "0" "0" "0" "-1" "Bob:Leg" "Bob"
field "Markers" 6 "Unlabeled:0" "Unlabeled" "0" "1" "2" "3"
)",
               "model \"FBModelRoot\" \"ZarnikOptical\" 1\n");
    EXPECT_EQ(Outline(Bind("ZarnikOptical")), "ZarnikOptical(Bob:RootNode, Unlabeled:RootNode(Unlabeled:0))");
    EXPECT_TRUE(Exists("Bob:Arm"));
    // The five are the root, two root nodes, the unlabeled marker and the loose arm. Bob:Leg has
    // only 2 of its 11 values and gets no model.
    EXPECT_THAT(Host->Models(), SizeIs(5));

    // Saving writes only what was understood: the count "some" and the bone's last value -1 both
    // become 0, and the cut record and the unlabeled marker are gone.
    EXPECT_EQ(SavedFields(), R"(field "NetworkAddress" 1 ""
field "NetworkPort" 1 ""
field "UnlabeledMarkerCount" 1 "0"
field "ModelName" 1 "ZarnikOptical"
field "SubjectNames" 0
field "Bones" 11 "Bob:Arm" "Bob" "Arm" "Bob:Lost" "0" "0" "0" "0" "0" "0" "0"
field "Markers" 0
)");
}

TEST_F(PluginScene, ALooseBoneOutlivesTheSubjectAroundItsOwn)
{
    // A is not in the cast. The parent of A:B's arm is missing, so only the arm's name tells whose it is.
    LoadFields(R"(field "ModelName" 1 "Root"
field "SubjectNames" 1 "A:B"
field "Bones" 11 "A:B:Arm" "A:B" "Arm" "A:B:Lost" "0" "0" "0" "0" "0" "0" "0"
field "Markers" 6 "A:Toe" "A" "Toe" "0" "0" "0"
)",
               "model \"FBModelRoot\" \"Root\" 1\n");
    // A leaves here, and A:B:Arm lies within A's namespace too. Removing by namespace alone would
    // take the arm along.
    Click("ButtonReset");
    EXPECT_EQ(Outline(Model("Root")), "Root(A:B:RootNode)");
    // The click turns the bones off, which hides only models that the device still manages. Had
    // the arm been deleted, Model would throw.
    Click("ButtonEnableBones");
    EXPECT_FALSE(Model("A:B:Arm").Shown) << "the device still has the arm's template";
}
