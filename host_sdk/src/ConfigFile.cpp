#include "fbsdk/Storage.h"

#include "HostState.h"

#include <fstream>
#include <map>
#include <string_view>

namespace ORSDK2014
{
namespace
{

/// Section, then key, then value.
using Sections = std::map<std::string, std::map<std::string, std::string>>;

constexpr std::string_view Separator = " = ";

/// Keeps a value on its line, whatever it holds.
std::string Escape(std::string_view Value)
{
    std::string Text;
    for (const char Character : Value)
    {
        if (Character == '\n' || Character == '\\')
            Text += '\\';
        Text += Character == '\n' ? 'n' : Character;
    }
    return Text;
}

std::string Unescape(std::string_view Text)
{
    std::string Value;
    for (std::size_t Index = 0; Index < Text.size(); ++Index)
    {
        const bool Escaped = Text[Index] == '\\' && Index + 1 < Text.size();
        Index += Escaped ? 1 : 0;
        Value += Escaped && Text[Index] == 'n' ? '\n' : Text[Index];
    }
    return Value;
}

Sections Read(const std::filesystem::path& Path)
{
    Sections Contents;
    std::ifstream File(Path);
    std::string Section;
    for (std::string Line; std::getline(File, Line);)
    {
        if (Line.starts_with('[') && Line.ends_with(']'))
            Section = Line.substr(1, Line.size() - 2);
        else if (const std::size_t Split = Line.find(Separator); Split != std::string::npos)
            Contents[Section][Line.substr(0, Split)] = Unescape(Line.substr(Split + Separator.size()));
    }
    return Contents;
}

bool Write(const std::filesystem::path& Path, const Sections& Contents)
{
    std::ofstream File(Path);
    for (const auto& [Section, Entries] : Contents)
    {
        File << '[' << Section << "]\n";
        for (const auto& [Key, Value] : Entries)
            File << Key << Separator << Escape(Value) << '\n';
    }
    return File.flush().good();
}

} // namespace

FBConfigFile::FBConfigFile(const char* FileName, bool ReadOnly, bool StartEmpty)
    : Path(*FileName == '@' ? VHostState::Current().ConfigFolder / (FileName + 1) : FileName), ReadOnly(ReadOnly)
{
    if (StartEmpty && !ReadOnly)
        Write(Path, {});
}

FBString FBConfigFile::Get(const char* Section, const char* Key, const char* Default) const
{
    return Read(Path)[Section].try_emplace(Key, Default).first->second;
}

bool FBConfigFile::Set(const char* Section, const char* Key, const char* Value)
{
    if (ReadOnly)
        return false;
    Sections Contents = Read(Path);
    Contents[Section][Key] = Value;
    return Write(Path, Contents);
}

} // namespace ORSDK2014
