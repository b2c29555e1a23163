/*
 * Turns a name, a number or a list of flags into an enumerator's integer value, using each name's
 * position in the span.
 */
#include "engine/types/enum_names.h"

#include <algorithm>

#include "engine/types/leaf_values.h"

namespace engine {

int ReadEnumValue(std::span<const std::string_view> names, const DataNode& node) {
    if (node.IsList()) {
        int flags = 0;
        for (const DataNode& item : node.items) flags |= ReadEnumValue(names, item);
        return flags;
    }

    const std::string& text = node.AsText();
    // Empty text goes this way too and fails as a number, so it never matches the blank names of
    // unnamed values.
    if (text.find_first_not_of("-0123456789") == std::string::npos) return ReadAs<int>(node);
    const auto found = std::ranges::find(names, text);
    if (found != names.end()) return static_cast<int>(found - names.begin());

    std::vector<std::string> valid(names.begin(), names.end());
    std::erase(valid, "");
    node.FailUnknown("choice", text, valid);
}

}  // namespace engine
