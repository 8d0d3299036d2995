#include "fbsdk/Models.h"

#include "HostState.h"

#include <algorithm>

namespace ORSDK2014
{
namespace
{

FBString Qualify(const FBString& Prefix, const FBString& Name)
{
    return Prefix.empty() || Name.find(':') != FBString::npos ? Name : Prefix + ":" + Name;
}

FBModel* FirstModelIn(const FBString& Namespace)
{
    const auto Lock = LockGraph();
    const auto& Models = VHostState::Current().Models;
    const FBString Prefix = Namespace + ":";
    const auto Found = Models.lower_bound(Prefix);
    return Found != Models.end() && Found->first.starts_with(Prefix) ? Found->second : nullptr;
}

} // namespace

FBModel::FBModel(FBString LongName) : VHostClass(std::move(LongName))
{
    const auto Lock = LockGraph();
    VHostState::Current().Models.emplace(Name, this);
}

void FBModel::FBDestroy()
{
    VHostState& Host = VHostState::Current();
    auto Lock = LockGraph();
    const auto [First, Last] = Host.Models.equal_range(Name);
    Host.Models.erase(std::find_if(First, Last, [this](const auto& Entry) { return Entry.second == this; }));
    const std::vector<FBDevice*> Devices = Host.Devices;
    Lock.unlock();

    for (FBDevice* Device : Devices)
        if (Device->GetBindingRoot() == this)
            Device->SetBindingRoot(nullptr);
}

FBModel* FBFindModelByLabelName(const char* LongName)
{
    const auto Lock = LockGraph();
    const auto [First, Last] = VHostState::Current().Models.equal_range(LongName);
    return First == Last ? nullptr : First->second;
}

FBModelTemplate::FBModelTemplate(const char* Prefix, const char* Name, ETemplateStyle Style)
    : FBComponent(Name), Style(Style), LongName(Qualify(Prefix, Name))
{
    const auto Lock = LockGraph();
    VHostState::Current().Templates.insert(this);
}

void FBModelTemplate::FBDestroy()
{
    const auto Lock = LockGraph();
    VHostState::Current().Templates.erase(this);
}

FBModel* FBModelTemplate::GetModel() const
{
    const auto Lock = LockGraph();
    return BoundModel.GetCount() > 0 ? BoundModel[0] : nullptr;
}

void FBModelTemplate::SetModel(FBModel* Model)
{
    const auto Lock = LockGraph();
    BoundModel.RemoveAll();
    if (Model)
        BoundModel.Add(Model);
}

bool FBScene::NamespaceExist(const char* Namespace) const
{
    return FirstModelIn(Namespace) != nullptr;
}

void FBScene::NamespaceDelete(const char* Namespace)
{
    while (FBModel* Model = FirstModelIn(Namespace))
        Model->FBDelete();
}

} // namespace ORSDK2014
