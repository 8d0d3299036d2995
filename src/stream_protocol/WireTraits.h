#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>

namespace ZarnikCGStreamIO
{

static_assert(std::endian::native == std::endian::little, "Values are copied to and from the wire in host order");

template <typename T>
inline constexpr bool IsPod = std::is_arithmetic_v<T>;

template <typename T, std::size_t N>
inline constexpr bool IsPod<std::array<T, N>> = IsPod<T> && !std::is_same_v<T, bool>;

/// A number, or a fixed array of numbers: its bytes in memory are its bytes on the wire.
template <typename T>
concept Pod = IsPod<T>;

/// A type that lists its fields, as a tuple of member pointers in wire order.
template <typename T>
concept Record = requires
{
    T::Fields();
};

template <typename T, typename TMemberPointer>
using FieldType = std::remove_cvref_t<std::invoke_result_t<TMemberPointer, T&>>;

/// Whether every value of the record takes the same number of bytes.
template <Record T>
constexpr bool HasFixedWireSize()
{
    return std::apply([](auto... Field) { return (Pod<FieldType<T, decltype(Field)>> && ...); }, T::Fields());
}

/// The fewest bytes that a value of the type can take. Strings and containers take at least their count.
template <typename T>
constexpr std::size_t SmallestWireSize()
{
    if constexpr (Pod<T>)
        return sizeof(T);
    else if constexpr (Record<T>)
        return std::apply([](auto... Field) { return (SmallestWireSize<FieldType<T, decltype(Field)>>() + ... + 0); },
                          T::Fields());
    else
        return sizeof(std::uint32_t);
}

} // namespace ZarnikCGStreamIO
