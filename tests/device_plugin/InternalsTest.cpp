#include "Names.h"
#include "ZarnikFeskOpticalDevice.h"
#include "support/TestServer.h"

#include <HostUser.h>

#include <gtest/gtest.h>

using namespace ORSDK2014;
using namespace ZarnikTest;

TEST(PluginNames, KeysLieInTheSubjectsNamespace)
{
    const struct
    {
        const char *Object, *Stripped, *Full;
    } Cases[] = {
        {"Hips", "Bob:Hips", "Bob:Bob_Hips"},           {"Bob", "Bob:Bob", "Bob:Bob_Bob"},
        {"Bob:Hips", "Bob:Hips", "Bob:Bob_Hips"},       {"Bobby:Hips", "Bob:Bobby:Hips", "Bob:Bobby:Bob_Hips"},
        {"Bob:X:Hips", "Bob:X:Hips", "Bob:X:Bob_Hips"},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(ConstructObjetKeyName(Case.Object, "Bob", true), Case.Stripped);
        EXPECT_EQ(ConstructObjetKeyName(Case.Object, "Bob", false), Case.Full);
    }
}

TEST(PluginNames, LongNamesSplitAtTheFirstColon)
{
    const std::array<const char*, 3> Cases[] = {
        {"A:B:D", "A", "B:D"}, {"Hips", "Hips", "Hips"}, {":Hips", ":Hips", ":Hips"}, {"Bob:", "Bob", ""}};
    for (const auto& [LongName, Subject, Object] : Cases)
    {
        EXPECT_EQ(SubjectNameFromLongName(LongName), Subject);
        EXPECT_EQ(ObjectNameFromLongName(LongName), Object);
    }
}

TEST(PluginDevice, IgnoresAFrameRateOptionOutsideItsTable)
{
    const VHost Host(testing::TempDir(), VHost::EClock::Manual);
    ZarnikSimpleDeviceOptical Device("Stage");
    EXPECT_EQ(Device.GetDeviceFPSOption(), 1);
    Device.FBCreate();
    for (const auto& [Option, Expected] : {std::pair(0, 0), {-1, 0}, {2, 2}, {3, 2}, {1, 1}})
    {
        Device.SetDeviceFPSOption(Option);
        EXPECT_EQ(Device.GetDeviceFPSOption(), Expected) << Option;
    }
}

TEST(PluginReader, ComparesItsMapsWithTheStream)
{
    const VSubject Bob = SmallSubject(1, "Bob");
    const VSubject Eve = SmallSubject(2, "Eve");
    VTestServer Server(MakeScene({.Subjects = {Bob, Eve}}));
    ZarnikDataReader Reader;
    Reader.SetHostAddress("127.0.0.1");
    Reader.SetHostPort(std::to_string(Server.Port()).c_str());
    EXPECT_EQ(Reader.NeedOpticalModelsUpdate(), 0) << "not connected";

    ASSERT_TRUE(Reader.ConnectToHost(5));
    EXPECT_TRUE(Reader.IsZarnikDeviceHalvoraing());
    ASSERT_TRUE(Reader.RebuildOpticalModelHierachy(true));
    EXPECT_EQ(Reader.GetMarkerCount("Bob"), 2u);
    EXPECT_EQ(Reader.NeedOpticalModelsUpdate(), 1);
    Reader.SetUnlabeledCount(0);
    EXPECT_EQ(Reader.NeedOpticalModelsUpdate(), 2) << "a hundred unlabeled entries too many";
    Reader.EnableUnlabeledMarkerHalvoraing(false);
    EXPECT_EQ(Reader.NeedOpticalModelsUpdate(), 2);
    ASSERT_TRUE(Reader.RebuildOpticalModelHierachy(true));
    EXPECT_EQ(Reader.NeedOpticalModelsUpdate(), 1);
    Reader.EnableMarkerHalvoraing(false);

    // Each answer differs from the one before, so that a frame of the previous cast cannot pass for it.
    const std::pair<std::vector<VSubject>, int> Casts[] = {
        {{Bob, SmallSubject(2, "Kim")}, 2},      {{Eve}, 0},
        {{Bob, Eve, SmallSubject(3, "Kim")}, 1}, {{Bob, {2, "Eve", {{"Pelvis", 0}}, {}}}, 2},
        {{Bob, SmallSubject(3, ""), Eve}, 0},
    };
    for (const auto& Cast : Casts)
    {
        Server.SetScene(MakeScene({.Subjects = Cast.first}));
        EXPECT_TRUE(Eventually([&] { return Reader.NeedOpticalModelsUpdate() == Cast.second; })) << &Cast - Casts;
    }
}
