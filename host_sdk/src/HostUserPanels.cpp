#include "HostUser.h"

#include "HostState.h"

#include <algorithm>

namespace ORSDK2014
{
namespace
{

void RequireEnabled(const FBVisualComponent& Control)
{
    if (!Control.Enabled)
        throw std::logic_error("The control is disabled");
}

} // namespace

FBLayout& VHost::OpenPanel(FBDevice& Device)
{
    FBComponent& Panel = Create("UI_Associated_ClassName", Device.StorableClassName, "", Device.GetHIObject());
    return *Panels.emplace_back(&dynamic_cast<FBLayout&>(Panel));
}

void VHost::ClosePanel(FBLayout& Panel)
{
    std::erase(Panels, &Panel);
    Panel.FBDelete();
}

void VHost::Idle()
{
    State->InterfaceIdle.Fire(nullptr);
}

void VHost::WatchProgress(std::function<void(const std::string&, const std::string&)> Watcher)
{
    State->ProgressWatcher = std::move(Watcher);
}

FBVisualComponent& VHost::ControlInRegion(const FBLayout& Layout, const std::string& Region)
{
    std::vector<const FBLayout*> Pending = {&Layout};
    while (!Pending.empty())
    {
        const FBLayout* Next = Pending.back();
        Pending.pop_back();
        for (const auto& [Name, Entry] : Next->Regions)
        {
            if (Name == Region && Entry.Control)
                return *Entry.Control;
            if (const auto* Nested = dynamic_cast<const FBLayout*>(Entry.Control))
                Pending.push_back(Nested);
        }
    }
    throw std::out_of_range("No control in a region named " + Region);
}

void VHost::Click(FBButton& Button)
{
    RequireEnabled(Button);
    if (Button.Style.Get() == EButtonStyle::Switch)
        Button.State = Button.State == 0 ? 1 : 0;
    Button.Clicked.Fire(&Button);
}

void VHost::Type(FBEdit& Edit, const std::string& Text)
{
    RequireEnabled(Edit);
    Edit.Text = Text;
    Edit.Changed.Fire(&Edit);
}

void VHost::Choose(FBList& List, const std::string& ItemText)
{
    RequireEnabled(List);
    const auto Found =
        std::find_if(List.Items.begin(), List.Items.end(), [&](const auto& Item) { return Item.Text == ItemText; });
    if (Found == List.Items.end())
        throw std::out_of_range("The list does not offer " + ItemText);
    List.ItemIndex = static_cast<int>(Found - List.Items.begin());
    List.Changed.Fire(&List);
}

} // namespace ORSDK2014
