#pragma once

#include <fbsdk/Models.h>

#include <map>
#include <string>
#include <unordered_map>

using TemplateMap = std::map<std::string, ORSDK2014::FBModelTemplate*>;

/// Null when the key has no template.
ORSDK2014::FBModelTemplate* FindModelTemplate(const TemplateMap& Templates, const std::string& Key);

/// The entry whose template has this model bound; the map's end when there is none.
TemplateMap::const_iterator FindEntryBoundTo(const TemplateMap& Templates, const ORSDK2014::FBModel* Model);

/// The subject in whose namespace a name lies. The innermost counts, since A and A:B can both be subjects.
TemplateMap::const_iterator FindSubjectByName(const TemplateMap& Subjects, const std::string& LongName);

/// The way up from each template, which the host does not offer. One walk from the root answers for all of them, until
/// the tree changes. A template that is not below the root has neither a parent nor a subject.
class VTemplateIndex
{
public:
    /// Root may be null.
    VTemplateIndex(ORSDK2014::FBModelTemplate* Root, const TemplateMap& SubjectTemplates);

    ORSDK2014::FBModelTemplate* FindParentTemplate(const ORSDK2014::FBModelTemplate* Template) const;

    /// The nearest subject template at or above the template.
    ORSDK2014::FBModelTemplate* FindSubjectTemplate(const ORSDK2014::FBModelTemplate* Template) const;

private:
    struct VPlace
    {
        ORSDK2014::FBModelTemplate* Parent = nullptr;
        ORSDK2014::FBModelTemplate* Subject = nullptr;
    };

    VPlace PlaceOf(const ORSDK2014::FBModelTemplate* Template) const;

    std::unordered_map<const ORSDK2014::FBModelTemplate*, VPlace> Places;
};
