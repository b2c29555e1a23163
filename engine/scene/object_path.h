#pragma once

#include <string_view>
#include <type_traits>

namespace engine {

/// The first node named `name` below `node`: among its children, or with `anyDepth` anywhere, in hierarchy order.
template <class Node>
Node* FindNamed(Node& node, std::string_view name, bool anyDepth) {
    for (Node& child : node.Children()) {
        if (child.Name() == name) return &child;
        if (Node* found = anyDepth ? FindNamed(child, name, true) : nullptr) return found;
    }
    return nullptr;
}

/// Follows a path of names through any tree whose nodes have `Name`, `Parent` and `Children`; null when it leads
/// nowhere. "." stays, ".." goes up, and after "**" the next name is looked for at any depth.
template <class Node>
Node* FollowPath(Node& start, std::string_view path) {
    Node* node = &start;
    bool anyDepth = false;
    while (node && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            node = node->Parent();
        } else if (!step.empty() && step != "." && step != "**") {
            node = FindNamed(*node, step, anyDepth);
        }
        anyDepth = step == "**";
    }
    return node;
}

}  // namespace engine
