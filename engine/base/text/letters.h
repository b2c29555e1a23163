#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Case is that of the letters A to Z, whatever the locale; other characters stay as they are.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);

/// Without the white space at either end.
std::string_view Trimmed(std::string_view text);

}  // namespace engine
