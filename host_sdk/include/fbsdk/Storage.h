#pragma once

#include "fbsdk/Values.h"

#include <cstddef>
#include <filesystem>
#include <vector>

namespace ORSDK2014
{

/// Lines "key = value" under lines "[section]". Every call goes to the file, so that objects can share one.
class FBConfigFile
{
public:
    /// A name that begins with "@" lies in the host's configuration folder. With ReadOnly, Set writes nothing; with
    /// StartEmpty, what the file held is dropped.
    FBConfigFile(const char* FileName, bool ReadOnly, bool StartEmpty);

    FBString Get(const char* Section, const char* Key, const char* Default) const;

    /// False when the file was not written.
    bool Set(const char* Section, const char* Key, const char* Value);

private:
    const std::filesystem::path Path;
    const bool ReadOnly;
};

/// The passes in which a scene is stored or retrieved, as flags.
enum kFbxObjectStore : int
{
    StoreHeader = 1,
    StoreAttributes = 2,
};

/// One object's part of a scene file: named fields, each a row of values. What is not there reads as empty or zero.
class FBFbxObject
{
public:
    void FieldWriteBegin(const char* FieldName);
    void FieldWriteC(const char* Text);
    void FieldWriteD(double Value);
    void FieldWriteI(int Value);
    void FieldWriteEnd();

    /// A whole field of one text.
    void FieldWriteC(const char* FieldName, const char* Text);

    /// False when there is no such field.
    bool FieldReadBegin(const char* FieldName);
    int FieldReadGetCount() const;
    FBString FieldReadC();
    double FieldReadD();
    int FieldReadI();
    void FieldReadEnd();

    /// The first text of a field.
    FBString FieldReadC(const char* FieldName);

private:
    friend class VHost;

    struct VField
    {
        FBString Name;
        std::vector<FBString> Values;
    };

    void RequireNoOpenField() const;

    std::vector<VField> Fields;
    VField* OpenField = nullptr;
    std::size_t NextValue = 0;
};

} // namespace ORSDK2014
