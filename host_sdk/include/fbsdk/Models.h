#pragma once

// Models and model templates are made with new and end through FBDelete; the host frees those left at shutdown.

#include "fbsdk/Animation.h"
#include "fbsdk/Properties.h"

namespace ORSDK2014
{

class FBModel;
class FBModelTemplate;

using FBPropertyListModel = VPropertyList<FBModel>;
using FBPropertyListModelTemplate = VPropertyList<FBModelTemplate>;
using FBPropertyListModelTemplateBinding = VPropertyList<FBAnimationNode>;

/// An object of the scene. Deleting it leaves its children in the scene, without a parent.
class FBModel : public VHostClass<EHostType::Model, FBComponent>
{
public:
    /// The name is the long name: whatever stands before a ":" is a namespace. It need not be unique.
    explicit FBModel(FBString LongName);

    void FBDestroy() override;

    const FBString& GetLongName() const { return Name; }

    /// Adding a model takes it from its previous parent. Nothing here guards against a cycle.
    FBPropertyListModel Children{FBPropertyBasicList::EMembership::Exclusive};
    VProperty<bool> Shown;

    /// Relative to the parent; the angles are degrees.
    VProperty<FBVector3<double>> Translation;
    VProperty<FBVector3<double>> Rotation;
};

using FBModelRoot = VHostClass<EHostType::ModelRoot, FBModel>;
using FBModelNull = VHostClass<EHostType::ModelNull, FBModel>;
using FBModelSkeleton = VHostClass<EHostType::ModelSkeleton, FBModel>;

class FBModelMarker : public VHostClass<EHostType::ModelMarker, FBModel>
{
public:
    using VHostClass::VHostClass;

    VProperty<FBColor> Colour;
    VProperty<int> Shape;
};

/// The oldest model with this long name, or null.
FBModel* FBFindModelByLabelName(const char* LongName);

enum class ETemplateStyle
{
    Null = 1,
    Marker = 2,
    Root = 3,
    Skeleton = 5,
};

/// A place for a model. Evaluation carries the values of the nodes in Bindings to the model bound here.
class FBModelTemplate : public FBComponent
{
public:
    FBModelTemplate(const char* Prefix, const char* Name, ETemplateStyle Style);

    void FBDestroy() override;

    /// Null when there is none, or when it has been deleted.
    FBModel* GetModel() const;

    /// Notifies nobody.
    void SetModel(FBModel* Model);

    const ETemplateStyle Style;

    /// At first the name alone if it contains ":" or the prefix is empty, else prefix:name.
    VProperty<FBString> LongName;

    /// A plain list: keeping the templates a tree is up to their owner.
    FBPropertyListModelTemplate Children;
    FBPropertyListModelTemplateBinding Bindings;

private:
    /// At most one entry.
    FBPropertyListModel BoundModel;
};

class FBScene
{
public:
    /// A namespace exists while a model's long name begins with it and a ":".
    bool NamespaceExist(const char* Namespace) const;

    /// Deletes every model in the namespace and in the namespaces within it.
    void NamespaceDelete(const char* Namespace);
};

} // namespace ORSDK2014
