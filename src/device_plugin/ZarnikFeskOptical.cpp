// Makes the plug-in known to the host. The host calls no function by name: static construction does all of it.

#include "ZarnikFeskOpticalDevice.h"
#include "ZarnikFeskOpticalUI.h"

#include <fbsdk/Registry.h>

using namespace ORSDK2014;

namespace
{

FBLibrary ZarnikFeskOpticalGlobalFBLibrary;

[[maybe_unused]] bool LIBRARY_INIT()
{
    return ZarnikFeskOpticalGlobalFBLibrary.LibInit();
}

bool Register(const char* Path, const char* Name, const char* Description, ObjectFactory Factory)
{
    return FBObject_Register(Path, Name, Description, Factory, true, "ZarnikOpticalDevice.tif");
}

void FBModuleZarnikSimpleDeviceOptical()
{
    constexpr const char* Description = "Zarnik Mocap Device";
    constexpr ObjectFactory Factory = RegisterDeviceFZARNIK_DEVICE_OPTICAL__CLASSCreate;
    [[maybe_unused]] static const bool ForUsers =
        Register("Boxes/Devices", "Zarnik Stream Device", Description, Factory);
    [[maybe_unused]] static const bool ForScenes =
        Register("FbxStorable/Device", ZarnikSimpleDeviceOptical::StorableName, Description, Factory);
}

void FBModuleZarnikDeviceOpticalLayout()
{
    [[maybe_unused]] static const bool ForDevices =
        Register("UI_Associated_ClassName", ZarnikSimpleDeviceOptical::StorableName,
                 "ZarnikDeviceOptical Device Layout", RegisterDeviceLayoutFZARNIK_DEVICE_OPTICAL__LAYOUT);
}

/// The host offers no way to take a registration back, so unloading has nothing to do.
void EntryPointZarnikFeskOptical(kFBDllOperation Operation)
{
    if (Operation != LibraryLoad)
        return;
    FBModuleZarnikSimpleDeviceOptical();
    FBModuleZarnikDeviceOpticalLayout();
}

void KdsoInitZarnikFeskOptical()
{
    EntryPointZarnikFeskOptical(LibraryLoad);
}

void KdsoDoneZarnikFeskOptical()
{
    EntryPointZarnikFeskOptical(LibraryUnload);
}

struct VLoadedLibrary
{
    VLoadedLibrary() { KdsoInitZarnikFeskOptical(); }
    ~VLoadedLibrary() { KdsoDoneZarnikFeskOptical(); }
};

const VLoadedLibrary LoadedLibrary;

} // namespace
