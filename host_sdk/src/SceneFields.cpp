#include "fbsdk/Storage.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace ORSDK2014
{
namespace
{

template <class T>
T Parse(const FBString& Text)
{
    T Value{};
    std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    return Value;
}

} // namespace

void FBFbxObject::RequireNoOpenField() const
{
    if (OpenField)
        throw std::logic_error("The field " + OpenField->Name + " has not been ended");
}

void FBFbxObject::FieldWriteBegin(const char* FieldName)
{
    RequireNoOpenField();
    OpenField = &Fields.emplace_back(VField{FieldName, {}});
}

void FBFbxObject::FieldWriteC(const char* Text)
{
    if (!OpenField)
        throw std::logic_error("No field has been begun");
    OpenField->Values.emplace_back(Text);
}

void FBFbxObject::FieldWriteD(double Value)
{
    // The shortest form that reads back as the same double; the longest has 24 characters.
    std::array<char, 32> Text{};
    std::to_chars(Text.data(), Text.data() + Text.size() - 1, Value);
    FieldWriteC(Text.data());
}

void FBFbxObject::FieldWriteI(int Value)
{
    FieldWriteC(std::to_string(Value).c_str());
}

void FBFbxObject::FieldWriteEnd()
{
    OpenField = nullptr;
}

void FBFbxObject::FieldWriteC(const char* FieldName, const char* Text)
{
    FieldWriteBegin(FieldName);
    FieldWriteC(Text);
    FieldWriteEnd();
}

bool FBFbxObject::FieldReadBegin(const char* FieldName)
{
    RequireNoOpenField();
    const auto Found =
        std::find_if(Fields.begin(), Fields.end(), [&](const VField& Field) { return Field.Name == FieldName; });
    OpenField = Found == Fields.end() ? nullptr : &*Found;
    NextValue = 0;
    return OpenField != nullptr;
}

int FBFbxObject::FieldReadGetCount() const
{
    return OpenField ? static_cast<int>(OpenField->Values.size()) : 0;
}

FBString FBFbxObject::FieldReadC()
{
    return OpenField && NextValue < OpenField->Values.size() ? OpenField->Values[NextValue++] : FBString();
}

double FBFbxObject::FieldReadD()
{
    return Parse<double>(FieldReadC());
}

int FBFbxObject::FieldReadI()
{
    return Parse<int>(FieldReadC());
}

void FBFbxObject::FieldReadEnd()
{
    OpenField = nullptr;
}

FBString FBFbxObject::FieldReadC(const char* FieldName)
{
    FieldReadBegin(FieldName);
    FBString Text = FieldReadC();
    FieldReadEnd();
    return Text;
}

} // namespace ORSDK2014
