// The settings panel: where its controls sit and what they say.

#include "ZarnikFeskOpticalDevice.h"
#include "ZarnikFeskOpticalUI.h"

using namespace ORSDK2014;

namespace
{

// Builds an attachment that names no neighbouring region, so the size stands on its own. The
// layouts below use it for widths and heights.
constexpr VAttachment Fixed(int Size, double Multiplier = 1.0)
{
    return {Size, EAttachType::None, nullptr, Multiplier};
}

// Region is both the name and the title in AddRegion, and other geometries and SetBorder refer to
// the region by that same string. The region must be added before SetControl can put a control
// into it. Geometry holds the left, top, right and bottom entries in that order; the last two give
// a width and a height when they are Fixed or attached to Height.
void Place(FBLayout& Layout, const char* Region, FBVisualComponent& Control, const VRegionGeometry& Geometry)
{
    Layout.AddRegion(Region, Region, Geometry);
    Layout.SetControl(Region, Control);
}

} // namespace

void ZarnikDeviceOpticalLayout::UICreate()
{
    using enum EAttachType;
    // StandardParams is not placed here, so the panel's left and top rely on a region of that name
    // already being in this layout.
    Place(*this, "TabPanel", TabPanel,
          {{5, Left, "StandardParams"}, {0, Top, "StandardParams"}, {0, Right, ""}, Fixed(25)});
    // Starts 5 below the tab panel and is tied to the right of that panel and the bottom of the
    // outer layout, so it stretches with the window instead of having a size of its own.
    Place(*this, "MainLayout", MainLayout,
          {{5, Left, "TabPanel"}, {5, Bottom, "TabPanel"}, {-5, Right, "TabPanel"}, {-5, Bottom, ""}});
    UICreateLayoutHalvora();
}

// Builds the rows as a chain: each hangs from the bottom of the row above, so moving or removing
// one shifts all that follow, and a region must be placed before another names it. The first row
// starts at 4 and is 18 high, so the port row starts at 4 + 18 + 4 = 26 and the axis row at 48.
// Only the two network labels set the height of 18; the other rows inherit it through Height.
void ZarnikDeviceOpticalLayout::UICreateLayoutHalvora()
{
    using enum EAttachType;
    Place(MainLayout, "LabelNetworkAddress", LabelNetworkAddress, {{4, Left, ""}, {4, Top, ""}, Fixed(100), Fixed(18)});
    Place(MainLayout, "EditNetworkAddress", EditNetworkAddress,
          {{4, Right, "LabelNetworkAddress"},
           {0, Top, "LabelNetworkAddress"},
           Fixed(150),
           {0, Height, "LabelNetworkAddress"}});
    Place(MainLayout, "LabelNetworkPort", LabelNetworkPort,
          {{4, Left, ""}, {4, Bottom, "LabelNetworkAddress"}, Fixed(100), Fixed(18)});
    Place(MainLayout, "EditNetworkPort", EditNetworkPort,
          {{4, Right, "LabelNetworkPort"}, {0, Top, "LabelNetworkPort"}, Fixed(150), {0, Height, "LabelNetworkPort"}});
    Place(MainLayout, "mLabelAxisMapping", mLabelAxisMapping,
          {{4, Left, ""}, {4, Bottom, "LabelNetworkPort"}, Fixed(100), {0, Height, "LabelNetworkAddress"}});
    Place(
        MainLayout, "mListAxisMapping", mListAxisMapping,
        {{4, Right, "mLabelAxisMapping"}, {0, Top, "mLabelAxisMapping"}, Fixed(150), {0, Height, "mLabelAxisMapping"}});
    Place(MainLayout, "ButtonEnableBones", ButtonEnableBones,
          {{4, Left, ""}, {4, Bottom, "mLabelAxisMapping"}, Fixed(100), {0, Height, "mListAxisMapping"}});
    // Aligned with the edit column rather than with its left neighbour: the column starts at 4 +
    // 100 + 4 = 108.
    Place(MainLayout, "ButtonEnableMarkers", ButtonEnableMarkers,
          {{0, Left, "EditNetworkPort"}, {0, Top, "ButtonEnableBones"}, Fixed(150), {0, Height, "ButtonEnableBones"}});
    Place(MainLayout, "ButtonEnableUnlabeledMarkers", ButtonEnableUnlabeledMarkers,
          {{4, Left, ""}, {4, Bottom, "ButtonEnableBones"}, Fixed(250, 2.0), {0, Height, "ButtonEnableBones"}});
    Place(MainLayout, "LabelUnlabeledMarkerCount", LabelUnlabeledMarkerCount,
          {{25, Left, ""},
           {4, Bottom, "ButtonEnableUnlabeledMarkers"},
           Fixed(100),
           {0, Height, "ButtonEnableUnlabeledMarkers"}});
    Place(MainLayout, "EditUnlabeledMarkerCount", EditUnlabeledMarkerCount,
          {{0, Left, "ButtonEnableMarkers"},
           {0, Top, "LabelUnlabeledMarkerCount"},
           Fixed(150),
           {0, Height, "LabelUnlabeledMarkerCount"}});
    Place(MainLayout, "ButtonEnableStripCharName", ButtonEnableStripCharName,
          {{4, Left, ""},
           {4, Bottom, "LabelUnlabeledMarkerCount"},
           Fixed(250),
           {0, Height, "LabelUnlabeledMarkerCount"}});
    Place(MainLayout, "ButtonEnableTimecode", ButtonEnableTimecode,
          {{4, Left, ""},
           {0, Bottom, "ButtonEnableStripCharName"},
           Fixed(150),
           {0, Height, "ButtonEnableStripCharName"}});
    Place(MainLayout, "ButtonPause", ButtonPause,
          {{4, Left, ""}, {9, Bottom, "ButtonEnableTimecode"}, Fixed(253), {0, Height, "ButtonEnableTimecode"}});
    Place(MainLayout, "ButtonReset", ButtonReset,
          {{4, Left, ""}, {9, Bottom, "ButtonPause"}, Fixed(253), {0, Height, "ButtonPause"}});
    Place(MainLayout, "LabelVersionInfo", LabelVersionInfo,
          {{4, Left, ""}, {18, Bottom, "ButtonReset"}, Fixed(250, 2.0), {0, Height, "ButtonReset"}});
}

