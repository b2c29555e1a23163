#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Values from text, the same in every locale. White space around the value and a plus sign are allowed. Anything else
// that is not wholly a value of the type, or lies outside its range, gives none.

namespace engine {

std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);

/// Decimal notation with an optional exponent. Only finite numbers are accepted.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace engine
