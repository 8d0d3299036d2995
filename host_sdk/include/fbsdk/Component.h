#pragma once

#include "fbsdk/Values.h"

#include <atomic>
#include <cstddef>
#include <vector>

namespace ORSDK2014
{

class FBPropertyBasicList;
class VHost;

/// An object as the host passes it to factories and takes it from them.
using ObjectHandle = void*;

/// The type ids of the host's own classes.
enum class EHostType
{
    Component,
    Box,
    Device,
    VisualComponent,
    Layout,
    DeviceLayout,
    Model,
    ModelRoot,
    ModelNull,
    ModelMarker,
    ModelSkeleton,
    Count,
};

/// What the host is doing to an object at the moment.
enum class EObjectStatus
{
    Constructing = 1,
    Loading = 8,
    Discarding = 16,
};

class FBPlug
{
public:
    /// The next free type id. A plug-in class takes it and increments it while its library is loaded.
    static int mGlobalTypeInfo;

    FBPlug() = default;
    FBPlug(const FBPlug&) = delete;
    FBPlug& operator=(const FBPlug&) = delete;
    virtual ~FBPlug() = default;
};

class FBComponent : public FBPlug
{
public:
    static constexpr int TypeInfo = static_cast<int>(EHostType::Component);

    /// The component allocator: what a plug-in creates, the host may have to free.
    static void* operator new(std::size_t Size);
    static void operator delete(void* Storage);

    explicit FBComponent(FBString Name = {});
    ~FBComponent() override;

    virtual const char* ClassName() const;
    virtual bool Is(int TypeId) const { return TypeId == TypeInfo; }
    virtual int GetTypeId() const { return TypeInfo; }

    /// Runs FBDestroy, takes the object out of every list that holds it and frees it.
    virtual void FBDelete();
    virtual bool FBCreate() { return true; }
    virtual void FBDestroy() {}

    ObjectHandle GetHIObject() { return this; }
    bool GetObjectStatus(EObjectStatus Status) const { return (Statuses & static_cast<int>(Status)) != 0; }

    const FBString Name;

    /// A factory sets this to hand the object over to the host.
    bool FactoryAllocated = false;

    /// The registered name through which a scene file creates the object again.
    FBString StorableClassName;

protected:
    static void LeaveAllLists(FBComponent& Component);

private:
    friend FBPropertyBasicList;
    friend VHost;

    std::atomic<int> Statuses = 0;

    /// The lists that hold this object, once for each entry. Under the host's graph lock.
    std::vector<FBPropertyBasicList*> Holders;
};

/// Derives from TBase and gives the result the identity of a host class.
template <EHostType Type, class TBase>
class VHostClass : public TBase
{
public:
    static constexpr int TypeInfo = static_cast<int>(Type);

    using TBase::TBase;

    bool Is(int TypeId) const override { return TypeId == TypeInfo || TBase::Is(TypeId); }
    int GetTypeId() const override { return TypeInfo; }
};

/// The object behind a handle; null for null. Every handle of this host has its object, so none is ever created.
inline FBComponent* FBGetFBObject(ObjectHandle Handle, bool /*CreateIfMissing*/)
{
    return static_cast<FBComponent*>(Handle);
}

} // namespace ORSDK2014
