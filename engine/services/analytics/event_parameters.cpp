/*
 * Turns event values into JSON text. The ToJson overloads convert what a value holds, and Print
 * writes the result for both public functions; the ordered JSON type keeps keys as they were
 * added.
 */
#include "engine/services/analytics/event_parameters.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

template <class Plain>
Json ToJson(const Plain& value) {
    return value;
}

Json ToJson(const EventCounts& counts) {
    // Made an object at once, since an untouched Json would print as null instead of {}.
    Json json = Json::object();
    for (const auto& [key, count] : counts) json[key] = count;
    return json;
}

Json ToJson(const EventValue& value) {
    // Counts reach their own overload, as a plain function is preferred to a template that fits
    // equally well.
    return std::visit([](const auto& held) { return ToJson(held); }, value);
}

std::string Print(const Json& json) {
    // The default handler would throw on bytes that are no UTF-8.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string EventValueToText(const EventValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : Print(ToJson(value));
}

std::string EventParametersToJson(const EventParameters& parameters) {
    Json json = Json::object();
    for (const auto& [key, value] : parameters) json[key] = ToJson(value);
    return Print(json);
}

}  // namespace engine
