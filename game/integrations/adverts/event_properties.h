#pragma once

#include <optional>

#include "engine/services/analytics/event_parameters.h"
#include "game/game.h"

namespace game {

/// The values of one event: `properties` for the log, and `typedParameters` for the mobile analytics service.
struct EventProperties {
    explicit EventProperties(bool withTypedParameters) {
        if (withTypedParameters) typedParameters.emplace();
    }

    /// "key: value; key: value", in the order they were added.
    std::string GetLog() const;

    EventParameters properties;
    std::optional<EventParameters> typedParameters;
};

/// Both return the bag. A repeated key is an `ArgumentFailure`.
namespace EventPropertiesExt {

EventProperties& Add(EventProperties& bag, std::string key, EventValue value);
/// A `NullFailure` for a bag without typed parameters.
EventProperties& AddParameter(EventProperties& bag, std::string key, EventValue value, bool addToProperties);

}  // namespace EventPropertiesExt
}  // namespace game