// Has to follow UICreate, because SetBorder finds MainLayout by its region name.
void ZarnikDeviceOpticalLayout::UIConfigure()
{
    SetBorder("MainLayout", {EBorderStyle::Plain, false, true, 1, 0, 90.0, 0});
    TabPanel.Changed.Add(this, &ZarnikDeviceOpticalLayout::EventTabPanelChange);
    UIConfigureLayoutHalvora();
    UIConfigureLayoutAbout();
}

// Shows the device's current settings, so Device must be set by now. Meant to run once per panel:
// a second run would append the two axis items again and register the handlers again.
void ZarnikDeviceOpticalLayout::UIConfigureLayoutHalvora()
{
    using Panel = ZarnikDeviceOpticalLayout;

    LabelNetworkAddress.Caption = "Server Address:";
    ConfigureEdit(EditNetworkAddress, Device->GetNetworkAddress(), &Panel::EventEditNetworkAddressChange);
    LabelNetworkPort.Caption = "Port:";
    ConfigureEdit(EditNetworkPort, Device->GetNetworkPort(), &Panel::EventEditNetworkPortChange);

    mLabelAxisMapping.Caption = "Coordinate Frame:";
    mListAxisMapping.AddItem("Y-Up", 0);
    mListAxisMapping.AddItem("Z-Up", 1);
    // The index counts items in the order they were added, so 1 selects Z-Up; reordering the
    // AddItem calls changes what a given AxisMappingIndex shows. It is set before the handler is
    // attached, so the initial selection is not reported as a user's change.
    mListAxisMapping.ItemIndex = AxisMappingIndex;
    mListAxisMapping.Changed.Add(this, &Panel::EventListAxisMappingChange);

    ConfigureSwitch(ButtonEnableBones, "Stream Bones", Device->StreamBones, &Panel::EventBoneStreamingChange);
    ConfigureSwitch(ButtonEnableMarkers, "Stream Labeled Markers", Device->StreamMarkers,
                    &Panel::EventMarkerStreamingChange);
    ConfigureSwitch(ButtonEnableUnlabeledMarkers, "Stream Unlabeled Markers", Device->StreamUnlabeledMarkers,
                    &Panel::EventUnlabeledMarkerStreamingChange);
    LabelUnlabeledMarkerCount.Caption = "Marker Count:";
    ConfigureEdit(EditUnlabeledMarkerCount, Device->GetUnlabelledMarkerCount(),
                  &Panel::EventUnlabeledMarkerCountChange);
    ConfigureSwitch(ButtonEnableStripCharName, "Remove Character Name from Object Name", Device->StripCharacterName,
                    &Panel::EventStripCharFromObject);
    ConfigureSwitch(ButtonEnableTimecode, "Use Timecode", Device->UseTimecode, &Panel::EventUsingTimecodeChange);

    ShowPausedState();
    ButtonPause.Clicked.Add(this, &Panel::EventOnPauseClick);
    ButtonReset.Caption = "Remove Unused Characters";
    ButtonReset.Clicked.Add(this, &Panel::EventOnResetClick);
    LabelVersionInfo.Caption = ZarnikSimpleDeviceOptical::Version;
}

void ZarnikDeviceOpticalLayout::UIConfigureLayoutAbout()
{
    AboutLabel.Width = 500;
    AboutLabel.Height = 500;
}

// Sets the text before attaching the handler, so that filling in the starting value cannot call
// Changed and write back to the device.
void ZarnikDeviceOpticalLayout::ConfigureEdit(FBEdit& Edit, const char* Text, Handler Changed)
{
    Edit.Text = Text;
    Edit.Changed.Add(this, Changed);
}

// The Switch style gives the button a lasting on or off state. On is copied once, so a later
// change to the device's setting does not reach the button by itself.
void ZarnikDeviceOpticalLayout::ConfigureSwitch(FBButton& Button, const char* Text, bool On, Handler Clicked)
{
    Button.Caption = Text;
    Button.Style = EButtonStyle::Switch;
    Button.State = On;
    Button.Clicked.Add(this, Clicked);
}
