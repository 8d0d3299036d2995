// The device: the tree of model templates, and the output nodes bound to it.

#include "Hierarchy.h"
#include "ZarnikFeskOpticalDevice.h"

using namespace ORSDK2014;

namespace
{

// Builds a tree of templates from the reader's data, with the root on top, subjects below it, and
// markers and bones below their subjects. Templates and their output nodes are also kept in maps
// under the same keys, which is how a repeated build finds what exists and adds only the rest. A
// node is shared between its template's bindings and a node map, so both must let go of it when it
// is removed. Teardown therefore cuts links and bindings first, then drops the nodes, and deletes
// the templates last.
constexpr const char* TranslationType = "Lcl Translation";
constexpr const char* RotationType = "Lcl Rotation";

void RemoveChildRelationships(const TemplateMap& Templates)
{
    for (const auto& Entry : Templates)
        Entry.second->Children.RemoveAll();
}

void RemoveAllBindings(const TemplateMap& Templates)
{
    for (const auto& Entry : Templates)
        Entry.second->Bindings.RemoveAll();
}

void DeleteTemplates(TemplateMap& Templates)
{
    for (const auto& Entry : Templates)
        Entry.second->FBDelete();
    Templates.clear();
}

void ClearTemplateChildren(FBModelTemplate& Top)
{
    // Subtree is called once, before the first list is emptied, so cutting the links does not cut
    // the walk short.
    for (FBModelTemplate* Template : Subtree(Top))
        Template->Children.RemoveAll();
}

void ClearTemplateBindings(FBModelTemplate& Top)
{
    for (FBModelTemplate* Template : Subtree(Top))
        Template->Bindings.RemoveAll();
}

/// The place in the tree decides whose a template is, because a key cannot: "A:B:Hips" may be subject A's or subject
/// A:B's. Only for a bone that hangs nowhere is the key all there is.
void DeleteSubjectChildTemplates(TemplateMap& Templates, TemplateMap::const_iterator Subject,
                                 const TemplateMap& Subjects, const VTemplateIndex& Index)
{
    // Entries are only taken out of the map here, not deleted. A bone with the key "A:B:Hips" that
    // hangs below A goes with A and stays when A:B is deleted.
    std::erase_if(Templates, [&](const auto& Entry) {
        const FBModelTemplate* Owner = Index.FindSubjectTemplate(Entry.second);
        return Owner ? Owner == Subject->second : FindSubjectByName(Subjects, Entry.first) == Subject;
    });
}

/// Drops the nodes whose templates have been dropped.
void DeleteSubjectAnimationNodes(std::map<std::string, FBAnimationNode*>& Nodes, const TemplateMap& Remaining)
{
    // Works by key alone, so the templates must have been erased from Remaining beforehand.
    std::erase_if(Nodes, [&](const auto& Entry) { return !Remaining.contains(Entry.first); });
}

} // namespace

void ZarnikSimpleDeviceOptical::CreateOpticalModelTemplates()
{
    // For a restored device the rebuild is not even called, since the lists came from the scene.
    // Otherwise a failed rebuild leaves the existing templates as they are.
    if (!DataReader || (!RestoredFromScene && !DataReader->RebuildOpticalModelHierachy(StripCharacterName)))
        return;

    // Taken only after the rebuild, and held to the end because the reader's lists are walked and
    // the node maps filled.
    const auto Lock = LockData();
    if (!RootTemplate)
        CreateRootTemplate();
    for (const std::string& Subject : DataReader->SubjectNames)
        FindOrCreateSubjectTemplate(Subject, RootTemplate);
    AddMarkerTemplates(DataReader->Markers);
    if (StreamUnlabeledMarkers)
        AddMarkerTemplates(DataReader->UnlabeledMarkers);
    AddBoneTemplates();
}

