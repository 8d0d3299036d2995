#include "fbsdk/Controls.h"

namespace ORSDK2014
{

bool FBLayout::AddRegion(const char* RegionName, const char* Title, const VRegionGeometry& Geometry)
{
    for (const VAttachment& Attachment : {Geometry.X, Geometry.Y, Geometry.Width, Geometry.Height})
        if (Attachment.Relative && *Attachment.Relative && !FindRegion(Attachment.Relative))
            return false;
    return Regions.emplace(RegionName, VRegion{Title, nullptr, {}}).second;
}

bool FBLayout::SetControl(const char* RegionName, FBVisualComponent& Control)
{
    VRegion* Region = FindRegion(RegionName);
    if (Region)
        Region->Control = &Control;
    return Region != nullptr;
}

bool FBLayout::SetBorder(const char* RegionName, const VBorder& Border)
{
    VRegion* Region = FindRegion(RegionName);
    if (Region)
        Region->Border = Border;
    return Region != nullptr;
}

FBLayout::VRegion* FBLayout::FindRegion(const char* RegionName)
{
    const auto Found = Regions.find(RegionName);
    return Found == Regions.end() ? nullptr : &Found->second;
}

FBDeviceLayout::FBDeviceLayout(FBDevice* Device) : EditedDevice(Device)
{
    using enum EAttachType;
    AddRegion("StandardParams", "", {{0, Left, ""}, {0, Top, ""}, {0, None, nullptr}, {0, Bottom, ""}});
}

} // namespace ORSDK2014
