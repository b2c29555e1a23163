#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// The object that a JSON text holds. Anything else is a `Failure` that says what is wrong and where: the line and
/// column of a syntax error, or that the text holds no object.
nlohmann::json ParseJsonObject(std::string_view text);

/// True when the text can be written as a JSON string as it stands, that is when it is well-formed UTF-8.
bool IsJsonText(std::string_view text);

}  // namespace engine