void ZarnikSimpleDeviceOptical::CreateRootTemplate()
{
    if (RestoredFromScene && !BoundModelName.empty())
    {
        RootTemplate = new FBModelTemplate("", "Zarnik", ETemplateStyle::Root);
        // The saved name replaces the one the constructor was given, so that the template carries
        // the name of the model it was bound to.
        RootTemplate->LongName = BoundModelName;
    }
    else
    {
        RootTemplate = new FBModelTemplate("Zarnik", "Optical", ETemplateStyle::Root);
    }
    // The position is kept because DeleteOpticalModelTemplates removes the root by index.
    RootTemplateIndex = ModelTemplates.Add(RootTemplate);
}

void ZarnikSimpleDeviceOptical::AddMarkerTemplates(const ZarnikDataReader::MarkerMap& Markers)
{
    for (const auto& [Key, Marker] : Markers)
    {
        // A key that already has a template is skipped, so an existing marker keeps its template,
        // node and place in the tree.
        if (FindExistingModelTemplate(Key, false))
            continue;
        FBModelTemplate* Template = MarkerTemplates[Key] = CreateMarkerModelTemplate(Key, Marker);
        // The subject is created when needed, since a marker may name one that is not among
        // SubjectNames.
        FindOrCreateSubjectTemplate(Marker.Subject, RootTemplate)->Children.Add(Template);
    }
}

void ZarnikSimpleDeviceOptical::AddBoneTemplates()
{
    // All of them before any link, since a parent's key may sort after its child's.
    for (const auto& [Key, Bone] : DataReader->Bones)
        if (!FindExistingModelTemplate(Key, true))
            BoneTemplates[Key] = CreateBoneModelTemplate(Key, Bone);

    std::vector<VLink<FBModelTemplate>> Links;
    for (const auto& [Key, Bone] : DataReader->Bones)
    {
        FBModelTemplate* Subject = FindOrCreateSubjectTemplate(Bone.Subject, RootTemplate);
        // A bone whose parent has no template gets no link. If it hangs nowhere,
        // DeleteSubjectChildTemplates has to judge it by its key.
        if (FBModelTemplate* Parent = Bone.IsRoot ? Subject : FindModelTemplate(BoneTemplates, Bone.ParentKey))
            Links.push_back({BoneTemplates.at(Key), Parent, Subject});
    }

    // Gathered after the loop above, because that loop can still add subject templates.
    std::vector<FBModelTemplate*> Templates;
    for (const TemplateMap* Map : {&SubjectTemplates, &BoneTemplates})
        for (const auto& Entry : *Map)
            Templates.push_back(Entry.second);
    Relink(Links, std::move(Templates));
}

// Parent matters only for a new template; an existing one stays where it hangs.
FBModelTemplate* ZarnikSimpleDeviceOptical::FindOrCreateSubjectTemplate(const std::string& Subject,
                                                                        FBModelTemplate* Parent)
{
    if (FBModelTemplate* Existing = FindModelTemplate(SubjectTemplates, Subject))
        return Existing;
    auto* Template = new FBModelTemplate(Subject.c_str(), "RootNode", ETemplateStyle::Null);
    SubjectTemplates[Subject] = Template;
    Parent->Children.Add(Template);
    return Template;
}

FBModelTemplate* ZarnikSimpleDeviceOptical::CreateMarkerModelTemplate(const std::string& Key,
                                                                      const OpticalMarkerData& Marker)
{
    auto* Template = new FBModelTemplate(Marker.Subject.c_str(), Key.c_str(), ETemplateStyle::Marker);
    // The node goes into the map for later updates and into the bindings for the model, both from
    // this one assignment.
    Template->Bindings.Add(MarkerTranslationNodes[Key] = CreateOutputNode(Key, TranslationType));
    return Template;
}

FBModelTemplate* ZarnikSimpleDeviceOptical::CreateBoneModelTemplate(const std::string& Key,
                                                                    const OpticalSkeletonData& Bone)
{
    auto* Template = new FBModelTemplate(Bone.Subject.c_str(), Key.c_str(), ETemplateStyle::Skeleton);
    // A bone has two nodes, so the suffix tells their names apart: "A:Hips" gives
    // "A:Hips_Translation" and "A:Hips_Rotation". In the two maps both are filed under plain
    // "A:Hips".
    Template->Bindings.Add(BoneTranslationNodes[Key] = CreateOutputNode(Key + "_Translation", TranslationType));
    Template->Bindings.Add(BoneRotationNodes[Key] = CreateOutputNode(Key + "_Rotation", RotationType));
    return Template;
}

