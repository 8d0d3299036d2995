/*
 * Sets up and drives the surroundings of a plug-in test: a private folder, a test server, and a
 * host that works in that folder. The constructor starts the server before it writes the
 * configuration, because the port is known only then. Afterwards either side can be replaced while
 * the other keeps running.
 */
#include "device_plugin/Studio.h"

#include <cstdlib>
#include <system_error>

using namespace ORSDK2014;

namespace ZarnikTest
{
namespace
{

std::filesystem::path MakeFolder()
{
    // mkdtemp overwrites the six X's in place, so the string must be writable, and it holds the
    // real name only after the call.
    std::string Path = std::filesystem::temp_directory_path() / "zarnik-studio-XXXXXX";
    if (!mkdtemp(Path.data()))
        throw std::system_error(errno, std::generic_category(), Path);
    return Path;
}

FBConfigFile OpenConfiguration()
{
    return {"@ZarnikOpticalDevice.txt", false, false};
}

} // namespace

VStudio::VStudio(VScene Scene, VHost::EClock Clock)
    : Folder(MakeFolder()), Clock(Clock), Server(std::move(Scene)), Host(std::in_place, Folder, Clock)
{
    VHost::LoadPlugin(ZARNIK_PLUGIN_FILE);
    Configure({{"HostAddress", "127.0.0.1"},
               {"HostPort", std::to_string(Server->Port())},
               {"StreamBones", "1"},
               {"StreamMarkers", "1"},
               {"StreamUnlabeledMarkers", "1"}});
}

VStudio::~VStudio()
{
    std::error_code Ignored;
    std::filesystem::remove_all(Folder, Ignored);
}

void VStudio::Configure(const VSettings& Settings) const
{
    for (const auto& [Key, Value] : Settings)
        OpenConfiguration().Set("Halvora", Key.c_str(), Value.c_str());
}

std::string VStudio::Setting(const std::string& Key) const
{
    // The fallback tells a missing key from one with an empty value.
    return OpenConfiguration().Get("Halvora", Key.c_str(), "(absent)");
}

FBModel& VStudio::Bind(const std::string& RootName) const
{
    FBModel* Root = FBFindModelByLabelName(RootName.c_str());
    if (!Root)
        Root = new FBModelRoot(RootName);
    Device->SetBindingRoot(Root);
    return *Root;
}

bool VStudio::Sample()
{
    const long Before = VHost::SamplesReceived(*Device);
    Host->AdvanceClock(FBTime::FromMilliseconds(12));
    // The device looks at the clock in one notification and samples in the next.
    Host->ExchangeSamples();
    Host->ExchangeSamples();
    return VHost::SamplesReceived(*Device) > Before;
}

void VStudio::RestartHost()
{
    // The device belongs to the old host, which emplace destroys before it builds the new one.
    Device = nullptr;
    Host.emplace(Folder, Clock);
}

void VStudio::RestartServer(VScene Scene)
{
    // The port is read while the old server still exists. Keeping it lets a device reconnect
    // without new settings.
    const std::uint16_t Port = Server->Port();
    Server.emplace(std::move(Scene), VServerOptions{.Port = Port});
}

} // namespace ZarnikTest
