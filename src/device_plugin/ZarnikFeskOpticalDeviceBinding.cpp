// The device: finding or creating a scene model for every template.

#include "Hierarchy.h"
#include "Names.h"
#include "ZarnikFeskOpticalDevice.h"

using namespace ORSDK2014;

namespace
{

using ModelsByName = std::unordered_map<std::string, FBModel*>;

/// A subject whose name is taken in the scene is numbered up to here; the last number is used even if taken.
constexpr int LastSubjectNumber = 100;

// Accepts null so that the result of a template lookup can be passed straight in.
FBModel* ModelOf(const FBModelTemplate* Template)
{
    return Template ? Template->GetModel() : nullptr;
}

template <class TModel>
TModel* CreateModel(const std::string& LongName)
{
    auto* Model = new TModel(LongName);
    Model->Shown = true;
    return Model;
}

void StyleMarker(FBModelMarker& Marker)
{
    Marker.Colour = {0.3, 0.9, 1.0};
    Marker.Shape = 1;
}

/// Of models that share a name, the first stays.
template <class TFilter>
ModelsByName IndexByName(const std::vector<FBModel*>& Models, TFilter Accepts)
{
    ModelsByName Index;
    for (FBModel* Model : Models)
        if (Accepts(Model))
            Index.emplace(Model->GetLongName(), Model);
    return Index;
}

/// A marker or bone goes into the namespace of its subject's model, which may be a numbered one.
std::string NameBelow(const FBModel& SubjectModel, const FBModelTemplate& Template)
{
    // For the subject model "Bob 2:RootNode" and the template "Bob:Hip" this gives "Bob 2:Hip".
    return SubjectNameFromLongName(SubjectModel.GetLongName()) + ":" + ObjectNameFromLongName(Template.LongName);
}

/// Whether this is the subject's model under a number, such as "Bob 2:RootNode" and unlike "Bob Smith:RootNode".
bool IsNumberedModelName(const std::string& LongName, const std::string& Subject)
{
    if (!LongName.starts_with(Subject + " "))
        return false;
    // With the subject "Bob", "Bob 2:RootNode" has its first digit at 4 and End at 5, so "Bob 2"
    // is rebuilt into a full model name and compared. In "Bob Smith:RootNode" End is 4 as well,
    // meaning no digits, and the name is refused.
    const std::size_t FirstDigit = Subject.size() + 1;
    const std::size_t End = LongName.find_first_not_of("0123456789", FirstDigit);
    return End != FirstDigit && LongName == SubjectModelName(LongName.substr(0, End));
}

/// The child of the root model that stands for the subject: under its own name, else under a number.
FBModel* FindSubjectModel(const FBModel& RootModel, const std::string& Subject, const TemplateMap& SubjectTemplates)
{
    // A model is the subject's to which it is bound. An unbound one is the subject's whose name it bears, if any:
    // "Bob 2" can be a subject in its own right.
    const auto IsAnothers = [&](const FBModel* Model) {
        // A binding outweighs the name. Without a colon, rfind gives npos and the whole name
        // counts as the owner.
        const auto Holder = FindEntryBoundTo(SubjectTemplates, Model);
        const std::string& LongName = Model->GetLongName();
        const std::string Owner =
            Holder != SubjectTemplates.end() ? Holder->first : LongName.substr(0, LongName.rfind(':'));
        return Owner != Subject && SubjectTemplates.contains(Owner);
    };

    const std::string OwnName = SubjectModelName(Subject);
    FBModel* Numbered = nullptr;
    for (FBModel* Child : ChildrenOf(RootModel))
    {
        if (Child->GetLongName() == OwnName && !IsAnothers(Child))
            return Child;
        // Only the first numbered match is remembered, and the search goes on, because a later
        // child with the subject's own name takes precedence.
        if (!Numbered && IsNumberedModelName(Child->GetLongName(), Subject) && !IsAnothers(Child))
            Numbered = Child;
    }
    return Numbered;
}

// If "Bob:RootNode" exists, the first pass rejects "Bob" and the second tries "Bob 1". The last
// pass tests "Bob 99" and, if that is taken, leaves "Bob 100" untested. The lookup is by name and
// not limited to the root's children, and names of other subjects are passed over even while they
// have no model.
std::string FreeSubjectModelName(const std::string& Subject, const TemplateMap& SubjectTemplates)
{
    std::string Namespace = Subject;
    for (int Number = 1; Number <= LastSubjectNumber; ++Number)
    {
        const bool IsAnotherSubject = Namespace != Subject && SubjectTemplates.contains(Namespace);
        if (!IsAnotherSubject && !FBFindModelByLabelName(SubjectModelName(Namespace).c_str()))
            break;
        Namespace = Subject + " " + std::to_string(Number);
    }
    return SubjectModelName(Namespace);
}

} // namespace