FBAnimationNode* ZarnikSimpleDeviceOptical::CreateOutputNode(const std::string& NodeName, const char* DataType)
{
    // The counter moves on with each node, so no two nodes created here share a number until it
    // wraps.
    FBAnimationNode* Node =
        AnimationNodeOutCreate(NextNodeId++, NodeName.c_str(), DataType, true, nullptr, nullptr, false);
    Node->SetBufferType(false);
    return Node;
}

// Bones and markers have separate maps, so a bone and a marker may bear the same key.
FBModelTemplate* ZarnikSimpleDeviceOptical::FindExistingModelTemplate(const std::string& Key, bool Bone) const
{
    return FindModelTemplate(Bone ? BoneTemplates : MarkerTemplates, Key);
}

void ZarnikSimpleDeviceOptical::DeleteOpticalModelTemplates(bool DeleteRoot)
{
    if (!RootTemplate)
        return;

    // All links and bindings are cut before anything is freed, so that no template still points to
    // a deleted child or a destroyed node.
    for (const TemplateMap* Templates : TemplateMaps())
        RemoveChildRelationships(*Templates);
    RootTemplate->Children.RemoveAll();
    for (const TemplateMap* Templates : TemplateMaps())
        RemoveAllBindings(*Templates);
    RootTemplate->Bindings.RemoveAll();

    {
        const auto Lock = LockData();
        // The exchange empties the map before its nodes are destroyed, so the map never holds a
        // dead node. The lock keeps its other holders out meanwhile.
        for (NodeMap* Nodes : {&BoneTranslationNodes, &BoneRotationNodes, &MarkerTranslationNodes})
            for (const auto& Entry : std::exchange(*Nodes, {}))
                AnimationNodeDestroy(Entry.second);
    }

    for (TemplateMap* Templates : TemplateMaps())
        DeleteTemplates(*Templates);

    // A kept root also keeps its index, and the next build hangs the new subjects below it.
    if (!DeleteRoot)
        return;
    if (RootTemplateIndex >= 0)
        ModelTemplates.RemoveAt(RootTemplateIndex);
    RootTemplate->FBDelete();
    RootTemplate = nullptr;
    RootTemplateIndex = -1;
}

/// The subject's marker and bone templates and their nodes are unlinked and forgotten; the host frees them in the end.
void ZarnikSimpleDeviceOptical::DeleteSubjectTemplate(const std::string& Subject)
{
    // Made while the subject still hangs in the tree, because ownership is read from the tree and
    // the links are cut just below.
    const VTemplateIndex Index(RootTemplate, SubjectTemplates);
    // The subject must have a template, since the result is used at once. RemoveUnusedCharacters
    // takes its names from this very map.
    const auto Entry = SubjectTemplates.find(Subject);
    FBModelTemplate& Template = *Entry->second;

    if (const int Position = RootTemplate->Children.Find(&Template); Position >= 0)
        RootTemplate->Children.RemoveAt(Position);
    ClearTemplateBindings(Template);
    ClearTemplateChildren(Template);

    DeleteSubjectChildTemplates(MarkerTemplates, Entry, SubjectTemplates, Index);
    DeleteSubjectChildTemplates(BoneTemplates, Entry, SubjectTemplates, Index);
    // Only now, since both calls above still compare against Entry. The reference to the template
    // outlives the erasure because the map holds just a pointer.
    SubjectTemplates.erase(Entry);
    {
        const auto Lock = LockData();
        DeleteSubjectAnimationNodes(BoneTranslationNodes, BoneTemplates);
        DeleteSubjectAnimationNodes(BoneRotationNodes, BoneTemplates);
        DeleteSubjectAnimationNodes(MarkerTranslationNodes, MarkerTemplates);
    }
    Template.FBDelete();
}

bool ZarnikSimpleDeviceOptical::ModelTemplateUnBindNotify(int, FBModelTemplate*)
{
    // RemoveUnusedCharacters does nothing while this is false.
    ModelBound = false;
    return true;
}
