#pragma once

#include "stream_protocol/WireTraits.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace ZarnikCGStreamIO
{

/// The bytes of one packet and a position in them. Every access is checked here and nowhere else.
///
/// The position may lie beyond the end: reads then fail, and a write fills the gap with zeros.
class VBufferImpl
{
public:
    std::uint32_t GetPosition() const { return Position; }
    void SetPosition(std::uint32_t NewPosition) const { Position = NewPosition; }

    std::uint32_t GetLength() const { return Length; }
    std::uint32_t GetRemaining() const { return Position < Length ? Length - Position : 0; }

    /// The length that the buffer can take without allocating.
    std::uint32_t GetCapacity() const { return static_cast<std::uint32_t>(Data.size()); }

    std::uint8_t* GetData() { return Data.data(); }
    const std::uint8_t* GetData() const { return Data.data(); }

    /// New bytes are zero. The position is kept inside the new length.
    void SetLength(std::uint32_t NewLength)
    {
        const std::uint32_t OldLength = Length;
        SetLengthForOverwrite(NewLength);
        if (NewLength > OldLength)
            std::memset(GetData() + OldLength, 0, NewLength - OldLength);
    }

    /// Like SetLength, but new bytes may hold earlier content: for callers that fill them at once.
    void SetLengthForOverwrite(std::uint32_t NewLength)
    {
        if (NewLength > Data.size())
            Data.resize(NewLength);
        Length = NewLength;
        Position = std::min(Position, Length);
    }

    /// Keeps the capacity.
    void Clear() { Position = Length = 0; }

    /// False, with the position unchanged, when the value does not fit.
    template <Pod T>
    [[nodiscard]] bool ReadPod(T& Value) const
    {
        if (sizeof(T) > GetRemaining())
            return false;
        Decode(Consume(sizeof(T)), Value);
        return true;
    }

    template <Pod T>
    void WritePod(const T& Value)
    {
        std::memcpy(Produce(sizeof(T)), &Value, sizeof(T));
    }

protected:
    /// Steps over bytes that the caller knows to remain, and returns the first.
    const std::uint8_t* Consume(std::size_t Size) const
    {
        const std::uint8_t* First = GetData() + Position;
        Position += static_cast<std::uint32_t>(Size);
        return First;
    }

    /// Steps over bytes that the caller is about to fill, growing as needed, and returns the first.
    std::uint8_t* Produce(std::size_t Size)
    {
        const std::uint32_t Start = Position;
        if (Size > std::numeric_limits<std::uint32_t>::max() - Start)
            throw std::length_error("A stream buffer holds less than 4 GiB");
        const auto End = static_cast<std::uint32_t>(Start + Size);
        if (Start > Length)
            SetLength(Start);
        if (End > Length)
            SetLengthForOverwrite(End);
        Position = End;
        return GetData() + Start;
    }

    /// Returns the byte after the value.
    template <Pod T>
    static const std::uint8_t* Decode(const std::uint8_t* Bytes, T& Value)
    {
        // A peer may send any byte for a bool, but only 0 and 1 may be stored in one.
        if constexpr (std::is_same_v<T, bool>)
            Value = *Bytes != 0;
        else
            std::memcpy(&Value, Bytes, sizeof(T));
        return Bytes + sizeof(T);
    }

private:
    mutable std::uint32_t Position = 0;
    std::uint32_t Length = 0;

    /// Never shrinks, so that receiving packet after packet neither allocates nor zeroes.
    std::vector<std::uint8_t> Data;
};

/// The encoding of every kind of value: little-endian, with no tags and no padding. Strings and containers are a
/// 32-bit count followed by their elements.
///
/// A Read returns false at the first value that does not fit and rolls nothing back. A count is checked against the
/// remaining bytes and the allowance before anything is allocated for it.
class VBuffer : public VBufferImpl
{
public:
    /// The memory that reads may still allocate; unlimited at first. The bytes of a packet do not bound it well: an
    /// empty string is 4 bytes on the wire and 32 in memory.
    std::uint64_t GetAllowance() const { return Allowance; }
    void SetAllowance(std::uint64_t Bytes) const { Allowance = Bytes; }

    [[nodiscard]] bool Spend(std::uint64_t Bytes) const
    {
        if (Bytes > Allowance)
            return false;
        Allowance -= Bytes;
        return true;
    }

    template <Pod T>
    [[nodiscard]] bool Read(T& Value) const
    {
        return ReadPod(Value);
    }

    template <Record T>
    [[nodiscard]] bool Read(T& Value) const
    {
        return std::apply([&](auto... Field) { return (this->Read(Value.*Field) && ...); }, T::Fields());
    }

    [[nodiscard]] bool Read(std::string& Text) const
    {
        std::uint32_t Count = 0;
        if (!ReadCount<char>(Count))
            return false;
        Text.assign(reinterpret_cast<const char*>(Consume(Count)), Count);
        return true;
    }

    template <typename T>
    [[nodiscard]] bool Read(std::vector<T>& Values) const
    {
        Values.clear();
        std::uint32_t Count = 0;
        return ReadCount<T>(Count) && ReadElements(Values, Count);
    }

    [[nodiscard]] bool Read(std::set<std::uint32_t>& Values) const
    {
        return ReadInserting<std::uint32_t>(Values, [this](auto& Value) { return Read(Value); });
    }

    /// Of two pairs with one key, the first stays.
    [[nodiscard]] bool Read(std::map<std::uint32_t, std::uint32_t>& Pairs) const
    {
        return ReadInserting<std::pair<std::uint32_t, std::uint32_t>>(
            Pairs, [this](auto& Pair) { return Read(Pair.first) && Read(Pair.second); });
    }

    template <Pod T>
    void Write(const T& Value)
    {
        WritePod(Value);
    }

    template <Record T>
    void Write(const T& Value)
    {
        std::apply([&](auto... Field) { (this->Write(Value.*Field), ...); }, T::Fields());
    }

    void Write(const std::string& Text) { WriteBlock(Text); }

    template <typename T>
    void Write(const std::vector<T>& Values)
    {
        if constexpr (Pod<T>)
            WriteBlock(Values);
        else
            WriteEach(Values);
    }

    void Write(const std::set<std::uint32_t>& Values) { WriteEach(Values); }

    void Write(const std::map<std::uint32_t, std::uint32_t>& Pairs)
    {
        WriteCount(Pairs);
        for (const auto& [Key, Value] : Pairs)
        {
            Write(Key);
            Write(Value);
        }
    }

private:
    template <typename TElement>
    bool ReadCount(std::uint32_t& Count) const
    {
        return ReadPod(Count) && std::uint64_t{Count} * SmallestWireSize<TElement>() <= GetRemaining() &&
               Spend(Count * sizeof(TElement));
    }

    template <Pod T>
    bool ReadElements(std::vector<T>& Values, std::uint32_t Count) const
    {
        Values.resize(Count);
        if (Count != 0)
            std::memcpy(Values.data(), Consume(Count * sizeof(T)), Count * sizeof(T));
        return true;
    }

    /// Poses and marker positions, the bulk of a frame: the check of the count has covered every field.
    template <Record T>
    bool ReadElements(std::vector<T>& Values, std::uint32_t Count) const requires(HasFixedWireSize<T>())
    {
        Values.reserve(Count);
        const std::uint8_t* Bytes = Consume(Count * SmallestWireSize<T>());
        for (std::uint32_t Index = 0; Index < Count; ++Index)
        {
            T& Value = Values.emplace_back();
            std::apply([&](auto... Field) { ((Bytes = Decode(Bytes, Value.*Field)), ...); }, T::Fields());
        }
        return true;
    }

    template <typename T>
    bool ReadElements(std::vector<T>& Values, std::uint32_t Count) const
    {
        Values.resize(Count);
        return std::all_of(Values.begin(), Values.end(), [this](T& Value) { return this->Read(Value); });
    }

    template <typename TElement, typename TContainer, typename TReadElement>
    bool ReadInserting(TContainer& Container, TReadElement ReadElement) const
    {
        Container.clear();
        // Priced far above a node's size, so that the allowance also bounds the time that inserting takes.
        constexpr std::uint64_t EntryCost = 1024;
        std::uint32_t Count = 0;
        if (!ReadPod(Count) || !Spend(Count * EntryCost))
            return false;
        for (TElement Element{}; Count != 0; --Count)
        {
            if (!ReadElement(Element))
                return false;
            Container.insert(Element);
        }
        return true;
    }

    template <typename TContainer>
    void WriteCount(const TContainer& Container)
    {
        WritePod(static_cast<std::uint32_t>(Container.size()));
    }

    template <typename TContainer>
    void WriteBlock(const TContainer& Container)
    {
        WriteCount(Container);
        if (const std::size_t Size = Container.size() * sizeof(typename TContainer::value_type))
            std::memcpy(Produce(Size), Container.data(), Size);
    }

    template <typename TContainer>
    void WriteEach(const TContainer& Container)
    {
        WriteCount(Container);
        for (const auto& Element : Container)
            Write(Element);
    }

    mutable std::uint64_t Allowance = std::numeric_limits<std::uint64_t>::max();
};

} // namespace ZarnikCGStreamIO
