#pragma once

// For the interface thread. Only the user's actions fire a control's events; setting it from code fires none.

#include "fbsdk/Device.h"
#include "fbsdk/Properties.h"

#include <map>
#include <vector>

namespace ORSDK2014
{

class FBVisualComponent : public VHostClass<EHostType::VisualComponent, FBComponent>
{
public:
    VProperty<FBString> Caption;
    VProperty<bool> Enabled{true};
    VProperty<int> Width;
    VProperty<int> Height;
};

class FBLabel : public FBVisualComponent
{
};

class FBEdit : public FBVisualComponent
{
public:
    VProperty<FBString> Text;
    VEventProperty Changed;
};

enum class EButtonStyle
{
    Push = 0,
    Switch = 3, ///< A click toggles State.
};

class FBButton : public FBVisualComponent
{
public:
    VProperty<EButtonStyle> Style;
    VProperty<int> State;
    VEventProperty Clicked;
};

class FBList : public FBVisualComponent
{
public:
    void AddItem(const char* Text, int Reference) { Items.push_back({Text, Reference}); }

    /// Throws std::out_of_range when there is no such item.
    int ReferenceAt(int Index) const { return Items.at(Index).Reference; }

    /// The selected item.
    VProperty<int> ItemIndex;
    VEventProperty Changed;

private:
    friend VHost;

    struct VItem
    {
        FBString Text;
        int Reference;
    };

    std::vector<VItem> Items;
};

class FBTabPanel : public FBVisualComponent
{
public:
    VProperty<int> TabIndex;
    VEventProperty Changed;
};

/// Which measure of another region a coordinate or size starts from.
enum class EAttachType
{
    Left = 0,
    Right = 1,
    Top = 2,
    Bottom = 3,
    Height = 5,
    None = 7,
};

struct VAttachment
{
    int Offset;
    EAttachType Type;

    /// A region of the same layout; empty for the layout itself, null with EAttachType::None.
    const char* Relative;
    double Multiplier = 1.0;
};

struct VRegionGeometry
{
    VAttachment X;
    VAttachment Y;
    VAttachment Width;
    VAttachment Height;
};

enum class EBorderStyle
{
    None = 0,
    Plain = 1,
};

struct VBorder
{
    EBorderStyle Style = EBorderStyle::None;
    bool ShowsTitle = false;
    bool Sunken = false;
    int Thickness = 0;
    int Margin = 0;
    double LightAngle = 0.0;
    int Rounding = 0;
};

/// Named regions with a control in each. Nothing is drawn, so of the geometry only the references are checked.
class FBLayout : public VHostClass<EHostType::Layout, FBVisualComponent>
{
public:
    /// False when the name is taken or the geometry refers to a region that is not there.
    bool AddRegion(const char* RegionName, const char* Title, const VRegionGeometry& Geometry);

    /// False when there is no such region. The control stays its owner's.
    bool SetControl(const char* RegionName, FBVisualComponent& Control);
    bool SetBorder(const char* RegionName, const VBorder& Border);

private:
    friend VHost;

    struct VRegion
    {
        FBString Title;
        FBVisualComponent* Control = nullptr;
        VBorder Border;
    };

    VRegion* FindRegion(const char* RegionName);

    std::map<FBString, VRegion> Regions;
};

/// The settings panel of a device. It starts with the region "StandardParams", which the host fills.
class FBDeviceLayout : public VHostClass<EHostType::DeviceLayout, FBLayout>
{
public:
    explicit FBDeviceLayout(FBDevice* Device);

    FBDevice* const EditedDevice;
};

} // namespace ORSDK2014
