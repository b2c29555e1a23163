/*
 * Wraps the JSON library so that its parse errors become a Failure and its encoding errors a plain
 * false.
 */
#include "engine/base/text/json_text.h"

#include "engine/base/failure.h"

namespace engine {

nlohmann::json ParseJsonObject(std::string_view text) {
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        // Without the library's "[json.exception.parse_error.101] ".
        const std::string_view message = error.what();
        const size_t start = message.find("] ");
        throw Failure(std::string(start == std::string_view::npos ? message : message.substr(start + 2)));
    }
    // Texts such as [1] or 3 parse without error, so the kind of value is checked separately.
    if (!json.is_object()) throw Failure("it holds no JSON object but {}", json.type_name());
    return json;
}

bool IsJsonText(std::string_view text) {
    try {
        // Writing the string out is the test: by default dump throws a type_error on invalid
        // UTF-8.
        static_cast<void>(nlohmann::json(text).dump());
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

}  // namespace engine
