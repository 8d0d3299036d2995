#pragma once

#include <string>
#include <utility>

namespace ZarnikHalvoraSDK::CPP
{

/// Allocates and frees, inside the library, the texts that the library hands out.
class IStringFactory
{
public:
    virtual char* AllocAndCopyString(const char* Text) = 0;
    virtual void FreeString(char* Text) = 0;
    virtual ~IStringFactory() = default;
};

/// A text that crosses the library's boundary.
///
/// Made from your own text, it only borrows it, like a std::string_view. Handed out by a Client, it owns its text, as
/// does each copy, and must be destroyed before that Client. To keep a name for longer, assign it to a std::string.
class String
{
public:
    String() = default;
    String(const char* Borrowed) noexcept : BorrowedText(Borrowed) {}
    String(const std::string& Borrowed) noexcept : BorrowedText(Borrowed.c_str()) {}

    /// Owns a copy of the text, made by the factory.
    String(const char* Source, IStringFactory& Maker) : OwnedText(Maker.AllocAndCopyString(Source)), Factory(&Maker) {}

    String(const String& Other)
        : String(Other.Factory ? String(Other.Text(), *Other.Factory) : String(Other.BorrowedText))
    {
    }

    String(String&& Other) noexcept { Swap(Other); }

    String& operator=(String Other) noexcept
    {
        Swap(Other);
        return *this;
    }

    ~String()
    {
        if (Factory)
            Factory->FreeString(OwnedText);
    }

    /// Never null: a null text reads as empty.
    const char* Text() const noexcept
    {
        const char* Selected = Factory ? OwnedText : BorrowedText;
        return Selected ? Selected : "";
    }

    operator std::string() const { return Text(); }

    char* OwnedText = nullptr;          ///< The text when Factory is set.
    const char* BorrowedText = nullptr; ///< The text otherwise.
    IStringFactory* Factory = nullptr;

private:
    void Swap(String& Other) noexcept
    {
        std::swap(OwnedText, Other.OwnedText);
        std::swap(BorrowedText, Other.BorrowedText);
        std::swap(Factory, Other.Factory);
    }
};

} // namespace ZarnikHalvoraSDK::CPP
