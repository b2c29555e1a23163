#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object_path.h"
#include "engine/types/data_node.h"
#include "engine/types/type_info.h"

namespace engine {

/// A text cut at the first `separator`; `after` is empty when there is none.
struct SplitText {
    SplitText(std::string_view text, char separator);

    std::string_view before;
    std::string_view after;
};

/// Which of an object's component types a selector means: "Collider" is the first that is a `Collider`, and
/// "Collider@1" the second. A failure at `place` when there is none.
size_t SelectComponent(const std::vector<const TypeInfo*>& types, std::string_view selector, const DataNode& place);

template <class Node>
void CollectNames(Node& node, std::vector<std::string>& names) {
    for (Node& child : node.Children()) {
        names.push_back(child.Name());
        CollectNames(child, names);
    }
}

/// As `FollowPath`, but a path that leads nowhere is a failure at `place`, which suggests the nearest name.
template <class Node>
Node& SelectObject(Node& start, std::string_view path, const DataNode& place) {
    if (Node* found = FollowPath(start, path)) return *found;

    // Go back to the last step that works.
    Node* reached = nullptr;
    std::string_view missing;
    for (std::string_view head = path; !reached; reached = FollowPath(start, head)) {
        const size_t slash = head.rfind('/');
        missing = head.substr(slash + 1);
        head = head.substr(0, slash == std::string_view::npos ? 0 : slash);
    }
    std::vector<std::string> names;
    CollectNames(*reached, names);
    place.FailUnknown(fmt::format("object in the path {}", path), missing, names);
}

}  // namespace engine
