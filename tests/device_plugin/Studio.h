#pragma once

#include "support/TestServer.h"

#include <HostUser.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace ZarnikTest
{

/// A test server, and a host that has loaded the built plug-in. The configuration file, in a folder of the studio's
/// own, names that server and has all three streams on.
class VStudio
{
public:
    using VSettings = std::map<std::string, std::string>;

    explicit VStudio(VScene Scene, ORSDK2014::VHost::EClock Clock = ORSDK2014::VHost::EClock::Manual);
    ~VStudio();

    void Configure(const VSettings& Settings) const;
    std::string Setting(const std::string& Key) const;

    void AddDevice() { Device = &Host->AddDevice("Zarnik Stream Device"); }
    bool Start() const { return Device->DeviceOperation(ORSDK2014::FBDevice::OperationStart); }
    bool Stop() const { return Device->DeviceOperation(ORSDK2014::FBDevice::OperationStop); }
    bool Reset() const { return Device->DeviceOperation(ORSDK2014::FBDevice::OperationReset); }
    bool Done() const { return Device->DeviceOperation(ORSDK2014::FBDevice::OperationDone); }

    /// Binds the model of that name, which is created if the scene lacks it.
    ORSDK2014::FBModel& Bind(const std::string& RootName = "Root") const;

    /// Lets 12 ms pass, the least that the device wants between samples. True when it took one.
    bool Sample();

    /// Shuts the host down and starts an empty one with the same configuration file.
    void RestartHost();

    /// A new server on the port of the one that has died.
    void RestartServer(VScene Scene);

    const std::filesystem::path Folder;
    const ORSDK2014::VHost::EClock Clock;
    std::optional<VTestServer> Server;
    std::optional<ORSDK2014::VHost> Host;
    ORSDK2014::FBDevice* Device = nullptr;
};

} // namespace ZarnikTest
