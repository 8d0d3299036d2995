#include "fbsdk/Registry.h"

#include "HostUser.h"

#include <algorithm>
#include <dlfcn.h>
#include <optional>

namespace ORSDK2014
{
namespace
{

std::mutex RegistryMutex;
std::vector<VRegistration> Registry;

/// The caller holds RegistryMutex.
std::optional<VRegistration> FindRegistration(const std::string& Path, const std::string& Name)
{
    const auto Found = std::find_if(Registry.begin(), Registry.end(),
                                    [&](const auto& Entry) { return Entry.Path == Path && Entry.Name == Name; });
    return Found == Registry.end() ? std::nullopt : std::optional(*Found);
}

} // namespace

bool FBObject_Register(const char* Path, const char* Name, const char* Description, ObjectFactory Factory, bool,
                       const char* IconFile)
{
    const std::scoped_lock Lock(RegistryMutex);
    if (FindRegistration(Path, Name))
        return false;
    Registry.push_back({Path, Name, Description, Factory, IconFile});
    return true;
}

void VHost::LoadPlugin(const std::filesystem::path& Library)
{
    if (!dlopen(Library.c_str(), RTLD_NOW | RTLD_LOCAL))
        throw std::runtime_error(dlerror());
}

std::vector<VRegistration> VHost::Registrations()
{
    const std::scoped_lock Lock(RegistryMutex);
    return Registry;
}

FBComponent& VHost::Create(const std::string& Path, const std::string& RegisteredName, const std::string& Name,
                           void* Data)
{
    std::unique_lock Lock(RegistryMutex);
    const std::optional<VRegistration> Entry = FindRegistration(Path, RegisteredName);
    Lock.unlock();

    FBComponent* Object = Entry ? FBGetFBObject(Entry->Factory(nullptr, Name.c_str(), Data), false) : nullptr;
    if (!Object || !Object->FactoryAllocated)
        throw std::runtime_error("No factory handed over an object for " + Path + "/" + RegisteredName);
    return *Object;
}

} // namespace ORSDK2014
