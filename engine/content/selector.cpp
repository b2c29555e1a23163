/*
 * Cuts reference texts at a separator and finds the component that a selector means, by type name
 * and an optional ordinal.
 */
#include "engine/content/selector.h"

#include "engine/types/leaf_values.h"

namespace engine {
namespace {

bool IsNamed(const TypeInfo& type, std::string_view name) {
    return type.name == name ||
           std::ranges::any_of(type.bases, [name](const TypeInfo::Base& base) { return IsNamed(*base.type, name); });
}

}  // namespace

SplitText::SplitText(std::string_view text, char separator) : before(text.substr(0, text.find(separator))) {
    // Without a separator `before` is the whole text and `after` stays empty.
    if (before.size() < text.size()) after = text.substr(before.size() + 1);
}

size_t SelectComponent(const std::vector<const TypeInfo*>& types, std::string_view selector, const DataNode& place) {
    const auto [name, ordinal] = SplitText(selector, '@');
    uint32_t toSkip = ordinal.empty() ? 0 : ReadAs<uint32_t>(place.ScalarHere(ordinal));
    for (size_t index = 0; index < types.size(); ++index) {
        // Only a match counts `toSkip` down. For Mesh, BoxCollider and SphereCollider, the last
        // two derived from Collider, "Collider@1" passes over index 1 and returns 2.
        if (IsNamed(*types[index], name) && toSkip-- == 0) return index;
    }
    std::vector<std::string> names;
    names.reserve(types.size());
    for (const TypeInfo* type : types) names.push_back(type->name);
    place.FailUnknown("component of the object", selector, names);
}

}  // namespace engine
