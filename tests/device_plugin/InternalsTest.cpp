/*
 * Calls the plugin's name functions, its device class and its data reader directly, with no panel
 * or binding in between. The reader tests connect to a test server in the same process, change its
 * scene and ask the reader again. Frames arrive in their own time, so those tests poll until the
 * expected answer comes.
 */
#include "Names.h"
#include "ZarnikFeskOpticalDevice.h"
#include "support/TestServer.h"

#include <HostUser.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace ORSDK2014;
using namespace ZarnikTest;

namespace
{

// The server has to exist first, since its port is read from it here and handed to the reader as
// text.
bool Connect(ZarnikDataReader& Reader, const VTestServer& Server)
{
    Reader.SetHostAddress("127.0.0.1");
    Reader.SetHostPort(std::to_string(Server.Port()).c_str());
    return Reader.ConnectToHost(5);
}

} // namespace

TEST(PluginNames, KeysLieInTheSubjectsNamespace)
{
    // A name that already starts with "Bob:" gets no second namespace, but "Bobby:Hips" does,
    // because the colon is part of the comparison. The full form puts the subject's name before
    // the last part only, so "Bob:X:Hips" becomes "Bob:X:Bob_Hips".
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
    // Without a colon, or with one at the very start, both functions return the whole name. A
    // colon at the end leaves an empty object name.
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
    // Declared before the device, so the host is there first and is destroyed last.
    const VHost Host(testing::TempDir(), VHost::EClock::Manual);
    ZarnikSimpleDeviceOptical Device("Stage");
    EXPECT_EQ(Device.GetDeviceFPSOption(), 1);
    Device.FBCreate();
    // The order matters: -1 follows 0 and 3 follows 2, and each time the option must still read as
    // it did before the bad value.
    for (const auto& [Option, Expected] : {std::pair(0, 0), {-1, 0}, {2, 2}, {3, 2}, {1, 1}})
    {
        Device.SetDeviceFPSOption(Option);
        EXPECT_EQ(Device.GetDeviceFPSOption(), Expected) << Option;
    }
}

TEST(PluginReader, ReadsTheTimecodeAtTheRateOfItsStandard)
{
    VTestServer Server(MakeScene({}));
    ZarnikDataReader Reader;
    ASSERT_TRUE(Connect(Reader, Server));
    Reader.EnableUsingTimecode(true);

    // The time of 01:00:00:12 in the stream's four standards: PAL, NTSC, NTSC drop-frame and film.
    for (std::uint32_t Standard = 0; const double Seconds : {3600.48, 3604.0004, 3600.3968, 3600.5})
    {
        VScene Scene = MakeScene({});
        // Wraps the scene's own frame function and swaps only the timecode. Standard is captured
        // by value, because the loop counts it up while the server may still call this.
        Scene.Frame = [Standard, Whole = Scene.Frame](std::uint32_t Frame) {
            VItems Items = Whole(Frame);
            auto Timecode = std::make_shared<ZarnikCGStream::VTimecode>();
            Timecode->Hours = 1;
            Timecode->Frames = 12;
            Timecode->Standard = Standard;
            std::erase_if(Items, [&](const auto& Item) { return Item->TypeID() == Timecode->TypeID(); });
            Items.push_back(Timecode);
            return Items;
        };
        Server.SetScene(Scene);
        // Frames with the previous standard may still be under way, so the reader is asked until
        // the new time shows.
        EXPECT_TRUE(Eventually([&] {
            return Reader.UpdateOpticalData({}) && std::abs(Reader.GetStreamTime().Seconds() - Seconds) < 1e-6;
        })) << Standard;
        EXPECT_TRUE(Reader.InitTimecode()) << Standard;
        ++Standard;
    }
}

TEST(PluginReader, ComparesItsMapsWithTheStream)
{
    const VSubject Bob = SmallSubject(1, "Bob");
    const VSubject Eve = SmallSubject(2, "Eve");
    VTestServer Server(MakeScene({.Subjects = {Bob, Eve}}));
    ZarnikDataReader Reader;
    // The answers used here are 1 when the maps fit the stream, 2 when they differ from it, and 0
    // when there is no connection or the stream has fewer subjects than the maps.
    EXPECT_EQ(Reader.NeedOpticalModelsUpdate(), 0) << "not connected";

    ASSERT_TRUE(Connect(Reader, Server));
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
