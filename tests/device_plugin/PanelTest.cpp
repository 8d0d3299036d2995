/*
 * Covers what the user sees and sets: the plugin's entries with the host, the device's panel and
 * the settings file. A click or a typed text goes from the panel to the device and into the file,
 * and the next device reads it from there. The tests therefore close the panel and add a new
 * device, or restart the host, before they look again. The last one checks which controls are
 * usable in each state of the device.
 */
#include "device_plugin/PluginFixture.h"

using namespace ZarnikTest;
using namespace testing;

using PluginPanel = VPluginTest;

TEST_F(PluginPanel, LoadingRegistersTheDeviceTwiceAndItsPanelOnce)
{
    const char* Icon = "ZarnikOpticalDevice.tif";
    // The order counts as well, because the panel's factory is fetched by its index at the end of
    // the test.
    EXPECT_THAT(
        VHost::Registrations(),
        ElementsAre(FieldsAre("Boxes/Devices", "Zarnik Stream Device", "Zarnik Mocap Device", NotNull(), Icon),
                    FieldsAre("FbxStorable/Device", "ZarnikDeviceOptical", "Zarnik Mocap Device", NotNull(), Icon),
                    FieldsAre("UI_Associated_ClassName", "ZarnikDeviceOptical", "ZarnikDeviceOptical Device Layout",
                              NotNull(), Icon)));

    AddDevice();
    const FBLayout& Layout = Host->OpenPanel(*Device);
    EXPECT_STREQ(Device->ClassName(), "ZarnikSimpleDeviceOptical");
    EXPECT_STREQ(Layout.ClassName(), "ZarnikDeviceOpticalLayout");
    // Each object answers to its own type and its bases, and neither may answer to a type of the
    // other.
    for (const int TypeId : {Device->GetTypeId(), FBDevice::TypeInfo, FBBox::TypeInfo})
        EXPECT_TRUE(Device->Is(TypeId) && !Layout.Is(TypeId)) << TypeId;
    for (const int TypeId :
         {Layout.GetTypeId(), FBDeviceLayout::TypeInfo, FBLayout::TypeInfo, FBVisualComponent::TypeInfo})
        EXPECT_TRUE(Layout.Is(TypeId) && !Device->Is(TypeId)) << TypeId;

    EXPECT_EQ(VHost::Registrations()[2].Factory(nullptr, "", nullptr), nullptr) << "a panel without a device";
}

TEST_F(PluginPanel, ANewDeviceWritesTheDefaults)
{
    // With no file there, the values read below can only be those the new device has written.
    std::filesystem::remove(Folder / "ZarnikOpticalDevice.txt");
    AddDevice();

    const VSettings Defaults = {{"HostAddress", "localhost"},
                                {"HostPort", "801"},
                                {"AxisMapping", "0"},
                                {"StreamBones", "0"},
                                {"StreamMarkers", "0"},
                                {"StreamUnlabeledMarkers", "0"},
                                {"UnlabeledMarkerCount", "100"},
                                {"UseTimecode", "0"},
                                {"StripCharacterNameFromObjectName", "0"}};
    for (const auto& [Key, Value] : Defaults)
        EXPECT_EQ(Setting(Key), Value) << Key;
    EXPECT_EQ(Control("LabelVersionInfo").Caption.Get(), "Version: 1.0.0");
}

TEST_F(PluginPanel, EachSwitchReachesItsKeyAndTheNextDevice)
{
    const std::pair<std::string, std::string> Switches[] = {
        {"ButtonEnableBones", "StreamBones"},
        {"ButtonEnableMarkers", "StreamMarkers"},
        {"ButtonEnableUnlabeledMarkers", "StreamUnlabeledMarkers"},
        {"ButtonEnableTimecode", "UseTimecode"},
        {"ButtonEnableStripCharName", "StripCharacterNameFromObjectName"}};
    std::filesystem::remove(Folder / "ZarnikOpticalDevice.txt");
    AddDevice();

    // Each round switches one setting on, and a fresh device must then read exactly that one as
    // on. This catches a button that is tied to another's key.
    for (const auto& Chosen : Switches)
    {
        Click(Chosen.first);
        ClosePanel();
        AddDevice();
        for (const auto& [Button, Key] : Switches)
        {
            const int Expected = Button == Chosen.first ? 1 : 0;
            EXPECT_EQ(Setting(Key), std::to_string(Expected)) << Key << " after " << Chosen.first;
            EXPECT_EQ(Control<FBButton>(Button).State, Expected) << Button << " after " << Chosen.first;
        }
        // Switches it off again through the new device's panel, so that the next round starts with
        // everything off.
        Click(Chosen.first);
    }
}

