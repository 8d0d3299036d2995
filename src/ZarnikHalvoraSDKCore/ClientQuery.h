#pragma once

// What the source files of VClient's queries share.

#include "ZarnikHalvoraSDKCore/Client.h"

namespace ZarnikHalvoraSDK::Core
{

/// For enumerations, zero is Unknown or None.
template <typename T>
void Clear(T& Output)
{
    Output = T{};
}

template <std::size_t N>
void Clear(std::span<double, N>& Output)
{
    std::fill(Output.begin(), Output.end(), 0.0);
}

template <typename... TOutputs, typename TAnswer>
Result::Enum VClient::Query(std::tuple<TOutputs&...> Outputs, TAnswer Answer) const
{
    const std::scoped_lock Lock(Mutex);
    std::apply([](auto&... Output) { (Clear(Output), ...); }, Outputs);
    if (!IsConnected())
        return Result::NotConnected;
    if (!HasData())
        return Result::NoFrame;
    return Answer();
}

/// The matching item that has so many matching ones before it, or null.
template <typename TItem, typename TMatches>
const TItem* FindNth(const std::vector<TItem>& Items, unsigned int Skip, TMatches Matches)
{
    return FindFirst(Items, [&](const TItem& Item) { return Matches(Item) && Skip-- == 0; });
}

/// Answers with a field of the item, if there is an item.
template <typename TItem, typename TField>
Result::Enum Take(const TItem* Item, TField TItem::*Field, TField& Output, Result::Enum IfMissing)
{
    if (!Item)
        return IfMissing;
    Output = Item->*Field;
    return Result::Success;
}

template <typename TItem, typename TField>
Result::Enum TakeAt(const std::vector<TItem>& Items, unsigned int Position, TField TItem::*Field, TField& Output)
{
    return Take(Position < Items.size() ? &Items[Position] : nullptr, Field, Output, Result::InvalidIndex);
}

template <typename TItem>
Result::Enum TakeCount(const std::vector<TItem>& Items, unsigned int& Count)
{
    Count = static_cast<unsigned int>(Items.size());
    return Result::Success;
}

} // namespace ZarnikHalvoraSDK::Core
