#pragma once

#include <fbsdk/Component.h>

#include <memory>

/// Finishes a new object and gives it to the host. An object that cannot be finished is destroyed, and gives null.
inline ORSDK2014::ObjectHandle HandOverToHost(std::unique_ptr<ORSDK2014::FBComponent> Object)
{
    Object->FactoryAllocated = true;
    return Object->FBCreate() ? Object.release()->GetHIObject() : nullptr;
}