TEST_F(PluginPanel, TextsAndTheFrameReachTheFileAndTheNextHost)
{
    AddDevice();
    // A leading space, a backslash, quotes, a line break and brackets could each upset a settings
    // file, and all must come back unchanged.
    Type("EditNetworkAddress", " stage\\n = \"one\"\n[two]");
    // The port is kept as typed, even when it is not a number.
    Type("EditNetworkPort", "8o2");
    ChooseFrame("Z-Up");
    // The count is read as a number at once: text without one gives 0, while a leading space, a
    // plus sign and trailing words are passed over.
    Type("EditUnlabeledMarkerCount", "many");
    EXPECT_EQ(TextIn("EditUnlabeledMarkerCount"), "0");
    Type("EditUnlabeledMarkerCount", " +1234567890 markers");
    EXPECT_EQ(TextIn("EditUnlabeledMarkerCount"), "1234567890");

    ClosePanel();
    // A new host has nothing in memory, so the values below come from the file.
    RestartHost();
    AddDevice();
    EXPECT_EQ(TextIn("EditNetworkAddress"), " stage\\n = \"one\"\n[two]");
    EXPECT_EQ(TextIn("EditNetworkPort"), "8o2");
    EXPECT_EQ(Control<FBList>("mListAxisMapping").ItemIndex, 1);
    // The ten digits of 1234567890 lose their last one on the way.
    EXPECT_EQ(TextIn("EditUnlabeledMarkerCount"), "123456789") << "the file keeps nine characters";
}

TEST_F(PluginPanel, TakesAHandEditedFile)
{
    // Odd values are not refused: -7 selects the second frame, any number but 0 counts as on, and
    // text that is no number counts as off.
    Configure({{"AxisMapping", "-7"}, {"StreamBones", "2"}, {"StreamMarkers", "abc"}});
    AddDevice();
    EXPECT_EQ(Control<FBList>("mListAxisMapping").ItemIndex, 1);
    EXPECT_EQ(Control<FBButton>("ButtonEnableBones").State, 1);
    EXPECT_EQ(Control<FBButton>("ButtonEnableMarkers").State, 0);
}

TEST_F(PluginPanel, OffersOnlyWhatTheDeviceCanDoNow)
{
    // Collects the names in the order of this list, and the ElementsAre checks below depend on
    // that order.
    const auto Disabled = [this] {
        std::vector<std::string> Regions;
        for (const char* Region :
             {"LabelNetworkAddress", "EditNetworkAddress", "LabelNetworkPort", "EditNetworkPort", "mLabelAxisMapping",
              "mListAxisMapping", "ButtonEnableBones", "ButtonEnableMarkers", "ButtonEnableUnlabeledMarkers",
              "LabelUnlabeledMarkerCount", "EditUnlabeledMarkerCount", "ButtonEnableStripCharName",
              "ButtonEnableTimecode", "ButtonPause", "ButtonReset"})
            if (!Control(Region).Enabled)
                Regions.push_back(Region);
        return Regions;
    };

    AddDevice();
    EXPECT_THAT(Disabled(), ElementsAre("ButtonPause", "ButtonReset"));
    ASSERT_TRUE(Start());
    // Pause and reset become usable with the stream, while the naming switch is closed from the
    // first start on. It stays closed after the stop below.
    EXPECT_THAT(Disabled(), ElementsAre("ButtonEnableStripCharName"));
    // The lock closes what belongs to the setup, but bones, markers, pause and reset stay usable
    // during the stream.
    Device->SetupLocked = true;
    EXPECT_THAT(Disabled(),
                ElementsAre("ButtonEnableUnlabeledMarkers", "LabelUnlabeledMarkerCount", "EditUnlabeledMarkerCount",
                            "ButtonEnableStripCharName", "ButtonEnableTimecode"));
    Device->SetupLocked = false;
    ASSERT_TRUE(Stop());
    EXPECT_THAT(Disabled(), ElementsAre("ButtonEnableStripCharName", "ButtonPause", "ButtonReset"));

    // A closed panel must hear neither event again.
    ClosePanel();
    // An idle event and a change of the device's state are what the panel listens to. Nothing is
    // asserted here: a handler left behind would run for a panel that no longer exists.
    Host->Idle();
    Device->Online = true;
}