// Calls made while the device is being constructed, discarded or loaded, or for a template without
// a model, are accepted and ignored. Otherwise the root template is recorded first, since
// UpdateModelBindings does nothing without it, and the templates are created before models are
// sought for them.
bool ZarnikSimpleDeviceOptical::ModelTemplateBindNotify(FBModel*, int Index, FBModelTemplate* Template)
{
    if (GetObjectStatus(EObjectStatus::Constructing) || GetObjectStatus(EObjectStatus::Discarding) ||
        GetObjectStatus(EObjectStatus::Loading) || !ModelOf(Template))
        return true;

    RootTemplate = Template;
    RootTemplateIndex = Index;
    CreateOpticalModelTemplates();
    UpdateModelBindings(true);

    // Markers that were in the scene before are styled like the new ones.
    for (const FBModel* Subject : ChildrenOf(*Template->GetModel()))
        for (FBModel* Child : ChildrenOf(*Subject))
            if (Child->Is(FBModelMarker::TypeInfo))
                StyleMarker(static_cast<FBModelMarker&>(*Child));

    // Has to follow the binding, which creates models as shown whatever the switches say.
    ShowBones(StreamBones);
    ShowMarkers(StreamMarkers);
    ShowUnlabeledMarkers(StreamUnlabeledMarkers);

    StatusText = "Model bound, good to go.";
    ModelBound = true;
    // Only the first binding does this. Later ones leave Online as it is, so binding again after
    // Stop does not restart sampling.
    if (std::exchange(FirstBindingPending, false))
        Online = true;
    return true;
}

void ZarnikSimpleDeviceOptical::UpdateModelBindings(bool Bind)
{
    if (!RootTemplate)
        return;

    if (!Bind)
    {
        // Unbinding only clears the templates' pointers; the models stay in the scene, and
        // RootTemplate itself is kept.
        RootTemplate->SetModel(nullptr);
        for (const TemplateMap* Templates : TemplateMaps())
            for (const auto& Entry : *Templates)
                Entry.second->SetModel(nullptr);
        return;
    }

    const VTemplateIndex Index(RootTemplate, SubjectTemplates);
    // The order matters. Markers and bones are looked up below the subject models, bones must
    // avoid the models that markers have just taken, and linking needs every bone to have its
    // model.
    BindSubjectModels(BindRootModel());
    BindMarkerModels(Index);
    BindBoneModels(Index);
    LinkBoneModels(Index);
}

// Keeps a model that is already bound. Otherwise it tries the name stored in the scene, then
// ":RootNode", and creates a root only when both fail. Only a created root is put on the cleanup
// list here.
FBModel& ZarnikSimpleDeviceOptical::BindRootModel()
{
    FBModel* Model = RootTemplate->GetModel();
    if (Model)
        return *Model;

    if (RestoredFromScene && !BoundModelName.empty())
        Model = FBFindModelByLabelName(BoundModelName.c_str());
    if (!Model)
        Model = FBFindModelByLabelName(":RootNode");
    if (!Model)
    {
        Model = new FBModelRoot("Zarnik");
        AddModelToCleanupList(Model);
    }
    Model->Shown = true;
    RootTemplate->SetModel(Model);
    return *Model;
}

void ZarnikSimpleDeviceOptical::BindSubjectModels(FBModel& RootModel)
{
    for (const auto& [Subject, Template] : SubjectTemplates)
    {
        // A match replaces even an existing binding, so a subject bound to "Bob 2:RootNode" moves
        // to "Bob:RootNode" once that is under the root and not another subject's. With no match,
        // a model already bound is kept.
        if (FBModel* Found = FindSubjectModel(RootModel, Subject, SubjectTemplates))
        {
            Template->SetModel(Found);
        }
        else if (!Template->GetModel())
        {
            FBModel* Model = CreateModel<FBModelNull>(FreeSubjectModelName(Subject, SubjectTemplates));
            RootModel.Children.Add(Model);
            // The list takes the root, not the new subject model.
            AddModelToCleanupList(&RootModel);
            Template->SetModel(Model);
        }
    }
}

