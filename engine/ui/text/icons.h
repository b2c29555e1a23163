#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/types/data_node.h"

namespace engine {

/// A glyph of the icon font under the name that content and rich text know it by.
struct NamedIcon {
    std::string_view name;
    char32_t code;
};

/// Every icon, in alphabetical order.
std::span<const NamedIcon> AllIcons();
std::optional<char32_t> FindIcon(std::string_view name);

/// An icon or none, as a stored field. Content writes its name.
struct IconCode {
    char32_t code = 0;

    explicit operator bool() const { return code != 0; }
};

void ReadValue(IconCode& icon, const DataNode& node);

}  // namespace engine
