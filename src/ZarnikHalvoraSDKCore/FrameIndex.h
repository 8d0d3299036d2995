#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string_view>
#include <tuple>
#include <vector>

namespace ZarnikHalvoraSDK::Core
{

/// The first item of a list that matches, or null.
template <typename TItem, typename TMatches>
const TItem* FindFirst(const std::vector<TItem>& Items, TMatches Matches)
{
    const auto Found = std::find_if(Items.begin(), Items.end(), Matches);
    return Found == Items.end() ? nullptr : &*Found;
}

/// The first item of a list whose field has the value, or null.
template <typename TItem, typename TField, typename TValue>
const TItem* FindFirst(const std::vector<TItem>& Items, TField TItem::*Field, const TValue& Value)
{
    return FindFirst(Items, [&](const TItem& Item) { return Item.*Field == Value; });
}

/// Finds what FindFirst would, but looks only at the items with the right key.
///
/// An index serves one list and one of the two kinds of key. It is built on first use, and holds only positions, so it
/// stays valid for any copy of that list. Forget it when the list changes.
class VListIndex
{
public:
    void Forget() { Runs.clear(); }

    template <typename TItem>
    const TItem* FindByName(const std::vector<TItem>& Items, std::string_view Name)
    {
        const auto Hash = [](std::string_view Text) {
            return static_cast<std::uint32_t>(std::hash<std::string_view>{}(Text));
        };
        return Find(
            Items, [&](const TItem& Item) { return Hash(Item.Name); }, Hash(Name),
            [&](const TItem& Item) { return Item.Name == Name; });
    }

    template <typename TItem, typename TMatches>
    const TItem* FindBySubject(const std::vector<TItem>& Items, std::uint32_t SubjectID, TMatches Matches)
    {
        return Find(Items, std::mem_fn(&TItem::SubjectID), SubjectID, Matches);
    }

    template <typename TItem>
    const TItem* FindBySubject(const std::vector<TItem>& Items, std::uint32_t SubjectID)
    {
        return FindBySubject(Items, SubjectID, [](const TItem&) { return true; });
    }

private:
    /// Neighbouring items with one key, such as the markers of one subject.
    struct VRun
    {
        std::uint32_t Key;
        std::uint32_t Begin;
        std::uint32_t End;
    };

    template <typename TItem, typename TKeyOf, typename TMatches>
    const TItem* Find(const std::vector<TItem>& Items, TKeyOf KeyOf, std::uint32_t Key, TMatches Matches)
    {
        if (Runs.empty())
            Build(Items, KeyOf);

        auto Run = std::partition_point(Runs.begin(), Runs.end(), [&](const VRun& Other) { return Other.Key < Key; });
        for (; Run != Runs.end() && Run->Key == Key; ++Run)
        {
            const TItem* End = Items.data() + Run->End;
            if (const TItem* Found = std::find_if(Items.data() + Run->Begin, End, Matches); Found != End)
                return Found;
        }
        return nullptr;
    }

    template <typename TItem, typename TKeyOf>
    void Build(const std::vector<TItem>& Items, TKeyOf KeyOf)
    {
        // The only step that can fail comes first, so there is never half an index.
        Runs.reserve(Items.size());
        for (std::uint32_t Position = 0; Position < Items.size(); ++Position)
        {
            const std::uint32_t Key = KeyOf(Items[Position]);
            if (Runs.empty() || Runs.back().Key != Key)
                Runs.push_back({Key, Position, Position});
            ++Runs.back().End;
        }
        std::sort(Runs.begin(), Runs.end(), [](const VRun& Left, const VRun& Right) {
            return std::tie(Left.Key, Left.Begin) < std::tie(Right.Key, Right.Begin);
        });
    }

    std::vector<VRun> Runs; ///< By key, and within a key in list order, so that the first match wins.
};

/// The indexes of the frame that queries answer from.
struct VFrameIndex
{
    struct VSubjectParts
    {
        VListIndex Segments;
        VListIndex Markers;
    };

    // These last as long as the descriptions do.
    VListIndex SubjectsByName;
    VListIndex SubjectsByID;
    VListIndex Topologies;
    std::vector<VSubjectParts> SubjectParts; ///< Parallel to the frame's SubjectInfo.

    VListIndex LocalSegments;
    VListIndex GlobalSegments;
    VListIndex LabeledRecons;

    void ForgetFrameData()
    {
        LocalSegments.Forget();
        GlobalSegments.Forget();
        LabeledRecons.Forget();
    }

    void ForgetDescriptions()
    {
        SubjectsByName.Forget();
        SubjectsByID.Forget();
        Topologies.Forget();
        SubjectParts.clear();
    }
};

} // namespace ZarnikHalvoraSDK::Core
