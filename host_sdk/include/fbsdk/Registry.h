#pragma once

#include "fbsdk/Component.h"

namespace ORSDK2014
{

/// Returns the handle of the new object, or null.
using ObjectFactory = ObjectHandle (*)(ObjectHandle Owner, const char* Name, void* Data);

/// Files a factory under a path and a name for the life of the process. False when that place is taken.
bool FBObject_Register(const char* Path, const char* Name, const char* Description, ObjectFactory Factory,
                       bool AllowsSeveral, const char* IconFile);

/// The stages in the life of a plug-in library.
class FBLibraryBase
{
public:
    virtual ~FBLibraryBase() = default;

    virtual bool LibInit() = 0;
    virtual bool LibOpen() = 0;
    virtual bool LibReady() = 0;
    virtual bool LibClose() = 0;
    virtual bool LibRelease() = 0;
};

/// A library that has nothing to do at any stage.
class FBLibrary : public FBLibraryBase
{
public:
    bool LibInit() override { return true; }
    bool LibOpen() override { return true; }
    bool LibReady() override { return true; }
    bool LibClose() override { return true; }
    bool LibRelease() override { return true; }
};

enum kFBDllOperation : int
{
    LibraryLoad = 0,
    LibraryUnload = 1,
};

} // namespace ORSDK2014
