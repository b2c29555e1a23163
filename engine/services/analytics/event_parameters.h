#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/collections/ordered_map.h"

namespace engine {

using EventCounts = OrderedMap<std::string, int>;
using EventValue = std::variant<int, int64_t, double, std::string, EventCounts>;
/// What an analytics event carries, in the order it was added.
using EventParameters = OrderedMap<std::string, EventValue>;

/// A text as it stands, and anything else as JSON.
std::string EventValueToText(const EventValue& value);
/// One JSON object on one line. Bytes that are no UTF-8 are replaced.
std::string EventParametersToJson(const EventParameters& parameters);

}  // namespace engine
