#pragma once

// Properties, lists and events. Each call on any of them is safe from any thread.

#include "fbsdk/Component.h"

#include <functional>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace ORSDK2014
{

class FBProperty
{
public:
    virtual ~FBProperty() = default;

    /// Value and Buffer point at an object of the property's own type.
    virtual void SetData(const void* Value) = 0;
    virtual void GetData(void* Buffer, std::size_t Size) const = 0;

    /// The value of a text property; empty for any other.
    virtual FBString AsString() const = 0;
};

template <class T>
class VProperty final : public FBProperty
{
public:
    /// Changed runs after every change of the value, on the thread that made it, with no lock held.
    explicit VProperty(T Initial = {}, std::function<void()> Changed = {})
        : Value(std::move(Initial)), Changed(std::move(Changed))
    {
    }

    VProperty& operator=(const T& NewValue)
    {
        SetData(&NewValue);
        return *this;
    }

    T Get() const
    {
        T Copy;
        GetData(&Copy, sizeof(T));
        return Copy;
    }

    operator T() const { return Get(); }

    void SetData(const void* NewValue) override
    {
        const T& Wanted = *static_cast<const T*>(NewValue);
        std::unique_lock Lock(Mutex);
        const bool Differs = std::exchange(Value, Wanted) != Wanted;
        Lock.unlock();
        if (Differs && Changed)
            Changed();
    }

    void GetData(void* Buffer, std::size_t Size) const override
    {
        if (Size != sizeof(T))
            throw std::invalid_argument("The buffer is not of the property's type");
        const std::scoped_lock Lock(Mutex);
        *static_cast<T*>(Buffer) = Value;
    }

    FBString AsString() const override
    {
        if constexpr (std::is_same_v<T, FBString>)
            return Get();
        else
            return {};
    }

private:
    mutable std::mutex Mutex;
    T Value;
    const std::function<void()> Changed;
};

/// A list of components that it does not own. A deleted component leaves it. A bad index throws std::out_of_range.
class FBPropertyBasicList
{
public:
    enum class EMembership
    {
        Shared,
        Exclusive, ///< Entering this list takes a component out of any other exclusive list.
    };

    explicit FBPropertyBasicList(EMembership Membership = EMembership::Shared) : Membership(Membership) {}
    FBPropertyBasicList(const FBPropertyBasicList&) = delete;
    FBPropertyBasicList& operator=(const FBPropertyBasicList&) = delete;
    ~FBPropertyBasicList() { RemoveAll(); }

    int GetCount() const;
    void RemoveAt(int Index);
    void RemoveAll();

protected:
    int Append(FBComponent* Item);
    FBComponent* At(int Index) const;

    /// Under the host's graph lock.
    std::vector<FBComponent*> Items;

private:
    friend FBComponent;

    void Remove(const FBComponent* Item);

    const EMembership Membership;
};

class FBPropertyListComponentBase : public FBPropertyBasicList
{
public:
    using FBPropertyBasicList::FBPropertyBasicList;

    /// The first index of the item; negative when it is absent.
    int Find(const FBComponent* Item) const;
};

template <class T>
class VPropertyList : public FBPropertyListComponentBase
{
public:
    using FBPropertyListComponentBase::FBPropertyListComponentBase;

    /// Returns the index of the new entry.
    int Add(T* Item) { return Append(Item); }
    T* operator[](int Index) const { return static_cast<T*>(At(Index)); }
};

/// What a handler learns about an event besides its sender: in this host, nothing.
struct FBEvent
{
};

class VEventProperty
{
public:
    template <class TOwner>
    using Handler = void (TOwner::*)(FBComponent* Sender, FBEvent* Event);

    /// The owner must remove its handlers before it ends, unless the event ends with it.
    template <class TOwner>
    void Add(TOwner* Owner, Handler<TOwner> Function)
    {
        const std::scoped_lock Lock(Mutex);
        Listeners.push_back({Owner, static_cast<Handler<FBComponent>>(Function)});
    }

    template <class TOwner>
    void Remove(TOwner* Owner, Handler<TOwner> Function)
    {
        const std::scoped_lock Lock(Mutex);
        std::erase(Listeners, VListener{Owner, static_cast<Handler<FBComponent>>(Function)});
    }

    /// Calls the handlers on this thread, with no lock held.
    void Fire(FBComponent* Sender) const;

private:
    struct VListener
    {
        FBComponent* Owner;
        Handler<FBComponent> Function;

        bool operator==(const VListener&) const = default;
    };

    mutable std::mutex Mutex;
    std::vector<VListener> Listeners;
};

} // namespace ORSDK2014
