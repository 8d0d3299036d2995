#include "fbsdk/Device.h"

#include "HostState.h"

namespace ORSDK2014
{

FBDevice::FBDevice(FBString Name) : VHostClass(std::move(Name))
{
    const auto Lock = LockGraph();
    VHostState::Current().Devices.push_back(this);
}

FBDevice::~FBDevice()
{
    const auto Lock = LockGraph();
    std::erase(VHostState::Current().Devices, this);
}

void FBDevice::RecordingInitAnimation(FBAnimationNode* Node)
{
    Node->BeginRecording();
}

void FBDevice::RecordingDoneAnimation(FBAnimationNode* Node)
{
    Node->EndRecording();
}

void FBDevice::SetBindingRoot(FBModel* Model)
{
    const int Index = ModelTemplates.GetCount() - 1;
    if (Index < 0)
        return;

    FBModelTemplate* Template = ModelTemplates[Index];
    Template->SetModel(Model);
    if (Model)
        ModelTemplateBindNotify(Model, Index, Template);
    else
        ModelTemplateUnBindNotify(Index, Template);
}

FBModel* FBDevice::GetBindingRoot() const
{
    const auto Lock = LockGraph();
    const int Count = ModelTemplates.GetCount();
    return Count > 0 ? ModelTemplates[Count - 1]->GetModel() : nullptr;
}

FBArrayTemplate<FBModel*>* FBDevice::ModelBindingRootsList() const
{
    auto Roots = std::make_unique<FBArrayTemplate<FBModel*>>();
    const auto Lock = LockGraph();
    for (int Index = 0; Index < ModelTemplates.GetCount(); ++Index)
        if (FBModel* Model = ModelTemplates[Index]->GetModel())
            Roots->push_back(Model);
    return Roots.release();
}

} // namespace ORSDK2014
