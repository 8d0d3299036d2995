// The device: deleting models from the user's scene.

#include "Hierarchy.h"
#include "Names.h"
#include "ZarnikFeskOpticalDevice.h"

#include <algorithm>
#include <set>

using namespace ORSDK2014;

namespace
{

void DeleteChildModels(FBModel& Model)
{
    // Backwards, so that no model goes before those below it. The first is the model itself.
    const std::vector<FBModel*> Models = Subtree(Model);
    std::for_each(Models.rbegin(), Models.rend() - 1, [](FBModel* Child) { Child->FBDelete(); });
    Model.Children.RemoveAll();
}

/// Deletes those of the model and of all below it that lie in the namespace. The others are the user's.
void DeleteModelsIn(const std::string& Namespace, FBModel& Top)
{
    const std::vector<FBModel*> Models = Subtree(Top);
    std::for_each(Models.rbegin(), Models.rend(), [&](FBModel* Model) {
        if (IsInNamespace(Model->GetLongName(), Namespace))
            Model->FBDelete();
    });
}

void DisconnectModelFromTemplate(FBModelTemplate& Top)
{
    for (FBModelTemplate* Template : Subtree(Top))
        Template->SetModel(nullptr);
}

} // namespace

void ZarnikSimpleDeviceOptical::RemoveUnusedCharacters()
{
    FBModel* RootModel = DataReader && ModelBound && RootTemplate ? RootTemplate->GetModel() : nullptr;
    if (!RootModel)
        return;

    auto Lock = LockData();
    const std::set<std::string> Streamed(DataReader->SubjectNames.begin(), DataReader->SubjectNames.end());
    Lock.unlock();

    // Everything is decided before anything is deleted, because deleting a namespace frees models all over the scene.
    std::map<std::string, std::vector<FBModel*>> Unused;
    for (FBModel* Child : ChildrenOf(*RootModel))
    {
        const auto Subject = FindSubjectByName(SubjectTemplates, Child->GetLongName());
        if (IsUnlabeled(Child->GetLongName()) || Subject == SubjectTemplates.end() || Streamed.contains(Subject->first))
            continue;
        // A model that merely bears the subject's name, "Eve" rather than "Eve:RootNode", is the user's.
        if (!IsInNamespace(Child->GetLongName(), Subject->first))
            continue;
        // One subject's numbered model can bear the name of another.
        const auto Holder = FindEntryBoundTo(SubjectTemplates, Child);
        if (Holder == SubjectTemplates.end() || Holder == Subject)
            Unused[Subject->first].push_back(Child);
    }

    for (const auto& [Subject, Models] : Unused)
    {
        DisconnectModelFromTemplate(*SubjectTemplates.at(Subject));
        for (FBModel* Model : Models)
            DeleteModelsIn(Subject, *Model);
        DeleteSubjectTemplate(Subject);
    }

    for (const auto& Entry : Unused)
        if (!HasBoundModelIn(Entry.first))
            DeleteNamespace(Entry.first);
}

bool ZarnikSimpleDeviceOptical::HasBoundModelIn(const std::string& Namespace)
{
    const auto HoldsOne = [&](const FBModelTemplate* Template) {
        const FBModel* Model = Template->GetModel();
        return Model && IsInNamespace(Model->GetLongName(), Namespace);
    };
    for (const TemplateMap* Templates : TemplateMaps())
        for (const auto& Entry : *Templates)
            if (HoldsOne(Entry.second))
                return true;
    return HoldsOne(RootTemplate);
}

void ZarnikSimpleDeviceOptical::DeleteZarnikOpticalModels()
{
    if (!RootTemplate)
        return;

    std::vector<std::string> Namespaces;
    while (CleanupModels.GetCount() > 0)
    {
        FBModel* Model = CleanupModels[0];
        CleanupModels.RemoveAt(0);
        if (!IsBindingRoot(Model))
            continue;
        Namespaces.push_back(SubjectNameFromLongName(Model->GetLongName()));
        DeleteChildModels(*Model);
        Model->FBDelete();
    }
    for (const std::string& Namespace : Namespaces)
        DeleteNamespace(Namespace);
}

bool ZarnikSimpleDeviceOptical::IsBindingRoot(const FBModel* Model) const
{
    FBArrayTemplate<FBModel*>* Roots = ModelBindingRootsList();
    const bool Found = std::find(Roots->begin(), Roots->end(), Model) != Roots->end();
    FBFree(Roots);
    return Found;
}

void ZarnikSimpleDeviceOptical::DeleteNamespace(const std::string& Namespace)
{
    FBScene& Scene = DeviceSystem.CurrentScene();
    if (Scene.NamespaceExist(Namespace.c_str()))
        Scene.NamespaceDelete(Namespace.c_str());
}
