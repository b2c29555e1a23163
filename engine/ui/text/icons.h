#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace engine {

/// A glyph of the icon font under the name that content and rich text know it by.
struct NamedIcon {
    std::string_view name;
    char32_t code;
};

/// Every icon, in alphabetical order.
std::span<const NamedIcon> AllIcons();
std::optional<char32_t> FindIcon(std::string_view name);

}  // namespace engine
