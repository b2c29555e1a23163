/*
 * Fills an event's property bag and turns it into one line of log text.
 */
#include "game/integrations/adverts/event_properties.h"

namespace game {

std::string EventProperties::GetLog() const {
    std::string log;
    for (const auto& [key, value] : properties)
        log += fmt::format("{}{}: {}", log.empty() ? "" : "; ", key, EventValueToText(value));
    return log;
}

EventProperties& EventPropertiesExt::Add(EventProperties& bag, std::string key, EventValue value) {
    bag.properties.Add(std::move(key), std::move(value));
    return bag;
}

EventProperties& EventPropertiesExt::AddParameter(EventProperties& bag, std::string key, EventValue value,
                                                  bool addToProperties) {
    // Checked before either list is touched, so this failure leaves the bag as it was.
    if (!bag.typedParameters) throw NullFailure("The event properties were made without typed parameters");
    // Copies the key and value, because the next line may move them into `properties`.
    bag.typedParameters->Add(key, value);
    return addToProperties ? Add(bag, std::move(key), std::move(value)) : bag;
}

}  // namespace game
