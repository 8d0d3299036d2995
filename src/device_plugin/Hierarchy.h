#pragma once

// Walks over the host's models or model templates. A stream or a scene file decides how deep a hierarchy is, so
// nothing here recurses, and nothing costs more than about one step for each node.

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

/// In list order, without null entries.
template <class TNode>
std::vector<TNode*> ChildrenOf(const TNode& Node)
{
    std::vector<TNode*> Children;
    for (int Index = 0, Count = Node.Children.GetCount(); Index < Count; ++Index)
        if (TNode* Child = Node.Children[Index])
            Children.push_back(Child);
    return Children;
}

/// The node and all below it, depth first: parents before their descendants, siblings in list order.
template <class TNode>
std::vector<TNode*> Subtree(TNode& Top)
{
    std::vector<TNode*> Nodes;
    std::vector<TNode*> Pending = {&Top};
    while (!Pending.empty())
    {
        Nodes.push_back(Pending.back());
        Pending.pop_back();
        const std::vector<TNode*> Children = ChildrenOf(*Nodes.back());
        Pending.insert(Pending.end(), Children.rbegin(), Children.rend());
    }
    return Nodes;
}

/// The parent of everything that lies below one of the nodes.
template <class TNode>
std::unordered_map<TNode*, TNode*> ParentsBelow(std::vector<TNode*> Pending)
{
    std::unordered_map<TNode*, TNode*> Parents;
    std::unordered_set<TNode*> Visited;
    while (!Pending.empty())
    {
        TNode* Node = Pending.back();
        Pending.pop_back();
        if (!Visited.insert(Node).second)
            continue;
        for (TNode* Child : ChildrenOf(*Node))
        {
            Parents.emplace(Child, Node);
            Pending.push_back(Child);
        }
    }
    return Parents;
}

template <class TNode>
struct VLink
{
    TNode* Child;
    TNode* Parent;

    /// Takes the child if Parent is the child itself or lies below it. May be null.
    TNode* Fallback;
};

/// Moves every child that is not yet under its parent there, in the order of the links, and never closes a cycle.
/// Of several links for one child the first counts. Nodes holds all the children and their parents, old and new.
template <class TNode>
void Relink(const std::vector<VLink<TNode>>& Links, std::vector<TNode*> Nodes)
{
    std::unordered_map<TNode*, TNode*> Above = ParentsBelow(std::move(Nodes));

    // All moving children come off before any goes on, or a bone could not trade places with its own child.
    std::vector<VLink<TNode>> Moves;
    std::unordered_set<TNode*> Seen;
    for (const VLink<TNode>& Link : Links)
    {
        const auto Old = Above.find(Link.Child);
        if (!Seen.insert(Link.Child).second || (Old != Above.end() && Old->second == Link.Parent))
            continue;
        if (Old != Above.end())
        {
            Old->second->Children.RemoveAt(Old->second->Children.Find(Link.Child));
            Above.erase(Old);
        }
        Moves.push_back(Link);
    }

    // From here on only the top of each tree matters, so Above is shortened to point at it.
    const auto TopOf = [&Above](TNode* Node) {
        TNode* Top = Node;
        for (auto Next = Above.find(Top); Next != Above.end(); Next = Above.find(Top))
            Top = Next->second;
        while (Node != Top)
            Node = std::exchange(Above[Node], Top);
        return Top;
    };

    for (const VLink<TNode>& Move : Moves)
    {
        TNode* Parent = TopOf(Move.Parent) != Move.Child ? Move.Parent : Move.Fallback;
        if (Parent && TopOf(Parent) != Move.Child)
        {
            Parent->Children.Add(Move.Child);
            Above.emplace(Move.Child, Parent);
        }
    }
}
