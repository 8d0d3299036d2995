#include "fbsdk/Properties.h"

#include "HostState.h"

#include <algorithm>

namespace ORSDK2014
{

int FBPropertyBasicList::GetCount() const
{
    const auto Lock = LockGraph();
    return static_cast<int>(Items.size());
}

void FBPropertyBasicList::RemoveAt(int Index)
{
    const auto Lock = LockGraph();
    auto& Holders = Items.at(Index)->Holders;
    Holders.erase(std::find(Holders.begin(), Holders.end(), this));
    Items.erase(Items.begin() + Index);
}

void FBPropertyBasicList::RemoveAll()
{
    const auto Lock = LockGraph();
    for (FBComponent* Item : Items)
        std::erase(Item->Holders, this);
    Items.clear();
}

int FBPropertyBasicList::Append(FBComponent* Item)
{
    const auto Lock = LockGraph();
    if (Membership == EMembership::Exclusive)
    {
        const auto Previous = std::find_if(Item->Holders.begin(), Item->Holders.end(),
                                           [](const auto* List) { return List->Membership == EMembership::Exclusive; });
        if (Previous != Item->Holders.end())
            (*Previous)->Remove(Item);
    }
    Items.push_back(Item);
    Item->Holders.push_back(this);
    return static_cast<int>(Items.size()) - 1;
}

FBComponent* FBPropertyBasicList::At(int Index) const
{
    const auto Lock = LockGraph();
    return Items.at(Index);
}

void FBPropertyBasicList::Remove(const FBComponent* Item)
{
    // From the back, which is the order in which hierarchies are taken down.
    RemoveAt(static_cast<int>(Items.rend() - std::find(Items.rbegin(), Items.rend(), Item)) - 1);
}

int FBPropertyListComponentBase::Find(const FBComponent* Item) const
{
    const auto Lock = LockGraph();
    const auto Found = std::find(Items.begin(), Items.end(), Item);
    return Found == Items.end() ? -1 : static_cast<int>(Found - Items.begin());
}

void VEventProperty::Fire(FBComponent* Sender) const
{
    std::unique_lock Lock(Mutex);
    const std::vector<VListener> Snapshot = Listeners;
    Lock.unlock();

    FBEvent Event;
    for (const VListener& Listener : Snapshot)
        (Listener.Owner->*Listener.Function)(Sender, &Event);
}

} // namespace ORSDK2014
