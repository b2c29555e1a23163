/*
 * Finds and raises the events that a path still has ahead, each at most once.
 */
#include "game/level_play/sections/transition_path.h"

#include <algorithm>

namespace game {

std::optional<TimeEventDefinition> TransitionPath::TryGetEvent(TransitionEventType type) const {
    const auto found = std::ranges::find(PathEvents, type, &TimeEventDefinition::Type);
    if (found == PathEvents.end() || type == TransitionEventType::Undefined) return std::nullopt;
    return *found;
}

void TransitionPath::UpdateEvents(float t) {
    // Going backwards, an erase doesn't shift the indexes still to be visited. Each event is
    // copied and erased first, so its handlers no longer find it in the list.
    for (auto index = std::ssize(PathEvents) - 1; index >= 0; --index) {
        const TimeEventDefinition event = PathEvents.at(static_cast<size_t>(index));
        if (event.TimeAtPath > t) continue;
        PathEvents.erase(PathEvents.begin() + index);
        EventInvoked.Raise(event);
    }
}

}  // namespace game