void ZarnikSimpleDeviceOptical::BindMarkerModels(const VTemplateIndex& Index)
{
    // Each parent's markers are indexed once, on first use, instead of being searched again for
    // each template.
    std::unordered_map<const FBModel*, ModelsByName> MarkersUnder;
    for (const auto& [Key, Template] : MarkerTemplates)
    {
        FBModel* Parent = ModelOf(Index.FindParentTemplate(Template));
        if (Parent && !MarkersUnder.contains(Parent))
            MarkersUnder[Parent] = IndexByName(ChildrenOf(*Parent),
                                               [](const FBModel* Model) { return Model->Is(FBModelMarker::TypeInfo); });

        const std::string LongName = Parent ? NameBelow(*Parent, *Template) : Key;
        // Indexing the inner map with an unknown name adds a null entry, which the creation below
        // fills in. A later template with the same long name then finds the new marker. Without a
        // parent, the key itself is the name, and a new marker is not attached to anything.
        FBModel* Model = Parent ? MarkersUnder[Parent][LongName] : FBFindModelByLabelName(Key.c_str());
        if (!Model)
        {
            auto* Marker = CreateModel<FBModelMarker>(LongName);
            StyleMarker(*Marker);
            Model = Marker;
            if (Parent)
                Parent->Children.Add(MarkersUnder[Parent][LongName] = Marker);
        }
        Template->SetModel(Model);
    }
}

void ZarnikSimpleDeviceOptical::BindBoneModels(const VTemplateIndex& Index)
{
    // A model of any class can be a bone, but not one that a marker drives: a segment and a marker may share a name.
    std::unordered_set<const FBModel*> MarkerModels;
    for (const auto& Entry : MarkerTemplates)
        MarkerModels.insert(Entry.second->GetModel());

    std::unordered_map<const FBModel*, ModelsByName> ModelsBelow;
    for (const auto& [Key, Template] : BoneTemplates)
    {
        // The search starts from the subject's model, or from the parent's when there is no
        // subject. It covers the whole subtree, since bones can lie under other bones at any
        // depth.
        FBModel* Anchor = ModelOf(Index.FindSubjectTemplate(Template));
        if (!Anchor)
            Anchor = ModelOf(Index.FindParentTemplate(Template));
        if (Anchor && !ModelsBelow.contains(Anchor))
            ModelsBelow[Anchor] = IndexByName(Subtree(*Anchor), [&](const FBModel* Model) {
                return Model != Anchor && !MarkerModels.contains(Model);
            });

        const std::string LongName = Anchor ? NameBelow(*Anchor, *Template) : Key;
        FBModel* Model = Anchor ? ModelsBelow[Anchor][LongName] : FBFindModelByLabelName(Key.c_str());
        // A new skeleton model has no parent yet; LinkBoneModels attaches it afterwards.
        Template->SetModel(Model ? Model : CreateModel<FBModelSkeleton>(LongName));
    }
}

// Collects the links first and passes them to Relink together. Bones whose parent template is
// missing or has no model are left where they are. The third member of a link is null when the
// bone has no subject, and Models can hold the same model several times, as bones share parents.
void ZarnikSimpleDeviceOptical::LinkBoneModels(const VTemplateIndex& Index)
{
    std::vector<VLink<FBModel>> Links;
    std::vector<FBModel*> Models;
    for (const auto& Entry : BoneTemplates)
    {
        const FBModelTemplate* Template = Entry.second;
        FBModel* Parent = ModelOf(Index.FindParentTemplate(Template));
        if (!Parent)
            continue;
        Links.push_back({Template->GetModel(), Parent, ModelOf(Index.FindSubjectTemplate(Template))});
        Models.insert(Models.end(), {Template->GetModel(), Parent});
    }
    Relink(Links, std::move(Models));
}

void ZarnikSimpleDeviceOptical::AddModelToCleanupList(FBModel* Model)
{
    // The same root arrives once for every subject model created under it, so it is added only if
    // not yet listed.
    if (CleanupModels.Find(Model) < 0)
        CleanupModels.Add(Model);
}

void ZarnikSimpleDeviceOptical::ShowBones(bool Show)
{
    for (const auto& Entry : BoneTemplates)
        if (FBModel* Model = Entry.second->GetModel())
            Model->Shown = Show;
}

void ZarnikSimpleDeviceOptical::ShowMarkerModels(bool Unlabeled, bool Show)
{
    const VTemplateIndex Index(RootTemplate, SubjectTemplates);
    for (const auto& Entry : MarkerTemplates)
    {
        FBModel* Model = Entry.second->GetModel();
        // Markers without a parent template keep their visibility. Whether a marker is unlabeled
        // is judged by the name of its model, not by the template's key.
        if (Model && Index.FindParentTemplate(Entry.second) && IsUnlabeled(Model->GetLongName()) == Unlabeled)
            Model->Shown = Show;
    }
}
