/*
 * Answers lookups over the host's model templates: by key, by bound model, by namespace, and
 * upwards through the tree. The index walks the tree once, when it is built, and stores a place
 * for each template below the root. The upward queries then cost one hash lookup each and give
 * null for a template without a place.
 */
#include "TemplateIndex.h"

#include "Hierarchy.h"
#include "Names.h"

#include <algorithm>

using namespace ORSDK2014;

FBModelTemplate* FindModelTemplate(const TemplateMap& Templates, const std::string& Key)
{
    const auto Found = Templates.find(Key);
    return Found == Templates.end() ? nullptr : Found->second;
}

TemplateMap::const_iterator FindEntryBoundTo(const TemplateMap& Templates, const FBModel* Model)
{
    return std::find_if(Templates.begin(), Templates.end(),
                        [Model](const auto& Entry) { return Entry.second->GetModel() == Model; });
}

TemplateMap::const_iterator FindSubjectByName(const TemplateMap& Subjects, const std::string& LongName)
{
    // "A:B:Hips" tries "A:B", then "A". Stopping at 0 keeps End - 1 from wrapping round.
    for (std::size_t End = LongName.rfind(':'); End != std::string::npos && End > 0; End = LongName.rfind(':', End - 1))
        if (const auto Found = Subjects.find(LongName.substr(0, End)); Found != Subjects.end())
            return Found;
    // This finds a name without a colon that is itself a subject, such as "Bob".
    return Subjects.find(SubjectNameFromLongName(LongName));
}

VTemplateIndex::VTemplateIndex(FBModelTemplate* Root, const TemplateMap& SubjectTemplates)
{
    if (!Root)
        return;

    std::unordered_set<const FBModelTemplate*> Subjects;
    for (const auto& Entry : SubjectTemplates)
        Subjects.insert(Entry.second);

    // Subtree lists parents first, so a parent's place is already stored when its child takes over
    // the subject.
    for (FBModelTemplate* Parent : Subtree(*Root))
        for (FBModelTemplate* Child : ChildrenOf(*Parent))
            Places.emplace(Child, VPlace{Parent, Subjects.contains(Child) ? Child : PlaceOf(Parent).Subject});
}

FBModelTemplate* VTemplateIndex::FindParentTemplate(const FBModelTemplate* Template) const
{
    return PlaceOf(Template).Parent;
}

FBModelTemplate* VTemplateIndex::FindSubjectTemplate(const FBModelTemplate* Template) const
{
    return PlaceOf(Template).Subject;
}

VTemplateIndex::VPlace VTemplateIndex::PlaceOf(const FBModelTemplate* Template) const
{
    const auto Found = Places.find(Template);
    return Found == Places.end() ? VPlace() : Found->second;
}
