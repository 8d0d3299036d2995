#include "fbsdk/Component.h"

#include "HostState.h"

namespace ORSDK2014
{

int FBPlug::mGlobalTypeInfo = static_cast<int>(EHostType::Count);

void* FBComponent::operator new(std::size_t Size)
{
    return ::operator new(Size);
}

void FBComponent::operator delete(void* Storage)
{
    ::operator delete(Storage);
}

FBComponent::FBComponent(FBString Name) : Name(std::move(Name)) {}

FBComponent::~FBComponent()
{
    LeaveAllLists(*this);
}

const char* FBComponent::ClassName() const
{
    static constexpr std::array<const char*, static_cast<std::size_t>(EHostType::Count)> Names = {
        "FBComponent", "FBBox",       "FBDevice",    "FBVisualComponent", "FBLayout",       "FBDeviceLayout",
        "FBModel",     "FBModelRoot", "FBModelNull", "FBModelMarker",     "FBModelSkeleton"};
    return Names.at(GetTypeId());
}

void FBComponent::FBDelete()
{
    FBDestroy();
    // While the object is still whole: until then an evaluation can reach it through a list.
    LeaveAllLists(*this);
    delete this;
}

void FBComponent::LeaveAllLists(FBComponent& Component)
{
    const auto Lock = LockGraph();
    while (!Component.Holders.empty())
        Component.Holders.back()->Remove(&Component);
}

} // namespace ORSDK2014
